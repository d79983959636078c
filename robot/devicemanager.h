#pragma once
// The pendant's keys, mode switch and lamps.
//
// KeyReadThread owns the key source and hands the latest 8-byte key record
// to the key manager every 100 ms. DeviceManager turns the stream of records
// into key events: one key-down and one key-up per press, and a debounced
// mode-switch change. It also carries the lamp requests to the lamp sink.
//
// Key record: two 32-bit words in host byte order: the key code of the one
// key held (one bit per key, 0 = none, 100 = no event) and the switch word
// (bits 0-1: mode switch 0 teach, 1 remote, 2 run; 3 is ignored).
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>

class DeviceManager;
class QTimer;

namespace PendantKey {
enum : uint {
    User = 0x1,
    Settings = 0x2,
    State = 0x4,
    Project = 0x8,
    Job = 0x10,
    Coordinate = 0x20,
    ErrorClear = 0x40,
    Stop = 0x80,
    Start = 0x100,
    J1Minus = 0x200,
    J1Plus = 0x400,
    J2Minus = 0x800,
    J2Plus = 0x1000,
    J3Minus = 0x2000,
    J3Plus = 0x4000,
    J4Minus = 0x8000,
    J4Plus = 0x10000,
    J5Minus = 0x20000,
    J5Plus = 0x40000,
    J6Minus = 0x80000,
    J6Plus = 0x100000,
    BackToZero = 0x200000,
    F1 = 0x400000,
    PointReset = 0x800000,
    Servo = 0x1000000,
    Rob = 0x2000000,
    Jog = 0x4000000,
    FB = 0x8000000,
    Step = 0x10000000,
    SpeedMinus = 0x20000000,
    SpeedPlus = 0x40000000,
    J7Minus = 0x80000000u,
    NoEvent = 100,
};
// Axis 1 to 7 of a jog key and its direction (+1 / -1); 0 for other keys.
int jogAxis(uint key, int *direction = nullptr);
} // namespace PendantKey

// One key record as it travels in memory (host byte order).
struct KeyRecord {
    quint32 keyCode = 0;      // the key held, 0 none, 100 no event
    quint32 switchWord = 0;   // bits 0-1: mode-switch position
};
static_assert(sizeof(KeyRecord) == 8, "a key record is two 32-bit words");

// Builds an 8-byte key record.
QByteArray makeKeyRecord(uint keyCode, uint switchWord);

class KeyReadThread : public QThread
{
    Q_OBJECT
public:
    explicit KeyReadThread(DeviceManager *owner);
    ~KeyReadThread() override;

    // The record the next delivery carries; any thread may set it.
    void setRecord(uint keyCode, uint switchWord);
    void setKeyCode(uint keyCode);
    void setSwitchPosition(uint position);
    // Starts the 100 ms delivery (the source calls it when it begins).
    void startDelivery();
    // The key device file: $VELMO_KEY_DEVICE resolved under the device
    // root; empty when none is configured.
    static QString keyDevicePath();

    DeviceManager *m_owner = nullptr;
    QAtomicInt m_running{1};
    QTimer *m_locationTimer = nullptr;

signals:
    void key_sig(char *pBuf, uint len);
    void Handkey_sig(int key);
    void key_sig_normal(uint keycode, int keyvalue);
    void key_sig_change_mode(uint mode);
    void key_sig_change_saftyStatus(uint keyvalue);
    void signal_keyLocation(QString);

public slots:
    void senddata();
    void key_slot_monitoring_location();
    void getNormalKeyValue();
    void getNormalKey2Value();
    void getSwitchKeyValue();
    void getEnableKeyValue();

protected:
    void run() override;

private:
    QString m_devicePath;   // taken when the thread object is made
    mutable QMutex m_recordMutex;
    KeyRecord m_record;
    QTimer *m_sendTimer = nullptr;
};

class DeviceManager : public QObject
{
    Q_OBJECT
public:
    DeviceManager();
    ~DeviceManager() override;

    void setLed(uint led, uint flag);
    KeyReadThread *keyThread() const { return m_keyThread; }
    // Stops the key thread and its deliveries and deletes it (the
    // destructor does the same); no key record arrives afterwards.
    void stopKeyThread();

    // Lamp sink: the lamps now on (bit mask) and the requests received, last
    // first dropped when more than 64 are kept.
    uint lampState() const { return m_lampState; }
    QList<QPair<uint, uint>> lampRequests() const { return m_lampRequests; }

    // Hands one record to the manager as the key thread does (takes a copy).
    void feedRecord(const QByteArray &record);

signals:
    void led_sig(uint led, uint flag);
    void dm_key_down(uint keyValue);
    void dm_key_up(uint keyValue);
    void dm_teachModeChanged(int mode);
    void dm_saftySwitchChanged(int status);
    void dm_handKeyChanged(int status);
    void signal_curKeyLocation(QString key);

public slots:
    void getHandKeyValue(int key);

private slots:
    void key_sig_run(char *pBuf, uint len);
    void led_sig_run(uint led, uint flag);
    void timer_for_teach_mode();
    void key_slot_normal_click(uint keycode, int keyvalue);
    void key_slot_change_mode(uint mode);
    void key_slot_change_saftyStatus(uint keyValue);
    void key_slot_Location(QString key);

private:
    KeyReadThread *m_keyThread = nullptr;
    int m_deviceFd = -1;
    int m_modeSwitch = 255;
    uint m_lastKey = 0;
    QTimer *m_modeTimer = nullptr;
    QList<int> m_pressedKeys;
    uint m_lampState = 0;
    QList<QPair<uint, uint>> m_lampRequests;
    QObject *m_desktopKeys = nullptr;
};
