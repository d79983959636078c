#include "jobfilelist.h"

#include "jobnames.h"

#include "components/ConfigFile/app.h"
#include "foundation/currentrobot.h"
#include "foundation/openjobregistry.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The suffix filter ignores letter case: "a.jbr" is listed with "B.JBR".
QFileInfoList listFolder(const QString &folder, const QString &pattern)
{
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    return dir.entryInfoList(QStringList{pattern}, QDir::Files | QDir::NoSymLinks, QDir::Time);
}

} // namespace

JobFileList::JobFileList() = default;

QString JobFileList::jobFolder() const
{
    return robotJobFolder(currentRobotNumber());
}

void JobFileList::refresh(int robot, bool reposition, const QString &anchorName,
                          const QString &movedName, const QString &suffix)
{
    m_files.clear();
    if (robot >= 1 && robot <= 4 && isJobFileSuffix(suffix))
        m_files = listFolder(robotJobFolder(robot), QLatin1Char('*') + suffix);
    else if (robot != -1)
        qDebug() << "JobFileList: nothing listed for robot" << robot << "suffix" << suffix;
    m_fileCount = m_files.size();

    if (reposition) {
        int moved = -1;
        for (int i = 0; i < m_files.size(); ++i) {
            if (jobNameOf(m_files.at(i), suffix) == movedName) {
                moved = i;
                break;
            }
        }
        if (moved >= 0) {
            const QFileInfo entry = m_files.takeAt(moved);
            int anchor = -1;
            for (int i = 0; i < m_files.size(); ++i) {
                if (jobNameOf(m_files.at(i), suffix) == anchorName) {
                    anchor = i;
                    break;
                }
            }
            // Without its anchor the entry goes back where it was.
            m_files.insert(anchor >= 0 ? anchor + 1 : moved, entry);
        }
    }

    m_pageCount = m_fileCount == 0 ? 1 : (m_fileCount + PageSize - 1) / PageSize;
    if (m_pageCount < m_currentPage)
        m_currentPage = 1;
}

bool JobFileList::containsJob(const QString &name) const
{
    const QString wanted = name.toUpper();
    const QFileInfoList entries = listFolder(jobFolder(), QStringLiteral("*.JB*"));
    for (const QFileInfo &info : entries) {
        if (info.completeBaseName().toUpper() == wanted)
            return true;
    }
    return false;
}

bool JobFileList::renameInFolder(const QString &oldName, const QString &newName, const QString &suffix)
{
    const QString folder = jobFolder();
    const QString from = jobFilePath(folder, oldName, suffix);
    const QString to = newJobFilePath(folder, newName, suffix);
    if (from.isEmpty() || to.isEmpty()) {
        qDebug() << "JobFileList: rename refused" << oldName << newName;
        return false;
    }
    return QFile::rename(from, to);
}

bool JobFileList::renameJob(const QString &oldName, const QString &newName)
{
    if (!renameInFolder(oldName, newName, QStringLiteral(".JBR")))
        return false;
    renameOpenJob(currentRobotNumber(), oldName, newName);
    return true;
}

bool JobFileList::renameBackgroundTask(const QString &oldName, const QString &newName)
{
    return renameInFolder(oldName, newName,
                          App::backgroundTaskLocal ? QStringLiteral(".JBP") : QStringLiteral(".JBPG"));
}

bool JobFileList::copyJob(const QString &sourceName, const QString &copyName, const QString &suffix)
{
    const QString folder = jobFolder();
    const QString from = jobFilePath(folder, sourceName, suffix);
    const QString to = newJobFilePath(folder, copyName, suffix);
    if (from.isEmpty() || to.isEmpty() || from == to) {
        qDebug() << "JobFileList: copy refused" << sourceName << copyName;
        return false;
    }
    QFile source(from);
    if (!QFileInfo(from).isFile() || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(bytes) != bytes.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

bool JobFileList::removeJob(const QString &name, const QString &suffix)
{
    const QString path = jobFilePath(jobFolder(), name, suffix);
    if (path.isEmpty()) {
        qDebug() << "JobFileList: delete refused" << name << suffix;
        return false;
    }
    return QFile::remove(path);
}

bool JobFileList::deleteSelectedJob()
{
    const QString path = jobFilePath(jobFolder(), m_selectedName, QStringLiteral(".JBR"));
    if (path.isEmpty()) {
        qDebug() << "JobFileList: delete refused" << m_selectedName;
        return false;
    }
    return QFile::remove(path);
}

QString JobFileList::jobNameOf(const QFileInfo &info, const QString &suffix)
{
    const QString file = info.fileName();
    if (file.size() > suffix.size() && file.endsWith(suffix, Qt::CaseInsensitive))
        return file.left(file.size() - suffix.size());
    return info.completeBaseName();
}

QFileInfo JobFileList::fileAt(int index) const
{
    return index >= 0 && index < m_files.size() ? m_files.at(index) : QFileInfo();
}

void JobFileList::nextPage()
{
    if (m_currentPage < m_pageCount)
        ++m_currentPage;
}

void JobFileList::previousPage()
{
    if (m_currentPage > 1)
        --m_currentPage;
}

void JobFileList::setPage(int page)
{
    m_currentPage = page <= 0 ? 1 : qMin(page, m_pageCount);
}
