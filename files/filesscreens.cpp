#include "filesscreens.h"

#include "creatprojectwidget.h"
#include "filetransfer.h"
#include "filetransferusb.h"
#include "pthreadwidget.h"

#include "app/windowsmanager.h"

void registerFilesScreens()
{
    ScreenLinks::setFileTransfer([]() -> FileTransferLink * { return TcpUpDownFile::getInstance(); });
    ScreenLinks::setUpdateContentsOpener([] { UpdateContentTips::getInstance(); });
    WindowsManager::registerScreen(WindowsManager::JobList,
                                   [] { return static_cast<QObject *>(CreatProjectWidget::getInstance()); });
    installJobChooser();
    installBackgroundTaskScreen();
    WindowsManager::registerScreen(WindowsManager::FileTransfer,
                                   [] { return static_cast<QObject *>(TcpUpDownFile::getInstance()); });
}
