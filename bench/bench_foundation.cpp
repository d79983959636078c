// Cost of one pinyin letter on the letter keyboard (database look-up and a
// page of candidates), and of one toast shown on a full stack (wrap, lay
// out five, drop the oldest). Runs offscreen in a temporary device root.
#include "devicepaths.h"
#include "lineeditwidget.h"
#include "snackbarmessage.h"
#include "teachboxwidgetfoundation.h"
#include "virtualkeyboard.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QLineEdit>

static QWidget *g_main = nullptr;
static VirtualKeyboard *g_keyboard = nullptr;

static void BM_PinyinLetter(benchmark::State &state)
{
    auto *edit = new LineEditWidget(g_main);
    g_keyboard->showForEdit(QPointer<QLineEdit>(edit));
    if (g_keyboard->inputLanguage != QLatin1String("chinese"))
        g_keyboard->findChild<QPushButton *>(QStringLiteral("btnType"))->click();
    QPushButton *s = g_keyboard->findChild<QPushButton *>(QStringLiteral("btns"));
    QPushButton *del = g_keyboard->findChild<QPushButton *>(QStringLiteral("btnDelete"));
    for (auto _ : state) {
        s->click();   // look-up of "s"
        del->click(); // look-up of ""
    }
    state.SetItemsProcessed(state.iterations() * 2);
    g_keyboard->closeKeyboard();
    delete edit;
}
BENCHMARK(BM_PinyinLetter);

static void BM_ToastOnFullStack(benchmark::State &state)
{
    for (int i = 0; i < 5; ++i)
        SnackbarMessage::showMessage(QStringLiteral("toast %1").arg(i), -1, 4, false);
    const QString text = QStringLiteral("伺服不在运行状态,无法执行点动操作! servo not running, jog refused");
    for (auto _ : state)
        SnackbarMessage::showMessage(text, -1, 4, false);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ToastOnFullStack);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    DevicePaths::setRoot(root.path());
    DevicePaths::ensureDir(DevicePaths::appDir());
    g_main = new QWidget;
    g_main->resize(1181, 600);
    TeachBoxWidgetFoundation::registerGlobalWidget(QStringLiteral("mainWindow"), g_main);
    g_keyboard = new VirtualKeyboard(g_main);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
