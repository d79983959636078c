#pragma once
// The controller link: one framed TCP connection to the robot controller,
// kept alive by its own thread (heartbeat, receive timeout, reconnection),
// and a facade in the GUI thread that sends requests and turns every reply
// code into a signal of its own.
#include "controllerframe.h"
#include "controllerreply.h"
#include "controllertypes.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QSharedPointer>
#include <QTcpSocket>
#include <QThread>
#include <QVector>

class QEventLoop;
class QTimer;

// A socket whose write may be called from any thread: called elsewhere, it
// re-posts the bytes to the socket's own thread.
class TcpSocket : public QTcpSocket
{
    Q_OBJECT
public:
    explicit TcpSocket(QObject *parent = nullptr);

public slots:
    void write(QByteArray data);
};

// The link thread. The object itself belongs to the thread that created it
// (the GUI thread); its event loop, timers and sockets belong to the link
// thread, and every socket operation runs there.
class TcpConnectModulePrivate : public QThread
{
    Q_OBJECT
public:
    TcpConnectModulePrivate(const QString &ip, const quint16 &port, const int &period);
    ~TcpConnectModulePrivate() override;

    // Starts the thread and returns once its timers are set up.
    void startThread();
    // Ends the thread's event loop and waits until the thread has finished
    // (its socket closed); nothing is sent or received afterwards. Safe to
    // call more than once.
    void stopThread();
    bool isThreadRunning() const { return isRunning(); }

    // Hand a frame (or pre-framed bytes) to the socket; false while the link
    // is down or a reconnect is due. True means handed over, not arrived.
    bool writeFrame(const ushort &command, const QByteArray &payload);
    bool writeRaw(const QByteArray &bytes);

    void setLastReceiveTime(QDateTime time);
    QDateTime lastReceiveTime() const;

    // Carried out in the link thread, in call order.
    void changeAddress(QString ip);
    void stopByHand();
    void startByHand();

    bool isConnected() const { return connected.loadAcquire() != 0; }
    int checkInterval() const { return period / 180; }
    int heartBeatInterval() const { return period / 150; }

signals:
    void receivedData(ushort command, QByteArray data);
    void connectSucceed(int);
    void closeCurrentSocket();

public slots:
    void closeCurrentSocketInNowThread();
    void onTcpSocketStateChanged(QAbstractSocket::SocketState socketState);
    void onTcpSocketReadyRead();
    void onTcpSocketCheck();
    void onCheckHeartBeat();
    void TcpSocketError(QAbstractSocket::SocketError);

protected:
    void run() override;

private:
    void postToLinkThread(std::function<void()> fn);
    void handleFrame(quint16 command, ControllerFrame::PayloadView payload);

    QAtomicInt started{0};
    QAtomicInt quitting{0};
    QAtomicInt reconnectPending{0};
    QAtomicInt connected{0};
    QString ip;
    quint16 port;
    int period;
    QSharedPointer<TcpSocket> socket;
    QSharedPointer<QMutex> writeMutex;
    QSharedPointer<QMutex> timeMutex;
    QSharedPointer<QSemaphore> startSemaphore;
    QSharedPointer<QEventLoop> eventLoop;
    QSharedPointer<QTimer> checkTimer;
    QSharedPointer<QTimer> heartBeatTimer;
    QByteArray receiveBuffer;
    QDateTime m_lastReceiveTime;
    // Monotonic companion of m_lastReceiveTime: the silence check must not
    // follow changes of the system time.
    QElapsedTimer m_sinceLastReceive;
    QObject *threadContext = nullptr;   // lives in the link thread while it runs
};

// The link as the rest of the program sees it. Lives in the GUI thread; the
// robot object owns the one instance. Every reply comes out once on
// replyReceived; the codes that have a named signal (the table in
// replydispatch.cpp) come out on it too, and the others on receivedData.
class TcpConnectModule : public QObject
{
    Q_OBJECT
public:
    TcpConnectModule(const QString &ip, const quint16 &port, const int &period);
    ~TcpConnectModule() override;

    void start();
    // Stops the link thread for good and waits for it: called before the
    // objects the link reports to go away.
    void shutdown();
    bool isRunning() const;
    bool send(const ushort &command, const QByteArray &payload);
    bool sendRaw(const QByteArray &bytes);
    void changeAddress(QString ip);
    void stopByHand();
    void startByHand();
    // The axis stop of a released pendant jog key (0x2902 {"axis"}).
    bool sendAxisStop(int axis);

    bool isConnected() const;
    TcpConnectModulePrivate *linkThread() const { return d.data(); }

signals:
    // Every reply and notification, before its named signal.
    void replyReceived(const ControllerReply &reply);

    void receivedServoStatus(QByteArray data);
    void receivedOperationMode(QByteArray data);
    void receivedTeachModeType(QByteArray data);
    void receivedCoordinationMode(QByteArray data);
    void receivedDeadmanStatus(QByteArray data);
    void receivedDeadManMode(QByteArray data);
    void receivedFbCmdMode(QByteArray data);
    void receivedSpeedInfo(QByteArray data);
    void receiveJointInchSpeed(QByteArray data);
    void receiveRectInchSpeed(QByteArray data);
    void recvSensitivity(QByteArray data);
    void receivedTestMode(signed char testMode);
    void receiveInterpolationMode(QByteArray data);
    void receivedPosition(QVector<double> position, int coord, int robot, int configuration);
    void receiveMotorSpeed(QByteArray data);
    void receiveMotorTorque(QByteArray data);
    void receivedPosOver(QByteArray data);
    void signal_receivedMotorLoad(QByteArray data);
    void receiveTransCoordPos(QByteArray data);
    void receivedTrackingError(QByteArray data);
    void receivedOverlordProtect(QByteArray data);
    void receivedError(QByteArray data);
    void receivedWarning(QByteArray data);
    void receivedInfo(QByteArray data);
    void receivedPopup(QByteArray data);
    void receivedRobotProgramTitle(QByteArray data);
    void receivedRobotType(QByteArray data);
    void receiveRobotSum(QByteArray data);
    void receiveControlComCycle(QByteArray data);
    void recvSelectFuncton(QByteArray data);
    void receivedServoList(QByteArray data);
    void receivedRobotTypeSlave(QByteArray data);
    void receivedRobotSyncAxle(QByteArray data);
    void receivedENI(QByteArray data);
    void recriveioparam(QByteArray data);
    void recriveMoreRobotResetPosition(QByteArray data);
    void recriveMoreRobotCurPosition(QByteArray data);
    void recriveIoStatus(QByteArray data);
    void receiveIOState(QByteArray data);
    void receiveIOFuncState(QByteArray data);
    void receiveUnsafePoint(QByteArray data);
    void receiveReservationState(QByteArray data);
    void recvIOConfig(QByteArray data);
    void receiveSafetySet(QByteArray data);
    void receivedIODinAlarm(QByteArray data);
    void receivedIODoutAlarm(QByteArray data);
    void receivedIODinPortName(QByteArray data);
    void receivedIODoutPortName(QByteArray data);
    void receivedIOAIPortName(QByteArray data);
    void receivedIOAOPortName(QByteArray data);
    void signal_receivedMainJob(QByteArray data);
    void receiveCollisionDetectDragTeach(QByteArray data);
    void receiveClearCollision(QByteArray data);
    void receivedZeroSuccess(QByteArray data);
    void receivedEncoderState(QByteArray data);
    void receivedSingleCycleValue(QByteArray data);
    void recvControlVersion(QByteArray data);
    void receivedStepEndStatus(QByteArray data);
    void receivedQXPStatus(QByteArray data);
    void receivedJobfileLine(QByteArray data);
    void receivedDoutStatus(QByteArray data);
    void receivedDinStatus(QByteArray data);
    void receivedAoutStatus(QByteArray data);
    void receivedAinStatus(QByteArray data);
    void receivedToolCheck(QByteArray data);
    void receivedCountSuccess(QByteArray data);
    void receivedCountToolData(QByteArray data);
    void receivedToolInfo(QByteArray data);
    void receive7MarkedPoint(QByteArray data);
    void signal_receivedAllToolCheck(QByteArray data);
    void recvDHparaState(QByteArray data);
    void receivedJointPara(QByteArray data);
    void receiveDecareParam(QByteArray data);
    void receivedEncoderPara(QByteArray data);
    void receivedUserSuccess(QByteArray data);
    void receivedUserCoordsCheck(QByteArray data);
    void receivedUserCoordsReply(QByteArray data);
    void receivedCurrentUserCoords(QByteArray data);
    void receivedUserCoordsNote(QByteArray data);
    void receivedProRunStatus(QByteArray data);
    void receivedPresentRobot(QByteArray data);
    void receivedDHParaValueRobot(QByteArray data);
    void receivedRobotRange(QByteArray data);
    void receivedVisionRange(QByteArray data);
    void receivedInterfereRange(QByteArray data);
    void receivedWeldEquipmentData(QByteArray data);
    void receivedCurVolMatData(QByteArray data);
    void receivedArcsettingData(QByteArray data);
    void receivedWaveweldData(QByteArray data);
    void receiveWaveIUMatch(QByteArray data);
    void receiveWeldIOData(QByteArray data);
    void receiveWeldMonitor(QByteArray data);
    void receiveWeldEnableState(QByteArray data);
    void receivedWelder(QByteArray data);
    void receivedWelderState(QByteArray data);
    void signal_receivedWeldParaNotes(QByteArray data);
    void receivedReceiveWeldRecord(QByteArray data);
    void receiveWeldAdjustment(QByteArray data);
    void receiveweldintersectionPoint(QByteArray data);
    void receiveWeldintersectionCal(QByteArray data);
    void receiveweldintersectionPara(QByteArray data);
    void receiveOuterWeldTorchParam(QByteArray data);
    void receiveOuterWeldType(QByteArray data);
    void receiveVisionParameter(QByteArray data);
    void receiveVisionPosParameter(QByteArray data);
    void receiveVisionDebugPosList(QByteArray data);
    void receiveVisionPosGesture(QByteArray data);
    void receiveVisionPostrytakephoto(QByteArray data);
    void receiveVisionIp(QByteArray data);
    void receivedLaserParameter(QByteArray data);
    void signal_receivedSensorType(QByteArray data);
    void receivedTrackParameter(QByteArray data);
    void receivedSearchParameter(QByteArray data);
    void receivedLaserCalibate(QByteArray data);
    void receivedLaserCalibateReCord(QByteArray data);
    void receivedLaserCalibateResult(QByteArray data);
    void signal_calibrated(QByteArray data);
    void receivedArcTrackCOMM(QByteArray data);
    void receivedArcTrackCOMP(QByteArray data);
    void receivedArcHTrackCOMP(QByteArray data);
    void signal_receivedArcSearch(QByteArray data);
    void receiveTCPParameter(QByteArray data);
    void recvPalletToolParameter(QByteArray data);
    void recvPalletTrayParameter(QByteArray data);
    void recvPalletPositionParameter(QByteArray data);
    void recvPalletWorkpieceParameter(QByteArray data);
    void recvPalletApproachParameter(QByteArray data);
    void recvPalletOverlappingModel(QByteArray data);
    void recvPalletPlaneModel(QByteArray data);
    void recvPalletChangeModel(QByteArray data);
    void recvPalletPlanePreview(QByteArray data);
    void recvPalletState(QByteArray data);
    void recvSwitchPalletMode(QByteArray data);
    void recvPalletEasyPositionParameter(QByteArray data);
    void recvPalletEasyToolParameter(QByteArray data);
    void recvPalletAutoCalculate(QByteArray data);
    void receivePalletData(QByteArray data);
    void recvPalletLocATPara(QByteArray data);
    void recvPieceLocAT(QByteArray data);
    void receiveControlIp(QByteArray data);
    void receiveConntrollerInitState(QByteArray data);
    void receiveChangeIosetData(QByteArray data);
    void receiveLaserTechParam(QByteArray data);
    void receiveChangeLaserAnalog(QByteArray data);
    void receiveCutTechParam(QByteArray data);
    void receiveCurrentState(QByteArray data);
    void receiveShotParameter(QByteArray data);
    void receiveChangeLaserAnalogSet(QByteArray data);
    void receivedPolishPara(QByteArray data);
    void receivedSprayAnalog(QByteArray data);
    void receivedSprayDigital(QByteArray data);
    void receivedSpraySequence(QByteArray data);
    void receivedSprayTrackPara(QByteArray data);
    void receivedSprayHandOperatOne(QByteArray data);
    void receivedSprayHandOperatTwo(QByteArray data);
    void receivedSprayHandOperatThree(QByteArray data);
    void receiveTrackConBasic(QByteArray data);
    void receiveTrackConTool(QByteArray data);
    void receiveTrackSpeed(QByteArray data);
    void receiveTrackConUerPoint(QByteArray data);
    void receiveCalibrationedPoint(QByteArray data);
    void receiveSensorPos(QByteArray data);
    void receiveCalibrationedSensorPoint(QByteArray data);
    void receiveCalibrationedSensorPos(QByteArray data);
    void rceiveTrackConPos(QByteArray data);
    void receiveCalibrationPos(QByteArray data);
    void receivedJobStatus(QByteArray data);
    void receivedChangeRobot(QByteArray data);
    void recriveRobotCycleIndex(QByteArray data);
    void receiveRobotRunningTime(QByteArray data);
    void recriveModbusIoState(QByteArray data);
    void recvControlNumber(QByteArray data);
    void recvBackup(QByteArray data);
    void recvBackupRestore(QByteArray data);
    void recvServoPara(QByteArray data);
    void receivedProSelfStart(QByteArray data);
    void receivehistorycmd(QByteArray data);
    void receivedRunModeAutoMan(QByteArray data);
    void singal_recvGAutoRun(QByteArray data);
    void singal_recvGAutoRunState(QByteArray data);
    void receiveUploadAnswer(QByteArray data);
    void receiveFileNamesNeedByDownload(QByteArray data);
    void recvJobSumlist(QByteArray data);
    void recvJobFileList(QByteArray data);
    void recvJobFileInfoFinish();
    void recvControlLoglist(QByteArray data);
    void receiveAllGlobalPosition(QByteArray data);
    void receiveGlobalPosition(QByteArray data);
    void receiveGlobalVariant(QByteArray data);
    void receiveOneGlobalVariant(QByteArray data);
    void receiveLocalVariantPosP(QByteArray data);
    void receiveLocalVariantPosE(QByteArray data);
    void receiveLocalVariantValue(QByteArray data);
    void receiveGlobalExternPosition(QByteArray data);
    void receivedModbusProgram(QByteArray data);
    void reveivedModbusParameter(QByteArray data);
    void reveivedModbusCheckHeart(QByteArray data);
    void recrivedModbusState(QByteArray data);
    void receivedUploadEnable(QByteArray data);
    void receivedUploadPara(QByteArray data);
    void receivedDAformat(QByteArray data);
    void receivedScrewPara(QByteArray data);
    void receivedScrewIO(QByteArray data);
    void receivedScrewState(QByteArray data);
    void recvOutterAxisPos(QByteArray data);
    void recvOutterAxisState(QByteArray data);
    void receivedSyncCalibration(QByteArray data);
    void receivedSyncPositionerNum(QByteArray data);
    void signal_receivedSyncGroundRail(QByteArray data);
    void recvCurEXPosition(QByteArray data);
    void recvCOOPERATIVE(QByteArray data);
    void recvSyncJointPara(QByteArray data);
    void signal_receivedSyncJogSpeed(QByteArray data);
    void signal_ReceiveSyncEncodeOverflow(QByteArray data);
    void recvSyncZeroPoint(QByteArray data);
    void receiveOuterSingleCycle(QByteArray data);
    void recvOutterCalResult(QByteArray data);
    void receivedToolCheckFor20(QByteArray data);
    void receivedCountSuccessFor20(QByteArray data);
    void receiveResetResultToZeroPoint(QByteArray data);
    void receive20PointState(QByteArray data);
    void receive20MarkedPoint(QByteArray data);
    void receivedAllowCalibration(QByteArray data);
    void receivedCountSuccessFor4(QByteArray data);
    void receivedresultForDH(QByteArray data);
    void received4Point(QByteArray data);
    void receivedThreeMouse(QByteArray data);
    void received3DMousePoint(QByteArray data);
    void received3DMouseMark(QByteArray data);
    void received_threeD_mouse_port(QByteArray data);
    void receivedDynaPara(QByteArray data);
    void receivedDynaIdentify(QByteArray data);
    void receivedCollision(QByteArray data);
    void receivedCollisionPara(QByteArray data);
    void receivedTorqFeedback(QByteArray data);
    void receivedDragTrackName(QByteArray data);
    void receivedDragPara(QByteArray data);
    void receivedDragTrajParaOnOff(QByteArray data);
    void receivedDragTrajState(QByteArray data);
    void receivedDragMode(QByteArray data);
    void receivedTrackData(QByteArray data);
    void receivedSafeCheck(QByteArray data);
    void receivedIdentificationData(QByteArray data);
    void receivedFinish(QByteArray data);
    void receivedTrackRange(QByteArray data);
    void receivedErrorStop(QByteArray data);
    void receiveBrakeAvoidCrushed(QByteArray data);
    void receiveBrakeAvoidCrushedDelay(QByteArray data);
    void receiveBrakeAvoidCrushedParam(QByteArray data);
    void receiveBrakeAvoidCrushedRecordtorq(QByteArray data);
    void receivedMaterialState(QByteArray data);
    void receivedControlMode(QByteArray data);
    void receivedPunchAmount(QByteArray data);
    void receivedPunchEnable(QByteArray data);
    void receivedFixtrueAct(QByteArray data);
    void receivedPunchState(QByteArray data);
    void receivedPunchPopup(QByteArray data);
    void receivedProcessNum(QByteArray data);
    void receivedProcessParame(QByteArray data);
    void receivedOnlineParame(QByteArray data);
    void receivedCommunicationStatus(QByteArray data);
    void receivedFrontStation(QByteArray data);
    void receivedStation(QByteArray data);
    void receivedFeederStation(QByteArray data);
    void receivePunchIOPortData(QByteArray data);
    void receivePunchStatusData(QByteArray data);
    void receiveInterferecalibrationData(QByteArray data);
    void receivePunchInterferenceData(QByteArray data);
    void receivePunchFixtureData(QByteArray data);
    void receivedPunchDelayTime(QByteArray data);
    void receivedPunchTrack(QByteArray data);
    void receivedPunchPoint(QByteArray data);
    void receivedCurTopPoint(QByteArray data);
    void receive_punch_variable_cylinder_data(QByteArray data);
    void receivedRunStatus(QByteArray data);
    void receiveBusType(QByteArray data);
    void receiveCanOpenPara(QByteArray data);
    void signal_receivedCurRunLine(QByteArray data);
    void receivedRunningMode(uchar runningMode);
    void receiveRobotCycleTimes(QByteArray data);
    void recvSysClock(QByteArray data);
    void connectSucceed(int);
    void receivedData(ushort command, QByteArray data);

public slots:
    bool setServoStatus(ServoStatus servoStatus);
    bool getServoStatus();
    void setLastPingTime(QDateTime rectime);
    bool setOperationMode(OperationMode operationMode);
    bool getOperationMode();
    bool setCoordinationMode(CoordinationMode coordinationMode);
    bool getCoordinationMode();
    bool setSpeed(signed char speed);
    bool getSpeed();
    bool getSelectTool();
    bool setTestMode(signed char testMode);
    bool getTestMode();
    bool clearError(ErrorList error);
    bool clearAllError();
    bool getPosition();
    bool sendDeadmanCommand(uchar status);
    bool onConnectSucceed(int);
    bool sendStopMoveCommand(int axis);
    void onReceivedData(ushort command, QByteArray data);

private:
    bool sendJson(ushort command, const QByteArray &payload);
    void emitPosition(const QByteArray &data);

    QSharedPointer<TcpConnectModulePrivate> d;
};
