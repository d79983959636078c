// The registry of the settings hub's parameter pages: one line per group.
#include "parampages.h"

#include "io/iopages.h"

void registerSettingsParamPages()
{
    static bool declared = false;
    if (declared)
        return;
    declared = true;
    declareIoParamPages();
}
