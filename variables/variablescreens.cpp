#include "variablescreens.h"

#include "variableselectwidget.h"
#include "windowsmanager.h"

void registerVariableScreens()
{
    WindowsManager::registerScreen(WindowsManager::VariablesPage,
                                   [] { return static_cast<QObject *>(variableSelectWidget::getInstance().data()); });
}
