#pragma once
// Registers the compiled-in resources of the resources library: images and
// the pinyin database ":/pinyin/Pinyin.db". Static libraries drop unused
// resource objects at link time, so whoever needs them calls this once
// before using them; it is cheap and may be called again.
void initVelmoResources();
