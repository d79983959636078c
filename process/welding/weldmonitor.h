#pragma once
// The welder's answers as the welding manual-operation pop-up reads them: the
// monitor values (0x4016) and the fine-adjustment values (0x402A). A member
// that is missing, or whose value is not a number of the kind it should be,
// counts as absent: a switch keeps its state, an indicator reads 0 and a value
// reads 0.
#include <QByteArray>
#include <QString>

#include <optional>

struct WeldMonitorReading {
    // The answer is a JSON object.
    bool parsed = false;
    // Switch states the controller reports, each only when its member holds an
    // integer (1 on, any other integer off).
    std::optional<bool> shielded;      // "antiCollision" -> "shieldFlag"
    std::optional<bool> enabled;       // "weldEnabled"
    std::optional<bool> wireFeed;      // "feedWire"
    std::optional<bool> gas;           // "aspiration"
    std::optional<bool> wireRetract;   // "returnWire"
    // Indicators: 1 OK, 0 fault, -1 unavailable; other values leave the
    // indicator as it is.
    int pistolSwitch = 0;
    int arcingSuccess = 0;
    int handWireFeed = 0;
    double weldCurrent = 0;
    double weldVoltage = 0;
    double weldRunTime = 0;
    double weldRunDutyRatio = 0;
};

WeldMonitorReading readWeldMonitor(const QByteArray &payload);

enum class IndicatorLook { Unchanged, Ok, Fault, Unavailable };
IndicatorLook indicatorLook(int value);

// A monitor or adjustment number as shown: general format, six significant
// digits ("120.5", "0", "1e+06").
QString weldNumberText(double value);

// One fine-adjustment parameter of a 0x402A answer: [commanded, in use], both
// numbers; nothing when it is missing or malformed.
struct WeldAdjustmentValue {
    double commanded = 0;
    double inUse = 0;
};
std::optional<WeldAdjustmentValue> weldAdjustmentValue(const QByteArray &payload, const char *group, const char *name);
