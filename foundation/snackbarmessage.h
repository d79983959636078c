#pragma once
// The toast: a small white box at the lower right of the main window with an
// "X" column at its right end. At most five stand stacked, oldest at the
// bottom; each goes after its time, on a tap in its "X" column or when the
// error-clear key clears them all. Every message is written to the log by
// its kind on the way. A message repeated while its toast is shown brings
// that toast to the top instead of stacking a copy. Only showMessage()
// creates toasts.
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class SnackbarMessage : public QWidget
{
    Q_OBJECT
public:
    // msecs -1 keeps the toast until it is dismissed. logType 0 message,
    // 1 operation, 2 warning, 3 error; any other value (4) or log false
    // writes nothing.
    static void showMessage(const QString &text, const int &msecs, int logType, bool log);
    static void showNotSupported();
    static void dismissMessage(SnackbarMessage *message);
    static void arrangeMessages();

    // The toasts on screen, oldest first.
    static QList<SnackbarMessage *> messageList;

    ~SnackbarMessage() override;

    QString text;
    QTimer *timer = nullptr;
    QWidget *background = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *closeLabel = nullptr;
    QString firstLine;
    int wrapCount = 0;
    int lineCount = 1;
    bool removedFromList = false;

public slots:
    void delSnackbarMessage();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    SnackbarMessage(const QString &text, QWidget *parent);
};
