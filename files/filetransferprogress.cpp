#include "filetransferprogress.h"
#include "ui_filetransferprogress.h"

#include "foundation/devicepaths.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QGuiApplication>
#include <QPushButton>

namespace {
QString formatMessage(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() <= 3)
        return text;
    return parts.mid(0, 3).join(QLatin1Char(' ')) + QLatin1Char('\n') + parts.mid(3).join(QLatin1Char(' '));
}

QString byteText(qint64 n)
{
    if (n >= 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(n) / (1024.0 * 1024.0), 0, 'f', 1);
    if (n >= 1024)
        return QStringLiteral("%1 KB").arg(double(n) / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 B").arg(n);
}
}

UpdateSoftWare *UpdateSoftWare::getInstance()
{
    static QPointer<UpdateSoftWare> window;
    if (!window)
        window = new UpdateSoftWare;
    return window;
}

UpdateSoftWare::UpdateSoftWare(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateSoftWare)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(1181, 600);
    const QString custom = DevicePaths::appPath(QStringLiteral("change/SoftUpdatingBackgroundWindows.png"));
    if (QFileInfo::exists(custom))
        ui->frame->setStyleSheet(QStringLiteral("#frame {background-image: url(%1);}").arg(custom));
    else
        ui->frame->setStyleSheet(
            QStringLiteral("#frame {background-image: url(:/new/picture/Resources/res/SoftUpdatingBackgroundWindows.png);}"));
    // Below its range: neither progress nor percentage until a value is set.
    ui->progressUpdateBar->reset();
    ui->cancelTransferButton->hide();
    connect(ui->cancelTransferButton, &QPushButton::clicked, this, &UpdateSoftWare::cancelRequested);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    hide();
}

UpdateSoftWare::~UpdateSoftWare()
{
    delete ui;
}

void UpdateSoftWare::clearMessages()
{
    ui->updateinformation->clear();
    setBytes(-1, -1);
}

void UpdateSoftWare::setProgress(int value)
{
    m_step = value;
    showBar();
}

void UpdateSoftWare::showBar()
{
    const int value = qMax(m_step, m_fileShare);
    if (value < 0)
        ui->progressUpdateBar->reset();
    else
        ui->progressUpdateBar->setValue(qMin(value, 100));
}

void UpdateSoftWare::appendMessage(const QString &text)
{
    const QString formatted = formatMessage(text);
    const QString current = ui->updateinformation->text();
    if (current.isEmpty()) {
        ui->updateinformation->setText(formatted);
        return;
    }
    QStringList lines = current.split(QLatin1Char('\n'));
    if (lines.size() > 7)
        lines.removeFirst();
    ui->updateinformation->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + formatted);
}

void UpdateSoftWare::setBytes(qint64 done, qint64 total)
{
    if (done < 0 && total < 0) {
        ui->transferBytes->clear();
        m_fileShare = -1;
        return;
    }
    QString text = byteText(qMax<qint64>(0, done)) + QStringLiteral(" / ") + byteText(qMax<qint64>(0, total));
    if (total > 0) {
        m_fileShare = int(qBound<qint64>(0, done * 100 / total, 100));
        text += QStringLiteral("  %1%").arg(m_fileShare);
        showBar();
    }
    ui->transferBytes->setText(text);
}

void UpdateSoftWare::setCancelable(bool on)
{
    ui->cancelTransferButton->setVisible(on);
}

QString UpdateSoftWare::messages() const
{
    return ui->updateinformation->text();
}

int UpdateSoftWare::progress() const
{
    return ui->progressUpdateBar->value();
}

QString UpdateSoftWare::bytesText() const
{
    return ui->transferBytes->text();
}

bool UpdateSoftWare::isCancelable() const
{
    return !ui->cancelTransferButton->isHidden();
}
