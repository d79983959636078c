// The reply dispatcher of the controller link: one signal per reply code.
#include "tcpconnectmodule.h"

#include "app.h"
#include "jsonpayload.h"

namespace {
bool isJson(const QByteArray &data)
{
    Json::Value v;
    return JsonPayload::parse(data, v);
}
} // namespace

void TcpConnectModule::emitPosition(const QByteArray &data)
{
    Json::Value v;
    if (!JsonPayload::parse(data, v) || !v.isObject())
        return;
    const char *member = App::isDeg ? "posDeg" : "pos";
    if (!v.isMember(member))
        return;
    const Json::Value &array = v[member];
    QVector<double> position(7, 0.0);
    if (array.isArray()) {
        for (Json::ArrayIndex i = 0; i < 7 && i < array.size(); ++i)
            position[int(i)] = array[i].isNumeric() ? array[i].asDouble() : 0.0;
    }
    if (!v.isMember("coord") || !v.isMember("robot") || !v.isMember("configuration"))
        return;
    auto toInt = [](const Json::Value &x) { return x.isNumeric() ? x.asInt() : 0; };
    emit receivedPosition(position, toInt(v["coord"]), toInt(v["robot"]), toInt(v["configuration"]));
}

void TcpConnectModule::onReceivedData(ushort command, QByteArray data)
{
    switch (command) {
    case 0x2003:
        if (isJson(data))
            emit receivedServoStatus(data);
        break;
    case 0x2103:
        emit receivedOperationMode(data);
        break;
    case 0x2106:
        emit receivedTeachModeType(data);
        break;
    case 0x2203:
        emit receivedCoordinationMode(data);
        break;
    case 0x2303:
        emit receivedDeadmanStatus(data);
        break;
    case 0x2306:
        emit receivedDeadManMode(data);
        break;
    case 0x2406:
        emit receivedFbCmdMode(data);
        break;
    case 0x2603:
        if (isJson(data))
            emit receivedSpeedInfo(data);
        break;
    case 0x2606:
        emit receiveJointInchSpeed(data);
        break;
    case 0x2609:
        emit receiveRectInchSpeed(data);
        break;
    case 0x260C:
        emit recvSensitivity(data);
        break;
    case 0x2703:
        if (data.size() == 1)
            emit receivedTestMode(static_cast<signed char>(data.at(0)));
        break;
    case 0x2803:
        emit receiveInterpolationMode(data);
        break;
    case 0x2A03:
        emitPosition(data);
        break;
    case 0x2A05:
        emit receiveMotorSpeed(data);
        break;
    case 0x2A07:
        emit receiveMotorTorque(data);
        break;
    case 0x2A09:
        emit receivedPosOver(data);
        break;
    case 0x2A0B:
        emit signal_receivedMotorLoad(data);
        break;
    case 0x2A13:
        emit receiveTransCoordPos(data);
        break;
    case 0x2A16:
        emit receivedTrackingError(data);
        break;
    case 0x2A19:
        emit receivedOverlordProtect(data);
        break;
    case 0x2B03:
        if (!data.isEmpty())
            emit receivedError(data);
        break;
    case 0x2B04:
        if (!data.isEmpty())
            emit receivedWarning(data);
        break;
    case 0x2B05:
        if (!data.isEmpty())
            emit receivedInfo(data);
        break;
    case 0x2B06:
        if (!data.isEmpty())
            emit receivedPopup(data);
        break;
    case 0x2C03:
        emit receivedRobotProgramTitle(data);
        break;
    case 0x2E03:
        emit receivedRobotType(data);
        break;
    case 0x2E06:
        emit receiveRobotSum(data);
        break;
    case 0x2E09:
        emit receiveControlComCycle(data);
        break;
    case 0x2E0C:
        emit recvSelectFuncton(data);
        break;
    case 0x2E0F:
        emit receivedServoList(data);
        break;
    case 0x2E16:
        emit receivedRobotTypeSlave(data);
        break;
    case 0x2E19:
        emit receivedRobotSyncAxle(data);
        break;
    case 0x2E1C:
        emit receivedENI(data);
        break;
    case 0x2F03:
        emit recriveioparam(data);
        break;
    case 0x2F06:
        emit recriveMoreRobotResetPosition(data);
        break;
    case 0x2F08:
        emit recriveMoreRobotCurPosition(data);
        break;
    case 0x2F0B:
        emit recriveIoStatus(data);
        break;
    case 0x2F0F:
        emit receiveIOState(data);
        break;
    case 0x2F13:
        emit receiveIOFuncState(data);
        break;
    case 0x2F16:
        emit receiveUnsafePoint(data);
        break;
    case 0x2F1C:
        emit receiveReservationState(data);
        break;
    case 0x2F23:
        emit recvIOConfig(data);
        break;
    case 0x2F33:
        emit receiveSafetySet(data);
        break;
    case 0x2F43:
        emit receivedIODinAlarm(data);
        break;
    case 0x2F46:
        emit receivedIODoutAlarm(data);
        break;
    case 0x2F49:
        emit receivedIODinPortName(data);
        break;
    case 0x2F4C:
        emit receivedIODoutPortName(data);
        break;
    case 0x2F4F:
        emit receivedIOAIPortName(data);
        break;
    case 0x2F52:
        emit receivedIOAOPortName(data);
        break;
    case 0x3119:
        emit signal_receivedMainJob(data);
        break;
    case 0x3205:
        emit receiveCollisionDetectDragTeach(data);
        break;
    case 0x3207:
        emit receiveClearCollision(data);
        break;
    case 0x3303:
        emit receivedZeroSuccess(data);
        break;
    case 0x3306:
        emit receivedEncoderState(data);
        break;
    case 0x330A:
        emit receivedSingleCycleValue(data);
        break;
    case 0x3403:
        emit recvControlVersion(data);
        break;
    case 0x3501:
        emit receivedStepEndStatus(data);
        break;
    case 0x3502:
        emit receivedQXPStatus(data);
        break;
    case 0x3504:
        emit receivedJobfileLine(data);
        break;
    case 0x3603:
        emit receivedDoutStatus(data);
        break;
    case 0x3606:
        emit receivedDinStatus(data);
        break;
    case 0x3609:
        emit receivedAoutStatus(data);
        break;
    case 0x360B:
        emit receivedAinStatus(data);
        break;
    case 0x3803:
        emit receivedToolCheck(data);
        break;
    case 0x3804:
        emit receivedCountSuccess(data);
        break;
    case 0x3807:
        emit receivedCountToolData(data);
        break;
    case 0x380C:
        emit receivedToolInfo(data);
        break;
    case 0x3813:
        emit receive7MarkedPoint(data);
        break;
    case 0x3816:
        emit signal_receivedAllToolCheck(data);
        break;
    case 0x3A03:
        emit recvDHparaState(data);
        break;
    case 0x3B03:
        emit receivedJointPara(data);
        break;
    case 0x3B06:
        emit receiveDecareParam(data);
        break;
    case 0x3B09:
        emit receivedEncoderPara(data);
        break;
    case 0x3C02:
        emit receivedUserSuccess(data);
        break;
    case 0x3C04:
        emit receivedUserCoordsCheck(data);
        break;
    case 0x3C09:
        emit receivedUserCoordsReply(data);
        break;
    case 0x3C0C:
        if (isJson(data))
            emit receivedCurrentUserCoords(data);
        break;
    case 0x3C0F:
        emit receivedUserCoordsNote(data);
        break;
    case 0x3D03:
        emit receivedProRunStatus(data);
        break;
    case 0x3E03:
        emit receivedPresentRobot(data);
        break;
    case 0x3E05:
        emit receivedDHParaValueRobot(data);
        break;
    case 0x3F03:
        emit receivedRobotRange(data);
        break;
    case 0x3F06:
        emit receivedVisionRange(data);
        break;
    case 0x3F09:
        emit receivedInterfereRange(data);
        break;
    case 0x4003:
        emit receivedWeldEquipmentData(data);
        break;
    case 0x4006:
        emit receivedCurVolMatData(data);
        break;
    case 0x4009:
        emit receivedArcsettingData(data);
        break;
    case 0x400D:
        emit receivedWaveweldData(data);
        break;
    case 0x400F:
        emit receiveWaveIUMatch(data);
        break;
    case 0x4013:
        emit receiveWeldIOData(data);
        break;
    case 0x4016:
        emit receiveWeldMonitor(data);
        break;
    case 0x401C:
        emit receiveWeldEnableState(data);
        break;
    case 0x401F:
        emit receivedWelder(data);
        break;
    case 0x4023:
        emit receivedWelderState(data);
        break;
    case 0x4025:
        emit signal_receivedWeldParaNotes(data);
        break;
    case 0x4027:
        emit receivedReceiveWeldRecord(data);
        break;
    case 0x402A:
        emit receiveWeldAdjustment(data);
        break;
    case 0x4053:
        emit receiveweldintersectionPoint(data);
        break;
    case 0x4054:
        emit receiveWeldintersectionCal(data);
        break;
    case 0x4057:
        emit receiveweldintersectionPara(data);
        break;
    case 0x4063:
        emit receiveOuterWeldTorchParam(data);
        break;
    case 0x4067:
        emit receiveOuterWeldType(data);
        break;
    case 0x4103:
        emit receiveVisionParameter(data);
        break;
    case 0x4106:
        emit receiveVisionPosParameter(data);
        break;
    case 0x4108:
        emit receiveVisionDebugPosList(data);
        break;
    case 0x4111:
        emit receiveVisionPosGesture(data);
        break;
    case 0x4113:
        emit receiveVisionPostrytakephoto(data);
        break;
    case 0x4115:
        emit receiveVisionIp(data);
        break;
    case 0x4132:
        emit receivedLaserParameter(data);
        break;
    case 0x4135:
        emit signal_receivedSensorType(data);
        break;
    case 0x4138:
        emit receivedTrackParameter(data);
        break;
    case 0x413B:
        emit receivedSearchParameter(data);
        break;
    case 0x4141:
        emit receivedLaserCalibate(data);
        break;
    case 0x4143:
        emit receivedLaserCalibateReCord(data);
        break;
    case 0x4146:
        emit receivedLaserCalibateResult(data);
        break;
    case 0x414A:
        emit signal_calibrated(data);
        break;
    case 0x4152:
        emit receivedArcTrackCOMM(data);
        break;
    case 0x4155:
        emit receivedArcTrackCOMP(data);
        break;
    case 0x4158:
        emit receivedArcHTrackCOMP(data);
        break;
    case 0x4162:
        emit signal_receivedArcSearch(data);
        break;
    case 0x4182:
        emit receiveTCPParameter(data);
        break;
    case 0x4203:
        emit recvPalletToolParameter(data);
        break;
    case 0x4206:
        emit recvPalletTrayParameter(data);
        break;
    case 0x4209:
        emit recvPalletPositionParameter(data);
        break;
    case 0x420C:
        emit recvPalletWorkpieceParameter(data);
        break;
    case 0x420F:
        emit recvPalletApproachParameter(data);
        break;
    case 0x4212:
        emit recvPalletOverlappingModel(data);
        break;
    case 0x4215:
        emit recvPalletPlaneModel(data);
        break;
    case 0x4217:
        emit recvPalletChangeModel(data);
        break;
    case 0x4219:
        emit recvPalletPlanePreview(data);
        break;
    case 0x421C:
        emit recvPalletState(data);
        break;
    case 0x4223:
        emit recvSwitchPalletMode(data);
        break;
    case 0x4226:
        emit recvPalletEasyPositionParameter(data);
        break;
    case 0x4229:
        emit recvPalletEasyToolParameter(data);
        break;
    case 0x422B:
        emit recvPalletAutoCalculate(data);
        break;
    case 0x4233:
        emit receivePalletData(data);
        break;
    case 0x4243:
        emit recvPalletLocATPara(data);
        break;
    case 0x4249:
        emit recvPieceLocAT(data);
        break;
    case 0x4303:
        emit receiveControlIp(data);
        break;
    case 0x4306:
        emit receiveConntrollerInitState(data);
        break;
    case 0x4403:
        emit receiveChangeIosetData(data);
        break;
    case 0x4406:
        emit receiveLaserTechParam(data);
        break;
    case 0x4409:
        emit receiveChangeLaserAnalog(data);
        break;
    case 0x440C:
        emit receiveCutTechParam(data);
        break;
    case 0x440F:
        emit receiveCurrentState(data);
        break;
    case 0x4413:
        emit receiveShotParameter(data);
        break;
    case 0x4419:
        emit receiveChangeLaserAnalogSet(data);
        break;
    case 0x4603:
        emit receivedPolishPara(data);
        break;
    case 0x4703:
        emit receivedSprayAnalog(data);
        break;
    case 0x4706:
        emit receivedSprayDigital(data);
        break;
    case 0x4709:
        emit receivedSpraySequence(data);
        break;
    case 0x470C:
        emit receivedSprayTrackPara(data);
        break;
    case 0x4713:
        emit receivedSprayHandOperatOne(data);
        break;
    case 0x4716:
        emit receivedSprayHandOperatTwo(data);
        break;
    case 0x4719:
        emit receivedSprayHandOperatThree(data);
        break;
    case 0x4803:
        emit receiveTrackConBasic(data);
        break;
    case 0x4806:
        emit receiveTrackConTool(data);
        break;
    case 0x4808:
        emit receiveTrackSpeed(data);
        break;
    case 0x480F:
        emit receiveTrackConUerPoint(data);
        break;
    case 0x4813:
        emit receiveCalibrationedPoint(data);
        break;
    case 0x4817:
        emit receiveSensorPos(data);
        break;
    case 0x4819:
        emit receiveCalibrationedSensorPoint(data);
        break;
    case 0x481D:
        emit receiveCalibrationedSensorPos(data);
        break;
    case 0x4832:
        emit rceiveTrackConPos(data);
        break;
    case 0x4834:
        emit receiveCalibrationPos(data);
        break;
    case 0x4919:
        emit receivedProRunStatus(data);
        emit receivedJobStatus(data);
        break;
    case 0x5003:
        emit receivedChangeRobot(data);
        break;
    case 0x5013:
        emit recriveRobotCycleIndex(data);
        break;
    case 0x5023:
        emit receiveRobotRunningTime(data);
        break;
    case 0x5033:
        emit recriveModbusIoState(data);
        break;
    case 0x5053:
        emit recvControlNumber(data);
        break;
    case 0x5066:
        emit recvBackup(data);
        break;
    case 0x5068:
        emit recvBackupRestore(data);
        break;
    case 0x5073:
        emit recvServoPara(data);
        break;
    case 0x5083:
        emit receivedProSelfStart(data);
        break;
    case 0x5093:
        emit receivehistorycmd(data);
        break;
    case 0x50A3:
        emit receivedRunModeAutoMan(data);
        break;
    case 0x50C3:
        emit singal_recvGAutoRun(data);
        break;
    case 0x50C6:
        emit singal_recvGAutoRunState(data);
        break;
    case 0x5502:
        emit receiveUploadAnswer(data);
        break;
    case 0x5508:
        emit receiveFileNamesNeedByDownload(data);
        break;
    case 0x5533:
        emit recvJobSumlist(data);
        break;
    case 0x5534:
        emit recvJobFileList(data);
        break;
    case 0x5535:
        emit recvJobFileInfoFinish();
        break;
    case 0x5543:
        emit recvControlLoglist(data);
        break;
    case 0x5603:
        emit receiveAllGlobalPosition(data);
        break;
    case 0x5606:
        emit receiveGlobalPosition(data);
        break;
    case 0x5609:
        emit receiveGlobalVariant(data);
        break;
    case 0x560C:
        emit receiveOneGlobalVariant(data);
        break;
    case 0x5613:
        emit receiveLocalVariantPosP(data);
        break;
    case 0x5616:
        emit receiveLocalVariantPosE(data);
        break;
    case 0x5619:
        emit receiveLocalVariantValue(data);
        break;
    case 0x561C:
        emit receiveGlobalExternPosition(data);
        break;
    case 0x5703:
        emit receivedModbusProgram(data);
        break;
    case 0x5713:
        emit reveivedModbusParameter(data);
        break;
    case 0x5717:
        emit reveivedModbusCheckHeart(data);
        break;
    case 0x5719:
        emit recrivedModbusState(data);
        break;
    case 0x5723:
        emit receivedUploadEnable(data);
        break;
    case 0x5726:
        emit receivedUploadPara(data);
        break;
    case 0x5729:
        emit receivedDAformat(data);
        break;
    case 0x5733:
        emit receivedScrewPara(data);
        break;
    case 0x5736:
        emit receivedScrewIO(data);
        break;
    case 0x5739:
        emit receivedScrewState(data);
        break;
    case 0x7003:
        emit recvOutterAxisPos(data);
        break;
    case 0x7004:
        emit recvOutterAxisState(data);
        break;
    case 0x7006:
        emit receivedSyncCalibration(data);
        break;
    case 0x700B:
        emit receivedSyncPositionerNum(data);
        break;
    case 0x700F:
        emit signal_receivedSyncGroundRail(data);
        break;
    case 0x7013:
        emit recvCurEXPosition(data);
        break;
    case 0x7017:
        emit recvCOOPERATIVE(data);
        break;
    case 0x7023:
        emit recvSyncJointPara(data);
        break;
    case 0x7026:
        emit signal_receivedSyncJogSpeed(data);
        break;
    case 0x7029:
        emit signal_ReceiveSyncEncodeOverflow(data);
        break;
    case 0x7033:
        emit recvSyncZeroPoint(data);
        break;
    case 0x7037:
        emit receiveOuterSingleCycle(data);
        break;
    case 0x7043:
        emit recvOutterCalResult(data);
        break;
    case 0x7103:
        emit receivedToolCheckFor20(data);
        break;
    case 0x7104:
        emit receivedCountSuccessFor20(data);
        break;
    case 0x7106:
        emit receiveResetResultToZeroPoint(data);
        break;
    case 0x7108:
        emit receive20PointState(data);
        break;
    case 0x710B:
        emit receive20MarkedPoint(data);
        break;
    case 0x710E:
        emit receivedAllowCalibration(data);
        break;
    case 0x7204:
        emit receivedCountSuccessFor4(data);
        break;
    case 0x7206:
        emit receivedresultForDH(data);
        break;
    case 0x7208:
        emit received4Point(data);
        break;
    case 0x7303:
        emit receivedThreeMouse(data);
        break;
    case 0x7306:
        emit received3DMousePoint(data);
        break;
    case 0x7309:
        emit received3DMouseMark(data);
        break;
    case 0x730D:
        emit received_threeD_mouse_port(data);
        break;
    case 0x7403:
        emit receivedDynaPara(data);
        break;
    case 0x7405:
        emit receivedDynaIdentify(data);
        break;
    case 0x7408:
        emit receivedCollision(data);
        break;
    case 0x740B:
        emit receivedCollisionPara(data);
        break;
    case 0x740E:
        emit receivedTorqFeedback(data);
        break;
    case 0x7502:
        emit receivedDragTrackName(data);
        break;
    case 0x7506:
        emit receivedDragPara(data);
        break;
    case 0x7509:
        emit receivedDragTrajParaOnOff(data);
        break;
    case 0x750B:
        emit receivedDragTrajState(data);
        break;
    case 0x7511:
        emit receivedDragMode(data);
        break;
    case 0x7603:
        emit receivedTrackData(data);
        break;
    case 0x7605:
        emit receivedSafeCheck(data);
        break;
    case 0x7607:
        emit receivedIdentificationData(data);
        break;
    case 0x7608:
        emit receivedFinish(data);
        break;
    case 0x7609:
        emit receivedTrackRange(data);
        break;
    case 0x760A:
        emit receivedErrorStop(data);
        break;
    case 0x7703:
        emit receiveBrakeAvoidCrushed(data);
        break;
    case 0x7706:
        emit receiveBrakeAvoidCrushedDelay(data);
        break;
    case 0x7709:
        emit receiveBrakeAvoidCrushedParam(data);
        break;
    case 0x770C:
        emit receiveBrakeAvoidCrushedRecordtorq(data);
        break;
    case 0x8002:
        emit receivedMaterialState(data);
        break;
    case 0x8005:
        emit receivedControlMode(data);
        break;
    case 0x8007:
        emit receivedPunchAmount(data);
        break;
    case 0x800B:
        emit receivedPunchEnable(data);
        break;
    case 0x8010:
        emit receivedFixtrueAct(data);
        break;
    case 0x8014:
        emit receivedPunchState(data);
        break;
    case 0x8015:
        emit receivedPunchPopup(data);
        break;
    case 0x801A:
        emit receivedProcessNum(data);
        break;
    case 0x801D:
        emit receivedProcessParame(data);
        break;
    case 0x8020:
        emit receivedOnlineParame(data);
        break;
    case 0x8022:
        emit receivedCommunicationStatus(data);
        break;
    case 0x8025:
        emit receivedFrontStation(data);
        break;
    case 0x8029:
        emit receivedStation(data);
        break;
    case 0x802C:
        emit receivedFeederStation(data);
        break;
    case 0x8030:
        emit receivePunchIOPortData(data);
        break;
    case 0x8033:
        emit receivePunchStatusData(data);
        break;
    case 0x8035:
        emit receiveInterferecalibrationData(data);
        break;
    case 0x8038:
        emit receivePunchInterferenceData(data);
        break;
    case 0x803B:
        emit receivePunchFixtureData(data);
        break;
    case 0x803F:
        emit receivedPunchDelayTime(data);
        break;
    case 0x8042:
        emit receivedPunchTrack(data);
        break;
    case 0x8045:
        emit receivedPunchPoint(data);
        break;
    case 0x804D:
        emit receivedCurTopPoint(data);
        break;
    case 0x8050:
        emit receive_punch_variable_cylinder_data(data);
        break;
    case 0x8052:
        emit receivedRunStatus(data);
        break;
    case 0x8103:
        emit receiveBusType(data);
        break;
    case 0x8106:
        emit receiveCanOpenPara(data);
        break;
    case 0x9103:
        emit receivedProRunStatus(data);
        emit receivedJobStatus(data);
        break;
    case 0x9106:
        emit signal_receivedCurRunLine(data);
        break;
    default:
        emit receivedData(command, data);
        break;
    }
}
