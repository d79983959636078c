#include "velmoresources.h"

#include <QtGlobal>

static void initResourcesOnce()
{
    Q_INIT_RESOURCE(mainwindow);
}

void initVelmoResources()
{
    static const bool done = (initResourcesOnce(), true);
    Q_UNUSED(done);
}
