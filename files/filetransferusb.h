#pragma once
// Beside the update machinery: the watcher that tells the operator when a USB
// stick is mounted at "/mnt/udisk" or removed, and the page that shows the
// notes of a newly installed program version.
#include "foundation/teachboxwidgetfoundation.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QSocketNotifier;
class QListWidget;

class CheckUDevice : public QObject
{
    Q_OBJECT
public:
    explicit CheckUDevice(QObject *parent = nullptr);
    ~CheckUDevice() override;

    void setInitialCheck(bool on) { initialCheck = on; }
    // The lines of the mount table; empty when it cannot be read.
    static QSet<QString> readMountTable();
    // The second field of a line with more than four blank-separated fields.
    static QString mountPointOf(const QString &line);

    bool initialCheck = false;

public slots:
    bool start();
    bool stop();
    bool isRunning();
    void onFileChanged();

signals:
    void deviceAdded(QString);
    void deviceRemoved(QString);

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QSet<QString> m_table;
};

class UpdateContentTips : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit UpdateContentTips(QWidget *parent = nullptr);
    ~UpdateContentTips() override;

    static QPointer<UpdateContentTips> getInstance();
    QListWidget *notesList() const { return UpdateTipsListWidget; }

public slots:
    void slot_exitInterface();

private:
    void loadReadme();
    QListWidget *UpdateTipsListWidget;
};
