#pragma once
// The value table beside the operands of READPOS and of POSADD/POSSUB/POSSET:
// one row per axis with its name, the robot's current position and the
// chosen point's value, both in the coordinate system chosen on the page.
// The current position is polled every 400 ms while the page is shown;
// global points are read from the controller (0x5605 -> 0x5606, 0x561B ->
// 0x561C); a point is converted into the chosen system by the controller
// (0x2A12 -> 0x2A13). The table only informs: nothing in it goes into the
// instruction.
//
// The two pages share the panel and differ in a handful of rules, which
// are the fields of Rules below. Replies are matched by robot, point name
// and coordinate system; late or stray ones are dropped.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <json/json.h>

#include <set>

class InstructionEditor;
class QComboBox;
class QLabel;
class QTableWidget;
class QTimer;

class PositionValuePanel : public QObject
{
    Q_OBJECT
public:
    struct Rules
    {
        // Form widgets: point kind, point name, coordinate system, the
        // panel's coordinate header and the value table.
        QString kindBox, nameBox, coordBox, header, table;
        // READPOS asks 0x7012 in the chosen system for the robot axes and
        // the external axes at once; POSADD asks 0x2A02 in the chosen system
        // and, with external axes, 0x7012 in joint for them.
        bool positionFromExternalQuery = true;
        // Robot types whose current position shows X, Y, Z and the rotation
        // about Z in rows 0-3 off the joint system.
        std::set<int> currentRemapTypes;
        // READPOS: the current position and the indirect kinds get a table
        // of their own (two columns, every axis counted for the height).
        bool currentAndIndirectOwnLayout = true;
        // POSADD: an E table always has seven robot rows and five external
        // rows (O1-O5).
        bool fixedExternalRows = false;
        // POSADD: showing a local point switches the page to the point's
        // own coordinate system.
        bool localPointSelectsFrame = false;
        // Caption geometry (x of the current and point captions, their
        // width, their y) and table widths with three and two columns.
        int currentCaptionX = 496, pointCaptionX = 593, captionWidth = 97, captionY = 40;
        int twoColumnCaptionX = 517, threeColumnWidth = 251, twoColumnWidth = 241;
        int valueColumnWidth = 97;
    };
    static Rules readposRules();
    static Rules posaddRules();

    PositionValuePanel(InstructionEditor *page, const Rules &rules);

    static PositionValuePanel *of(const InstructionEditor *page);

    // 1 P table, 2 E table, 3 current position / indirect (READPOS).
    int panelMode() const { return m_mode; }
    int rowCount() const;
    QString cell(int row, int column) const;

    // Robot types whose point values show X, Y, Z and the rotation about Z
    // in rows 0-3 off the joint system (the SCARA and four-axis types).
    static const std::set<int> &pointRemapTypes();
    static const std::set<int> &readposCurrentRemapTypes();

    static constexpr quint16 kExternalPosition = 0x7012;
    static constexpr quint16 kPosition = 0x2A02;
    static constexpr quint16 kConvert = 0x2A12;
    static constexpr quint16 kReadGlobal = 0x5605;
    static constexpr quint16 kReadGlobalExternal = 0x561B;

protected:

private:
    struct Values
    {
        QString name;
        QVector<double> shown;  // in the shown unit (degrees off joint when set)
        QVector<double> stored; // as the controller keeps them
        bool isSet() const { return !name.isEmpty(); }
    };

    void start();
    void stop();
    void poll();
    void rebuild();
    void writeAxisNames();
    void kindChanged();
    void nameChanged();
    void coordinateChanged();
    void setCoordinateIndex(int coord);
    void setHeader(int coord);
    void showPoint(const QString &name);
    void requestConversion();
    Values localValues(const QString &name) const;

    void onExternalPosition(const Json::Value &r);
    void onPosition(const Json::Value &r);
    void onGlobalPoint(const Json::Value &r);
    void onGlobalExternalPoint(const Json::Value &r);
    void onConverted(const Json::Value &r);

    void setCell(int row, int column, double value, int decimals);
    void showRobotRows(int column, const QVector<double> &v, int first, bool remap, int decimals);
    int kind() const;
    int coordIndex() const;
    QString currentName() const;
    bool remapsCurrent() const;
    bool remapsPoints() const;

    InstructionEditor *m_page;
    Rules m_rules;
    QTimer *m_timer;
    QPointer<QComboBox> m_kindBox, m_nameBox, m_coordBox;
    QPointer<QLabel> m_header;
    QPointer<QTableWidget> m_table;
    bool m_live = false;          // shown: requests go out, replies are shown
    bool m_keepCoordinate = false; // the loaded instruction's system stays
    int m_mode = 1;
    int m_builtKind = -1;
    QString m_shownName;
    int m_robotAxes = 0;
    int m_syncAxes = 0;
    int m_totalAxes = 0;
    Values m_global, m_globalExternal;
};
