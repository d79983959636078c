#pragma once
// The parameter pages of the IO group of the settings hub.
#include <QString>

// The IO board configuration page (hub page 6): the boards the controller
// found, the virtual IO count and the serial analog IO board, saved with
// 0x2F21.
extern const char kIoConfigPage[];

void declareIoParamPages();
