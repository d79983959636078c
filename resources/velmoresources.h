#pragma once
// Registers the compiled-in images of the resources library. Static
// libraries drop unused resource objects at link time, so whoever needs the
// images (the main window) calls this once before using them; it is cheap
// and may be called again.
void initVelmoResources();
