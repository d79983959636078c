#pragma once
// The controller's global points of the current robot: robot points GP001 to
// GP999 and external-axis points GE001 to GE999, shown next to the robot's
// current position, edited, taught from the current position, cleared and
// moved to.
#include "teachboxwidgetfoundation.h"

#include <QHash>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>
#include <json/json.h>

class DigitalLineEdit;
class QLabel;
class QPoint;
class QTableWidget;
class QTimer;
namespace Ui { class VarWidget; }

class VarWidget : public QStackedWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    static QPointer<VarWidget> getInstance();
    explicit VarWidget(QWidget *parent = nullptr);
    ~VarWidget() override;

    void enterPage();
    void refreshPage();
    bool editing() const;
    QString currentName() const;
    QString pointValueText(int row) const;
    QString extValueText(int row) const;
    QString extOuterText(int row) const;
    QString currentPosText(int row) const;
    QString currentExtAxisText(int row) const;
    QString currentExtOuterText(int row) const;
    QString extAxisName(int row) const;
    QString extOuterName(int row) const;
    bool outerTablesShown() const;
    QString pointAxisName(int row) const;
    bool pointRowShown(int row) const;
    QString note() const;
    void setPointValueText(int row, const QString &text);
    void setNote(const QString &text);
    void selectName(const QString &name);
    void selectKind(int kind);
    void selectCurrentCoordinate(int coord);
    int coordinateIndex() const;

    static bool matchesRegExp(const QString &text, const QString &pattern);
    static bool isRealText(const QString &text);

    QTimer *positionTimer = nullptr;
    QTimer *multiRobotTimer = nullptr;
    int storedConfiguration = 0;
    int currentConfiguration = 0;
    QString currentPointName;
    int pointListType = 0;
    int syncAxisCount = 0;
    int robotAxisCount = 0;
    int cooperativeAxisCount = 6;

signals:
    void sw_WidgetTitle(int currentwnd, int index, int number);

public slots:
    void slot_ConnectState(int);
    void slot_reflashVarWindow();
    void slot_changeGPosType(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void slot_changeJointType(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void slot_changeGPosCoordType(int coord);
    void slot_moveToGPos();
    void slot_saveToGPosValue();
    void slot_returnToVarMainPage();
    void slot_modifyGPosValue();
    void slot_clearGPosValue();
    void slot_getCurrentGPosValue(const QString &name);
    void slot_receiveCurrentGPosValue(QByteArray json);
    void slot_receiveCurrentGExternPosValue(QByteArray json);
    void slot_refreshCurrentPosition();
    void slot_updateCurrentPos(const QVector<double> values, const int coord, const int robot, const int configuration);
    void slot_coordnateSwitchComboxChange(int index);
    void slot_receiveTransCoordPos(QByteArray json);
    void slot_updateOuterAxisPosition(const QByteArray &json);
    void slot_MoveJLCRefreshMoreRobotCurrentPosition();
    void slot_receiveMoreRobotCurPosition(const QByteArray text, const QByteArray degreeText);

private:
    void fillRobotPointNames();
    void fillExternalPointNames();
    void fitRows(QTableWidget *table, int coord);
    void showConfiguration(int config);
    static void placeValueTable(QTableWidget *table, const QPoint &at, double sc);
    void fitPointValueRows();
    void fitCurrentPositionRows();
    void fitExternalPointRows();
    void fitCurrentExternalRows();
    void buildTables();
    void layoutExternalTables();
    void adaptToLargeWindow();
    double layoutScale() const;
    void setEditMode(bool on);
    bool modeAllows(const QString &remoteText, const QString &runText);
    void requestPoint();
    void checkReadBack(const Json::Value &stored);

    Ui::VarWidget *ui;
    QVector<DigitalLineEdit *> pointValueEdits;
    QVector<QLabel *> extAxisNameLabels;
    QVector<DigitalLineEdit *> extAxisValueEdits;
    QVector<QLabel *> extOuterNameLabels;
    QVector<DigitalLineEdit *> extOuterValueEdits;
    QVector<QLabel *> curExtAxisNameLabels, curExtAxisValueLabels;
    QVector<QLabel *> curExtOuterNameLabels, curExtOuterValueLabels;
    // A save waiting for the controller's copy: point name and the record sent.
    QString m_savedName;
    QVector<double> m_savedRecord;
    QHash<QString, int> m_unanswered;   // point requests in flight per name
    bool m_editing = false;
    int m_pointCoord = 0;   // coordinate type the stored point is shown in
};
