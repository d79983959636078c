#pragma once
// The jog hint box: a narrow strip beside the jog keys naming the axis that
// each key pair moves in the current coordinate system, with a "虚" marker
// under each axis that has no servo drive.
#include "robot.h"
#include "teachboxwidgetfoundation.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
namespace Ui { class WidgetAxis; }

class WidgetAxis : public QWidget, public TeachBoxWidgetFoundation
{
    Q_OBJECT
public:
    explicit WidgetAxis(QWidget *parent = nullptr);
    ~WidgetAxis() override;

    // Creates the box on first use (child of the main window), places, raises
    // and shows it.
    static QPointer<WidgetAxis> getInstance();
    // True while a box exists; callers act only then.
    static bool exists();

    void updateAxisLabels(uchar coord, RobotType type);
    void showExternalAxisLabels(int count);
    Q_INVOKABLE void adjustLayout();

    QList<int> fictitiousFlags;
    QList<int> outFictitiousFlags;

public slots:
    void slot_reSetCoord(uchar coord, RobotType RBtype);
    void slot_setCoordState(uchar coord);
    void slot_showHideMyself(int status);
    void slot_showIsFictitious(int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    void slot_showOutIsFictitious(int o1, int o2, int o3, int o4, int o5);

private:
    void labelRobotAxes(uchar coord, int type, bool alternate);
    void showMarkers(uchar coord, int axes);

    Ui::WidgetAxis *form;
    QLabel *markers[7];
    QLabel *names[7];
};
