#pragma once
// The instruction lines the controller ran last: sequence number, job file
// and line. The controller sends a history in one part of up to 50 entries
// or in two parts; a history is shown once it is complete.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTimer;
namespace Ui { class HistoryCmdWidget; }

// Puts the parts of one history together. The first part of a two-part
// history opens it; the second completes it only when that first part of
// the same history arrived, so a lost part never shows half a history and a
// repeated part is not counted twice.
class HistoryAssembler
{
public:
    // True when `reply` completed a history (then `jobNames`/`lineNumbers`
    // hold it).
    bool add(const QByteArray &reply);
    QStringList jobNames;
    QStringList lineNumbers;

private:
    QStringList pendingNames, pendingLines;
    int pendingTotal = 0;   // total of the open first part, 0 when none
};

class HistoryCmdWidget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<HistoryCmdWidget> getInstance();
    explicit HistoryCmdWidget(QWidget *parent = nullptr);
    ~HistoryCmdWidget() override;
    int rowCount() const;
    QString cell(int row, int column) const;

public slots:
    void slot_returnShowRunningStateWidget();

private slots:
    void slot_getHistoryCmd();
    void slot_reCeiveHisCmd(QByteArray data);

private:
    void fillHistoryTable();

    Ui::HistoryCmdWidget *ui;
    HistoryAssembler assembler;
    QTimer *updateTimer = nullptr;
};
