#pragma once
// The position table of the CONVEYOR_ON page: the robot's current position
// beside the values of the chosen point, in the rows the robot type has.
//
// The current position comes from the search-point panel (polled every
// 400 ms while the page is shown; only a whole reply of the current robot in
// the frame asked for counts), which is also where a new local point is
// taught from (jobPointSources().conveyorOn while the page lives). A local
// point shows its stored values; a global point is asked for (0x5605) and
// shown when it comes; choosing another frame for a local point asks the
// controller to convert it (0x2A12). Replies of another robot or for a point
// no longer chosen are ignored.
#include "tracking/searchpointpanel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <json/json.h>

class InstructionEditor;
class QComboBox;
class QLabel;

class ConveyorPosition : public QObject
{
    Q_OBJECT
public:
    static ConveyorPosition *attach(InstructionEditor &page);
    static ConveyorPosition *of(const InstructionEditor *page);

    // True when the named global point was the last one the controller
    // sent for the current robot.
    bool globalPointKnown(const QString &name) const;

    // How many axis rows a robot type shows (0: a type without rows).
    static int axisCount(int robotType);

    // The frames last chosen on a CONVEYOR_ON page.
    static SearchPointPanel::FrameMemory frames;

    static constexpr quint16 kGlobalPoint = 0x5605;
    static constexpr quint16 kGlobalPointReply = 0x5606;
    static constexpr quint16 kConvert = 0x2A12;
    static constexpr quint16 kConvertReply = 0x2A13;

private:
    explicit ConveyorPosition(InstructionEditor *page);

    QComboBox *combo(const char *name) const;
    QLabel *label(const char *name) const;

    void pointKindChanged();
    void showLocalPoint(const QString &name);
    void requestGlobalPoint(const QString &name);
    void takeGlobalPoint(const Json::Value &reply);
    void requestConversion();
    void takeConversion(const Json::Value &reply);
    void jogFrameChanged(int frame);
    void showCurrent(int coord, const QStringList &values);
    void showPointValues(const QStringList &texts);
    void updateAxisRows();
    void setPointFrame(int frame);
    QStringList shapePoint(const SearchPointPanel &panel, const QStringList &point, bool &valid) const;

    QPointer<InstructionEditor> m_page;
    SearchPointPanel *m_panel = nullptr;
    QStringList m_pointValues;      // shown local point: the seven axis texts
    int m_pointConfiguration = 0;
    QStringList m_globalPoint;      // name and 14 values of the last global point received
};
