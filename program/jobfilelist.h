#pragma once
// One robot's job files as the job-file screens show them: newest first, ten
// to a page, with the selected name, the name test for new names and the
// rename and delete of single files. Owned by value by each screen.
#include <QFileInfo>
#include <QList>
#include <QString>

class JobFileList
{
public:
    static constexpr int PageSize = 10;

    JobFileList();

    // The job folder of the current robot (multiRobotNumber in multi-robot
    // mode); empty when no robot 1 to 4 is chosen.
    QString jobFolder() const;

    // Rescans robot 1 to 4's folder for "*<suffix>" files (suffix in any
    // letter case), newest first;
    // any other robot number empties the list. With reposition the entry
    // named movedName is put right behind the one named anchorName.
    void refresh(int robot, bool reposition, const QString &anchorName, const QString &movedName,
                 const QString &suffix = QStringLiteral(".JBR"));

    // A "*.JB*" file of the current robot's folder has this base name,
    // letter case ignored.
    bool containsJob(const QString &name) const;

    // <old>.JBR -> <new>.JBR in the job folder; the open-job record of the
    // current robot follows. The old name is taken as the file has it; the
    // new one must be a valid job name.
    bool renameJob(const QString &oldName, const QString &newName);
    // <old><suffix> -> <new><suffix>, suffix ".JBP" for local and ".JBPG" for
    // global background tasks (App::backgroundTaskLocal).
    bool renameBackgroundTask(const QString &oldName, const QString &newName);
    // Copies <source><suffix> to <copy><suffix> (a valid job name) in the
    // job folder, replacing an existing copy in one step (a temporary file
    // renamed into place).
    bool copyJob(const QString &sourceName, const QString &copyName, const QString &suffix = QStringLiteral(".JBR"));
    // Removes <name><suffix> from the job folder.
    bool removeJob(const QString &name, const QString &suffix);
    // Removes <selected name>.JBR from the job folder.
    bool deleteSelectedJob();

    int currentPage() const { return m_currentPage; }
    int fileCount() const { return m_fileCount; }
    int pageCount() const { return m_pageCount; }
    // A copy of the record at a list position; an empty record outside it.
    QFileInfo fileAt(int index) const;
    // The name a listed file goes by: its file name without the suffix the
    // list was made for (in any letter case), so "a.b.JBR" is "a.b".
    static QString jobNameOf(const QFileInfo &info, const QString &suffix = QStringLiteral(".JBR"));

    void nextPage();
    void previousPage();
    void setPage(int page);

    void setSelectedName(const QString &name) { m_selectedName = name; }
    QString selectedName() const { return m_selectedName; }

private:
    bool renameInFolder(const QString &oldName, const QString &newName, const QString &suffix);

    int m_currentPage = 1;
    int m_fileCount = 0;
    int m_pageCount = 1;
    QList<QFileInfo> m_files;
    QString m_selectedName;
};
