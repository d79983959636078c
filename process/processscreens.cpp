#include "processscreens.h"

#include "screenlinks.h"
#include "welding/weldmanuloperate.h"

void registerProcessScreens()
{
    ScreenLinks::ManualOperationPopup weld;
    weld.open = []() -> ManualOperationLink * { return WeldManulOperate::getInstance().data(); };
    weld.existing = []() -> ManualOperationLink * { return WeldManulOperate::existing().data(); };
    ScreenLinks::setManualOperationPopup("WeldManulOperate", std::move(weld));
}
