#pragma once
// A program editor as far as the main window and the window manager reach it
// (ProgramEditorLink): every call does nothing and every question answers as
// an editor without an open job would. A suite's stand-in derives from it and
// overrides what it records or answers. Header only: a suite that uses it
// links the app layer.
#include "screenlinks.h"

#include <QString>

namespace TestSupport {

class ProgramEditorStub : public ProgramEditorLink
{
public:
    void updateEditButtons(int) override {}
    void showReservation() override {}
    void setCurrentIndex(int) override {}
    void updateSelectProgramButton(int) override {}
    void updateJobFileLastLine() override {}
    void disableRobotTabs() override {}
    void setEnableR1() override {}
    bool isSelectingProgram() const override { return false; }
    void setSelectingProgram(bool) override {}
    int jobTableRowCount() const override { return 0; }
    void showJobPage(int) override {}
    bool hideOpenErrorLabel(int) override { return false; }
    void openJobFile(int, const QString &) override {}
    void loadJobFileIfEmpty(int, const QString &) override {}
    void showNoJobOpen() override {}
    bool openJob(const QString &) override { return false; }
    void openCreatedJob(const QString &) override {}
    QString openJobRobotType() const override { return QString(); }
    bool isCooperativeJob() const override { return false; }
    void selectProgramLine(int) override {}
    void setModifyState(int) override {}
    void markJobDisplayed() override {}
    void showLocalVariablePage(int) override {}
    void refreshJobTable() override {}
    void updateResetButtonVisibility() override {}
    void updatePageCount() override {}
    void endPendingOperation() override {}
    void queryRunState() override {}
    void resetEditButtons() override {}
    void refreshPageTitle() override {}
    void stopRefreshTimers() override {}
    void slotCmdInsertCancelClicked() override {}
    void adjustLayout() override {}
    bool JudgeCmdIsRightLogic() override { return true; }
    void runStateQuerySent() override {}
    int startLine() const override { return 1; }
    int startLineOfRobot(int) const override { return 1; }
    QString multiRobotJobName(int) const override { return QString(); }
    void resetMultiRobotStartCount() override {}
    void hideMultiRobotMarkers() override {}
    bool createResetProgram(const QString &) override { return false; }
};

} // namespace TestSupport
