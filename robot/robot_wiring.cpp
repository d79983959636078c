// The robot object's wiring: every reply signal of the link goes to exactly
// one slot or signal of the robot object, the key manager's signals go to the
// key slots, and six reply signals of the robot object feed its own follow-up
// slots before any screen sees them. The replies that the robot object only
// hands on are re-emitted here unchanged.
#include "robot.h"

#include "devicemanager.h"
#include "tcpconnectmodule.h"

#include <QDebug>

namespace {
struct LinkConnection {
    const char *signal;     // link signal signature
    const char *receiver;   // robot slot or signal signature
    bool toSignal;
};

// In the order the connections are made.
const LinkConnection kLinkConnections[] = {
    {"receivedCoordinationMode(QByteArray)", "robot_net_slot_coordChangedProcess(QByteArray)", false},
    {"receivedServoStatus(QByteArray)", "robot_net_slot_servoChangedProcess(QByteArray)", false},
    {"receivedDeadmanStatus(QByteArray)", "robot_net_slot_deadmanChangedProcess(QByteArray)", false},
    {"receivedDeadManMode(QByteArray)", "robot_net_slot_DeadManMode(QByteArray)", false},
    {"receivedToolInfo(QByteArray)", "robot_net_slot_ToolChangedProcess(QByteArray)", false},
    {"receivedSpeedInfo(QByteArray)", "robot_net_slot_velocityProcess(QByteArray)", false},
    {"receivedOperationMode(QByteArray)", "robot_net_slot_modeProcess(QByteArray)", false},
    {"receivedTeachModeType(QByteArray)", "robot_net_slot_teachtype(QByteArray)", false},
    {"receivedRunningMode(uchar)", "robot_net_slot_runningStatusProcess(uchar)", false},
    {"receivedError(QByteArray)", "robot_net_slot_errProcess(QByteArray)", false},
    {"receivedWarning(QByteArray)", "robot_net_slot_warnProcess(QByteArray)", false},
    {"receivedInfo(QByteArray)", "robot_net_slot_infoProcess(QByteArray)", false},
    {"receivedPopup(QByteArray)", "robot_net_slot_popupProcess(QByteArray)", false},
    {"receivedPosition(QVector<double>,int,int,int)", "robot_net_slot_positionProcess(QVector<double>,int,int,int)", false},
    {"signal_receivedCurRunLine(QByteArray)", "slot_robotCurRunLine(QByteArray)", false},
    {"receivedJobStatus(QByteArray)", "robot_net_slot_JobStatusProcess(QByteArray)", false},
    {"receivedFrontStation(QByteArray)", "robot_net_slot_FrontStationSetting(QByteArray)", false},
    {"receivedStation(QByteArray)", "robot_net_slot_StationSetting(QByteArray)", false},
    {"receivedCurTopPoint(QByteArray)", "robot_net_slot_CurTopPoint(QByteArray)", false},
    {"receivedFeederStation(QByteArray)", "robot_net_slot_feederStationSetting(QByteArray)", false},
    {"receivedProcessParame(QByteArray)", "robot_net_slot_ProcessParame(QByteArray)", false},
    {"receivedProcessNum(QByteArray)", "robot_net_slot_ProcessNum(QByteArray)", false},
    {"receivedOnlineParame(QByteArray)", "robot_net_slot_OnlineParame(QByteArray)", false},
    {"receivedCommunicationStatus(QByteArray)", "robot_net_slot_CommunicationStatus(QByteArray)", false},
    {"recvDHparaState(QByteArray)", "robot_net_slot_dhParaState(QByteArray)", false},
    {"receivedDoutStatus(QByteArray)", "robot_net_slot_doutProcess(QByteArray)", false},
    {"receivedDinStatus(QByteArray)", "robot_net_slot_dinProcess(QByteArray)", false},
    {"receivedAoutStatus(QByteArray)", "robot_net_slot_aoutProcess(QByteArray)", false},
    {"receivedAinStatus(QByteArray)", "robot_net_slot_ainProcess(QByteArray)", false},
    {"receivedEncoderState(QByteArray)", "robot_net_slot_EncoderState(QByteArray)", false},
    {"signal_receivedMainJob(QByteArray)", "slot_receivedMainJob(QByteArray)", false},
    {"receivedSingleCycleValue(QByteArray)", "robot_net_slot_SingleCycleValue(QByteArray)", false},
    {"receivedData(ushort,QByteArray)", "robot_net_slot_receivedDataProcess(ushort,QByteArray)", false},
    {"connectSucceed(int)", "robot_net_slot_connectSucceed(int)", false},
    {"receivedStepEndStatus(QByteArray)", "robot_net_slot_stepEndProcess(QByteArray)", false},
    {"receivedQXPStatus(QByteArray)", "robot_net_slot_QXPCommandStatus(QByteArray)", false},
    {"receivedJobfileLine(QByteArray)", "robot_net_slot_JobfiletoLine(QByteArray)", false},
    {"receivedToolCheck(QByteArray)", "robot_net_slot_keepToolCheck(QByteArray)", false},
    {"signal_receivedAllToolCheck(QByteArray)", "slot_receivedAllToolCheck(QByteArray)", false},
    {"receivedCountToolData(QByteArray)", "robot_net_slot_countToolData(QByteArray)", false},
    {"receivedCountSuccess(QByteArray)", "robot_net_slot_countSuccess(QByteArray)", false},
    {"receivedArcsettingData(QByteArray)", "robot_net_slot_arcsetData(QByteArray)", false},
    {"receivedProRunStatus(QByteArray)", "robot_net_slot_prorunstatus(QByteArray)", false},
    {"recriveRobotCycleIndex(QByteArray)", "robot_net_slot_RobotCycleIndex(QByteArray)", false},
    {"recriveModbusIoState(QByteArray)", "robot_net_slot_ModbusIoState(QByteArray)", false},
    {"recrivedModbusState(QByteArray)", "robot_net_slot_ModbusState(QByteArray)", false},
    {"recriveIoStatus(QByteArray)", "robot_net_slot_IoStatus(QByteArray)", false},
    {"receivedWaveweldData(QByteArray)", "robot_net_slot_waveweldData(QByteArray)", false},
    {"receiveWeldIOData(QByteArray)", "robot_net_slot_weldIOData(QByteArray)", false},
    {"receiveWaveIUMatch(QByteArray)", "robot_net_slot_WaveIUMatch(QByteArray)", false},
    {"receivedRobotRange(QByteArray)", "robot_net_slot_robotRange(QByteArray)", false},
    {"receivedInterfereRange(QByteArray)", "robot_net_slot_interfereRange(QByteArray)", false},
    {"receivedFbCmdMode(QByteArray)", "robot_net_slot_fb(QByteArray)", false},
    {"receivedVisionRange(QByteArray)", "robot_net_slot_visionRange(QByteArray)", false},
    {"receivedPresentRobot(QByteArray)", "robot_net_slot_PresentRobot(QByteArray)", false},
    {"receivedDHParaValueRobot(QByteArray)", "robot_net_slot_DHParaValue(QByteArray)", false},
    {"receivedWeldEquipmentData(QByteArray)", "robot_net_slot_weldData(QByteArray)", false},
    {"receivedCurVolMatData(QByteArray)", "robot_net_slot_matchData(QByteArray)", false},
    {"receivedJointPara(QByteArray)", "robot_net_slot_jointPara(QByteArray)", false},
    {"receivedEncoderPara(QByteArray)", "robot_net_slot_EncoderPara(QByteArray)", false},
    {"receivedUserCoordsCheck(QByteArray)", "robot_net_slot_userCheck(QByteArray)", false},
    {"receivedUserCoordsReply(QByteArray)", "robot_net_slot_userReply(QByteArray)", false},
    {"receivedCurrentUserCoords(QByteArray)", "robot_net_slot_receiveUser(QByteArray)", false},
    {"receivedUserCoordsNote(QByteArray)", "robot_net_slot_userNote(QByteArray)", false},
    {"receivedUserSuccess(QByteArray)", "robot_net_slot_userSuc(QByteArray)", false},
    {"receivedZeroSuccess(QByteArray)", "robot_net_slot_zeroSuccess(QByteArray)", false},
    {"receivedRobotType(QByteArray)", "robot_net_slot_robotType(QByteArray)", false},
    {"receiveRobotSum(QByteArray)", "robot_net_slot_robotSum(QByteArray)", false},
    {"receiveShotParameter(QByteArray)", "robot_net_slot_shotParameter(QByteArray)", false},
    {"receiveCurrentState(QByteArray)", "robot_net_slot_currentState(QByteArray)", false},
    {"receiveControlComCycle(QByteArray)", "robot_net_slot_ControlComCycle(QByteArray)", false},
    {"receivedChangeRobot(QByteArray)", "robot_net_slot_changeRobot(QByteArray)", false},
    {"receivedThreeMouse(QByteArray)", "robot_net_slot_receivedThreeMouse(QByteArray)", false},
    {"received3DMousePoint(QByteArray)", "robot_net_slot_received3DMousePoint(QByteArray)", false},
    {"received3DMouseMark(QByteArray)", "robot_net_slot_received3DMouseMark(QByteArray)", false},
    {"receivedDynaPara(QByteArray)", "robot_net_slot_receivedDynaPara(QByteArray)", false},
    {"receivedDynaIdentify(QByteArray)", "robot_net_slot_receivedDynaIdentify(QByteArray)", false},
    {"receivedCollision(QByteArray)", "robot_net_slot_receivedCollision(QByteArray)", false},
    {"receivedTorqFeedback(QByteArray)", "robot_net_slot_receivedTorqFeedback(QByteArray)", false},
    {"receivedCollisionPara(QByteArray)", "robot_net_slot_receivedCollisionPara(QByteArray)", false},
    {"receivedDragPara(QByteArray)", "robot_net_slot_receivedDragPara(QByteArray)", false},
    {"receivedRobotProgramTitle(QByteArray)", "robot_net_slot_programTitle(QByteArray)", false},
    {"receivedTrackData(QByteArray)", "robot_net_slot_TrackData(QByteArray)", false},
    {"receivedTrackRange(QByteArray)", "robot_net_slot_TrackRange(QByteArray)", false},
    {"receivedSafeCheck(QByteArray)", "robot_net_slot_SafeCheck(QByteArray)", false},
    {"receivedIdentificationData(QByteArray)", "robot_net_slot_IdentificationData(QByteArray)", false},
    {"receivedFinish(QByteArray)", "robot_net_slot_Finish(QByteArray)", false},
    {"receivedErrorStop(QByteArray)", "robot_net_slot_ErrorStop(QByteArray)", false},
    {"receivedModbusProgram(QByteArray)", "robot_net_slot_receivedModbusProgram(QByteArray)", false},
    {"reveivedModbusParameter(QByteArray)", "robot_net_slot_receivedModbusParameter(QByteArray)", false},
    {"reveivedModbusCheckHeart(QByteArray)", "slot_receivedModbusModbusCheckHeart(QByteArray)", false},
    {"receivedUploadEnable(QByteArray)", "robot_net_slot_receivedUploadEnable(QByteArray)", false},
    {"receivedUploadPara(QByteArray)", "robot_net_slot_receivedUploadPara(QByteArray)", false},
    {"receivedDAformat(QByteArray)", "robot_net_slot_receivedDAformat(QByteArray)", false},
    {"recriveioparam(QByteArray)", "robot_net_slot_ioparam(QByteArray)", false},
    {"recriveMoreRobotCurPosition(QByteArray)", "robot_net_slot_MoreRobotCurPosition(QByteArray)", false},
    {"recriveMoreRobotResetPosition(QByteArray)", "robot_net_slot_MoreRobotResetPosition(QByteArray)", false},
    {"receivedRunModeAutoMan(QByteArray)", "robot_net_slot_RunModeAutoMan(QByteArray)", false},
    {"receiveRobotRunningTime(QByteArray)", "robot_net_slot_runningtime(QByteArray)", false},
    {"receiveIOState(QByteArray)", "robot_net_slot_DoutState(QByteArray)", false},
    {"receiveVisionParameter(QByteArray)", "robot_net_slot_visionParameter(QByteArray)", false},
    {"receiveVisionIp(QByteArray)", "robot_net_slot_visionIp(QByteArray)", false},
    {"receiveVisionPosParameter(QByteArray)", "robot_net_slot_visionPosParameter(QByteArray)", false},
    {"receiveVisionPosGesture(QByteArray)", "robot_net_slot_visionPosGeture(QByteArray)", false},
    {"receiveVisionPostrytakephoto(QByteArray)", "robot_net_slot_visionPostrytakephoto(QByteArray)", false},
    {"receiveTCPParameter(QByteArray)", "robot_net_slot_TCPParameter(QByteArray)", false},
    {"receivedLaserParameter(QByteArray)", "robot_net_slot_LaserParameter(QByteArray)", false},
    {"receivedTrackParameter(QByteArray)", "robot_net_slot_TrackParameter(QByteArray)", false},
    {"receivedSearchParameter(QByteArray)", "robot_net_slot_SearchParameter(QByteArray)", false},
    {"signal_receivedSensorType(QByteArray)", "slot_receivedSensorType(QByteArray)", false},
    {"receivedLaserCalibate(QByteArray)", "robot_net_slot_LaserCalibate(QByteArray)", false},
    {"receivedLaserCalibateReCord(QByteArray)", "robot_net_slot_LaserCalibateReCord(QByteArray)", false},
    {"receivedLaserCalibateResult(QByteArray)", "robot_net_slot_LaserCalibateResult(QByteArray)", false},
    {"receivedArcTrackCOMM(QByteArray)", "robot_net_slot_ArcTrackCOMM(QByteArray)", false},
    {"receivedArcTrackCOMP(QByteArray)", "robot_net_slot_ArcTrackCOMP(QByteArray)", false},
    {"receivedArcHTrackCOMP(QByteArray)", "robot_net_slot_ArcHTrackCOMP(QByteArray)", false},
    {"signal_receivedArcSearch(QByteArray)", "slot_receivedArcSearch(QByteArray)", false},
    {"signal_calibrated(QByteArray)", "slot_receivedCalibrated(QByteArray)", false},
    {"receiveTrackConBasic(QByteArray)", "robot_net_slot_trackConBasic(QByteArray)", false},
    {"receiveTrackConUerPoint(QByteArray)", "robot_net_slot_TrackConUerPoint(QByteArray)", false},
    {"receiveTrackConTool(QByteArray)", "robot_net_slot_trackConTool(QByteArray)", false},
    {"receiveCalibrationedPoint(QByteArray)", "robot_net_slot_trackConCalibration(QByteArray)", false},
    {"receiveCalibrationedSensorPoint(QByteArray)", "robot_net_slot_trackConCaliSensorPoint(QByteArray)", false},
    {"receiveCalibrationedSensorPos(QByteArray)", "robot_net_slot_trackConCaliSensorPos(QByteArray)", false},
    {"receiveSensorPos(QByteArray)", "robot_net_slot_trackConSensorPos(QByteArray)", false},
    {"rceiveTrackConPos(QByteArray)", "robot_net_slot_trackConPosr(QByteArray)", false},
    {"receiveCalibrationPos(QByteArray)", "robot_net_slot_calibrationPos(QByteArray)", false},
    {"receiveTrackSpeed(QByteArray)", "robot_net_slot_trackSpeed(QByteArray)", false},
    {"receiveDecareParam(QByteArray)", "robot_net_slot_DecareParam(QByteArray)", false},
    {"receiveJointInchSpeed(QByteArray)", "robot_net_slot_jointInchSpeed(QByteArray)", false},
    {"receiveRectInchSpeed(QByteArray)", "robot_net_slot_rectInchSpeed(QByteArray)", false},
    {"signal_receivedSyncJogSpeed(QByteArray)", "slot_robot_net_slot_SyncJogSpeed(QByteArray)", false},
    {"signal_ReceiveSyncEncodeOverflow(QByteArray)", "slot_robot_net_slot_SyncEncodeOverflow(QByteArray)", false},
    {"receiveIOFuncState(QByteArray)", "robot_net_slot_IOFuncState(QByteArray)", false},
    {"receiveUploadAnswer(QByteArray)", "robot_net_slot_UploadAnswer(QByteArray)", false},
    {"receiveFileNamesNeedByDownload(QByteArray)", "robot_net_slot_FileNamesNeedDownOrUp(QByteArray)", false},
    {"signal_receivedSyncGroundRail(QByteArray)", "slot_robotSyncGroundRail(QByteArray)", false},
    {"recvCurEXPosition(QByteArray)", "robot_net_slot_curEXPosition(QByteArray)", false},
    {"recvCOOPERATIVE(QByteArray)", "robot_net_slot_recvCOOPERATIVE(QByteArray)", false},
    {"recvPalletToolParameter(QByteArray)", "robot_net_slot_palletToolParameter(QByteArray)", false},
    {"recvPalletEasyToolParameter(QByteArray)", "robot_net_slot_palleteasyToolParameter(QByteArray)", false},
    {"recvSwitchPalletMode(QByteArray)", "robot_net_slot_switchPalletMode(QByteArray)", false},
    {"recvPalletTrayParameter(QByteArray)", "robot_net_slot_palletTrayParameter(QByteArray)", false},
    {"recvPalletPositionParameter(QByteArray)", "robot_net_slot_palletPositionParameter(QByteArray)", false},
    {"recvPalletEasyPositionParameter(QByteArray)", "robot_net_slot_palleteasyPositionParameter(QByteArray)", false},
    {"recvPalletWorkpieceParameter(QByteArray)", "robot_net_slot_palletWorkpieceParameter(QByteArray)", false},
    {"recvPalletApproachParameter(QByteArray)", "robot_net_slot_palletApproachParameter(QByteArray)", false},
    {"recvPalletOverlappingModel(QByteArray)", "robot_net_slot_palletOverlappingModel(QByteArray)", false},
    {"recvPalletPlaneModel(QByteArray)", "robot_net_slot_palletPlaneModel(QByteArray)", false},
    {"recvPalletAutoCalculate(QByteArray)", "robot_net_slot_palletAutoCalculate(QByteArray)", false},
    {"recvPalletChangeModel(QByteArray)", "robot_net_slot_palletChangeModel(QByteArray)", false},
    {"recvPalletPlanePreview(QByteArray)", "robot_net_slot_palletPlanePreview(QByteArray)", false},
    {"recvPalletState(QByteArray)", "robot_net_slot_palletState(QByteArray)", false},
    {"recvPalletLocATPara(QByteArray)", "robot_net_slot_palletLocATPara(QByteArray)", false},
    {"recvPieceLocAT(QByteArray)", "robot_net_slot_pieceLocAT(QByteArray)", false},
    {"recvIOConfig(QByteArray)", "robot_net_slot_IOConfig(QByteArray)", false},
    {"recvJobSumlist(QByteArray)", "robot_net_slot_JobSumlist(QByteArray)", false},
    {"recvJobFileList(QByteArray)", "robot_net_slot_JobFileList(QByteArray)", false},
    {"recvJobFileInfoFinish()", "robot_net_slot_JobFileInfoFinish()", false},
    {"recvControlLoglist(QByteArray)", "robot_net_slot_ControlLogList(QByteArray)", false},
    {"recvControlVersion(QByteArray)", "robot_net_slot_ControlVersion(QByteArray)", false},
    {"recvControlNumber(QByteArray)", "robot_net_slot_ControlNumber(QByteArray)", false},
    {"recvSyncJointPara(QByteArray)", "robot_net_slot_outterJointPara(QByteArray)", false},
    {"recvSyncZeroPoint(QByteArray)", "robot_net_slot_outterZeroPoint(QByteArray)", false},
    {"receiveOuterSingleCycle(QByteArray)", "robot_net_slot_OuterSingleCycle(QByteArray)", false},
    {"recvOutterAxisPos(QByteArray)", "robot_net_slot_outterAxisPos(QByteArray)", false},
    {"recvOutterAxisState(QByteArray)", "robot_net_slot_outterAxisState(QByteArray)", false},
    {"recvOutterCalResult(QByteArray)", "robotNetSlotOutterAxisCalResult(QByteArray)", false},
    {"recvSensitivity(QByteArray)", "robot_net_slot_sensitivity(QByteArray)", false},
    {"recvSysClock(QByteArray)", "robot_net_slot_SysClock(QByteArray)", false},
    {"receiveInterpolationMode(QByteArray)", "robot_net_slot_recvInterpolationMode(QByteArray)", false},
    {"recvServoPara(QByteArray)", "robot_net_slot_recvServoPara(QByteArray)", false},
    {"recvBackup(QByteArray)", "robot_net_slot_recvBackup(QByteArray)", false},
    {"recvBackupRestore(QByteArray)", "robot_net_slot_recvBackupRestore(QByteArray)", false},
    {"receivedProSelfStart(QByteArray)", "robot_net_slot_recvProSelfStart(QByteArray)", false},
    {"singal_recvGAutoRun(QByteArray)", "slot_recvGAutoRun(QByteArray)", false},
    {"singal_recvGAutoRunState(QByteArray)", "slot_recvGAutoRunState(QByteArray)", false},
    {"receivehistorycmd(QByteArray)", "robot_net_slot_receivehistorycmd(QByteArray)", false},
    {"receivedServoList(QByteArray)", "robot_net_slot_ServoList(QByteArray)", false},
    {"receivedENI(QByteArray)", "robot_net_slot_ENI(QByteArray)", false},
    {"receivedRobotTypeSlave(QByteArray)", "robot_net_slot_RobotTypeSlave(QByteArray)", false},
    {"receivedRobotSyncAxle(QByteArray)", "robot_net_slot_RobotSyncAxle(QByteArray)", false},
    {"receivedToolCheckFor20(QByteArray)", "robot_net_slot_keepToolCheckFor20(QByteArray)", false},
    {"receivedCountSuccessFor20(QByteArray)", "robot_net_slot_countSuccessFor20(QByteArray)", false},
    {"receivedCountSuccessFor4(QByteArray)", "robot_net_slot_countSuccessFor4(QByteArray)", false},
    {"receivedresultForDH(QByteArray)", "robot_net_slot_receivedresultForDH(QByteArray)", false},
    {"received4Point(QByteArray)", "robot_net_slot_received4Point(QByteArray)", false},
    {"receiveResetResultToZeroPoint(QByteArray)", "robot_net_slot_ResetResultToZeroPoint(QByteArray)", false},
    {"receivedAllowCalibration(QByteArray)", "robot_net_slot_receivedAllowCalibration(QByteArray)", false},
    {"receive20PointState(QByteArray)", "robot_net_slot_receive20PointState(QByteArray)", false},
    {"receive20MarkedPoint(QByteArray)", "robot_net_slot_receive20MarkedPoint(QByteArray)", false},
    {"receiveWeldAdjustment(QByteArray)", "robot_net_slot_receiveWeldAdjustment(QByteArray)", false},
    {"receiveWeldMonitor(QByteArray)", "robot_net_slot_receiveWeldMonitor(QByteArray)", false},
    {"receivedWelder(QByteArray)", "robot_net_slot_receivedWelder(QByteArray)", false},
    {"receivedWelderState(QByteArray)", "robot_net_slot_receivedWelderState(QByteArray)", false},
    {"receivedReceiveWeldRecord(QByteArray)", "robot_net_slot_receiveWeldRecord(QByteArray)", false},
    {"signal_receivedWeldParaNotes(QByteArray)", "slot_receivedWeldParaNotes(QByteArray)", false},
    {"receivedSyncCalibration(QByteArray)", "slot_receivedSyncCalibration(QByteArray)", false},
    {"receivedSyncPositionerNum(QByteArray)", "slot_receivedSyncPositionerNum(QByteArray)", false},
    {"receiveMotorSpeed(QByteArray)", "robot_net_slot_receiveMotorSpeed(QByteArray)", false},
    {"receiveMotorTorque(QByteArray)", "robot_net_slot_receiveMotorTorque(QByteArray)", false},
    {"receivedScrewIO(QByteArray)", "robot_net_slot_receivedScrewIO(QByteArray)", false},
    {"receivedScrewPara(QByteArray)", "robot_net_slot_receivedScrewPara(QByteArray)", false},
    {"receivedScrewState(QByteArray)", "robot_net_slot_receivedScrewState(QByteArray)", false},
    {"receivedPosOver(QByteArray)", "robotNetSlotReceivedPosOver(QByteArray)", false},
    {"signal_receivedMotorLoad(QByteArray)", "slot_robotNetSlotReceivedMotorLoad(QByteArray)", false},
    {"receivedTrackingError(QByteArray)", "robotNetSlotReceivedTrackingError(QByteArray)", false},
    {"receivedOverlordProtect(QByteArray)", "slot_receivedOverlordProtect(QByteArray)", false},
    {"receiveSafetySet(QByteArray)", "robot_net_slot_receiveSafetySet(QByteArray)", false},
    {"receivedIODinAlarm(QByteArray)", "robot_net_slot_receivedIODinAlarm(QByteArray)", false},
    {"receivedIODoutAlarm(QByteArray)", "robot_net_slot_receivedIODoutAlarm(QByteArray)", false},
    {"receivedIODinPortName(QByteArray)", "robot_net_slot_receivedIODinPortName(QByteArray)", false},
    {"receivedIODoutPortName(QByteArray)", "robot_net_slot_receivedIODoutPortName(QByteArray)", false},
    {"receivedIOAIPortName(QByteArray)", "robot_net_slot_receivedIOAIPortName(QByteArray)", false},
    {"receivedIOAOPortName(QByteArray)", "robot_net_slot_receivedIOAOPortName(QByteArray)", false},
    {"receiveTransCoordPos(QByteArray)", "robot_net_slot_receiveTransCoordPos(QByteArray)", false},
    {"receiveCollisionDetectDragTeach(QByteArray)", "robot_net_slot_receiveCollisionDetectDragTeach(QByteArray)", false},
    {"receiveClearCollision(QByteArray)", "robot_net_slot_receiveClearCollision(QByteArray)", false},
    {"receiveGlobalVariant(QByteArray)", "robot_net_slot_receiveGlobalVariant(QByteArray)", false},
    {"receiveOneGlobalVariant(QByteArray)", "robot_net_slot_receiveOneGlobalVariant(QByteArray)", false},
    {"receive7MarkedPoint(QByteArray)", "robot_net_slot_receive7MarkedPoint(QByteArray)", false},
    {"receiveWeldintersectionCal(QByteArray)", "robot_net_slot_receiveWeldIntersectionCal(QByteArray)", false},
    {"receiveweldintersectionPoint(QByteArray)", "robot_net_slot_receiveWeldIntersectionPoint(QByteArray)", false},
    {"receiveweldintersectionPara(QByteArray)", "robot_net_slot_receiveWeldIntersectionPara(QByteArray)", false},
    {"receiveUnsafePoint(QByteArray)", "robot_net_slot_receiveUnsafePoint(QByteArray)", false},
    {"receiveAllGlobalPosition(QByteArray)", "robot_net_slot_receiveAllglobalPosition(QByteArray)", false},
    {"receiveGlobalPosition(QByteArray)", "robot_net_slot_receiveGlobalPosition(QByteArray)", false},
    {"receiveGlobalExternPosition(QByteArray)", "robot_net_slot_ReceiveGlobalExternPosition(QByteArray)", false},
    {"receiveWeldEnableState(QByteArray)", "robot_net_slot_receiveWeldEnableState(QByteArray)", false},
    {"receiveControlIp(QByteArray)", "robot_net_slot_receiveControlIp(QByteArray)", false},
    {"receivePalletData(QByteArray)", "robot_net_slot_receivePalletData(QByteArray)", false},
    {"receiveReservationState(QByteArray)", "robot_net_slot_receiveReservation(QByteArray)", false},
    {"receiveOuterWeldTorchParam(QByteArray)", "robot_net_slot_receiveOuterWeldTorchParam(QByteArray)", false},
    {"receiveOuterWeldType(QByteArray)", "robot_net_slot_receiveOuterWeldType(QByteArray)", false},
    {"receiveVisionDebugPosList(QByteArray)", "robot_net_slot_receiveVisionDebugPosList(QByteArray)", false},
    {"receiveConntrollerInitState(QByteArray)", "robot_net_slot_receiveConntrollerInitState(QByteArray)", false},
    {"receiveLocalVariantPosP(QByteArray)", "robot_net_slot_receiveLocalVariantPosP(QByteArray)", false},
    {"receiveLocalVariantPosE(QByteArray)", "robot_net_slot_receiveLocalVariantPosE(QByteArray)", false},
    {"receiveLocalVariantValue(QByteArray)", "robot_net_slot_receiveLocalVariantValue(QByteArray)", false},
    {"receiveLaserTechParam(QByteArray)", "robot_net_slot_receiveLaserTechParam(QByteArray)", false},
    {"receiveCutTechParam(QByteArray)", "robot_net_slot_receiveCutTechParam(QByteArray)", false},
    {"receiveChangeIosetData(QByteArray)", "robot_net_slot_receiveChangeIosetData(QByteArray)", false},
    {"receiveChangeLaserAnalog(QByteArray)", "robot_net_slot_receiveChangeLaserAnalog(QByteArray)", false},
    {"receiveChangeLaserAnalogSet(QByteArray)", "robot_net_slot_receiveChangeLaserAnalogSet(QByteArray)", false},
    {"receiveBrakeAvoidCrushed(QByteArray)", "robot_net_slot_receiveBrakeAvoidCrushed(QByteArray)", false},
    {"receiveBrakeAvoidCrushedDelay(QByteArray)", "robot_net_slot_receiveBrakeAvoidCrushedDelay(QByteArray)", false},
    {"receiveBrakeAvoidCrushedParam(QByteArray)", "robot_net_slot_receiveBrakeAvoidCrushedParam(QByteArray)", false},
    {"receiveBrakeAvoidCrushedRecordtorq(QByteArray)", "robot_net_slot_receiveBrakeAvoidCrushedRecordtorq(QByteArray)", false},
    {"receiveBusType(QByteArray)", "robot_net_slot_receiveBusType(QByteArray)", false},
    {"receiveCanOpenPara(QByteArray)", "robot_net_slot_receiveCanOpenPara(QByteArray)", false},
    {"receivedPunchState(QByteArray)", "robot_net_slot_PunchState(QByteArray)", false},
    {"receivedPunchPopup(QByteArray)", "slot_receivedPunchPopup(QByteArray)", false},
    {"receivedMaterialState(QByteArray)", "slot_receivedMaterialState(QByteArray)", false},
    {"receivedControlMode(QByteArray)", "slot_receivedControlMode(QByteArray)", false},
    {"receivedPunchAmount(QByteArray)", "slot_receivedPunchAmount(QByteArray)", false},
    {"receivedPunchEnable(QByteArray)", "slot_receivedPunchEnable(QByteArray)", false},
    {"receivedFixtrueAct(QByteArray)", "slot_receivedFixtrueAct(QByteArray)", false},
    {"receivedPunchDelayTime(QByteArray)", "slot_receivedPunchDelayTime(QByteArray)", false},
    {"receivedPunchTrack(QByteArray)", "slot_receivedPunchTrack(QByteArray)", false},
    {"receivedPunchPoint(QByteArray)", "slot_receivedPunchPoint(QByteArray)", false},
    {"receivedRunStatus(QByteArray)", "slot_receivedRunStatus(QByteArray)", false},
    {"receivedPolishPara(QByteArray)", "robot_net_slot_receivePolishPara(QByteArray)", false},
    {"receivePunchIOPortData(QByteArray)", "robot_net_slot_PunchIOPort(QByteArray)", false},
    {"receivePunchStatusData(QByteArray)", "robot_net_slot_PunchIOStatus(QByteArray)", false},
    {"receivePunchInterferenceData(QByteArray)", "robot_net_slot_PunchInterference(QByteArray)", false},
    {"receiveInterferecalibrationData(QByteArray)", "robot_net_slot_PunchInterferenceSingle(QByteArray)", false},
    {"receivePunchFixtureData(QByteArray)", "robot_net_slot_PunchFixture(QByteArray)", false},
    {"receive_punch_variable_cylinder_data(QByteArray)", "robot_net_slot_punch_variable_cylinder_param(QByteArray)", false},
    {"recvSelectFuncton(QByteArray)", "robot_net_slot_SelectFuncton(QByteArray)", false},
    {"receivedSprayAnalog(QByteArray)", "robot_Spray_Analog(QByteArray)", true},
    {"receivedSprayDigital(QByteArray)", "robot_Spray_Digital(QByteArray)", true},
    {"receivedSpraySequence(QByteArray)", "robot_Spray_Sequence(QByteArray)", true},
    {"receivedSprayTrackPara(QByteArray)", "robot_Spray_TrackPara(QByteArray)", true},
    {"receivedSprayHandOperatOne(QByteArray)", "robot_Spray_HandOperatOne(QByteArray)", true},
    {"receivedSprayHandOperatTwo(QByteArray)", "robot_Spray_HandOperatTwo(QByteArray)", true},
    {"receivedSprayHandOperatThree(QByteArray)", "robot_Spray_HandOperatThree(QByteArray)", true},
    {"received_threeD_mouse_port(QByteArray)", "receive_threeD_mouse_port(QByteArray)", true},
    {"receivedDragTrackName(QByteArray)", "signal_DragTrackName(QByteArray)", true},
    {"receivedDragTrajParaOnOff(QByteArray)", "robot_DragTrajParaOnOff(QByteArray)", true},
    {"receivedDragTrajState(QByteArray)", "robot_DragTrajState(QByteArray)", true},
    {"receivedDragMode(QByteArray)", "robot_DragMode(QByteArray)", true},
};

QByteArray signalSignature(const char *s) { return QByteArray("2") + s; }
QByteArray slotSignature(const char *s) { return QByteArray("1") + s; }
} // namespace

void Robot::connectKeyManager()
{
    const struct {
        const char *signal;
        const char *slot;
    } keys[] = {
        {"dm_key_down(uint)", "robot_key_slot_key_down_process(uint)"},
        {"dm_key_up(uint)", "robot_key_slot_key_up_process(uint)"},
        {"dm_saftySwitchChanged(int)", "robot_key_slot_saftySwitchProcess(int)"},
        {"dm_teachModeChanged(int)", "robot_key_slot_modeChangedProcess(int)"},
        {"dm_handKeyChanged(int)", "robot_key_slot_hand_keyChange(int)"},
        {"signal_curKeyLocation(QString)", "robot_key_location(QString)"},
    };
    for (const auto &k : keys) {
        if (!connect(m_deviceManager, signalSignature(k.signal), this, slotSignature(k.slot))) {
            ++m_wiringFailures;
            qWarning() << "key connection failed" << k.signal;
        }
    }
}

void Robot::connectLink()
{
    TcpConnectModule *l = m_link.data();
    for (const LinkConnection &c : kLinkConnections) {
        const QByteArray target = c.toSignal ? signalSignature(c.receiver) : slotSignature(c.receiver);
        if (!connect(l, signalSignature(c.signal), this, target)) {
            ++m_wiringFailures;
            qWarning() << "link connection failed" << c.signal << c.receiver;
        }
    }
    if (!connect(this, SIGNAL(send_Stop_Move_Command(int)), l, SLOT(sendStopMoveCommand(int))))
        ++m_wiringFailures;
    if (!connect(this, SIGNAL(setLastPingTime(QDateTime)), l, SLOT(setLastPingTime(QDateTime))))
        ++m_wiringFailures;
}

void Robot::connectFollowUps()
{
    const struct {
        const char *signal;
        const char *slot;
    } followUps[] = {
        {"robot_laser_para(QByteArray)", "slot_changeLaserName(QByteArray)"},
        {"robot_receivedIODinPortName(QByteArray)", "receiveIODinPortNameParam(QByteArray)"},
        {"robot_receivedIODoutPortName(QByteArray)", "receiveIODoutPortNameParam(QByteArray)"},
        {"robot_receivedIOAIPortName(QByteArray)", "receiveIOAIPortNameParam(QByteArray)"},
        {"robot_receivedIOAOPortName(QByteArray)", "receiveIOAOPortNameParam(QByteArray)"},
        {"robot_recvCOOPERATIVE(QByteArray)", "slot_cooperativeRobot(QByteArray)"},
    };
    for (const auto &f : followUps) {
        if (!connect(this, signalSignature(f.signal), this, slotSignature(f.slot))) {
            ++m_wiringFailures;
            qWarning() << "follow-up connection failed" << f.signal;
        }
    }
}

// ---- replies handed on unchanged ----

void Robot::robot_net_slot_CurTopPoint(QByteArray data)
{
    emit signal_CurTopPoint(data);
}

void Robot::robot_net_slot_feederStationSetting(QByteArray data)
{
    emit signal_feederStationSet(data);
}

void Robot::robot_net_slot_ProcessParame(QByteArray data)
{
    emit signal_ProcessParame(data);
}

void Robot::robot_net_slot_ProcessNum(QByteArray data)
{
    emit signal_ProcessNum(data);
}

void Robot::robot_net_slot_CommunicationStatus(QByteArray data)
{
    emit signal_CommunicationStatus(data);
}

void Robot::robot_net_slot_aoutProcess(QByteArray data)
{
    emit robot_aout_display(data);
}

void Robot::robot_net_slot_ainProcess(QByteArray data)
{
    emit robot_ain_display(data);
}

void Robot::robot_net_slot_EncoderState(QByteArray data)
{
    emit robot_mtservo_error(data);
}

void Robot::robot_net_slot_SingleCycleValue(QByteArray data)
{
    emit robot_singlevalue(data);
}

void Robot::slot_receivedMainJob(QByteArray data)
{
    emit signal_mainJob(data);
}

void Robot::robot_net_slot_EncoderPara(QByteArray data)
{
    emit robot_EncoderPara(data);
}

void Robot::robot_net_slot_arcsetData(QByteArray data)
{
    emit robot_arcset_data_check(data);
}

void Robot::robot_net_slot_matchData(QByteArray data)
{
    emit robot_match_data_check(data);
}

void Robot::robot_net_slot_weldIOData(QByteArray data)
{
    emit robot_weldIO_data_get(data);
}

void Robot::robot_net_slot_WaveIUMatch(QByteArray data)
{
    emit robot_waveweld_IUmatch(data);
}

void Robot::robot_net_slot_programTitle(QByteArray data)
{
    emit robot_programtitle_reflash(data);
}

void Robot::robot_net_slot_TrackData(QByteArray data)
{
    emit robot_TrackData(data);
}

void Robot::robot_net_slot_TrackRange(QByteArray data)
{
    emit robot_TrackRange(data);
}

void Robot::robot_net_slot_SafeCheck(QByteArray data)
{
    emit robot_SafeCheck(data);
}

void Robot::robot_net_slot_IdentificationData(QByteArray data)
{
    emit robot_IdentificationData(data);
}

void Robot::robot_net_slot_Finish(QByteArray data)
{
    emit robot_Finish(data);
}

void Robot::robot_net_slot_ErrorStop(QByteArray data)
{
    emit robot_ErrorStop(data);
}

void Robot::robot_net_slot_receivedModbusProgram(QByteArray data)
{
    emit robot_receivedModbusProgram_reflash(data);
}

void Robot::robot_net_slot_receivedModbusParameter(QByteArray data)
{
    emit robot_receivedModbusParameter(data);
}

void Robot::slot_receivedModbusModbusCheckHeart(QByteArray data)
{
    emit robot_receivedModbusCheckHeart(data);
}

void Robot::robot_net_slot_shotParameter(QByteArray data)
{
    emit robot_change_ShotParameter(data);
}

void Robot::robot_net_slot_currentState(QByteArray data)
{
    emit robot_change_CurrentState(data);
}

void Robot::robot_net_slot_ControlComCycle(QByteArray data)
{
    emit receive_ControlComCycle(data);
}

void Robot::robot_net_slot_receivedUploadEnable(QByteArray data)
{
    emit robot_receivedUploadEnable(data);
}

void Robot::robot_net_slot_receivedUploadPara(QByteArray data)
{
    emit robot_receivedUploadPara(data);
}

void Robot::robot_net_slot_receivedDAformat(QByteArray data)
{
    emit robot_receivedDAformat(data);
}

void Robot::robot_net_slot_receivedThreeMouse(QByteArray data)
{
    emit robot_threeMouse_para(data);
}

void Robot::robot_net_slot_received3DMousePoint(QByteArray data)
{
    emit robot_3DMouse_Point(data);
}

void Robot::robot_net_slot_received3DMouseMark(QByteArray data)
{
    emit robot_3DMouse_Mark(data);
}

void Robot::robot_net_slot_receivedDynaPara(QByteArray data)
{
    emit robot_dynaPara(data);
}

void Robot::robot_net_slot_receivedDynaIdentify(QByteArray data)
{
    emit robot_dynaIdentify(data);
}

void Robot::robot_net_slot_receivedCollision(QByteArray data)
{
    emit robot_collision(data);
}

void Robot::robot_net_slot_receivedTorqFeedback(QByteArray data)
{
    emit robot_torqFeedback(data);
}

void Robot::robot_net_slot_receivedCollisionPara(QByteArray data)
{
    emit robot_collisionPara(data);
}

void Robot::robot_net_slot_receivedDragPara(QByteArray data)
{
    emit robot_DragPara(data);
}

void Robot::robot_net_slot_interfereRange(QByteArray data)
{
    emit robot_interfereIO_data(data);
}

void Robot::robot_net_slot_ioparam(QByteArray data)
{
    emit receive_IO_Param(data);
}

void Robot::robot_net_slot_IOFuncState(QByteArray data)
{
    emit receive_IOFUNC_state(data);
}

void Robot::robot_net_slot_runningtime(QByteArray data)
{
    emit robot_runningtime_update(data);
}

void Robot::robot_net_slot_visionParameter(QByteArray data)
{
    emit robot_vision_para(data);
}

void Robot::robot_net_slot_visionIp(QByteArray data)
{
    emit robot_vision_ip(data);
}

void Robot::robot_net_slot_visionPosParameter(QByteArray data)
{
    emit robot_visionpos_para(data);
}

void Robot::robot_net_slot_visionPosGeture(QByteArray data)
{
    emit robot_visionposgesture_para(data);
}

void Robot::robot_net_slot_visionPostrytakephoto(QByteArray data)
{
    emit robot_visionpostrytakephoto_para(data);
}

void Robot::robot_net_slot_TCPParameter(QByteArray data)
{
    emit robot_tcp_para(data);
}

void Robot::robot_net_slot_LaserParameter(QByteArray data)
{
    emit robot_laser_para(data);
}

void Robot::robot_net_slot_TrackParameter(QByteArray data)
{
    emit robot_track_para(data);
}

void Robot::robot_net_slot_SearchParameter(QByteArray data)
{
    emit robot_search_para(data);
}

void Robot::slot_receivedSensorType(QByteArray data)
{
    emit signal_sensorType(data);
}

void Robot::robot_net_slot_LaserCalibate(QByteArray data)
{
    emit robot_laser_Calibate(data);
}

void Robot::robot_net_slot_LaserCalibateReCord(QByteArray data)
{
    emit robot_laser_CalibateReCord(data);
}

void Robot::robot_net_slot_LaserCalibateResult(QByteArray data)
{
    emit robot_laser_CalibateResult(data);
}

void Robot::robot_net_slot_ArcTrackCOMM(QByteArray data)
{
    emit robot_arc_TrackCOMM(data);
}

void Robot::robot_net_slot_ArcTrackCOMP(QByteArray data)
{
    emit robot_arc_TrackCOMP(data);
}

void Robot::robot_net_slot_ArcHTrackCOMP(QByteArray data)
{
    emit robot_arc_hTrackCOMP(data);
}

void Robot::slot_receivedArcSearch(QByteArray data)
{
    emit signal_arcSearchPara(data);
}

void Robot::slot_receivedCalibrated(QByteArray data)
{
    emit signal_calibrated(data);
}

void Robot::robot_net_slot_trackConBasic(QByteArray data)
{
    emit robot_trackConBasic_para(data);
}

void Robot::robot_net_slot_TrackConUerPoint(QByteArray data)
{
    emit robot_TrackConUerPoint_para(data);
}

void Robot::robot_net_slot_trackConTool(QByteArray data)
{
    emit robot_trackConTool_para(data);
}

void Robot::robot_net_slot_trackConCalibration(QByteArray data)
{
    emit robot_trackConCalibration_para(data);
}

void Robot::robot_net_slot_trackConCaliSensorPoint(QByteArray data)
{
    emit robot_trackConCaliSensorPoint_para(data);
}

void Robot::robot_net_slot_trackConCaliSensorPos(QByteArray data)
{
    emit robot_trackConCaliSensorPos_para(data);
}

void Robot::robot_net_slot_trackConSensorPos(QByteArray data)
{
    emit robot_trackConSensorPos_para(data);
}

void Robot::robot_net_slot_trackConPosr(QByteArray data)
{
    emit robot_trackConPosr_para(data);
}

void Robot::robot_net_slot_calibrationPos(QByteArray data)
{
    emit robot_calibrationPos_para(data);
}

void Robot::robot_net_slot_trackSpeed(QByteArray data)
{
    emit robot_trackSpeed_para(data);
}

void Robot::robot_net_slot_IoStatus(QByteArray data)
{
    emit robot_Io_State(data);
}

void Robot::slot_robot_net_slot_SyncJogSpeed(QByteArray data)
{
    emit signal_robot_syncJogSpeed_data(data);
}

void Robot::slot_robot_net_slot_SyncEncodeOverflow(QByteArray data)
{
    emit signal_robot_syncEncodeOverflow_data(data);
}

void Robot::robot_net_slot_DecareParam(QByteArray data)
{
    emit robot_Decare_Param(data);
}

void Robot::robot_net_slot_FileNamesNeedDownOrUp(QByteArray data)
{
    emit robot_FileName_Need_DownOrUp(data);
}

void Robot::robot_net_slot_palletToolParameter(QByteArray data)
{
    emit robot_pallet_ToolParameter(data);
}

void Robot::robot_net_slot_palleteasyToolParameter(QByteArray data)
{
    emit robot_palleteasy_ToolParameter(data);
}

void Robot::robot_net_slot_switchPalletMode(QByteArray data)
{
    emit robot_switchpalletmode(data);
}

void Robot::robot_net_slot_palletTrayParameter(QByteArray data)
{
    emit robot_pallet_TrayParameter(data);
}

void Robot::robot_net_slot_palletPositionParameter(QByteArray data)
{
    emit robot_pallet_PositionParameter(data);
}

void Robot::robot_net_slot_palleteasyPositionParameter(QByteArray data)
{
    emit robot_palleteasy_PositionParameter(data);
}

void Robot::robot_net_slot_palletWorkpieceParameter(QByteArray data)
{
    emit robot_pallet_WorkpieceParameter(data);
}

void Robot::robot_net_slot_palletApproachParameter(QByteArray data)
{
    emit robot_pallet_ApproachParameter(data);
}

void Robot::robot_net_slot_palletOverlappingModel(QByteArray data)
{
    emit robot_pallet_OverlappingModel(data);
}

void Robot::robot_net_slot_palletPlaneModel(QByteArray data)
{
    emit robot_pallet_PlaneModel(data);
}

void Robot::robot_net_slot_palletAutoCalculate(QByteArray data)
{
    emit robot_pallet_AutoCalculate(data);
}

void Robot::robot_net_slot_palletChangeModel(QByteArray data)
{
    emit robot_pallet_ChangeModel(data);
}

void Robot::robot_net_slot_palletPlanePreview(QByteArray data)
{
    emit robot_pallet_PlanePreview(data);
}

void Robot::robot_net_slot_palletState(QByteArray data)
{
    emit robot_pallet_State(data);
}

void Robot::robot_net_slot_palletLocATPara(QByteArray data)
{
    emit robot_pallet_LocATPara(data);
}

void Robot::robot_net_slot_pieceLocAT(QByteArray data)
{
    emit robot_piece_LocAT(data);
}

void Robot::robot_net_slot_curEXPosition(QByteArray data)
{
    emit robot_curExPosition(data);
}

void Robot::robot_net_slot_IOConfig(QByteArray data)
{
    emit robot_IO_config(data);
}

void Robot::robot_net_slot_JobSumlist(QByteArray data)
{
    emit robot_job_Sum_list(data);
}

void Robot::robot_net_slot_JobFileList(QByteArray data)
{
    emit robot_job_File_list(data);
}

void Robot::robot_net_slot_ControlLogList(QByteArray data)
{
    emit robot_ControlLog_list(data);
}

void Robot::robot_net_slot_ControlVersion(QByteArray data)
{
    emit robot_Rec_ControlVersion(data);
}

void Robot::robot_net_slot_outterJointPara(QByteArray data)
{
    emit robot_syncJoint_para(data);
}

void Robot::robot_net_slot_outterZeroPoint(QByteArray data)
{
    emit robot_syncZeroPoint(data);
}

void Robot::robot_net_slot_OuterSingleCycle(QByteArray data)
{
    emit robot_syncSingleCycle(data);
}

void Robot::robot_net_slot_outterAxisPos(QByteArray data)
{
    emit robot_syncAxis_pos(data);
}

void Robot::robot_net_slot_outterAxisState(QByteArray data)
{
    emit robot_syncAxis_state(data);
}

void Robot::robotNetSlotOutterAxisCalResult(QByteArray data)
{
    emit robotSyncAxisCalResult(data);
}

void Robot::robot_net_slot_SysClock(QByteArray data)
{
    emit robot_ControlSys_Clock(data);
}

void Robot::robot_net_slot_ENI(QByteArray data)
{
    emit robot_ENI(data);
}

void Robot::robot_net_slot_RobotSyncAxle(QByteArray data)
{
    emit robot_RobotSyncAxle(data);
}

void Robot::robot_net_slot_recvBackup(QByteArray data)
{
    emit signal_receiveBackupParam(data);
}

void Robot::robot_net_slot_recvBackupRestore(QByteArray data)
{
    emit signal_receiveBackupRestoreParam(data);
}

void Robot::robot_net_slot_recvServoPara(QByteArray data)
{
    emit receive_servo_Param(data);
}

void Robot::slot_recvGAutoRun(QByteArray data)
{
    emit signal_gloablAutoRun(data);
}

void Robot::slot_recvGAutoRunState(QByteArray data)
{
    emit signal_gloablAutoRunState(data);
}

void Robot::robot_net_slot_receivehistorycmd(QByteArray data)
{
    emit receive_his_cmd(data);
}

void Robot::robot_net_slot_receivedAllowCalibration(QByteArray data)
{
    emit signal_receivedAllowCalibration(data);
}

void Robot::robot_net_slot_countSuccessFor4(QByteArray data)
{
    emit robot_count_successFor4(data);
}

void Robot::robot_net_slot_receivedresultForDH(QByteArray data)
{
    emit robot_receivedresultForDH(data);
}

void Robot::robot_net_slot_received4Point(QByteArray data)
{
    emit robot_received4Point(data);
}

void Robot::robot_net_slot_receiveWeldAdjustment(QByteArray data)
{
    emit robot_receiveWeldAdjustment(data);
}

void Robot::robot_net_slot_receiveWeldMonitor(QByteArray data)
{
    emit robot_receiveWeldMonitor(data);
}

void Robot::robot_net_slot_receivedWelder(QByteArray data)
{
    emit robot_receivedWelder(data);
}

void Robot::robot_net_slot_receivedWelderState(QByteArray data)
{
    emit robot_receivedWelderState(data);
}

void Robot::slot_receivedWeldParaNotes(QByteArray data)
{
    emit signal_weldParaNotes(data);
}

void Robot::robot_net_slot_receiveWeldRecord(QByteArray data)
{
    emit robot_receivedWeldRecord(data);
}

void Robot::slot_receivedSyncCalibration(QByteArray data)
{
    emit signal_syncCalibationState(data);
}

void Robot::slot_receivedSyncPositionerNum(QByteArray data)
{
    emit signal_syncPositionerNum(data);
}

void Robot::robotNetSlotReceivedPosOver(QByteArray data)
{
    emit robotReceivedPosOver(data);
}

void Robot::robotNetSlotReceivedTrackingError(QByteArray data)
{
    emit robotReceivedTrackingError(data);
}

void Robot::slot_receivedOverlordProtect(QByteArray data)
{
    emit robotReceivedOverlordProtect(data);
}

void Robot::robot_net_slot_receivedScrewIO(QByteArray data)
{
    emit robotReceivedScrewIO(data);
}

void Robot::robot_net_slot_receivedScrewPara(QByteArray data)
{
    emit robotReceivedScrewPara(data);
}

void Robot::robot_net_slot_receivedScrewState(QByteArray data)
{
    emit robotReceivedScrewState(data);
}

void Robot::robot_net_slot_receiveTransCoordPos(QByteArray data)
{
    emit robot_receiveTransCoordPos(data);
}

void Robot::robot_net_slot_receiveGlobalVariant(QByteArray data)
{
    emit robot_get_globalVariant(data);
}

void Robot::robot_net_slot_receiveOneGlobalVariant(QByteArray data)
{
    emit robot_get_oneglobalVariant(data);
}

void Robot::robot_net_slot_receiveSafetySet(QByteArray data)
{
    emit robot_tool_receiveSafetySet(data);
}

void Robot::robot_net_slot_receivedIODinAlarm(QByteArray data)
{
    emit robot_receivedIODinAlarm(data);
}

void Robot::robot_net_slot_receivedIODoutAlarm(QByteArray data)
{
    emit robot_receivedIODoutAlarm(data);
}

void Robot::robot_net_slot_receivedIODinPortName(QByteArray data)
{
    emit robot_receivedIODinPortName(data);
}

void Robot::robot_net_slot_receivedIODoutPortName(QByteArray data)
{
    emit robot_receivedIODoutPortName(data);
}

void Robot::robot_net_slot_receivedIOAIPortName(QByteArray data)
{
    emit robot_receivedIOAIPortName(data);
}

void Robot::robot_net_slot_receivedIOAOPortName(QByteArray data)
{
    emit robot_receivedIOAOPortName(data);
}

void Robot::robot_net_slot_receiveCollisionDetectDragTeach(QByteArray data)
{
    emit robot_receiveCollisionDetectDragTeach(data);
}

void Robot::robot_net_slot_receiveClearCollision(QByteArray data)
{
    emit robot_receiveClearCollision(data);
}

void Robot::robot_net_slot_receiveWeldIntersectionCal(QByteArray data)
{
    emit robot_get_weldIntersectionCal(data);
}

void Robot::robot_net_slot_receiveWeldIntersectionPoint(QByteArray data)
{
    emit robot_get_weldIntersectionPoint(data);
}

void Robot::robot_net_slot_receiveWeldIntersectionPara(QByteArray data)
{
    emit robot_get_weldIntersectionPara(data);
}

void Robot::robot_net_slot_receiveAllglobalPosition(QByteArray data)
{
    emit robot_rec_allGlobalPosition(data);
}

void Robot::robot_net_slot_receiveGlobalPosition(QByteArray data)
{
    emit robot_rec_globalPosition(data);
}

void Robot::robot_net_slot_ReceiveGlobalExternPosition(QByteArray data)
{
    emit robot_rec_globalExternPosition(data);
}

void Robot::robot_net_slot_receiveWeldEnableState(QByteArray data)
{
    emit robot_weldEnableState(data);
}

void Robot::robot_net_slot_receivePalletData(QByteArray data)
{
    emit robot_receivePalletData(data);
}

void Robot::robot_net_slot_receiveReservation(QByteArray data)
{
    emit robot_receiveReservation(data);
}

void Robot::robot_net_slot_receiveControlIp(QByteArray data)
{
    emit robot_receiveControlIp(data);
}

void Robot::robot_net_slot_receiveOuterWeldTorchParam(QByteArray data)
{
    emit robot_receiveOuterWeldTorchParam(data);
}

void Robot::robot_net_slot_receiveOuterWeldType(QByteArray data)
{
    emit robot_receiveOuterWeldType(data);
}

void Robot::robot_net_slot_receiveVisionDebugPosList(QByteArray data)
{
    emit robot_receiveVisionDebugPosList(data);
}

void Robot::robot_net_slot_receiveConntrollerInitState(QByteArray data)
{
    emit robot_receiveConntrollerInitState(data);
}

void Robot::robot_net_slot_receiveLocalVariantPosP(QByteArray data)
{
    emit robot_receiveLocalVariantPosP(data);
}

void Robot::robot_net_slot_receiveLocalVariantPosE(QByteArray data)
{
    emit robot_receiveLocalVariantPosE(data);
}

void Robot::robot_net_slot_receiveLocalVariantValue(QByteArray data)
{
    emit robot_receiveLocalVariantValue(data);
}

void Robot::robot_net_slot_receiveLaserTechParam(QByteArray data)
{
    emit robot_recLaserTechParam(data);
}

void Robot::robot_net_slot_receiveCutTechParam(QByteArray data)
{
    emit robot_recCutTechParam(data);
}

void Robot::robot_net_slot_receiveChangeIosetData(QByteArray data)
{
    emit robot_recLaserChangerIoSet(data);
}

void Robot::robot_net_slot_receiveChangeLaserAnalog(QByteArray data)
{
    emit robot_recLaserChangerAnalog(data);
}

void Robot::robot_net_slot_receiveChangeLaserAnalogSet(QByteArray data)
{
    emit robot_recLaserChangerAnalogSet(data);
}

void Robot::robot_net_slot_receiveBrakeAvoidCrushed(QByteArray data)
{
    emit robot_receiveBrakeAvoidCrushed(data);
}

void Robot::robot_net_slot_receiveBrakeAvoidCrushedDelay(QByteArray data)
{
    emit robot_receiveBrakeAvoidCrushedDelay(data);
}

void Robot::robot_net_slot_receiveBrakeAvoidCrushedParam(QByteArray data)
{
    emit robot_receiveBrakeAvoidCrushedParam(data);
}

void Robot::robot_net_slot_receiveBrakeAvoidCrushedRecordtorq(QByteArray data)
{
    emit robot_receiveBrakeAvoidCrushedRecordtorq(data);
}

void Robot::robot_net_slot_PunchState(QByteArray data)
{
    emit signal_punch_state(data);
}

void Robot::slot_receivedMaterialState(QByteArray data)
{
    emit signal_receivedMaterialState(data);
}

void Robot::slot_receivedControlMode(QByteArray data)
{
    emit signal_receivedControlMode(data);
}

void Robot::slot_receivedPunchAmount(QByteArray data)
{
    emit signal_receivedPunchAmount(data);
}

void Robot::slot_receivedPunchEnable(QByteArray data)
{
    emit signal_receivedPunchEnable(data);
}

void Robot::slot_receivedFixtrueAct(QByteArray data)
{
    emit signal_receivedFixtrueAct(data);
}

void Robot::slot_receivedPunchDelayTime(QByteArray data)
{
    emit signal_receivedPunchDelayTime(data);
}

void Robot::slot_receivedPunchPopup(QByteArray data)
{
    emit signal_receivedPunchPopup(data);
}

void Robot::slot_receivedPunchTrack(QByteArray data)
{
    emit signal_receivedPunchTrack(data);
}

void Robot::slot_receivedPunchPoint(QByteArray data)
{
    emit signal_receivedPunchPoint(data);
}

void Robot::slot_receivedRunStatus(QByteArray data)
{
    emit signal_receivedRunStatus(data);
}

void Robot::robot_net_slot_receiveCanOpenPara(QByteArray data)
{
    emit robot_receiveCanOpenPara(data);
}

void Robot::robot_net_slot_receivePolishPara(QByteArray data)
{
    emit robot_Polish_Para(data);
}

void Robot::slot_robotCurRunLine(QByteArray data)
{
    emit signal_curRunLine(data);
}

void Robot::robot_net_slot_PunchIOPort(QByteArray data)
{
    emit singal_Punch_IOPort(data);
}

void Robot::robot_net_slot_PunchIOStatus(QByteArray data)
{
    emit singal_Punch_IOStatus(data);
}

void Robot::robot_net_slot_PunchInterference(QByteArray data)
{
    emit singal_Punch_Interference(data);
}

void Robot::robot_net_slot_PunchInterferenceSingle(QByteArray data)
{
    emit singal_Punch_InterferenceSingle(data);
}

void Robot::robot_net_slot_PunchFixture(QByteArray data)
{
    emit singal_Punch_IOFixture(data);
}

void Robot::robot_net_slot_punch_variable_cylinder_param(QByteArray data)
{
    emit singal_Punch_variable_cylinder_param(data);
}
