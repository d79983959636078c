#pragma once
// Remote operation as the simulated controller sees it: the Modbus and
// IO-module links (0x5032 -> 0x5033) and each robot's reservation queue
// (0x2f1b -> 0x2f1c, the reply's "current" and "queue" as given here; an
// empty value: no program). A robot's IO parameters (0x2f02) are only taken.
#include <json/json.h>

class ControllerSimulator;

struct SimRemoteState {
    int modbusConnect = 0;
    int externIoConnect = 0;
    Json::Value reservation[4];
};

// The remote state of a simulator (fresh when its handlers are installed).
SimRemoteState &simRemoteState(ControllerSimulator &sim);
