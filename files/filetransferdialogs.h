#pragma once
// The dialogs in front of the file transfer: the update and import chooser,
// the upgrade confirmation, the configuration export and import question, the
// controller log export and the imported-files report. None of them writes
// the transfer kind: each passes its kind when it starts the transfer, so a
// dialog opened while a transfer runs changes nothing of it.
#include <QDialog>
#include <QStringList>
#include <QTimer>

class QLabel;
class QListWidget;
class QPushButton;
class SwitchButton;

namespace PendantVersion {
// The pendant's release version and system sequence number.
QString release();
QString sequence();
} // namespace PendantVersion

// The chooser: lists the candidates of one place and hands the choice on.
class VersionUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    VersionUpdateDialog(int mode, QWidget *parent = nullptr);
    ~VersionUpdateDialog() override;

    bool hasFiles() const;
    void selectedDir(QString &out) const { out = m_selectDir; }
    bool checkConfigFileVersion();
    void showErrorBox(const QString &text);
    QListWidget *fileList() const { return offFileNameList; }
    int mode() const { return m_mode; }

public slots:
    void on_pBsure_clicked();
    void on_pBcancel_clicked();

private:
    int m_mode;
    QString m_selectDir;
    class updateSureDialog *m_confirmation = nullptr;
    QListWidget *offFileNameList;
    QLabel *label;
    QPushButton *pBsure;
    QPushButton *pBcancel;
};

// The last question before a transfer that changes the controller or the
// pendant.
class updateSureDialog : public QDialog
{
    Q_OBJECT
public:
    updateSureDialog(int mode, QWidget *parent = nullptr);

    void setFileList(const QStringList &names);
    // The package that mode 0 sends (default: kvx.out of the update folder).
    void setPackagePath(const QString &path) { m_packagePath = path; }
    QString packagePath() const;
    int mode() const { return m_mode; }

public slots:
    void on_pBsure_clicked();
    void on_pBcancel_clicked();

    // The question shown for a package without its checksum file (mode 0).
    bool asksForUnverifiedPackage() const { return m_unverifiedAsked; }

private:
    bool waitForUpgradeAnswer();

    int m_mode;
    bool m_unverifiedAsked = false;
    QStringList m_uploadList;
    QString m_packagePath;
    QListWidget *listWidget;
    QLabel *label;
    QLabel *label_5;
    QLabel *label_6;
    QPushButton *pBsure;
    QPushButton *pBcancel;
};

// Export (mode 1) or import (mode 2) of the controller's configuration files.
class ControlConfigFileExportDialog : public QDialog
{
    Q_OBJECT
public:
    ControlConfigFileExportDialog(int mode, const QString &folder, QWidget *parent = nullptr);

    // The folder a new export is written to (never an existing one).
    static QString newExportFolder(const QString &under);

public slots:
    void on_pbsure_clicked();
    void on_pbcancel_clicked();
    void recFileNamesNeedDownOrUp(const QByteArray json);
    void stopDownloadFile();

private:
    void startConfigDownload();
    void startConfigUpload();

    int m_mode;
    QString m_folder;
    int m_downloadCount = 0;
    QStringList m_downloadNames;
    int m_uploadCount = 0;
    QStringList m_uploadNames;
    QTimer m_responseTimer;
    bool m_waiting = false;
    QLabel *label_5;
    QPushButton *pbsure;
    QPushButton *pbcancel;
};

// How many controller log files to export.
class ExportControlLogDialog : public QDialog
{
    Q_OBJECT
public:
    ExportControlLogDialog(const QString &folder, QWidget *parent = nullptr);

    // The folder a new log export is written to.
    static QString newLogFolder();

public slots:
    void slot_changeOnOff();
    void on_pushButtonSure_clicked();
    void on_pushButtonCancel_clicked();

public:
    SwitchButton *fivelog;
    SwitchButton *thirtylog;
    SwitchButton *hundredlog;
    SwitchButton *fivehundredlog;

private:
    QString m_folder;
};

// The files a failed configuration import brought to the controller.
class SendUpdateFileDialog : public QDialog
{
    Q_OBJECT
public:
    SendUpdateFileDialog(int kind, QWidget *parent = nullptr);
    QStringList rows() const;

public slots:
    void on_sendUpdatepushButton_clicked();

private:
    void fillImportedFiles();
    int m_kind;
    QListWidget *sendUpdatelistWidget;
};
