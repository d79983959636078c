#pragma once
// The job-file manager: one robot's job files (".JBR"), ten to a page, newest
// first, with their number, name and modification date. From here the
// operator creates and opens jobs, copies, renames and deletes them (alone or
// in a batch) and sets the robot's main program; every change on disk is also
// reported to the controller. The same list is the job chooser of other
// screens (pickJob).
//
// Names the operator types for new files must pass the job-name rule; files
// that already exist are listed and handled under the names they have, and
// every name becomes a path only as a plain file name inside the robot's
// job folder (JobFileList).
#include "program/jobfilelist.h"

#include "app/screenlinks.h"
#include "foundation/teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStackedWidget>
#include <functional>
#include <json/json.h>

class QPushButton;
class QTableWidgetItem;
class Robot;
namespace Ui {
class ProjectStackedWidget;
}

class CreatProjectWidget : public QStackedWidget, public TeachBoxWidgetFoundation, public ProjectListLink
{
    Q_OBJECT
public:
    static CreatProjectWidget *getInstance();
    ~CreatProjectWidget() override;

    Ui::ProjectStackedWidget *ui = nullptr;

    // ---- the chooser of other screens ----
    enum class PickStyle {
        // The CALL editor: a click on a row picks at once; Delete and the
        // operation button stay visible but disabled.
        Click,
        // The settings tables: a row is chosen and confirmed with OK; Delete
        // and the operation button are hidden.
        Confirm,
    };
    // Shows robot `robot`'s jobs in picking mode. `done` runs once: with the
    // chosen name, or with a null string when the operator went back. A
    // picking still open is dropped (its screen keeps its entry).
    void pickJob(int robot, PickStyle style, std::function<void(const QString &name)> done);
    bool isPicking() const { return bool(m_pickDone); }

    // ---- state the tests and other screens read ----
    const JobFileList &jobList() const { return m_jobList; }
    QString mainJobName() const { return m_mainJobName; }
    int pendingFileOperation() const { return m_pendingFileOperation; }
    bool isTableLocked() const { return m_tableLocked != 0; }
    bool inBatchDelete() const;

    // ---- file operations (return whether the file changed) ----
    // Deletes <name>.JBR of the current robot, then sends 0x3111.
    bool deleteJobByName(const QString &name);
    // Copies the job to `copyName` (a new, valid name): the local copy first,
    // then 0x3115. A refused name or failed copy is told by a toast.
    bool copyJobFrom(const QString &oldName, const QString &copyName);
    // Renames the job to `newName` (a new, valid name), then sends 0x3112.
    bool renameJobFrom(const QString &oldName, const QString &newName);

    // ProjectListLink (the window manager also calls these by name)
    Q_INVOKABLE void resetToListMode() override;
    Q_INVOKABLE void refreshProjectTable(int robot, int placeCopyAfterSource, const QString &source,
                                         const QString &copy) override;
    Q_INVOKABLE void restoreListButtons() override;
    Q_INVOKABLE void clearProjectTable() override;

public slots:
    void slot_hideDelAndOperateBtns();
    void creatNewProject();
    void cancelNewProject();
    void determineNewProject();
    void determineNewPucnchProject(QString name);
    void openThePunchProject(QString name);
    void projectPageDown();
    void projectPageUp();
    void openTheProject();
    void renameTheProject();
    void determineDeleteProject();
    void deleteTheProject();
    void cancelDeleteProject();
    void cancelDelQueryJobFiles();
    void copyTheProject();
    void delQueryTheProject();
    void changeToMutilSelection();
    void changeToSignalSelection();
    void determineCopyProject();
    void cancelCopyProject();
    void delQueryJobFiles();
    void cpn_determineChangeProjectName();
    void cpn_cancelChangeProjectName();
    void remoteJobSet(int robot);
    void clickedTheProjectItem();
    void reloadProjectlist();
    void jumpProjectPage();
    void showProjectWidget();
    void slot_mainJob(QByteArray data);
    void slot_changeRobot(int robot, int previous);

    // Button modes of the list page.
    void showSelectButtons();
    void refreshButtonState();
    // The operation button (reached through the image-button dispatch).
    void onOperationButtonReleased();
    // The pop-up's main-program button: true sets the selected job, false
    // cancels the main program (0x3117).
    void setMainJob(bool set);
    void markMainJobRow();
    int projectCount() const { return m_jobList.fileCount(); }
    QString selectedProjectName() const;
    void adjustLayout();

signals:
    void signal_openCommandInsertWndForNewJob(QString name);
    void signal_openCommandInsertWndForExistJob(QString name);
    void signal_widgetTitle(int currentwnd, int index, int number);
    void signal_showClickBtn(QString name);
    void signal_showJobFile(int windType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CreatProjectWidget(QWidget *parent = nullptr);

    void on_ProjectTableWidget_itemClicked(QTableWidgetItem *item);
    void setLook(QPushButton *button, bool normal);
    void enableListControls();
    void closePromptAndReleaseTable();
    void lockForPrompt(int pending);
    void endFileOperation();
    bool checkNewName(const QString &name, bool asToast, QString *refusal);
    void finishPicking(const QString &name);
    void fillTable();
    int currentJobRow() const;
    QString nameAtRow(int row) const;
    void send(quint16 code, const Json::Value &body);
    static Json::Value robotBody();

    JobFileList m_jobList;
    Robot *m_robot = nullptr;
    int m_tableLocked = 0;
    int m_remoteRobot = 0;
    int m_lastJumpPage = 1;
    int m_pendingFileOperation = 0;
    QString m_mainJobName;
    std::function<void(const QString &)> m_pickDone;
    PickStyle m_pickStyle = PickStyle::Confirm;
};

// Installs the job chooser as the program editor's program picker (jobs of
// the current robot; background-task programs are picked on their own
// screen).
void installJobChooser();
