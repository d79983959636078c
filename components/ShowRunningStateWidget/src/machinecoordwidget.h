#pragma once
// Where the current robot is: joint values, the position in a coordinate
// system the operator picks, the external axes, and a distance check against
// a snapshot of the shown values.
#include <QPointer>
#include <QVector>
#include <QWidget>

class QLabel;
class QTimer;
namespace Ui { class MachineCoordWidget; }

class MachineCoordWidget : public QWidget
{
    Q_OBJECT
public:
    static QPointer<MachineCoordWidget> getInstance();
    explicit MachineCoordWidget(QWidget *parent = nullptr);
    ~MachineCoordWidget() override;

    static int lastCoordIndex;
    QString valueText(int row) const;     // label_value<row>, row 1..12
    QString jointText(int row) const;     // jointJ1.. / jointO..
    QString nameText(int row) const;      // label<row>
    QString distanceText(int row) const;
    bool rowShown(int row) const;         // right-hand row 1..12
    void selectCoordinate(int index);

public slots:
    void slot_returnShowRunningStateWidget();
    void slot_sendUpdateData();
    void slot_updateOuterAxisPosition(const QByteArray &json);
    void slot_updateExCurrenPositionInterface();
    void slot_reFreshShowDis();
    void slot_showCheckDis();
    void slot_updateCurrentJposTable(const QVector<double> pos, const int coord, const int robot, const int configuration);
    void slot_updateCurrentPosTable(const QVector<double> pos, const int coord, const int robot, const int configuration);

private:
    void updateRowVisibility();
    void collectLabels();
    void fillCoordinateSystems();
    bool jointShown() const;

    Ui::MachineCoordWidget *ui;
    QTimer *updateTimer = nullptr;
    QTimer *distanceTimer = nullptr;
    QVector<QLabel *> jointNameLabels, jointValueLabels, coordNameLabels, coordValueLabels, distanceLabels;
    double referenceValues[12] = {0};
    bool m_measuring = false;
    int shownCoordinate() const;   // 0 joint, 1 Cartesian, 2 tool, 3 user
};
