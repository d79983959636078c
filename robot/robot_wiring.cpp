// The robot object's wiring, all of it checked by the compiler: the link's
// generic reply signal is passed on as the robot's, every named reply signal
// of the link goes to exactly one slot or signal of the robot object (a
// signal when the robot only hands the reply on), the key manager's signals
// go to the key slots, and seven reply signals of the robot object feed its
// own follow-up slots before any screen sees them.
#include "robot.h"

#include "app.h"
#include "devicemanager.h"
#include "replies.h"
#include "tcpconnectmodule.h"
#include "jsonread.h"

#include <QDebug>

#include <json/json.h>

#include <memory>

namespace {
// A reply signal of the link and the robot slot or signal it feeds.
struct LinkConnection {
    void (TcpConnectModule::*signal)(QByteArray);
    void (Robot::*receiver)(QByteArray);
};

// In the order the connections are made. A row whose receiver is a robot_
// signal hands the reply on unchanged; the others go to the slot that
// interprets it.
const LinkConnection kLinkConnections[] = {
    {&TcpConnectModule::receivedCoordinationMode, &Robot::robot_net_slot_coordChangedProcess},
    {&TcpConnectModule::receivedServoStatus, &Robot::robot_net_slot_servoChangedProcess},
    {&TcpConnectModule::receivedDeadmanStatus, &Robot::robot_net_slot_deadmanChangedProcess},
    {&TcpConnectModule::receivedDeadManMode, &Robot::robot_net_slot_DeadManMode},
    {&TcpConnectModule::receivedToolInfo, &Robot::robot_net_slot_ToolChangedProcess},
    {&TcpConnectModule::receivedSpeedInfo, &Robot::robot_net_slot_velocityProcess},
    {&TcpConnectModule::receivedOperationMode, &Robot::robot_net_slot_modeProcess},
    {&TcpConnectModule::receivedTeachModeType, &Robot::robot_net_slot_teachtype},
    {&TcpConnectModule::receivedError, &Robot::robot_net_slot_errProcess},
    {&TcpConnectModule::receivedWarning, &Robot::robot_net_slot_warnProcess},
    {&TcpConnectModule::receivedInfo, &Robot::robot_net_slot_infoProcess},
    {&TcpConnectModule::receivedPopup, &Robot::robot_net_slot_popupProcess},
    {&TcpConnectModule::signal_receivedCurRunLine, &Robot::signal_curRunLine},
    {&TcpConnectModule::receivedJobStatus, &Robot::robot_net_slot_JobStatusProcess},
    {&TcpConnectModule::receivedFrontStation, &Robot::robot_net_slot_FrontStationSetting},
    {&TcpConnectModule::receivedStation, &Robot::robot_net_slot_StationSetting},
    {&TcpConnectModule::receivedCurTopPoint, &Robot::signal_CurTopPoint},
    {&TcpConnectModule::receivedFeederStation, &Robot::signal_feederStationSet},
    {&TcpConnectModule::receivedProcessParame, &Robot::signal_ProcessParame},
    {&TcpConnectModule::receivedProcessNum, &Robot::signal_ProcessNum},
    {&TcpConnectModule::receivedOnlineParame, &Robot::robot_net_slot_OnlineParame},
    {&TcpConnectModule::receivedCommunicationStatus, &Robot::signal_CommunicationStatus},
    {&TcpConnectModule::recvDHparaState, &Robot::robot_net_slot_dhParaState},
    {&TcpConnectModule::receivedDoutStatus, &Robot::robot_net_slot_doutProcess},
    {&TcpConnectModule::receivedDinStatus, &Robot::robot_net_slot_dinProcess},
    {&TcpConnectModule::receivedAoutStatus, &Robot::robot_aout_display},
    {&TcpConnectModule::receivedAinStatus, &Robot::robot_ain_display},
    {&TcpConnectModule::receivedEncoderState, &Robot::robot_mtservo_error},
    {&TcpConnectModule::signal_receivedMainJob, &Robot::signal_mainJob},
    {&TcpConnectModule::receivedSingleCycleValue, &Robot::robot_singlevalue},
    {&TcpConnectModule::receivedStepEndStatus, &Robot::robot_net_slot_stepEndProcess},
    {&TcpConnectModule::receivedQXPStatus, &Robot::robot_net_slot_QXPCommandStatus},
    {&TcpConnectModule::receivedJobfileLine, &Robot::robot_net_slot_JobfiletoLine},
    {&TcpConnectModule::receivedToolCheck, &Robot::robot_net_slot_keepToolCheck},
    {&TcpConnectModule::signal_receivedAllToolCheck, &Robot::slot_receivedAllToolCheck},
    {&TcpConnectModule::receivedCountToolData, &Robot::robot_net_slot_countToolData},
    {&TcpConnectModule::receivedCountSuccess, &Robot::robot_net_slot_countSuccess},
    {&TcpConnectModule::receivedArcsettingData, &Robot::robot_arcset_data_check},
    {&TcpConnectModule::receivedProRunStatus, &Robot::robot_net_slot_prorunstatus},
    {&TcpConnectModule::recriveRobotCycleIndex, &Robot::robot_net_slot_RobotCycleIndex},
    {&TcpConnectModule::recriveModbusIoState, &Robot::robot_net_slot_ModbusIoState},
    {&TcpConnectModule::recrivedModbusState, &Robot::robot_net_slot_ModbusState},
    {&TcpConnectModule::recriveIoStatus, &Robot::robot_Io_State},
    {&TcpConnectModule::receivedWaveweldData, &Robot::robot_net_slot_waveweldData},
    {&TcpConnectModule::receiveWeldIOData, &Robot::robot_weldIO_data_get},
    {&TcpConnectModule::receiveWaveIUMatch, &Robot::robot_waveweld_IUmatch},
    {&TcpConnectModule::receivedRobotRange, &Robot::robot_net_slot_robotRange},
    {&TcpConnectModule::receivedInterfereRange, &Robot::robot_interfereIO_data},
    {&TcpConnectModule::receivedFbCmdMode, &Robot::robot_net_slot_fb},
    {&TcpConnectModule::receivedVisionRange, &Robot::robot_net_slot_visionRange},
    {&TcpConnectModule::receivedPresentRobot, &Robot::robot_net_slot_PresentRobot},
    {&TcpConnectModule::receivedDHParaValueRobot, &Robot::robot_net_slot_DHParaValue},
    {&TcpConnectModule::receivedWeldEquipmentData, &Robot::robot_net_slot_weldData},
    {&TcpConnectModule::receivedCurVolMatData, &Robot::robot_match_data_check},
    {&TcpConnectModule::receivedJointPara, &Robot::robot_net_slot_jointPara},
    {&TcpConnectModule::receivedEncoderPara, &Robot::robot_EncoderPara},
    {&TcpConnectModule::receivedUserCoordsCheck, &Robot::robot_net_slot_userCheck},
    {&TcpConnectModule::receivedUserCoordsReply, &Robot::robot_net_slot_userReply},
    {&TcpConnectModule::receivedCurrentUserCoords, &Robot::robot_net_slot_receiveUser},
    {&TcpConnectModule::receivedUserCoordsNote, &Robot::robot_net_slot_userNote},
    {&TcpConnectModule::receivedUserSuccess, &Robot::robot_net_slot_userSuc},
    {&TcpConnectModule::receivedZeroSuccess, &Robot::robot_net_slot_zeroSuccess},
    {&TcpConnectModule::receivedRobotType, &Robot::robot_net_slot_robotType},
    {&TcpConnectModule::receiveRobotSum, &Robot::robot_net_slot_robotSum},
    {&TcpConnectModule::receiveShotParameter, &Robot::robot_change_ShotParameter},
    {&TcpConnectModule::receiveCurrentState, &Robot::robot_change_CurrentState},
    {&TcpConnectModule::receiveControlComCycle, &Robot::receive_ControlComCycle},
    {&TcpConnectModule::receivedChangeRobot, &Robot::robot_net_slot_changeRobot},
    {&TcpConnectModule::receivedThreeMouse, &Robot::robot_threeMouse_para},
    {&TcpConnectModule::received3DMousePoint, &Robot::robot_3DMouse_Point},
    {&TcpConnectModule::received3DMouseMark, &Robot::robot_3DMouse_Mark},
    {&TcpConnectModule::receivedDynaPara, &Robot::robot_dynaPara},
    {&TcpConnectModule::receivedDynaIdentify, &Robot::robot_dynaIdentify},
    {&TcpConnectModule::receivedCollision, &Robot::robot_collision},
    {&TcpConnectModule::receivedTorqFeedback, &Robot::robot_torqFeedback},
    {&TcpConnectModule::receivedCollisionPara, &Robot::robot_collisionPara},
    {&TcpConnectModule::receivedDragPara, &Robot::robot_DragPara},
    {&TcpConnectModule::receivedRobotProgramTitle, &Robot::robot_programtitle_reflash},
    {&TcpConnectModule::receivedTrackData, &Robot::robot_TrackData},
    {&TcpConnectModule::receivedTrackRange, &Robot::robot_TrackRange},
    {&TcpConnectModule::receivedSafeCheck, &Robot::robot_SafeCheck},
    {&TcpConnectModule::receivedIdentificationData, &Robot::robot_IdentificationData},
    {&TcpConnectModule::receivedFinish, &Robot::robot_Finish},
    {&TcpConnectModule::receivedErrorStop, &Robot::robot_ErrorStop},
    {&TcpConnectModule::receivedModbusProgram, &Robot::robot_receivedModbusProgram_reflash},
    {&TcpConnectModule::reveivedModbusParameter, &Robot::robot_receivedModbusParameter},
    {&TcpConnectModule::reveivedModbusCheckHeart, &Robot::robot_receivedModbusCheckHeart},
    {&TcpConnectModule::receivedUploadEnable, &Robot::robot_receivedUploadEnable},
    {&TcpConnectModule::receivedUploadPara, &Robot::robot_receivedUploadPara},
    {&TcpConnectModule::receivedDAformat, &Robot::robot_receivedDAformat},
    {&TcpConnectModule::recriveioparam, &Robot::receive_IO_Param},
    {&TcpConnectModule::recriveMoreRobotCurPosition, &Robot::robot_net_slot_MoreRobotCurPosition},
    {&TcpConnectModule::recriveMoreRobotResetPosition, &Robot::robot_net_slot_MoreRobotResetPosition},
    {&TcpConnectModule::receivedRunModeAutoMan, &Robot::robot_net_slot_RunModeAutoMan},
    {&TcpConnectModule::receiveRobotRunningTime, &Robot::robot_runningtime_update},
    {&TcpConnectModule::receiveIOState, &Robot::robot_net_slot_DoutState},
    {&TcpConnectModule::receiveVisionParameter, &Robot::robot_vision_para},
    {&TcpConnectModule::receiveVisionIp, &Robot::robot_vision_ip},
    {&TcpConnectModule::receiveVisionPosParameter, &Robot::robot_visionpos_para},
    {&TcpConnectModule::receiveVisionPosGesture, &Robot::robot_visionposgesture_para},
    {&TcpConnectModule::receiveVisionPostrytakephoto, &Robot::robot_visionpostrytakephoto_para},
    {&TcpConnectModule::receiveTCPParameter, &Robot::robot_tcp_para},
    {&TcpConnectModule::receivedLaserParameter, &Robot::robot_laser_para},
    {&TcpConnectModule::receivedTrackParameter, &Robot::robot_track_para},
    {&TcpConnectModule::receivedSearchParameter, &Robot::robot_search_para},
    {&TcpConnectModule::signal_receivedSensorType, &Robot::signal_sensorType},
    {&TcpConnectModule::receivedLaserCalibate, &Robot::robot_laser_Calibate},
    {&TcpConnectModule::receivedLaserCalibateReCord, &Robot::robot_laser_CalibateReCord},
    {&TcpConnectModule::receivedLaserCalibateResult, &Robot::robot_laser_CalibateResult},
    {&TcpConnectModule::receivedArcTrackCOMM, &Robot::robot_arc_TrackCOMM},
    {&TcpConnectModule::receivedArcTrackCOMP, &Robot::robot_arc_TrackCOMP},
    {&TcpConnectModule::receivedArcHTrackCOMP, &Robot::robot_arc_hTrackCOMP},
    {&TcpConnectModule::signal_receivedArcSearch, &Robot::signal_arcSearchPara},
    {&TcpConnectModule::signal_calibrated, &Robot::signal_calibrated},
    {&TcpConnectModule::receiveTrackConBasic, &Robot::robot_trackConBasic_para},
    {&TcpConnectModule::receiveTrackConUerPoint, &Robot::robot_TrackConUerPoint_para},
    {&TcpConnectModule::receiveTrackConTool, &Robot::robot_trackConTool_para},
    {&TcpConnectModule::receiveCalibrationedPoint, &Robot::robot_trackConCalibration_para},
    {&TcpConnectModule::receiveCalibrationedSensorPoint, &Robot::robot_trackConCaliSensorPoint_para},
    {&TcpConnectModule::receiveCalibrationedSensorPos, &Robot::robot_trackConCaliSensorPos_para},
    {&TcpConnectModule::receiveSensorPos, &Robot::robot_trackConSensorPos_para},
    {&TcpConnectModule::rceiveTrackConPos, &Robot::robot_trackConPosr_para},
    {&TcpConnectModule::receiveCalibrationPos, &Robot::robot_calibrationPos_para},
    {&TcpConnectModule::receiveTrackSpeed, &Robot::robot_trackSpeed_para},
    {&TcpConnectModule::receiveDecareParam, &Robot::robot_Decare_Param},
    {&TcpConnectModule::receiveJointInchSpeed, &Robot::robot_net_slot_jointInchSpeed},
    {&TcpConnectModule::receiveRectInchSpeed, &Robot::robot_net_slot_rectInchSpeed},
    {&TcpConnectModule::signal_receivedSyncJogSpeed, &Robot::signal_robot_syncJogSpeed_data},
    {&TcpConnectModule::signal_ReceiveSyncEncodeOverflow, &Robot::signal_robot_syncEncodeOverflow_data},
    {&TcpConnectModule::receiveIOFuncState, &Robot::receive_IOFUNC_state},
    {&TcpConnectModule::receiveUploadAnswer, &Robot::robot_net_slot_UploadAnswer},
    {&TcpConnectModule::receiveFileNamesNeedByDownload, &Robot::robot_FileName_Need_DownOrUp},
    {&TcpConnectModule::signal_receivedSyncGroundRail, &Robot::slot_robotSyncGroundRail},
    {&TcpConnectModule::recvCurEXPosition, &Robot::robot_curExPosition},
    {&TcpConnectModule::recvCOOPERATIVE, &Robot::robot_net_slot_recvCOOPERATIVE},
    {&TcpConnectModule::recvPalletToolParameter, &Robot::robot_pallet_ToolParameter},
    {&TcpConnectModule::recvPalletEasyToolParameter, &Robot::robot_palleteasy_ToolParameter},
    {&TcpConnectModule::recvSwitchPalletMode, &Robot::robot_switchpalletmode},
    {&TcpConnectModule::recvPalletTrayParameter, &Robot::robot_pallet_TrayParameter},
    {&TcpConnectModule::recvPalletPositionParameter, &Robot::robot_pallet_PositionParameter},
    {&TcpConnectModule::recvPalletEasyPositionParameter, &Robot::robot_palleteasy_PositionParameter},
    {&TcpConnectModule::recvPalletWorkpieceParameter, &Robot::robot_pallet_WorkpieceParameter},
    {&TcpConnectModule::recvPalletApproachParameter, &Robot::robot_pallet_ApproachParameter},
    {&TcpConnectModule::recvPalletOverlappingModel, &Robot::robot_pallet_OverlappingModel},
    {&TcpConnectModule::recvPalletPlaneModel, &Robot::robot_pallet_PlaneModel},
    {&TcpConnectModule::recvPalletAutoCalculate, &Robot::robot_pallet_AutoCalculate},
    {&TcpConnectModule::recvPalletChangeModel, &Robot::robot_pallet_ChangeModel},
    {&TcpConnectModule::recvPalletPlanePreview, &Robot::robot_pallet_PlanePreview},
    {&TcpConnectModule::recvPalletState, &Robot::robot_pallet_State},
    {&TcpConnectModule::recvPalletLocATPara, &Robot::robot_pallet_LocATPara},
    {&TcpConnectModule::recvPieceLocAT, &Robot::robot_piece_LocAT},
    {&TcpConnectModule::recvIOConfig, &Robot::robot_IO_config},
    {&TcpConnectModule::recvJobSumlist, &Robot::robot_job_Sum_list},
    {&TcpConnectModule::recvJobFileList, &Robot::robot_job_File_list},
    {&TcpConnectModule::recvControlLoglist, &Robot::robot_ControlLog_list},
    {&TcpConnectModule::recvControlVersion, &Robot::robot_Rec_ControlVersion},
    {&TcpConnectModule::recvControlNumber, &Robot::robot_net_slot_ControlNumber},
    {&TcpConnectModule::recvSyncJointPara, &Robot::robot_syncJoint_para},
    {&TcpConnectModule::recvSyncZeroPoint, &Robot::robot_syncZeroPoint},
    {&TcpConnectModule::receiveOuterSingleCycle, &Robot::robot_syncSingleCycle},
    {&TcpConnectModule::recvOutterAxisPos, &Robot::robot_syncAxis_pos},
    {&TcpConnectModule::recvOutterAxisState, &Robot::robot_syncAxis_state},
    {&TcpConnectModule::recvOutterCalResult, &Robot::robotSyncAxisCalResult},
    {&TcpConnectModule::recvSensitivity, &Robot::robot_net_slot_sensitivity},
    {&TcpConnectModule::recvSysClock, &Robot::robot_ControlSys_Clock},
    {&TcpConnectModule::receiveInterpolationMode, &Robot::robot_net_slot_recvInterpolationMode},
    {&TcpConnectModule::recvServoPara, &Robot::receive_servo_Param},
    {&TcpConnectModule::recvBackup, &Robot::signal_receiveBackupParam},
    {&TcpConnectModule::recvBackupRestore, &Robot::signal_receiveBackupRestoreParam},
    {&TcpConnectModule::receivedProSelfStart, &Robot::robot_net_slot_recvProSelfStart},
    {&TcpConnectModule::singal_recvGAutoRun, &Robot::signal_gloablAutoRun},
    {&TcpConnectModule::singal_recvGAutoRunState, &Robot::signal_gloablAutoRunState},
    {&TcpConnectModule::receivehistorycmd, &Robot::receive_his_cmd},
    {&TcpConnectModule::receivedServoList, &Robot::robot_net_slot_ServoList},
    {&TcpConnectModule::receivedENI, &Robot::robot_ENI},
    {&TcpConnectModule::receivedRobotTypeSlave, &Robot::robot_net_slot_RobotTypeSlave},
    {&TcpConnectModule::receivedRobotSyncAxle, &Robot::robot_RobotSyncAxle},
    {&TcpConnectModule::receivedToolCheckFor20, &Robot::robot_net_slot_keepToolCheckFor20},
    {&TcpConnectModule::receivedCountSuccessFor20, &Robot::robot_net_slot_countSuccessFor20},
    {&TcpConnectModule::receivedCountSuccessFor4, &Robot::robot_count_successFor4},
    {&TcpConnectModule::receivedresultForDH, &Robot::robot_receivedresultForDH},
    {&TcpConnectModule::received4Point, &Robot::robot_received4Point},
    {&TcpConnectModule::receiveResetResultToZeroPoint, &Robot::robot_net_slot_ResetResultToZeroPoint},
    {&TcpConnectModule::receivedAllowCalibration, &Robot::signal_receivedAllowCalibration},
    {&TcpConnectModule::receive20PointState, &Robot::robot_net_slot_receive20PointState},
    {&TcpConnectModule::receive20MarkedPoint, &Robot::robot_net_slot_receive20MarkedPoint},
    {&TcpConnectModule::receiveWeldAdjustment, &Robot::robot_receiveWeldAdjustment},
    {&TcpConnectModule::receiveWeldMonitor, &Robot::robot_receiveWeldMonitor},
    {&TcpConnectModule::receivedWelder, &Robot::robot_receivedWelder},
    {&TcpConnectModule::receivedWelderState, &Robot::robot_receivedWelderState},
    {&TcpConnectModule::receivedReceiveWeldRecord, &Robot::robot_receivedWeldRecord},
    {&TcpConnectModule::signal_receivedWeldParaNotes, &Robot::signal_weldParaNotes},
    {&TcpConnectModule::receivedSyncCalibration, &Robot::signal_syncCalibationState},
    {&TcpConnectModule::receivedSyncPositionerNum, &Robot::signal_syncPositionerNum},
    {&TcpConnectModule::receiveMotorSpeed, &Robot::robot_net_slot_receiveMotorSpeed},
    {&TcpConnectModule::receiveMotorTorque, &Robot::robot_net_slot_receiveMotorTorque},
    {&TcpConnectModule::receivedScrewIO, &Robot::robotReceivedScrewIO},
    {&TcpConnectModule::receivedScrewPara, &Robot::robotReceivedScrewPara},
    {&TcpConnectModule::receivedScrewState, &Robot::robotReceivedScrewState},
    {&TcpConnectModule::receivedPosOver, &Robot::robotReceivedPosOver},
    {&TcpConnectModule::signal_receivedMotorLoad, &Robot::slot_robotNetSlotReceivedMotorLoad},
    {&TcpConnectModule::receivedTrackingError, &Robot::robotReceivedTrackingError},
    {&TcpConnectModule::receivedOverlordProtect, &Robot::robotReceivedOverlordProtect},
    {&TcpConnectModule::receiveSafetySet, &Robot::robot_tool_receiveSafetySet},
    {&TcpConnectModule::receivedIODinAlarm, &Robot::robot_receivedIODinAlarm},
    {&TcpConnectModule::receivedIODoutAlarm, &Robot::robot_receivedIODoutAlarm},
    {&TcpConnectModule::receivedIODinPortName, &Robot::robot_receivedIODinPortName},
    {&TcpConnectModule::receivedIODoutPortName, &Robot::robot_receivedIODoutPortName},
    {&TcpConnectModule::receivedIOAIPortName, &Robot::robot_receivedIOAIPortName},
    {&TcpConnectModule::receivedIOAOPortName, &Robot::robot_receivedIOAOPortName},
    {&TcpConnectModule::receiveTransCoordPos, &Robot::robot_receiveTransCoordPos},
    {&TcpConnectModule::receiveCollisionDetectDragTeach, &Robot::robot_receiveCollisionDetectDragTeach},
    {&TcpConnectModule::receiveClearCollision, &Robot::robot_receiveClearCollision},
    {&TcpConnectModule::receiveGlobalVariant, &Robot::robot_get_globalVariant},
    {&TcpConnectModule::receiveOneGlobalVariant, &Robot::robot_get_oneglobalVariant},
    {&TcpConnectModule::receive7MarkedPoint, &Robot::robot_net_slot_receive7MarkedPoint},
    {&TcpConnectModule::receiveWeldintersectionCal, &Robot::robot_get_weldIntersectionCal},
    {&TcpConnectModule::receiveweldintersectionPoint, &Robot::robot_get_weldIntersectionPoint},
    {&TcpConnectModule::receiveweldintersectionPara, &Robot::robot_get_weldIntersectionPara},
    {&TcpConnectModule::receiveUnsafePoint, &Robot::robot_net_slot_receiveUnsafePoint},
    {&TcpConnectModule::receiveAllGlobalPosition, &Robot::robot_rec_allGlobalPosition},
    {&TcpConnectModule::receiveGlobalPosition, &Robot::robot_rec_globalPosition},
    {&TcpConnectModule::receiveGlobalExternPosition, &Robot::robot_rec_globalExternPosition},
    {&TcpConnectModule::receiveWeldEnableState, &Robot::robot_weldEnableState},
    {&TcpConnectModule::receiveControlIp, &Robot::robot_receiveControlIp},
    {&TcpConnectModule::receivePalletData, &Robot::robot_receivePalletData},
    {&TcpConnectModule::receiveReservationState, &Robot::robot_receiveReservation},
    {&TcpConnectModule::receiveOuterWeldTorchParam, &Robot::robot_receiveOuterWeldTorchParam},
    {&TcpConnectModule::receiveOuterWeldType, &Robot::robot_receiveOuterWeldType},
    {&TcpConnectModule::receiveVisionDebugPosList, &Robot::robot_receiveVisionDebugPosList},
    {&TcpConnectModule::receiveConntrollerInitState, &Robot::robot_receiveConntrollerInitState},
    {&TcpConnectModule::receiveLocalVariantPosP, &Robot::robot_receiveLocalVariantPosP},
    {&TcpConnectModule::receiveLocalVariantPosE, &Robot::robot_receiveLocalVariantPosE},
    {&TcpConnectModule::receiveLocalVariantValue, &Robot::robot_receiveLocalVariantValue},
    {&TcpConnectModule::receiveLaserTechParam, &Robot::robot_recLaserTechParam},
    {&TcpConnectModule::receiveCutTechParam, &Robot::robot_recCutTechParam},
    {&TcpConnectModule::receiveChangeIosetData, &Robot::robot_recLaserChangerIoSet},
    {&TcpConnectModule::receiveChangeLaserAnalog, &Robot::robot_recLaserChangerAnalog},
    {&TcpConnectModule::receiveChangeLaserAnalogSet, &Robot::robot_recLaserChangerAnalogSet},
    {&TcpConnectModule::receiveBrakeAvoidCrushed, &Robot::robot_receiveBrakeAvoidCrushed},
    {&TcpConnectModule::receiveBrakeAvoidCrushedDelay, &Robot::robot_receiveBrakeAvoidCrushedDelay},
    {&TcpConnectModule::receiveBrakeAvoidCrushedParam, &Robot::robot_receiveBrakeAvoidCrushedParam},
    {&TcpConnectModule::receiveBrakeAvoidCrushedRecordtorq, &Robot::robot_receiveBrakeAvoidCrushedRecordtorq},
    {&TcpConnectModule::receiveBusType, &Robot::robot_net_slot_receiveBusType},
    {&TcpConnectModule::receiveCanOpenPara, &Robot::robot_receiveCanOpenPara},
    {&TcpConnectModule::receivedPunchState, &Robot::signal_punch_state},
    {&TcpConnectModule::receivedPunchPopup, &Robot::signal_receivedPunchPopup},
    {&TcpConnectModule::receivedMaterialState, &Robot::signal_receivedMaterialState},
    {&TcpConnectModule::receivedControlMode, &Robot::signal_receivedControlMode},
    {&TcpConnectModule::receivedPunchAmount, &Robot::signal_receivedPunchAmount},
    {&TcpConnectModule::receivedPunchEnable, &Robot::signal_receivedPunchEnable},
    {&TcpConnectModule::receivedFixtrueAct, &Robot::signal_receivedFixtrueAct},
    {&TcpConnectModule::receivedPunchDelayTime, &Robot::signal_receivedPunchDelayTime},
    {&TcpConnectModule::receivedPunchTrack, &Robot::signal_receivedPunchTrack},
    {&TcpConnectModule::receivedPunchPoint, &Robot::signal_receivedPunchPoint},
    {&TcpConnectModule::receivedRunStatus, &Robot::signal_receivedRunStatus},
    {&TcpConnectModule::receivedPolishPara, &Robot::robot_Polish_Para},
    {&TcpConnectModule::receivePunchIOPortData, &Robot::singal_Punch_IOPort},
    {&TcpConnectModule::receivePunchStatusData, &Robot::singal_Punch_IOStatus},
    {&TcpConnectModule::receivePunchInterferenceData, &Robot::singal_Punch_Interference},
    {&TcpConnectModule::receiveInterferecalibrationData, &Robot::singal_Punch_InterferenceSingle},
    {&TcpConnectModule::receivePunchFixtureData, &Robot::singal_Punch_IOFixture},
    {&TcpConnectModule::receive_punch_variable_cylinder_data, &Robot::singal_Punch_variable_cylinder_param},
    {&TcpConnectModule::recvSelectFuncton, &Robot::robot_net_slot_SelectFuncton},
    {&TcpConnectModule::receivedSprayAnalog, &Robot::robot_Spray_Analog},
    {&TcpConnectModule::receivedSprayDigital, &Robot::robot_Spray_Digital},
    {&TcpConnectModule::receivedSpraySequence, &Robot::robot_Spray_Sequence},
    {&TcpConnectModule::receivedSprayTrackPara, &Robot::robot_Spray_TrackPara},
    {&TcpConnectModule::receivedSprayHandOperatOne, &Robot::robot_Spray_HandOperatOne},
    {&TcpConnectModule::receivedSprayHandOperatTwo, &Robot::robot_Spray_HandOperatTwo},
    {&TcpConnectModule::receivedSprayHandOperatThree, &Robot::robot_Spray_HandOperatThree},
    {&TcpConnectModule::received_threeD_mouse_port, &Robot::receive_threeD_mouse_port},
    {&TcpConnectModule::receivedDragTrackName, &Robot::signal_DragTrackName},
    {&TcpConnectModule::receivedDragTrajParaOnOff, &Robot::robot_DragTrajParaOnOff},
    {&TcpConnectModule::receivedDragTrajState, &Robot::robot_DragTrajState},
    {&TcpConnectModule::receivedDragMode, &Robot::robot_DragMode},
};
} // namespace

void Robot::connectKeyManager()
{
    connect(m_deviceManager, &DeviceManager::dm_key_down, this, &Robot::robot_key_slot_key_down_process);
    connect(m_deviceManager, &DeviceManager::dm_key_up, this, &Robot::robot_key_slot_key_up_process);
    connect(m_deviceManager, &DeviceManager::dm_saftySwitchChanged, this, &Robot::robot_key_slot_saftySwitchProcess);
    connect(m_deviceManager, &DeviceManager::dm_teachModeChanged, this, &Robot::robot_key_slot_modeChangedProcess);
    connect(m_deviceManager, &DeviceManager::dm_handKeyChanged, this, &Robot::robot_key_slot_hand_keyChange);
    connect(m_deviceManager, &DeviceManager::signal_curKeyLocation, this, &Robot::robot_key_location);
}

void Robot::connectLink()
{
    TcpConnectModule *l = m_link.data();
    // The one reply path: every reply, parsed once, for the reply router and
    // any screen that listens by code.
    connect(l, &TcpConnectModule::replyReceived, this, &Robot::replyReceived);
    Replies::attach(this);
    for (const LinkConnection &c : kLinkConnections)
        connect(l, c.signal, this, c.receiver);
    connect(l, &TcpConnectModule::receivedRunningMode, this, &Robot::robot_net_slot_runningStatusProcess);
    connect(l, &TcpConnectModule::receivedPosition, this, &Robot::robot_net_slot_positionProcess);
    connect(l, &TcpConnectModule::receivedData, this, &Robot::robot_net_slot_receivedDataProcess);
    connect(l, &TcpConnectModule::connectSucceed, this, &Robot::robot_net_slot_connectSucceed);
    connect(l, &TcpConnectModule::recvJobFileInfoFinish, this, &Robot::robot_net_slot_JobFileInfoFinish);
    connect(this, &Robot::send_Stop_Move_Command, l, &TcpConnectModule::sendStopMoveCommand);
    connect(this, &Robot::setLastPingTime, l, &TcpConnectModule::setLastPingTime);
}

void Robot::connectFollowUps()
{
    connect(this, &Robot::robot_laser_para, this, &Robot::slot_changeLaserName);
    connect(this, &Robot::robot_receivedIODinPortName, this, &Robot::receiveIODinPortNameParam);
    connect(this, &Robot::robot_receivedIODoutPortName, this, &Robot::receiveIODoutPortNameParam);
    connect(this, &Robot::robot_receivedIOAIPortName, this, &Robot::receiveIOAIPortNameParam);
    connect(this, &Robot::robot_receivedIOAOPortName, this, &Robot::receiveIOAOPortNameParam);
    connect(this, &Robot::robot_recvCOOPERATIVE, this, &Robot::slot_cooperativeRobot);
    // The Cartesian maximum speed (answer to the start-up 0x3B05): the
    // instruction editors check speeds against it.
    connect(this, &Robot::robot_Decare_Param, this, [](QByteArray data) {
        const Json::Value v = JsonRead::objectOf(data);
        const Json::Value &maxVel = JsonRead::member(JsonRead::member(v, "Decare"), "MaxVel");
        if (maxVel.isNumeric())
            App::decareMaxVel = JsonRead::toDouble(maxVel, App::decareMaxVel);
    });
}

// ---- replies handed on unchanged ----






























































































































































































