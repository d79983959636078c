#pragma once
// Registers the compiled-in resources of the resources library: images, the
// pinyin database ":/pinyin/Pinyin.db" and the interface font
// ":/fonts/VelmoSans-Regular.otf". Static libraries drop unused
// resource objects at link time, so whoever needs them calls this once
// before using them; it is cheap and may be called again.
void initVelmoResources();
