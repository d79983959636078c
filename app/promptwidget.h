#pragma once
// The one shared question pop-up of the pendant. A screen shows it with a kind
// number and one text and listens to the signal of the answer it cares about.
// The kind decides everything else: title, texts, inputs, buttons and what the
// answers do; the kinds are rows of one table (promptkinds.cpp).
#include "lineeditwidget.h"
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PromptWidget : public QWidget
{
    Q_OBJECT
public:
    enum { DISCONNECTTEACHBOX = 81 };

    static PromptWidget *getInstance();

    // Fills the prompt for `kind` and shows it centred on the main window.
    Q_INVOKABLE void showPrompt(int kind, const QString &text);
    // The kind last shown (kept after the prompt closes).
    static int get_widget_state();
    static int promptKind() { return get_widget_state(); }
    // Chooses the signals of kind 20; kept until the next call.
    static void setPromptSubKind(int subKind);
    static int promptSubKind();
    // The background-task editor tells how many rows its instruction table has
    // (the cut target of kind 78 must lie before the last row).
    static void setCutTargetRowCount(std::function<int()> rowCount);
    // The multi-turn page, while it exists, disables its clearing buttons here
    // before kind 82 confirms.
    static void setMultiTurnClearHook(std::function<void()> hook);

    // Public: listening screens read the typed name and clear the name label.
    QLabel *nameLabel = nullptr;
    QLabel *messageLabel = nullptr;
    DigitalLineEdit *lineInput = nullptr;
    QComboBox *firstCombo = nullptr;
    QComboBox *secondCombo = nullptr;
    QLabel *bodyLabel = nullptr;
    LineEditWidget *textInput = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *thirdButton = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *prefixLabel = nullptr;
    QLabel *suffixLabel = nullptr;
    QLabel *noteLabel = nullptr;
    QCheckBox *dontShowAgainBox = nullptr;
    bool showRunningPlayback = false;

    ~PromptWidget() override;

signals:
    void signal_showRunningsurePlayBack();
    void surePlayBack();
    void cancalPlayBack();
    void determineDelete();
    void determineDeleteJbp();
    void determineDeletePro();
    void determineDeleteProJbp();
    void sureclearlog();
    void determineDeleteProQuery();
    void deleteXmlJob();
    void copyXmlJob();
    void renameXmlJob();
    void easyMode();
    void completeMode();
    void cancelDelet();
    void cancelDeletJbp();
    void cancelDeletPro();
    void cancelDeletProJbp();
    void cancelDeleteXmlJob();
    void cancelCopyXmlJob();
    void cancelRenameXmlJob();
    void cleanPalletParameter();
    void cancelCleanPalletParameter();
    void cancelclearlog();
    void CancelEasyMode();
    void CancelCompleteMode();
    void copyPalletParameter(int value);
    void cancelCopyPalletParameter();
    void copyPalletPicture(int first, int second);
    void cancelCopyPalletPicture();
    void copyTrackParameter(int value);
    void cancelCopyTrackParameter();
    void cleanTrackParameter();
    void cancelCleanTrackParameter();
    void cancelDeletProQuery();
    void copyWeldTrackPara(int value);
    void cancelCopyWeldTrackPara();
    void cleanWeldTrackPara();
    void cancelCleanWeldTrackPara();
    void dhCancelSave();
    void dhEnsureSave();
    void sureToRestart();
    void sureToDisconnect();
    void sureToClearMultiCycle();
    void sureExportControlLog();
    void cancelExportControlLog();
    void sureChangeSys();
    void cancelChangeSys();
    void sureToClearSyncMultiCycle();
    void rePageReData();
    void signal_forcePunch();
    void signal_backUp();
    void signal_determine();
    void signal_determineReset();
    void signal_BackUpBeforeUpgrade();
    void signal_Upgrade();
    void rePageReData2();
    void exitPalFile();
    void cancelExitPalFile();
    void restart();
    void vitalEnsureModifyZeroYes();
    void vitalEnsureModifyZeroNo();
    void vitalDeleteAllJobYes();
    void vitalDeleteAllJobNo();
    void vitalModifyDHNo();
    void vitalEnsureModifyDHYes();
    void vitalEnsureModifyDHNo();
    void vitalModifyDHSuccYes();
    void vitalModifyDHSuccNo();
    void vitalModifyJointNo();
    void vitalEnsureModifyJointYes(bool &accepted);
    void vitalModifyJointSuccYes();
    void vitalModifyJointSuccNo();
    void vitalEnsureModifyEncoderYes();
    void vitalModifyEncoderNo();
    void vitalOutEnsureModifyEncoderYes();
    void vitalOutModifyEncoderNo();
    void vitalModifyDKENo();
    void vitalEnsureModifyDKEYes(bool &accepted);
    void vitalEnsureModifyDKENo();
    void vitalModifyDKESuccYes();
    void vitalModifyDKESuccNo();
    void RestartControllerEnsure();
    void RestartControllerCancel();
    void signal_quitGuide();
    void showGuideIOwinds();
    void showDKEWinds();
    void vitalModifyInchspeedSuccYes();
    void vitalModifyInchspeedSuccNo();
    void vitalEnsureModifyZeroextYes();
    void vitalEnsureModifyZeroextNo();
    void vitalModifyJointextSuccYes();
    void vitalModifyJointextSuccNo();
    void signal_vitalEnsureModifyJointextYes();
    void vitalEnsureModifyJointextNo();
    void RobotSetSuccNo();
    void RobotSetSuccYes();
    void IOSetSuccNo();
    void IOSetSuccYes();
    void cleanFor20();
    void resultfor20();
    void SureCopyProject();
    void CancelCopyProject();
    void SureCopyJbp();
    void CancelCopyJbp();
    void SureRenameJbp();
    void CancelRenameJbp();
    void reinStateInfoYes();
    void reinStateEnsureYes();
    void SendTrackDataYes();
    void SendTrackDataNo();
    void startIdentificationsignal();
    void SendIdentificationNo();
    void sureAddSpeed();
    void sureDecSpeed();
    void sureChangeSpeed();
    void sureModifyPos();
    void CancelChangeSpeed();
    void sureCpCmd(int value);
    void sureDelSomeCmd();
    void cancleCpCmd();
    void cancleDelCmd();
    void sureLogoutSomeCmd();
    void cancelLogoutCmd();
    void sureCpCmdError();
    void resetIpConfig();
    void sureCutSomeCmd(int value);
    void cancleCutSomeCmd();
    void sureEmptyAllJob();
    void zeroCalibration();
    void syncZeroCalibration();
    void sureStartIdentify();
    void sureCutSomeJbpCmd(int value);
    void cancleCutSomeJbpCmd();
    void sureCpJbpCmd(int value);
    void sureCpJbpCmdError();
    void cancleCpJbpCmd();
    void sureDelSomeJbpCmd();
    void cancleDelJbpCmd();
    void sureLogoutSomeJbpCmd();
    void cancelLogoutJbpCmd();
    void copyPunchParameter(int value);
    void cancelCopyPunchParameter();
    void determineDeletePunchJob();
    void determineCopyPunchJob();
    void determineRenamePunchJob();
    void determineJbrPhchChangeCmd();
    void cancelOperationPunchJob();
    void determinePunchPopup(int value);
    void cancelPunchPopup(int value);
    void signal_continueStep();
    void signal_deleteTrack();
    void doubleModeSure();
    void doubleModecancel();

public slots:
    void pw_ok_project();
    void pw_cancel();
    void pw_sureShow();
    void pw_new();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    explicit PromptWidget(QWidget *parent = nullptr);
    friend struct PromptKindRunner;

    void resetLayout();
    void centreOnMainWindow();
    void runAnswer(int which);   // 0 OK, 1 Cancel, 2 third button

    static int s_widgetState;
    static int s_promptSubKind;
};
