#include "snackbarmessage.h"

#include "helpers.h"
#include "layerhooks.h"
#include "teachboxwidgetfoundation.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

QList<SnackbarMessage *> SnackbarMessage::messageList;

namespace {
constexpr int kMaxToasts = 5;
const char kBackgroundStyle[] =
    "QWidget{    border: 1px;    border-style:solid;    background-color:#ffffff;    border-color: rgb(200, 200, 200);}";
const char kCloseStyle[] =
    "border-width:1px;border-style:solid;border-color: rgb(200, 200, 200);background-color: rgb(255, 255, 255);";
} // namespace

SnackbarMessage::SnackbarMessage(const QString &message, QWidget *parent)
    : QWidget(parent, Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("SnackbarMessage"));
    text = message;

    // Wrap: ASCII letters and digits count 1.33, everything else 2; a line
    // ends once the sum reaches 80, but the last character never moves alone.
    static const QRegularExpression asciiAlnum(QStringLiteral("^^[a-zA-Z0-9]$"));
    double sum = 0;
    for (int i = 0; i < text.size(); ++i) {
        sum += asciiAlnum.match(QString(text.at(i))).hasMatch() ? 1.33 : 2.0;
        if (sum >= 80) {
            if (i != text.size() - 1) {
                text.insert(i, QLatin1Char('\n'));
                ++wrapCount;
                ++lineCount;
                // The same character now starts the new line.
                sum = 0;
                continue;
            }
            sum = 0;
        }
    }

    textLabel = new QLabel(this);
    closeLabel = new QLabel(this);
    background = new QWidget(this);
    // The text is drawn at 12 points: at 8 points a toast's text came out
    // about 10 pixels high, too small to read on the pendant at arm's length.
    textLabel->setFont(makeFont(12, 50));
    closeLabel->setFont(makeFont(12, 75));

    const QFontMetrics metrics(textLabel->font());
    int w = 0, h = 0;
    if (wrapCount != 0) {
        firstLine = text.left(text.indexOf(QLatin1Char('\n')));
        w = metrics.horizontalAdvance(firstLine) + 55;
        h = metrics.height() * (wrapCount + 1);
    } else {
        w = metrics.horizontalAdvance(text) + 55;
        h = 33;
    }
    resize(w, h);

    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, w - 25, h);
    background->setStyleSheet(QString::fromLatin1(kBackgroundStyle));

    closeLabel->setObjectName(QStringLiteral("closeLabel"));
    closeLabel->move(w - 26, 0);
    closeLabel->setMinimumSize(26, h);
    closeLabel->setStyleSheet(QString::fromLatin1(kCloseStyle));
    closeLabel->setTextFormat(Qt::PlainText);
    closeLabel->setText(QStringLiteral("X") + QString(lineCount - 1, QLatin1Char('\n')));
    closeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    closeLabel->raise();

    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setGeometry(15, 0, w - 25, h);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setAlignment(Qt::AlignTop | Qt::AlignVCenter);
    textLabel->setText(text);
    textLabel->raise();
    closeLabel->raise();
}

SnackbarMessage::~SnackbarMessage()
{
    if (!removedFromList)
        messageList.removeAll(this);
    timer = nullptr; // a child, deleted with the toast
    arrangeMessages();
}

void SnackbarMessage::showMessage(const QString &text, const int &msecs, int logType, bool log)
{
    QWidget *parent = TeachBoxWidgetFoundation::mainWindow().data();
    auto *toast = new SnackbarMessage(text, parent);
    // The same message again (a refused button tapped repeatedly) does not
    // pile up over the page: the toast already shown moves to the top of
    // the stack and lives on from now, as long as the longer of the two
    // lives (one that stays until dismissed keeps staying).
    for (SnackbarMessage *shown : qAsConst(messageList)) {
        if (shown->text != toast->text || shown->parentWidget() != parent)
            continue;
        delete toast;
        messageList.removeOne(shown);
        messageList.append(shown);
        if (shown->timer) {
            if (msecs == -1) {
                shown->timer->stop();
                shown->timer->deleteLater();
                shown->timer = nullptr;
            } else {
                shown->timer->start(qMax(msecs, shown->timer->remainingTime()));
            }
        }
        arrangeMessages();
        if (log && logType >= 0 && logType <= 3 && foundationHooks().writeLog)
            foundationHooks().writeLog(logType, text);
        return;
    }
    messageList.append(toast);
    if (messageList.size() > kMaxToasts) {
        SnackbarMessage *oldest = messageList.takeFirst();
        oldest->removedFromList = true;
        oldest->hide();
        delete oldest;
    }
    arrangeMessages();
    if (msecs != -1) {
        toast->timer = new QTimer(toast);
        toast->timer->setSingleShot(true);
        toast->timer->setInterval(msecs);
        connect(toast->timer, &QTimer::timeout, toast, &SnackbarMessage::delSnackbarMessage);
        toast->timer->start();
    }
    if (!log)
        return;
    if (logType >= 0 && logType <= 3 && foundationHooks().writeLog)
        foundationHooks().writeLog(logType, text);
}

void SnackbarMessage::showNotSupported()
{
    showMessage(QCoreApplication::translate("SnackbarMessage", "该功能暂未支持"), 5000, 1, true);
}

void SnackbarMessage::dismissMessage(SnackbarMessage *message)
{
    if (message && messageList.contains(message))
        message->deleteLater();
}

void SnackbarMessage::arrangeMessages()
{
    QWidget *main = TeachBoxWidgetFoundation::mainWindow().data();
    // Without a main window the toasts lie in their own top-level windows;
    // they are stacked against the plain layout's 600-pixel height.
    const int mainHeight = main ? main->height() : 600;
    if (screenMode != 1) {
        int cursor = mainHeight - 85;
        for (SnackbarMessage *toast : qAsConst(messageList)) {
            cursor -= toast->height();
            toast->move(772 - toast->width(), cursor - 9);
            cursor -= 6;
        }
    } else {
        int cursor = int(std::trunc(mainHeight - 108.8));
        for (SnackbarMessage *toast : qAsConst(messageList)) {
            cursor = int(std::trunc(cursor - toast->height() - 7.68));
            toast->move(int(std::trunc(998.4 - toast->width() - 10.24)), int(std::trunc(cursor - 3.84)));
        }
    }
    for (SnackbarMessage *toast : qAsConst(messageList)) {
        toast->show();
        toast->raise();
    }
}

void SnackbarMessage::delSnackbarMessage()
{
    // May run inside the timer's own timeout(): never delete it directly.
    if (timer) {
        timer->stop();
        timer->deleteLater();
        timer = nullptr;
    }
    deleteLater();
}

void SnackbarMessage::mousePressEvent(QMouseEvent *event)
{
    if (qRound(event->localPos().x()) >= width() - 26)
        deleteLater();
    event->accept();
}
