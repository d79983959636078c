#include "filetransferusb.h"

#include "components/ConfigFile/app.h"
#include "foundation/devicepaths.h"
#include "foundation/helpers.h"
#include "foundation/permissions.h"
#include "foundation/snackbarmessage.h"

#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <fcntl.h>
#include <unistd.h>
#include <QAbstractItemView>

namespace {
const QString kStickMount = QStringLiteral("/mnt/udisk");

QString mountsPath()
{
    return DevicePaths::resolve(QStringLiteral("/proc/mounts"));
}
} // namespace

CheckUDevice::CheckUDevice(QObject *parent)
    : QObject(parent)
{
}

CheckUDevice::~CheckUDevice()
{
    stop();
}

QSet<QString> CheckUDevice::readMountTable()
{
    QFile file(mountsPath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QSet<QString>();
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    return QSet<QString>(lines.begin(), lines.end());
}

QString CheckUDevice::mountPointOf(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char(' '));
    return fields.size() > 4 ? fields.at(1) : QString();
}

bool CheckUDevice::start()
{
    m_table = readMountTable();
    m_fd = ::open(QFile::encodeName(mountsPath()).constData(), O_RDONLY);
    if (m_fd < 0) {
        qWarning() << "open /proc/mounts failed!";
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CheckUDevice::onFileChanged);
    return true;
}

bool CheckUDevice::stop()
{
    if (m_fd < 0 || !m_notifier)
        return false;
    ::close(m_fd);
    m_fd = -1;
    delete m_notifier;
    m_notifier = nullptr;
    return true;
}

bool CheckUDevice::isRunning()
{
    return m_fd >= 0 && m_notifier;
}

void CheckUDevice::onFileChanged()
{
    const QSet<QString> current = readMountTable();
    if (initialCheck) {
        for (const QString &line : current) {
            const QString point = mountPointOf(line);
            qDebug().noquote() << "dev = " + point;
            if (point == kStickMount)
                SnackbarMessage::showMessage(tr("U盘已插入"), 2000, 1, true);
        }
        initialCheck = false;
        return;
    }
    for (const QString &line : current) {
        if (m_table.contains(line))
            continue;
        const QString point = mountPointOf(line);
        qDebug().noquote() << "adddev = " + point;
        if (point == kStickMount)
            SnackbarMessage::showMessage(tr("U盘已插入"), 2000, 1, true);
    }
    for (const QString &line : qAsConst(m_table)) {
        if (current.contains(line))
            continue;
        const QString point = mountPointOf(line);
        qDebug().noquote() << "rmdev = " + point;
        if (point == kStickMount)
            SnackbarMessage::showMessage(tr("U盘已拔出"), 2000, 1, true);
    }
    m_table = current;
}

UpdateContentTips::UpdateContentTips(QWidget *parent)
    : QWidget(parent)
    , TeachBoxWidgetFoundation(QStringLiteral("UpdateContentTips"), this, DeletableMainPage)
{
    qDebug().noquote() << "创建UpdateContentTips界面 ";
    setWindowTitle(tr("Form"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("UpdateTipsWidget"));
    page->setGeometry(0, 0, 800, 600);
    page->setStyleSheet(QStringLiteral("background-color: #dbf1f8;"));
    auto *title = new QLabel(tr("升级内容"), page);
    title->setObjectName(QStringLiteral("UpdateTipsLable"));
    title->setGeometry(350, 10, 161, 31);
    title->setFont(makeFont(14, 50));
    UpdateTipsListWidget = new QListWidget(page);
    UpdateTipsListWidget->setObjectName(QStringLiteral("UpdateTipsListWidget"));
    UpdateTipsListWidget->setGeometry(5, 51, 791, 451);
    UpdateTipsListWidget->setSelectionMode(QAbstractItemView::NoSelection);
    auto *button = new QPushButton(tr("已了解"), page);
    button->setObjectName(QStringLiteral("UpdateTipsPushButton"));
    button->setGeometry(310, 520, 171, 61);
    connect(button, &QPushButton::clicked, this, &UpdateContentTips::slot_exitInterface);
    loadReadme();
}

UpdateContentTips::~UpdateContentTips()
{
    qDebug().noquote() << "删除UpdateContentTips界面 ";
}

QPointer<UpdateContentTips> UpdateContentTips::getInstance()
{
    QPointer<UpdateContentTips> page(
        qobject_cast<UpdateContentTips *>(TeachBoxWidgetFoundation::findMainPage(QStringLiteral("UpdateContentTips")).data()));
    if (!page) {
        page = new UpdateContentTips(nullptr);
        if (QPointer<QWidget> main = TeachBoxWidgetFoundation::mainWindow())
            page->setParent(main, page->windowFlags() & ~Qt::Window);
    }
    page->raise();
    page->show();
    raiseFloatingWidgets();
    return page;
}

void UpdateContentTips::loadReadme()
{
    QFile file(DevicePaths::appPath(QStringLiteral("Readme.txt")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd())
        UpdateTipsListWidget->addItem(in.readLine());
}

void UpdateContentTips::slot_exitInterface()
{
    TeachBoxWidgetFoundation::closeAllMainPages();
    App::pendingOperation = 0;
}
