#pragma once
// The IO panel of the running-state monitor: every port of one kind of one
// board, two ports a row; in teach mode outputs are switched and set here.
#include "iomodel.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class DigitalLineEdit;
class QLabel;
class QTimer;
class SwitchButton;
namespace Ui { class IOReviewWiget; }

class IOReviewWiget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<IOReviewWiget> getInstance();
    explicit IOReviewWiget(QWidget *parent = nullptr);
    ~IOReviewWiget() override;

    int ioType = 0;
    int boardIndex = 0;
    const IoModel &model() const { return m_io; }
    int tableRows() const;
    // Local port of a cell (row, 0 left / 1 right); 0 when the board has none.
    int cellPort(int row, int side) const;
    QWidget *valueCell(int row, int side) const;
    QString nameText(int row, int side) const;

public slots:
    void slot_returnShowRunningStateWidget();
    void slot_updateDoutTable(const QByteArray data);
    void slot_updateDinTable(const QByteArray data);
    void slot_updateAinTable(const QByteArray data);
    void slot_updateAoutTable(const QByteArray data);
    void slot_refreshIO();
    void slot_showIOportContxt();
    void slot_EnableClick();
    void slot_sendOutData();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_ioNUM_clicked();
    void on_ioNUM_2_clicked();
    void on_ioNUM_3_clicked();
    void on_ioNUM_4_clicked();

private:
    bool initTable();
    void showBoardButtons();
    void chooseType(int type);
    void chooseBoard(int board);
    bool sendDoutStatus(int port, int status);
    bool sendAoutValue(int port, double value);
    void connectReplies(bool on);
    QStringList &valuesOf(int type);

    Ui::IOReviewWiget *ui;
    IoModel m_io;
    QStringList dinValues, doutValues, ainValues, aoutValues;
    QTimer *refreshTimer = nullptr;
    QVector<QLabel *> portNameLabels;
    QVector<QLabel *> portValueLabels;
    QVector<SwitchButton *> doutSwitches;
    QVector<DigitalLineEdit *> aoutEdits;
    QString selectedButtonStyle;
    QString normalButtonStyle;
    bool repliesConnected = false;
};
