#include "velmoresources.h"

#include <QtGlobal>

static void initResourcesOnce()
{
    Q_INIT_RESOURCE(mainwindow);
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(pinyin);
    Q_INIT_RESOURCE(fonts);
}

void initVelmoResources()
{
    static const bool done = (initResourcesOnce(), true);
    Q_UNUSED(done);
}
