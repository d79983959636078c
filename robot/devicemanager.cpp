#include "devicemanager.h"

#include "app.h"
#include "devicepaths.h"
#include "snackbarmessage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace PendantKey {
int jogAxis(uint key, int *direction)
{
    struct Entry {
        uint key;
        int axis;
        int direction;
    };
    static const Entry table[] = {
        {J1Minus, 1, -1}, {J1Plus, 1, 1}, {J2Minus, 2, -1}, {J2Plus, 2, 1}, {J3Minus, 3, -1},
        {J3Plus, 3, 1},   {J4Minus, 4, -1}, {J4Plus, 4, 1}, {J5Minus, 5, -1}, {J5Plus, 5, 1},
        {J6Minus, 6, -1}, {J6Plus, 6, 1},  {J7Minus, 7, -1},
    };
    for (const Entry &e : table) {
        if (e.key == key) {
            if (direction)
                *direction = e.direction;
            return e.axis;
        }
    }
    if (direction)
        *direction = 0;
    return 0;
}
} // namespace PendantKey

QByteArray makeKeyRecord(uint keyCode, uint switchWord)
{
    KeyRecord r;
    r.keyCode = keyCode;
    r.switchWord = switchWord;
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

namespace {

// The desktop keyboard as a key source while no key device is configured:
// with Alt held, letters jog (Q/A axis 1 +/-, W/S 2, E/D 3, R/F 4, T/G 5,
// Y/H 6, J axis 7 -) and function keys act as the pendant keys; Alt+0, 1, 2
// move the mode switch to teach, remote and run.
class DesktopKeySource : public QObject
{
public:
    explicit DesktopKeySource(KeyReadThread *thread, QObject *parent)
        : QObject(parent)
        , m_thread(thread)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() || !(key->modifiers() & Qt::AltModifier))
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_2) {
            m_thread->setSwitchPosition(uint(key->key() - Qt::Key_0));
            m_thread->startDelivery();
            return true;
        }
        const uint code = codeOf(key->key());
        if (!code)
            return QObject::eventFilter(watched, event);
        m_thread->setKeyCode(event->type() == QEvent::KeyPress ? code : 0);
        m_thread->startDelivery();
        return true;
    }

private:
    static uint codeOf(int key)
    {
        using namespace PendantKey;
        switch (key) {
        case Qt::Key_Q: return J1Plus;
        case Qt::Key_A: return J1Minus;
        case Qt::Key_W: return J2Plus;
        case Qt::Key_S: return J2Minus;
        case Qt::Key_E: return J3Plus;
        case Qt::Key_D: return J3Minus;
        case Qt::Key_R: return J4Plus;
        case Qt::Key_F: return J4Minus;
        case Qt::Key_T: return J5Plus;
        case Qt::Key_G: return J5Minus;
        case Qt::Key_Y: return J6Plus;
        case Qt::Key_H: return J6Minus;
        case Qt::Key_J: return J7Minus;
        case Qt::Key_F1: return F1;
        case Qt::Key_F2: return Coordinate;
        case Qt::Key_F3: return ErrorClear;
        case Qt::Key_F4: return Servo;
        case Qt::Key_F5: return SpeedMinus;
        case Qt::Key_F6: return SpeedPlus;
        case Qt::Key_F7: return Start;
        case Qt::Key_F8: return Stop;
        case Qt::Key_F9: return Step;
        case Qt::Key_F10: return BackToZero;
        case Qt::Key_F11: return FB;
        case Qt::Key_F12: return Jog;
        default: return 0;
        }
    }

    KeyReadThread *m_thread;
};

} // namespace

// ------------------------------------------------------------ KeyReadThread

KeyReadThread::KeyReadThread(DeviceManager *owner)
    : m_owner(owner)
    , m_devicePath(keyDevicePath())
{
    m_sendTimer = new QTimer(this);
    m_sendTimer->setInterval(100);
    connect(m_sendTimer, &QTimer::timeout, this, &KeyReadThread::senddata);
    m_locationTimer = new QTimer(this);
    m_locationTimer->setInterval(2000);
    connect(m_locationTimer, &QTimer::timeout, this, &KeyReadThread::key_slot_monitoring_location);
}

KeyReadThread::~KeyReadThread()
{
    m_running.storeRelease(0);
    if (isRunning()) {
        exit(0);
        wait();
    }
    delete m_sendTimer;
    delete m_locationTimer;
}

QString KeyReadThread::keyDevicePath()
{
    const QString configured = qEnvironmentVariable("VELMO_KEY_DEVICE");
    if (configured.isEmpty())
        return QString();
    return DevicePaths::resolve(configured);
}

void KeyReadThread::setRecord(uint keyCode, uint switchWord)
{
    QMutexLocker lock(&m_recordMutex);
    m_record.keyCode = keyCode;
    m_record.switchWord = switchWord;
}

void KeyReadThread::setKeyCode(uint keyCode)
{
    QMutexLocker lock(&m_recordMutex);
    m_record.keyCode = keyCode;
}

void KeyReadThread::setSwitchPosition(uint position)
{
    QMutexLocker lock(&m_recordMutex);
    m_record.switchWord = (m_record.switchWord & ~3u) | (position & 3u);
}

void KeyReadThread::startDelivery()
{
    // Called from the source's thread; the timer belongs to the GUI thread.
    QMetaObject::invokeMethod(m_sendTimer, [this] {
        if (!m_sendTimer->isActive())
            m_sendTimer->start();
    }, Qt::QueuedConnection);
}

void KeyReadThread::senddata()
{
    char *buffer = new char[8];
    {
        QMutexLocker lock(&m_recordMutex);
        std::memcpy(buffer, &m_record, sizeof m_record);
    }
    emit key_sig(buffer, 8);
}

void KeyReadThread::key_slot_monitoring_location() {}
void KeyReadThread::getNormalKeyValue() {}
void KeyReadThread::getNormalKey2Value() {}
void KeyReadThread::getSwitchKeyValue() {}
void KeyReadThread::getEnableKeyValue() {}

void KeyReadThread::run()
{
    const QString path = m_devicePath;
    if (path.isEmpty()) {
        exec();
        return;
    }
    // The key device delivers whole 8-byte records; each one becomes the
    // current record until the next arrives.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        qWarning("key device %s cannot be opened", qPrintable(path));
        exec();
        return;
    }
    startDelivery();
    char record[8];
    int filled = 0;
    while (m_running.loadAcquire()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = ::read(fd, record + filled, size_t(8 - filled));
        if (n <= 0) {
            msleep(20);   // end of a plain file, or a writer not yet there
            continue;
        }
        filled += int(n);
        if (filled == 8) {
            uint words[2];
            std::memcpy(words, record, 8);
            setRecord(words[0], words[1]);
            filled = 0;
        }
    }
    ::close(fd);
}

// ------------------------------------------------------------ DeviceManager

DeviceManager::DeviceManager()
    : QObject(nullptr)
{
    m_modeTimer = new QTimer(this);
    connect(m_modeTimer, &QTimer::timeout, this, &DeviceManager::timer_for_teach_mode);
    connect(this, &DeviceManager::led_sig, this, &DeviceManager::led_sig_run);
    m_keyThread = new KeyReadThread(this);
    connect(m_keyThread, &KeyReadThread::key_sig, this, &DeviceManager::key_sig_run);
    connect(m_keyThread, &KeyReadThread::Handkey_sig, this, &DeviceManager::getHandKeyValue);
    m_keyThread->start(QThread::InheritPriority);
    if (KeyReadThread::keyDevicePath().isEmpty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_desktopKeys = new DesktopKeySource(m_keyThread, this);
        QCoreApplication::instance()->installEventFilter(m_desktopKeys);
    }
}

DeviceManager::~DeviceManager()
{
    emit led_sig(0xFFFFFFFFu, 0);
    stopKeyThread();
    if (m_deviceFd != -1)
        ::close(m_deviceFd);
    delete m_modeTimer;
    m_modeTimer = nullptr;
    m_pressedKeys.clear();
}

void DeviceManager::stopKeyThread()
{
    if (m_desktopKeys) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(m_desktopKeys);
        delete m_desktopKeys;
        m_desktopKeys = nullptr;
    }
    if (!m_keyThread)
        return;
    // The desktop key source feeds the thread object: it went first. The
    // delivery timers go with the thread object.
    disconnect(m_keyThread, nullptr, this, nullptr);
    m_keyThread->m_running.storeRelease(0);
    m_keyThread->exit(0);
    m_keyThread->wait();
    delete m_keyThread;
    m_keyThread = nullptr;
}

void DeviceManager::setLed(uint led, uint flag)
{
    emit led_sig(led, flag);
}

void DeviceManager::feedRecord(const QByteArray &record)
{
    char *buffer = new char[size_t(qMax(1, record.size()))];
    std::memcpy(buffer, record.constData(), size_t(record.size()));
    key_sig_run(buffer, uint(record.size()));
}

void DeviceManager::getHandKeyValue(int key)
{
    emit dm_handKeyChanged(key);
}

void DeviceManager::key_sig_run(char *pBuf, uint len)
{
    if (!pBuf)
        return;
    if (len <= 3) {
        delete[] pBuf;
        return;
    }
    uint code = 0;
    std::memcpy(&code, pBuf, 4);
    if (code == PendantKey::NoEvent) {
        // no key event; the switch word still counts
    } else if (code == 0) {
        // Every record without a key reports the last key as released (0
        // before the first press), pressed or not: the robot object repeats
        // the axis stop from it while the keys are idle.
        m_pressedKeys.clear();
        emit dm_key_up(m_lastKey);
    } else {
        if (!m_pressedKeys.isEmpty()) {
            delete[] pBuf;
            return;
        }
        m_lastKey = code;
        m_pressedKeys.append(int(code));
        emit dm_key_down(code);
    }
    if (len >= 8) {
        uint word = 0;
        std::memcpy(&word, pBuf + 4, 4);
        const int position = int(word & 3u);
        if (position != 3 && position != m_modeSwitch) {
            m_modeSwitch = position;
            m_modeTimer->start(200);
        }
    }
    delete[] pBuf;
}

void DeviceManager::led_sig_run(uint led, uint flag)
{
    if (flag)
        m_lampState |= led;
    else
        m_lampState &= ~led;
    m_lampRequests.append(qMakePair(led, flag));
    while (m_lampRequests.size() > 64)
        m_lampRequests.removeFirst();
}

void DeviceManager::timer_for_teach_mode()
{
    m_modeTimer->stop();
    if (App::ControllerModifyBoot == 2) {
        emit dm_teachModeChanged(m_modeSwitch);
        if (m_keyThread && m_keyThread->m_locationTimer)
            m_keyThread->m_locationTimer->start(2000);
    } else {
        SnackbarMessage::showMessage(tr("正在进行向导配置，不允许操作！"), 3000, 4, true);
    }
}

void DeviceManager::key_slot_normal_click(uint, int) {}
void DeviceManager::key_slot_change_mode(uint) {}
void DeviceManager::key_slot_change_saftyStatus(uint) {}
void DeviceManager::key_slot_Location(QString) {}
