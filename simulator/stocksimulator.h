#pragma once
// The controller simulator as the velmo-sim program runs it: its command-line
// options and what they do once the simulator listens. The operator suites
// start the simulator through the same function with the default options, so
// they meet exactly the controller that scripts/run.sh starts.
#include "controllersimulator.h"

struct StockSimulatorOptions {
    int positionMs = 500;      // period of the position report (0: none)
    int questionMs = 0;        // a question to the operator this long after a connection (0: none)
    bool asDelivered = false;  // a controller as delivered (SimState::asDelivered)
    SimIoBoards::Odd ioShape = SimIoBoards::Plain;  // shape of the IO configuration report
    bool verbose = false;      // every request printed on standard output
};

// Applies the options to a listening simulator.
void applyStockOptions(ControllerSimulator &sim, const StockSimulatorOptions &options);
