// The reply dispatcher of the controller link: the generic reply signal for
// every reply, then the named signal of its code.
#include "tcpconnectmodule.h"

#include "app.h"
#include "jsonpayload.h"
#include "jsonread.h"
#include "replyguard.h"
#include "replytable.h"

#include <algorithm>

namespace {
// What a reply must hold before its named signal is emitted.
enum class Accept { Any, Json, NonEmpty };

struct NamedReply {
    quint16 code;
    void (TcpConnectModule::*signal)(QByteArray);
    Accept accept;
};

// The named signal of every reply code that has one, in the order they are
// emitted for a code. A code may feed several signals and a signal several
// codes; a code without a row (and without one of the few special signals
// in onReceivedData) comes out as receivedData alone.
const NamedReply kNamedReplies[] = {
    {0x2003, &TcpConnectModule::receivedServoStatus, Accept::Json},
    {0x2103, &TcpConnectModule::receivedOperationMode, Accept::Any},
    {0x2106, &TcpConnectModule::receivedTeachModeType, Accept::Any},
    {0x2203, &TcpConnectModule::receivedCoordinationMode, Accept::Any},
    {0x2303, &TcpConnectModule::receivedDeadmanStatus, Accept::Any},
    {0x2306, &TcpConnectModule::receivedDeadManMode, Accept::Any},
    {0x2406, &TcpConnectModule::receivedFbCmdMode, Accept::Any},
    {0x2603, &TcpConnectModule::receivedSpeedInfo, Accept::Json},
    {0x2606, &TcpConnectModule::receiveJointInchSpeed, Accept::Any},
    {0x2609, &TcpConnectModule::receiveRectInchSpeed, Accept::Any},
    {0x260C, &TcpConnectModule::recvSensitivity, Accept::Any},
    {0x2803, &TcpConnectModule::receiveInterpolationMode, Accept::Any},
    {0x2A05, &TcpConnectModule::receiveMotorSpeed, Accept::Any},
    {0x2A07, &TcpConnectModule::receiveMotorTorque, Accept::Any},
    {0x2A09, &TcpConnectModule::receivedPosOver, Accept::Any},
    {0x2A0B, &TcpConnectModule::signal_receivedMotorLoad, Accept::Any},
    {0x2A13, &TcpConnectModule::receiveTransCoordPos, Accept::Any},
    {0x2A16, &TcpConnectModule::receivedTrackingError, Accept::Any},
    {0x2A19, &TcpConnectModule::receivedOverlordProtect, Accept::Any},
    {0x2B03, &TcpConnectModule::receivedError, Accept::NonEmpty},
    {0x2B04, &TcpConnectModule::receivedWarning, Accept::NonEmpty},
    {0x2B05, &TcpConnectModule::receivedInfo, Accept::NonEmpty},
    {0x2B06, &TcpConnectModule::receivedPopup, Accept::NonEmpty},
    {0x2C03, &TcpConnectModule::receivedRobotProgramTitle, Accept::Any},
    {0x2E03, &TcpConnectModule::receivedRobotType, Accept::Any},
    {0x2E06, &TcpConnectModule::receiveRobotSum, Accept::Any},
    {0x2E09, &TcpConnectModule::receiveControlComCycle, Accept::Any},
    {0x2E0C, &TcpConnectModule::recvSelectFuncton, Accept::Any},
    {0x2E0F, &TcpConnectModule::receivedServoList, Accept::Any},
    {0x2E16, &TcpConnectModule::receivedRobotTypeSlave, Accept::Any},
    {0x2E19, &TcpConnectModule::receivedRobotSyncAxle, Accept::Any},
    {0x2E1C, &TcpConnectModule::receivedENI, Accept::Any},
    {0x2F03, &TcpConnectModule::recriveioparam, Accept::Any},
    {0x2F06, &TcpConnectModule::recriveMoreRobotResetPosition, Accept::Any},
    {0x2F08, &TcpConnectModule::recriveMoreRobotCurPosition, Accept::Any},
    {0x2F0B, &TcpConnectModule::recriveIoStatus, Accept::Any},
    {0x2F0F, &TcpConnectModule::receiveIOState, Accept::Any},
    {0x2F13, &TcpConnectModule::receiveIOFuncState, Accept::Any},
    {0x2F16, &TcpConnectModule::receiveUnsafePoint, Accept::Any},
    {0x2F1C, &TcpConnectModule::receiveReservationState, Accept::Any},
    {0x2F23, &TcpConnectModule::recvIOConfig, Accept::Any},
    {0x2F33, &TcpConnectModule::receiveSafetySet, Accept::Any},
    {0x2F43, &TcpConnectModule::receivedIODinAlarm, Accept::Any},
    {0x2F46, &TcpConnectModule::receivedIODoutAlarm, Accept::Any},
    {0x2F49, &TcpConnectModule::receivedIODinPortName, Accept::Any},
    {0x2F4C, &TcpConnectModule::receivedIODoutPortName, Accept::Any},
    {0x2F4F, &TcpConnectModule::receivedIOAIPortName, Accept::Any},
    {0x2F52, &TcpConnectModule::receivedIOAOPortName, Accept::Any},
    {0x3119, &TcpConnectModule::signal_receivedMainJob, Accept::Any},
    {0x3205, &TcpConnectModule::receiveCollisionDetectDragTeach, Accept::Any},
    {0x3207, &TcpConnectModule::receiveClearCollision, Accept::Any},
    {0x3303, &TcpConnectModule::receivedZeroSuccess, Accept::Any},
    {0x3306, &TcpConnectModule::receivedEncoderState, Accept::Any},
    {0x330A, &TcpConnectModule::receivedSingleCycleValue, Accept::Any},
    {0x3403, &TcpConnectModule::recvControlVersion, Accept::Any},
    {0x3501, &TcpConnectModule::receivedStepEndStatus, Accept::Any},
    {0x3502, &TcpConnectModule::receivedQXPStatus, Accept::Any},
    {0x3504, &TcpConnectModule::receivedJobfileLine, Accept::Any},
    {0x3603, &TcpConnectModule::receivedDoutStatus, Accept::Any},
    {0x3606, &TcpConnectModule::receivedDinStatus, Accept::Any},
    {0x3609, &TcpConnectModule::receivedAoutStatus, Accept::Any},
    {0x360B, &TcpConnectModule::receivedAinStatus, Accept::Any},
    {0x3803, &TcpConnectModule::receivedToolCheck, Accept::Any},
    {0x3804, &TcpConnectModule::receivedCountSuccess, Accept::Any},
    {0x3807, &TcpConnectModule::receivedCountToolData, Accept::Any},
    {0x380C, &TcpConnectModule::receivedToolInfo, Accept::Any},
    {0x3813, &TcpConnectModule::receive7MarkedPoint, Accept::Any},
    {0x3816, &TcpConnectModule::signal_receivedAllToolCheck, Accept::Any},
    {0x3A03, &TcpConnectModule::recvDHparaState, Accept::Any},
    {0x3B03, &TcpConnectModule::receivedJointPara, Accept::Any},
    {0x3B06, &TcpConnectModule::receiveDecareParam, Accept::Any},
    {0x3B09, &TcpConnectModule::receivedEncoderPara, Accept::Any},
    {0x3C02, &TcpConnectModule::receivedUserSuccess, Accept::Any},
    {0x3C04, &TcpConnectModule::receivedUserCoordsCheck, Accept::Any},
    {0x3C09, &TcpConnectModule::receivedUserCoordsReply, Accept::Any},
    {0x3C0C, &TcpConnectModule::receivedCurrentUserCoords, Accept::Json},
    {0x3C0F, &TcpConnectModule::receivedUserCoordsNote, Accept::Any},
    {0x3D03, &TcpConnectModule::receivedProRunStatus, Accept::Any},
    {0x3E03, &TcpConnectModule::receivedPresentRobot, Accept::Any},
    {0x3E05, &TcpConnectModule::receivedDHParaValueRobot, Accept::Any},
    {0x3F03, &TcpConnectModule::receivedRobotRange, Accept::Any},
    {0x3F06, &TcpConnectModule::receivedVisionRange, Accept::Any},
    {0x3F09, &TcpConnectModule::receivedInterfereRange, Accept::Any},
    {0x4003, &TcpConnectModule::receivedWeldEquipmentData, Accept::Any},
    {0x4006, &TcpConnectModule::receivedCurVolMatData, Accept::Any},
    {0x4009, &TcpConnectModule::receivedArcsettingData, Accept::Any},
    {0x400D, &TcpConnectModule::receivedWaveweldData, Accept::Any},
    {0x400F, &TcpConnectModule::receiveWaveIUMatch, Accept::Any},
    {0x4013, &TcpConnectModule::receiveWeldIOData, Accept::Any},
    {0x4016, &TcpConnectModule::receiveWeldMonitor, Accept::Any},
    {0x401C, &TcpConnectModule::receiveWeldEnableState, Accept::Any},
    {0x401F, &TcpConnectModule::receivedWelder, Accept::Any},
    {0x4023, &TcpConnectModule::receivedWelderState, Accept::Any},
    {0x4025, &TcpConnectModule::signal_receivedWeldParaNotes, Accept::Any},
    {0x4027, &TcpConnectModule::receivedReceiveWeldRecord, Accept::Any},
    {0x402A, &TcpConnectModule::receiveWeldAdjustment, Accept::Any},
    {0x4053, &TcpConnectModule::receiveweldintersectionPoint, Accept::Any},
    {0x4054, &TcpConnectModule::receiveWeldintersectionCal, Accept::Any},
    {0x4057, &TcpConnectModule::receiveweldintersectionPara, Accept::Any},
    {0x4063, &TcpConnectModule::receiveOuterWeldTorchParam, Accept::Any},
    {0x4067, &TcpConnectModule::receiveOuterWeldType, Accept::Any},
    {0x4103, &TcpConnectModule::receiveVisionParameter, Accept::Any},
    {0x4106, &TcpConnectModule::receiveVisionPosParameter, Accept::Any},
    {0x4108, &TcpConnectModule::receiveVisionDebugPosList, Accept::Any},
    {0x4111, &TcpConnectModule::receiveVisionPosGesture, Accept::Any},
    {0x4113, &TcpConnectModule::receiveVisionPostrytakephoto, Accept::Any},
    {0x4115, &TcpConnectModule::receiveVisionIp, Accept::Any},
    {0x4132, &TcpConnectModule::receivedLaserParameter, Accept::Any},
    {0x4135, &TcpConnectModule::signal_receivedSensorType, Accept::Any},
    {0x4138, &TcpConnectModule::receivedTrackParameter, Accept::Any},
    {0x413B, &TcpConnectModule::receivedSearchParameter, Accept::Any},
    {0x4141, &TcpConnectModule::receivedLaserCalibate, Accept::Any},
    {0x4143, &TcpConnectModule::receivedLaserCalibateReCord, Accept::Any},
    {0x4146, &TcpConnectModule::receivedLaserCalibateResult, Accept::Any},
    {0x414A, &TcpConnectModule::signal_calibrated, Accept::Any},
    {0x4152, &TcpConnectModule::receivedArcTrackCOMM, Accept::Any},
    {0x4155, &TcpConnectModule::receivedArcTrackCOMP, Accept::Any},
    {0x4158, &TcpConnectModule::receivedArcHTrackCOMP, Accept::Any},
    {0x4162, &TcpConnectModule::signal_receivedArcSearch, Accept::Any},
    {0x4182, &TcpConnectModule::receiveTCPParameter, Accept::Any},
    {0x4203, &TcpConnectModule::recvPalletToolParameter, Accept::Any},
    {0x4206, &TcpConnectModule::recvPalletTrayParameter, Accept::Any},
    {0x4209, &TcpConnectModule::recvPalletPositionParameter, Accept::Any},
    {0x420C, &TcpConnectModule::recvPalletWorkpieceParameter, Accept::Any},
    {0x420F, &TcpConnectModule::recvPalletApproachParameter, Accept::Any},
    {0x4212, &TcpConnectModule::recvPalletOverlappingModel, Accept::Any},
    {0x4215, &TcpConnectModule::recvPalletPlaneModel, Accept::Any},
    {0x4217, &TcpConnectModule::recvPalletChangeModel, Accept::Any},
    {0x4219, &TcpConnectModule::recvPalletPlanePreview, Accept::Any},
    {0x421C, &TcpConnectModule::recvPalletState, Accept::Any},
    {0x4223, &TcpConnectModule::recvSwitchPalletMode, Accept::Any},
    {0x4226, &TcpConnectModule::recvPalletEasyPositionParameter, Accept::Any},
    {0x4229, &TcpConnectModule::recvPalletEasyToolParameter, Accept::Any},
    {0x422B, &TcpConnectModule::recvPalletAutoCalculate, Accept::Any},
    {0x4233, &TcpConnectModule::receivePalletData, Accept::Any},
    {0x4243, &TcpConnectModule::recvPalletLocATPara, Accept::Any},
    {0x4249, &TcpConnectModule::recvPieceLocAT, Accept::Any},
    {0x4303, &TcpConnectModule::receiveControlIp, Accept::Any},
    {0x4306, &TcpConnectModule::receiveConntrollerInitState, Accept::Any},
    {0x4403, &TcpConnectModule::receiveChangeIosetData, Accept::Any},
    {0x4406, &TcpConnectModule::receiveLaserTechParam, Accept::Any},
    {0x4409, &TcpConnectModule::receiveChangeLaserAnalog, Accept::Any},
    {0x440C, &TcpConnectModule::receiveCutTechParam, Accept::Any},
    {0x440F, &TcpConnectModule::receiveCurrentState, Accept::Any},
    {0x4413, &TcpConnectModule::receiveShotParameter, Accept::Any},
    {0x4419, &TcpConnectModule::receiveChangeLaserAnalogSet, Accept::Any},
    {0x4603, &TcpConnectModule::receivedPolishPara, Accept::Any},
    {0x4703, &TcpConnectModule::receivedSprayAnalog, Accept::Any},
    {0x4706, &TcpConnectModule::receivedSprayDigital, Accept::Any},
    {0x4709, &TcpConnectModule::receivedSpraySequence, Accept::Any},
    {0x470C, &TcpConnectModule::receivedSprayTrackPara, Accept::Any},
    {0x4713, &TcpConnectModule::receivedSprayHandOperatOne, Accept::Any},
    {0x4716, &TcpConnectModule::receivedSprayHandOperatTwo, Accept::Any},
    {0x4719, &TcpConnectModule::receivedSprayHandOperatThree, Accept::Any},
    {0x4803, &TcpConnectModule::receiveTrackConBasic, Accept::Any},
    {0x4806, &TcpConnectModule::receiveTrackConTool, Accept::Any},
    {0x4808, &TcpConnectModule::receiveTrackSpeed, Accept::Any},
    {0x480F, &TcpConnectModule::receiveTrackConUerPoint, Accept::Any},
    {0x4813, &TcpConnectModule::receiveCalibrationedPoint, Accept::Any},
    {0x4817, &TcpConnectModule::receiveSensorPos, Accept::Any},
    {0x4819, &TcpConnectModule::receiveCalibrationedSensorPoint, Accept::Any},
    {0x481D, &TcpConnectModule::receiveCalibrationedSensorPos, Accept::Any},
    {0x4832, &TcpConnectModule::rceiveTrackConPos, Accept::Any},
    {0x4834, &TcpConnectModule::receiveCalibrationPos, Accept::Any},
    {0x4919, &TcpConnectModule::receivedProRunStatus, Accept::Any},
    {0x4919, &TcpConnectModule::receivedJobStatus, Accept::Any},
    {0x5003, &TcpConnectModule::receivedChangeRobot, Accept::Any},
    {0x5013, &TcpConnectModule::recriveRobotCycleIndex, Accept::Any},
    {0x5023, &TcpConnectModule::receiveRobotRunningTime, Accept::Any},
    {0x5033, &TcpConnectModule::recriveModbusIoState, Accept::Any},
    {0x5053, &TcpConnectModule::recvControlNumber, Accept::Any},
    {0x5066, &TcpConnectModule::recvBackup, Accept::Any},
    {0x5068, &TcpConnectModule::recvBackupRestore, Accept::Any},
    {0x5073, &TcpConnectModule::recvServoPara, Accept::Any},
    {0x5083, &TcpConnectModule::receivedProSelfStart, Accept::Any},
    {0x5093, &TcpConnectModule::receivehistorycmd, Accept::Any},
    {0x50A3, &TcpConnectModule::receivedRunModeAutoMan, Accept::Any},
    {0x50C3, &TcpConnectModule::singal_recvGAutoRun, Accept::Any},
    {0x50C6, &TcpConnectModule::singal_recvGAutoRunState, Accept::Any},
    {0x5502, &TcpConnectModule::receiveUploadAnswer, Accept::Any},
    {0x5508, &TcpConnectModule::receiveFileNamesNeedByDownload, Accept::Any},
    {0x5533, &TcpConnectModule::recvJobSumlist, Accept::Any},
    {0x5534, &TcpConnectModule::recvJobFileList, Accept::Any},
    {0x5543, &TcpConnectModule::recvControlLoglist, Accept::Any},
    {0x5603, &TcpConnectModule::receiveAllGlobalPosition, Accept::Any},
    {0x5606, &TcpConnectModule::receiveGlobalPosition, Accept::Any},
    {0x5609, &TcpConnectModule::receiveGlobalVariant, Accept::Any},
    {0x560C, &TcpConnectModule::receiveOneGlobalVariant, Accept::Any},
    {0x5613, &TcpConnectModule::receiveLocalVariantPosP, Accept::Any},
    {0x5616, &TcpConnectModule::receiveLocalVariantPosE, Accept::Any},
    {0x5619, &TcpConnectModule::receiveLocalVariantValue, Accept::Any},
    {0x561C, &TcpConnectModule::receiveGlobalExternPosition, Accept::Any},
    {0x5703, &TcpConnectModule::receivedModbusProgram, Accept::Any},
    {0x5713, &TcpConnectModule::reveivedModbusParameter, Accept::Any},
    {0x5717, &TcpConnectModule::reveivedModbusCheckHeart, Accept::Any},
    {0x5719, &TcpConnectModule::recrivedModbusState, Accept::Any},
    {0x5723, &TcpConnectModule::receivedUploadEnable, Accept::Any},
    {0x5726, &TcpConnectModule::receivedUploadPara, Accept::Any},
    {0x5729, &TcpConnectModule::receivedDAformat, Accept::Any},
    {0x5733, &TcpConnectModule::receivedScrewPara, Accept::Any},
    {0x5736, &TcpConnectModule::receivedScrewIO, Accept::Any},
    {0x5739, &TcpConnectModule::receivedScrewState, Accept::Any},
    {0x7003, &TcpConnectModule::recvOutterAxisPos, Accept::Any},
    {0x7004, &TcpConnectModule::recvOutterAxisState, Accept::Any},
    {0x7006, &TcpConnectModule::receivedSyncCalibration, Accept::Any},
    {0x700B, &TcpConnectModule::receivedSyncPositionerNum, Accept::Any},
    {0x700F, &TcpConnectModule::signal_receivedSyncGroundRail, Accept::Any},
    {0x7013, &TcpConnectModule::recvCurEXPosition, Accept::Any},
    {0x7017, &TcpConnectModule::recvCOOPERATIVE, Accept::Any},
    {0x7023, &TcpConnectModule::recvSyncJointPara, Accept::Any},
    {0x7026, &TcpConnectModule::signal_receivedSyncJogSpeed, Accept::Any},
    {0x7029, &TcpConnectModule::signal_ReceiveSyncEncodeOverflow, Accept::Any},
    {0x7033, &TcpConnectModule::recvSyncZeroPoint, Accept::Any},
    {0x7037, &TcpConnectModule::receiveOuterSingleCycle, Accept::Any},
    {0x7043, &TcpConnectModule::recvOutterCalResult, Accept::Any},
    {0x7103, &TcpConnectModule::receivedToolCheckFor20, Accept::Any},
    {0x7104, &TcpConnectModule::receivedCountSuccessFor20, Accept::Any},
    {0x7106, &TcpConnectModule::receiveResetResultToZeroPoint, Accept::Any},
    {0x7108, &TcpConnectModule::receive20PointState, Accept::Any},
    {0x710B, &TcpConnectModule::receive20MarkedPoint, Accept::Any},
    {0x710E, &TcpConnectModule::receivedAllowCalibration, Accept::Any},
    {0x7204, &TcpConnectModule::receivedCountSuccessFor4, Accept::Any},
    {0x7206, &TcpConnectModule::receivedresultForDH, Accept::Any},
    {0x7208, &TcpConnectModule::received4Point, Accept::Any},
    {0x7303, &TcpConnectModule::receivedThreeMouse, Accept::Any},
    {0x7306, &TcpConnectModule::received3DMousePoint, Accept::Any},
    {0x7309, &TcpConnectModule::received3DMouseMark, Accept::Any},
    {0x730D, &TcpConnectModule::received_threeD_mouse_port, Accept::Any},
    {0x7403, &TcpConnectModule::receivedDynaPara, Accept::Any},
    {0x7405, &TcpConnectModule::receivedDynaIdentify, Accept::Any},
    {0x7408, &TcpConnectModule::receivedCollision, Accept::Any},
    {0x740B, &TcpConnectModule::receivedCollisionPara, Accept::Any},
    {0x740E, &TcpConnectModule::receivedTorqFeedback, Accept::Any},
    {0x7502, &TcpConnectModule::receivedDragTrackName, Accept::Any},
    {0x7506, &TcpConnectModule::receivedDragPara, Accept::Any},
    {0x7509, &TcpConnectModule::receivedDragTrajParaOnOff, Accept::Any},
    {0x750B, &TcpConnectModule::receivedDragTrajState, Accept::Any},
    {0x7511, &TcpConnectModule::receivedDragMode, Accept::Any},
    {0x7603, &TcpConnectModule::receivedTrackData, Accept::Any},
    {0x7605, &TcpConnectModule::receivedSafeCheck, Accept::Any},
    {0x7607, &TcpConnectModule::receivedIdentificationData, Accept::Any},
    {0x7608, &TcpConnectModule::receivedFinish, Accept::Any},
    {0x7609, &TcpConnectModule::receivedTrackRange, Accept::Any},
    {0x760A, &TcpConnectModule::receivedErrorStop, Accept::Any},
    {0x7703, &TcpConnectModule::receiveBrakeAvoidCrushed, Accept::Any},
    {0x7706, &TcpConnectModule::receiveBrakeAvoidCrushedDelay, Accept::Any},
    {0x7709, &TcpConnectModule::receiveBrakeAvoidCrushedParam, Accept::Any},
    {0x770C, &TcpConnectModule::receiveBrakeAvoidCrushedRecordtorq, Accept::Any},
    {0x8002, &TcpConnectModule::receivedMaterialState, Accept::Any},
    {0x8005, &TcpConnectModule::receivedControlMode, Accept::Any},
    {0x8007, &TcpConnectModule::receivedPunchAmount, Accept::Any},
    {0x800B, &TcpConnectModule::receivedPunchEnable, Accept::Any},
    {0x8010, &TcpConnectModule::receivedFixtrueAct, Accept::Any},
    {0x8014, &TcpConnectModule::receivedPunchState, Accept::Any},
    {0x8015, &TcpConnectModule::receivedPunchPopup, Accept::Any},
    {0x801A, &TcpConnectModule::receivedProcessNum, Accept::Any},
    {0x801D, &TcpConnectModule::receivedProcessParame, Accept::Any},
    {0x8020, &TcpConnectModule::receivedOnlineParame, Accept::Any},
    {0x8022, &TcpConnectModule::receivedCommunicationStatus, Accept::Any},
    {0x8025, &TcpConnectModule::receivedFrontStation, Accept::Any},
    {0x8029, &TcpConnectModule::receivedStation, Accept::Any},
    {0x802C, &TcpConnectModule::receivedFeederStation, Accept::Any},
    {0x8030, &TcpConnectModule::receivePunchIOPortData, Accept::Any},
    {0x8033, &TcpConnectModule::receivePunchStatusData, Accept::Any},
    {0x8035, &TcpConnectModule::receiveInterferecalibrationData, Accept::Any},
    {0x8038, &TcpConnectModule::receivePunchInterferenceData, Accept::Any},
    {0x803B, &TcpConnectModule::receivePunchFixtureData, Accept::Any},
    {0x803F, &TcpConnectModule::receivedPunchDelayTime, Accept::Any},
    {0x8042, &TcpConnectModule::receivedPunchTrack, Accept::Any},
    {0x8045, &TcpConnectModule::receivedPunchPoint, Accept::Any},
    {0x804D, &TcpConnectModule::receivedCurTopPoint, Accept::Any},
    {0x8050, &TcpConnectModule::receive_punch_variable_cylinder_data, Accept::Any},
    {0x8052, &TcpConnectModule::receivedRunStatus, Accept::Any},
    {0x8103, &TcpConnectModule::receiveBusType, Accept::Any},
    {0x8106, &TcpConnectModule::receiveCanOpenPara, Accept::Any},
    {0x9103, &TcpConnectModule::receivedProRunStatus, Accept::Any},
    {0x9103, &TcpConnectModule::receivedJobStatus, Accept::Any},
    {0x9106, &TcpConnectModule::signal_receivedCurRunLine, Accept::Any},
};

const QHash<quint16, QVector<const NamedReply *>> &namedRepliesByCode()
{
    static const QHash<quint16, QVector<const NamedReply *>> byCode = [] {
        QHash<quint16, QVector<const NamedReply *>> map;
        for (const NamedReply &row : kNamedReplies)
            map[row.code].append(&row);
        return map;
    }();
    return byCode;
}
} // namespace

QVector<quint16> ReplyTable::namedCodes()
{
    QVector<quint16> codes{0x2703, 0x2A03, 0x5535};
    for (const NamedReply &row : kNamedReplies)
        if (!codes.contains(row.code))
            codes << row.code;
    std::sort(codes.begin(), codes.end());
    return codes;
}

void TcpConnectModule::emitPosition(const QByteArray &data)
{
    Json::Value v;
    if (!JsonRead::object(data, v))
        return;
    const char *member = App::isDeg ? "posDeg" : "pos";
    if (!JsonRead::has(v, member))
        return;
    const QVector<double> position = JsonRead::doublesOf(v, member, 7);
    if (!JsonRead::has(v, "coord") || !JsonRead::has(v, "robot") || !JsonRead::has(v, "configuration"))
        return;
    emit receivedPosition(position, JsonRead::intOf(v, "coord"), JsonRead::intOf(v, "robot"),
                          JsonRead::intOf(v, "configuration"));
}

void TcpConnectModule::onReceivedData(ushort command, QByteArray data)
{
    // Values read while this reply is handed on are logged under its code.
    const JsonRead::ReplyScope scope(command);
    // Every reply, parsed once, on the one generic signal first. Each signal
    // is emitted under the guard: a handler that throws loses this reply,
    // the others still get it.
    ControllerReply reply;
    reply.code = command;
    reply.data = data;
    reply.parsed = JsonPayload::parse(data, reply.json);
    ReplyGuard::call(command, data, [&] { emit replyReceived(reply); });

    switch (command) {
    case 0x2703:
        if (data.size() == 1)
            ReplyGuard::call(command, data, [&] { emit receivedTestMode(static_cast<signed char>(data.at(0))); });
        return;
    case 0x2A03:
        ReplyGuard::call(command, data, [&] { emitPosition(data); });
        return;
    case 0x5535:
        ReplyGuard::call(command, data, [&] { emit recvJobFileInfoFinish(); });
        return;
    default:
        break;
    }
    const auto rows = namedRepliesByCode().constFind(command);
    if (rows == namedRepliesByCode().constEnd()) {
        ReplyGuard::call(command, data, [&] { emit receivedData(command, data); });
        return;
    }
    for (const NamedReply *row : *rows) {
        if ((row->accept == Accept::Json && !reply.parsed) || (row->accept == Accept::NonEmpty && data.isEmpty()))
            continue;
        ReplyGuard::call(command, data, [&] { emit(this->*row->signal)(data); });
    }
}
