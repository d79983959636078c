#pragma once
// The welder behind the simulated controller: what the manual-operation
// requests switch (0x401A, 0x4001), what the monitor answer (0x4016) reports
// and the fine-adjustment values that 0x402B steps and saves and 0x402A
// reports. Tests read and set it directly.
#include <QString>
#include <QStringList>

#include <map>
#include <string>

class ControllerSimulator;

struct SimWelder {
    // Manual functions as the last requests left them.
    bool enabled = false;      // 0x401A type 1
    bool spotWeld = false;     // type 3
    bool wireFeed = false;     // type 4
    bool wireRetract = false;  // type 5
    bool gas = false;          // type 6
    bool shielded = false;     // 0x4001 antiCollision.shieldFlag
    int faultResets = 0;       // type 7 requests with value 1

    // Monitor values of the 0x4016 answer.
    int pistolSwitch = 0;
    int arcingSuccess = 1;
    int handWireFeed = 0;
    double weldCurrent = 0;
    double weldVoltage = 0;
    double weldRunTime = 0;
    double weldRunDutyRatio = 0;

    // Fine adjustment per parameter name ("weld_current", "swing_frequency",
    // ...): the commanded value that raise and lower step, the value in use
    // that a save takes over, and the size of one step.
    struct Adjustable {
        double commanded = 0;
        double inUse = 0;
        double step = 1;
    };
    std::map<std::string, Adjustable> adjustment = {{"weld_current", {120, 120, 1}},
                                                    {"weld_voltage", {18.5, 18.5, 0.1}},
                                                    {"swing_frequency", {2, 2, 0.1}},
                                                    {"swing_amplitude", {3, 3, 0.1}},
                                                    {"right_stay_time", {100, 100, 10}},
                                                    {"left_stay_time", {100, 100, 10}}};
    int saves = 0;

    // The names of the manual functions that are on, in a fixed order:
    // "enable", "spotWeld", "wireFeed", "wireRetract", "gas", "shield".
    QStringList functionsOn() const;
};

// The welder of that simulator (made with its defaults on first use).
SimWelder &simulatorWelder(ControllerSimulator &sim);
