#pragma once
// Value types shared by the controller link and the robot object.
#include <QMetaType>
#include <QtGlobal>

// Servo power state of a robot.
enum ServoStatus : int {
    SERVO_STOP = 0,     // power off
    SERVO_READY = 1,
    SERVO_ALARM = 2,
    SERVO_RUNNING = 3,  // servo on
};

// Operation mode; the controller owns it, the pendant takes a new mode over
// only from the mode reply.
enum OperationMode : int {
    TEACH_MODE = 0,
    REMOTE_MODE = 1,
    RUN_MODE = 2,
};

// Coordinate system of jogging and positions.
enum CoordinationMode : int {
    JOINT_COORD = 0,
    CARTESIAN_COORD = 1,
    TOOL_COORD = 2,
    USER_COORD = 3,
};

// Error code of the single-error clear request (32 bits on the wire).
enum ErrorList : quint32 {
    ERROR_NONE = 0,
};

Q_DECLARE_METATYPE(OperationMode)
Q_DECLARE_METATYPE(ServoStatus)
Q_DECLARE_METATYPE(CoordinationMode)
Q_DECLARE_METATYPE(ErrorList)
