#pragma once
// The start picture that covers the main window until the controller link
// first reports its state; it starts the link 2.2 s after it was created and
// records whether the link is up.
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

class WaitingWnd : public QWidget
{
    Q_OBJECT
public:
    static WaitingWnd *getInstance();
    ~WaitingWnd() override;

    // The start picture: the customer's "/change/windosStartImage.png" when
    // present, else the built-in one.
    static QString startImagePath();
    // Run by the main window's USB-stick watcher once, just before the link starts.
    static void setUsbCheck(std::function<void()> check);

    bool connected = false;

signals:
    void sendnotconnect();
    void sendconnect();

public slots:
    void waitConnect();
    void ConnectState(int state);
    void waitshowTime();

private:
    explicit WaitingWnd(QWidget *parent = nullptr);

    QLabel *imageLabel = nullptr;
    QTimer *waitTimer = nullptr;
    QObject *robot = nullptr;
    QTimer *startTimer = nullptr;
};
