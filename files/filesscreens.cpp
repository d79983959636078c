#include "filesscreens.h"

#include "filetransfer.h"
#include "filetransferusb.h"

#include "app/windowsmanager.h"

void registerFilesScreens()
{
    WindowsManager::registerScreen(WindowsManager::FileTransfer,
                                   [] { return static_cast<QObject *>(TcpUpDownFile::getInstance()); });
}
