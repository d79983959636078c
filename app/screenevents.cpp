#include "screenevents.h"

ScreenEvents *ScreenEvents::instance()
{
    static ScreenEvents *events = new ScreenEvents;
    return events;
}
