#pragma once
// The function the controller assigns to each IO port, board by board and 16
// ports a page, with a detail view of one port. Asks once when opened and
// again when another kind is picked.
#include "iomodel.h"
#include "teachboxwidgetfoundation.h"

#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

class ClickLabel;
class QLabel;
namespace Ui { class IoStatusStackWidget; }

class IoStatusStackWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<IoStatusStackWidget> getInstance();
    explicit IoStatusStackWidget(QWidget *parent = nullptr);
    ~IoStatusStackWidget() override;

    QStringList functionList(int kind) const { return names[qBound(0, kind, 3)]; }
    int shownKind() const;
    int selectedBoard() const;
    void selectKind(int kind);
    void selectBoard(int board);

public slots:
    void slot_showIOStateDetail();
    void slot_updateIOFuncState(QByteArray data);
    void slot_updateIOFuncStateLabel(QString labelname);
    void slot_returnIOStatePage();
    void slot_showIOStateDetailPage();
    void slot_changeIOFUNCState();
    void slot_reSetIoFuncWidgetNums();
    void slot_PageDownClicked();
    void slot_PageUpClicked();
    void slot_changeIOPortNum();

private:
    void updateRows();
    void setPageButton(QWidget *button, bool usable);
    int &pageOf(int kind, int board);

    Ui::IoStatusStackWidget *ui;
    QVector<ClickLabel *> funcLabels;
    QVector<QLabel *> numLabels;
    IoModel m_io;
    int ioFuncType = 1;
    int portCount = 0;
    int dinPage[4] = {0, 0, 0, 0};
    int doutPage[4] = {0, 0, 0, 0};
    int noPage = 0;
    QStringList names[4];
    bool firstReplyPending = true;
};
