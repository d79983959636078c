// The palletising, vision, conveyor, laser-shape, timer, weld-path and the
// other editors of instructions/pallet and instructions/misc, opened through
// the catalogue as the program editor opens them: every kind comes back
// unchanged from load and OK (also after its job line was parsed again, and
// under a translated interface), values a list does not offer are refused,
// kinds keep what they were, the weld-path mask, READLINEAR's pair, and
// the lists filled from the controller's answers.
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "shared/pointcomboxwidget.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "currentrobot.h"
#include "jobprogram.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QValidator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

struct Sink : InstructionSink
{
    bool background = false;
    std::vector<std::unique_ptr<Command>> accepted;
    int selections = 0;
    QStringList points{QStringLiteral("P001"), QStringLiteral("P005")};

    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override {}
    bool isBackgroundTask() const override { return background; }
    void selectOpeningLine() override { ++selections; }
    QString openJobName() const override { return QStringLiteral("MAIN1"); }
    QStringList pointNames(int kind) const override { return kind == 1 ? points : QStringList(); }
    bool bindInstructionPoint(Command *, int) override { return true; }
};

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}


Json::Value parseJson(const char *text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    // Tables write JSON with single quotes.
    const std::string s = QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"')).toStdString();
    r->parse(s.data(), s.data() + s.size(), &v, &errors);
    return v;
}

Json::Value operand(int kind, double data, const char *name = "")
{
    Json::Value o(Json::objectValue);
    o["value"] = kind;
    o["data"] = data;
    o["varname"] = name;
    return o;
}

// A stored instruction of the kind with the patch applied.
std::unique_ptr<Command> make(int type, const char *patch)
{
    std::unique_ptr<Command> fresh(createCommandOfType(type));
    Json::Value j = fresh->toJson();
    const Json::Value p = parseJson(patch);
    for (const std::string &key : p.getMemberNames())
        j[key] = p[key];
    j["type"] = type;
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

const QByteArray kNotes = "{\"weldNotes\":[\"base\",\"\",\"thin sheet\",\"\",\"\",\"six\"]}";
const QByteArray kTracks = "{\"TrajName\":[\"Track1\",\"Track2\"]}";

// A representative instruction per kind: every member the page shows set
// away from its default.
struct Sample
{
    const char *name;
    int type;
    const char *patch;
};

std::vector<Sample> samples()
{
    return {
        {"VISION_RUN", VISION_RUN, "{'ID': 57}"},
        {"VISION_TRG", VISION_TRG, "{'ID': 99}"},
        {"VISION_CLEAR", VISION_CLEAR, "{'ID': 2, 'logout': true}"},
        {"VISION_END", VISION_END, "{'ID': 57}"},
        {"VISION_POS", VISION_POS, "{'ID': 12, 'm_positionId': 'GP045'}"},
        {"VISION_POS local", VISION_POS, "{'ID': 3, 'm_positionId': 'P001'}"},
        {"VISION_POSNUM", VISION_POSNUM, "{'ID': 3, 'M_STRPOSNUM': 'GI120'}"},
        {"PALON", PALON, "{'ID': 99, 'STACKTYPE': 1, 'PalVar': 'I012', 'PalLevel': '[-]', 'PalNumber': 'GI007', 'MULTIPAL': 1}"},
        {"PH_PALON", PH_PALON, "{'ID': 5, 'PalVar': 'GI990'}"},
        {"PALCLEAR", PALCLEAR, "{'ID': 99, 'logout': true}"},
        {"PALGRIPPER", PALGRIPPER, "{'ID': 99, 'tool': 4}"},
        {"PALENTER", PALENTER, "{'ID': 4, 'moveType': 'MovL', 'xyOpt': 1, 'zOpt': 1,"
            "'ParaV': {'value': 0, 'data': 500.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaPL': {'value': 1, 'data': 0, 'varname': 'I003'},"
            "'ParaACC': {'value': 0, 'data': 30.0, 'varname': ''},"
            "'ParaDEC': {'value': 5, 'data': 0.0, 'varname': 'GD004'},"
            "'ParaTIME': {'value': 4, 'data': 0.0, 'varname': 'GI005'}}"},
        {"PALSHIFT", PALSHIFT, "{'ID': 7, 'moveType': 'MovJ',"
            "'ParaV': {'value': 0, 'data': 10.0, 'varname': '', 'm_vUnit': 2},"
            "'ParaPL': {'value': 0, 'data': 3, 'varname': ''},"
            "'ParaACC': {'value': 0, 'data': 20.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 20.0, 'varname': ''},"
            "'ParaTIME': {'value': 0, 'data': 200.0, 'varname': ''}}"},
        {"PALREAL", PALREAL, "{'ID': 1, 'moveType': 'MovC',"
            "'ParaV': {'value': 2, 'data': 0.0, 'varname': 'D002', 'm_vUnit': 1},"
            "'ParaPL': {'value': 0, 'data': 0, 'varname': ''},"
            "'ParaACC': {'value': 0, 'data': 20.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 20.0, 'varname': ''},"
            "'ParaTIME': {'value': 0, 'data': 0.0, 'varname': ''}}"},
        {"PALOFF", PALOFF, "{'ID': 9, 'VARNAME': 'GB007'}"},
        {"PH_PALOFF", PH_PALOFF, "{'ID': 9, 'VARNAME': 'B012'}"},
        {"PALLET", PALLET, "{'ID': 9, 'STACKTYPE': 1, 'NUM': 2147483647}"},
        {"CONVEYOR_OFF", CONVEYOR_OFF, "{'ID': 7, 'logout': true}"},
        {"CONVEYOR_CHECKPOS", CONVEYOR_CHECKPOS, "{'ID': 2}"},
        {"CONVEYOR_CHECKEND", CONVEYOR_CHECKEND, "{'ID': 9}"},
        {"CONVEYOR_POS", CONVEYOR_POS, "{'ID': 3, 'm_positionId': 'GP120'}"},
        {"CONVEYOR_ON", CONVEYOR_ON, "{'ID': 4, 'm_positionId': 'P005',"
            "'ParaV': {'value': 0, 'data': 500.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 4, 'data': 0.0, 'varname': 'GI009'}}"},
        {"CONVEYOR_ON workpiece", CONVEYOR_ON, "{'ID': 1, 'm_postype': 1,"
            "'ParaV': {'value': 0, 'data': 100.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 0, 'data': 0.5, 'varname': ''}}"},
        {"CONVEYOR_ON indirect", CONVEYOR_ON, "{'ID': 1, 'posidtype': 1, 'posidname': 'GP$GI012',"
            "'ParaV': {'value': 0, 'data': 2.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 0, 'data': 100.0, 'varname': ''}}"},
        {"LASER_RECTANGLE", LASER_RECTANGLE, "{'positionId': 'P005', 'length': 30.5, 'width': 20, 'velocity': 100,"
            "'vUnit': 1, 'acc': 15, 'dec': 25,"
            "'ParaV': {'value': 0, 'data': 100.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 0, 'data': 15.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 25.0, 'varname': ''}}"},
        {"LASER_MIDDLEHOLE", LASER_MIDDLEHOLE, "{'positionId': 'GP017', 'length': 30, 'width': 20.125, 'velocity': 2,"
            "'vUnit': 1, 'acc': 100, 'dec': 1,"
            "'ParaV': {'value': 0, 'data': 2.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 0, 'data': 100.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 1.0, 'varname': ''}}"},
        {"LASER_HEX", LASER_HEX, "{'positionId': 'P001', 'side': 20, 'velocity': 1000, 'vUnit': 1, 'acc': 20, 'dec': 20,"
            "'ParaV': {'value': 0, 'data': 1000.0, 'varname': '', 'm_vUnit': 1},"
            "'ParaACC': {'value': 0, 'data': 20.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 20.0, 'varname': ''}}"},
        {"CILEXT_BEGIN", CILEXT_BEGIN, "{'para': 3, 'velocity': 10, 'acc': 10, 'dec': 10,"
            "'ParaV': {'value': 0, 'data': 10.0, 'varname': '', 'm_vUnit': 2},"
            "'ParaACC': {'value': 0, 'data': 10.0, 'varname': ''},"
            "'ParaDEC': {'value': 0, 'data': 10.0, 'varname': ''}}"},
        {"CILEXT_MOVE variables", CILEXT_MOVE, "{"
            "'ParaV': {'value': 1, 'data': 0.0, 'varname': 'I004', 'm_vUnit': 2},"
            "'ParaACC': {'value': 0, 'data': 55.5, 'varname': ''},"
            "'ParaDEC': {'value': 5, 'data': 0.0, 'varname': 'GD002'}}"},
        {"AITOON", AITOON, "{'ain': 16, 'aout': 3, 'para1': -1.5, 'para2': 0, 'para3': 12345.75}"},
        {"AITOOFF", AITOOFF, "{'logout': true}"},
        {"CLKSTART", CLKSTART, "{'ID': 5, 'm_vartype': 1, 'm_varname': 'GD012'}"},
        {"CLKSTOP", CLKSTOP, "{'ID': 32}"},
        {"CLKRESET", CLKRESET, "{'ID': 1, 'logout': true}"},
        {"READLINEAR", READLINEAR, "{'vartype': 1, 'varname': 'GD990'}"},
        {"REFP", REFP, "{'refpPointNum': 2, 'positionId': 'P005'}"},
        {"SPOTWELD", SPOTWELD, "{'arcParameterId': 5, 'feedtime': 1.5}"},
        {"WELDPATHSTART", WELDPATHSTART, "{}"},
        {"WELDPATHSTOP", WELDPATHSTOP, "{'logout': true}"},
        {"STARTOFFSETWELD", STARTOFFSETWELD, "{}"},
        {"WELDPATHOFFSET", WELDPATHOFFSET, "{'initialPath': 21, 'xOffset': 11, 'yOffset': -22.5, 'zOffset': 999999,"
            "'aOffset': 0.1, 'bOffset': -999999, 'cOffset': 2, 'targetPath': 21}"},
        {"WELDPATHCOUNT", WELDPATHCOUNT, "{'varName': 'GI007', 'usePath': 1398101}"},
        {"DRAG_TRAJECTORY", DRAG_TRAJECTORY, "{'trackName': '##Track2$$', 'trackSpeed': 500}"},
        {"READPOSMSG", READPOSMSG, "{'positionId': 'GP123', 'message': 1, 'varType': 1, 'varName': 'GI007'}"},
        {"READPOSMSG local", READPOSMSG, "{'positionId': 'P005', 'message': 4, 'varType': 0, 'varName': 'I100'}"},
        {"POS_STRETCH line", POS_STRETCH, "{'stretchType': 0, 'position1Id': 'P001', 'position3Id': 'GP003',"
            "'stretchL1': 10.25, 'stretchL2': -10000, 'position1OutId': 'P005', 'position2OutId': 'GP999'}"},
        {"POS_STRETCH curve", POS_STRETCH, "{'stretchType': 1, 'position1Id': 'P001', 'position2Id': 'GP002',"
            "'position3Id': 'P005', 'stretchL1': 0, 'stretchL2': 10000, 'position1OutId': 'GP001', 'position2OutId': 'P001'}"},
    };
}

} // namespace

class TestPalletMisc : public QObject
{
    Q_OBJECT

    TestSupport::StandInMainWindow *m_window = nullptr;

    InstructionEditor *open(int type, Sink &sink, const Command *existing = nullptr)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = &sink;
        request.parent = m_window;
        auto *e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
        // The controller's lists, as they arrive after a page asked for them.
        emit Robot::getInstance()->signal_weldParaNotes(kNotes);
        emit Robot::getInstance()->signal_DragTrackName(kTracks);
        return e;
    }
    template <class T> T *w(InstructionEditor *e, const char *name)
    {
        return e ? e->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    void settle()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::clearToasts();
    }
    // Modify, OK: the instruction handed over.
    std::unique_ptr<Command> roundTrip(const Command &original)
    {
        Sink sink;
        InstructionEditor *e = open(original.type, sink, &original);
        if (!e || !e->confirm() || sink.accepted.size() != 1) {
            qWarning() << "refused:" << toastTexts();
            return nullptr;
        }
        std::unique_ptr<Command> c = std::move(sink.accepted[0]);
        settle();
        return c;
    }

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        m_window = new TestSupport::StandInMainWindow;
        m_window->show();
        setCurrentRobot(0, 1);
        App::decareMaxVel = 1000;
        App::Simulation = true;
        registerInstructionEditors();
    }
    void cleanupTestCase() { delete m_window; }
    void init()
    {
        App::specialProcess = 0;
        App::backgroundTaskEditing = false;
    }
    void cleanup() { settle(); }

    void everyKindHasAnEditor()
    {
        for (const Sample &s : samples())
            QVERIFY2(EditorCatalogue::instance().hasEditor(s.type), s.name);
    }

    // Load, OK: the same instruction; its job line parsed again and put
    // through the editor gives the same line; also with every text translated.
    void loadThenOkGivesTheSameInstruction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<bool>("english");
        for (bool english : {false, true})
            for (const Sample &s : samples())
                QTest::addRow("%s%s", s.name, english ? " en" : "") << s.type << QByteArray(s.patch) << english;
    }
    void loadThenOkGivesTheSameInstruction()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, patch);
        QFETCH(bool, english);
        TestSupport::MarkingTranslator translator;
        if (english)
            QCoreApplication::installTranslator(&translator);
        std::unique_ptr<Command> original = make(type, patch.constData());
        QVERIFY(original);
        std::unique_ptr<Command> back = roundTrip(*original);
        QVERIFY(back);
        QCOMPARE(QString::fromStdString(back->toJson().toStyledString()),
                 QString::fromStdString(original->toJson().toStyledString()));

        // Job line -> parsed -> loaded -> OK -> the parsed instruction's line.
        const std::string line = original->toJobText();
        const std::string text = "P001 = 0,1,0,0,0,0,0,1,2,3,4,5,6,0\nROBOTTYPE = [R_GENERAL_1S]\n"
                                 "DOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n" + line + "\nEND\n";
        std::string error;
        std::unique_ptr<JobProgram> program(parseJobText(text.data(), text.size(), &error));
        QVERIFY2(program, (line + " " + error).c_str());
        Command *parsed = program->commandAt(1);
        QVERIFY(parsed);
        QCOMPARE(parsed->type, type);
        std::unique_ptr<Command> again = roundTrip(*parsed);
        QVERIFY(again);
        QCOMPARE(QString::fromStdString(again->toJobText()), QString::fromStdString(parsed->toJobText()));
        if (english)
            QCoreApplication::removeTranslator(&translator);
    }

    // A stored value the page's list does not offer is refused; nothing is
    // handed over and nothing becomes 0, -1, "0" or an empty name.
    void valuesOutsideTheListsAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("vision ID 0") << int(VISION_RUN) << QByteArray("{'ID': 0}");
        QTest::newRow("vision ID 100") << int(VISION_END) << QByteArray("{'ID': 100}");
        QTest::newRow("VISION_POS G001") << int(VISION_POS) << QByteArray("{'m_positionId': 'G001'}");
        QTest::newRow("VISION_POSNUM 0") << int(VISION_POSNUM) << QByteArray("{'M_STRPOSNUM': '0'}");
        QTest::newRow("PALON ID 100") << int(PALON) << QByteArray("{'ID': 100}");
        QTest::newRow("PALON STACKTYPE -1") << int(PALON) << QByteArray("{'STACKTYPE': -1}");
        QTest::newRow("PALON slot I150") << int(PALON) << QByteArray("{'PalLevel': 'I150'}");
        QTest::newRow("PALON slot GI991") << int(PALON) << QByteArray("{'PalNumber': 'GI991'}");
        QTest::newRow("PALGRIPPER tool 5") << int(PALGRIPPER) << QByteArray("{'tool': 5}");
        QTest::newRow("PALOFF B150") << int(PALOFF) << QByteArray("{'VARNAME': 'B150'}");
        QTest::newRow("PALLET ID 10") << int(PALLET) << QByteArray("{'ID': 10}");
        QTest::newRow("PALLET NUM -1") << int(PALLET) << QByteArray("{'NUM': -1}");
        QTest::newRow("PALENTER ID 0") << int(PALENTER) << QByteArray("{'ID': 0}");
        QTest::newRow("conveyor ID 10") << int(CONVEYOR_CHECKEND) << QByteArray("{'ID': 10}");
        QTest::newRow("CONVEYOR_POS GP1000") << int(CONVEYOR_POS) << QByteArray("{'m_positionId': 'GP1000'}");
        QTest::newRow("CONVEYOR_ON ID 0") << int(CONVEYOR_ON) << QByteArray("{'ID': 0}");
        QTest::newRow("CONVEYOR_ON GP unknown") << int(CONVEYOR_ON) << QByteArray("{'m_positionId': 'GP1234'}");
        QTest::newRow("CLKSTART ID 33") << int(CLKSTART) << QByteArray("{'ID': 33, 'm_varname': 'D001'}");
        QTest::newRow("CLKSTART no name") << int(CLKSTART) << QByteArray("{'m_varname': 'D101'}");
        QTest::newRow("READLINEAR GI991") << int(READLINEAR) << QByteArray("{'varname': 'GI991'}");
        QTest::newRow("READPOSMSG P777") << int(READPOSMSG) << QByteArray("{'positionId': 'P777'}");
        QTest::newRow("WELDPATHCOUNT I101") << int(WELDPATHCOUNT) << QByteArray("{'varName': 'I101'}");
        QTest::newRow("SPOTWELD beyond notes") << int(SPOTWELD) << QByteArray("{'arcParameterId': 7, 'feedtime': 1}");
        QTest::newRow("SPOTWELD time 0.125") << int(SPOTWELD) << QByteArray("{'arcParameterId': 1, 'feedtime': 0.125}");
        QTest::newRow("drag name gone") << int(DRAG_TRAJECTORY) << QByteArray("{'trackName': '##Track9$$'}");
        QTest::newRow("drag rate 501") << int(DRAG_TRAJECTORY) << QByteArray("{'trackName': '##Track1$$', 'trackSpeed': 501}");
        QTest::newRow("PALGRIPPER ID 0") << int(PALGRIPPER) << QByteArray("{'ID': 0}");
        QTest::newRow("PALCLEAR ID 100") << int(PALCLEAR) << QByteArray("{'ID': 100}");
        QTest::newRow("PALLET STACKTYPE 7") << int(PALLET) << QByteArray("{'STACKTYPE': 7}");
        QTest::newRow("PALOFF no name") << int(PALOFF) << QByteArray("{'VARNAME': ''}");
        QTest::newRow("VISION_POS ID 0") << int(VISION_POS) << QByteArray("{'ID': 0, 'm_positionId': 'GP001'}");
        QTest::newRow("CONVEYOR_OFF ID 0") << int(CONVEYOR_OFF) << QByteArray("{'ID': 0}");
        QTest::newRow("CONVEYOR_ON P777") << int(CONVEYOR_ON) << QByteArray("{'ID': 1, 'm_positionId': 'P777'}");
        QTest::newRow("CLKSTOP ID 0") << int(CLKSTOP) << QByteArray("{'ID': 0}");
        QTest::newRow("CLKSTART kind 2") << int(CLKSTART) << QByteArray("{'m_vartype': 2, 'm_varname': 'D001'}");
        QTest::newRow("READLINEAR no name") << int(READLINEAR) << QByteArray("{'varname': ''}");
        QTest::newRow("READPOSMSG GI991") << int(READPOSMSG) << QByteArray("{'positionId': 'P001', 'varType': 1, 'varName': 'GI991'}");
        QTest::newRow("WELDPATHCOUNT I000") << int(WELDPATHCOUNT) << QByteArray("{'varName': 'I000'}");
        QTest::newRow("WELDPATHOFFSET path 22") << int(WELDPATHOFFSET) << QByteArray("{'initialPath': 22, 'targetPath': 1}");
        QTest::newRow("WELDPATHOFFSET target 0") << int(WELDPATHOFFSET) << QByteArray("{'initialPath': 1, 'targetPath': 0}");
        QTest::newRow("POS_STRETCH P777") << int(POS_STRETCH) << QByteArray("{'position1Id': 'P777'}");
        QTest::newRow("REFP point 3") << int(REFP) << QByteArray("{'refpPointNum': 3, 'positionId': 'P005'}");
        QTest::newRow("AITOON ain 17") << int(AITOON) << QByteArray("{'ain': 17, 'aout': 1}");
        QTest::newRow("CILEXT ID 4") << int(CILEXT_BEGIN) << QByteArray("{'para': 4,"
            "'ParaV': {'value': 0, 'data': 10.0, 'varname': '', 'm_vUnit': 2}}");
    }
    void valuesOutsideTheListsAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, patch);
        std::unique_ptr<Command> original = make(type, patch.constData());
        Sink sink;
        InstructionEditor *e = open(type, sink, original.get());
        QVERIFY(e);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY(e->isVisible());
    }

    // PALLET's count is marked red in its entry alone until an OK accepts it.
    void palletCountIsMarkedOnItsEntry()
    {
        std::unique_ptr<Command> existing = make(PALLET, "{'ID': 9, 'STACKTYPE': 1, 'NUM': 12}");
        Sink sink;
        InstructionEditor *e = open(PALLET, sink, existing.get());
        auto *count = w<QLineEdit>(e, "m_pLineEditPALLET_NUM");
        QCOMPARE(count->text(), QStringLiteral("12"));
        for (const char *bad : {"-1", "1.5", "", "2147483648"}) {
            count->setText(QString::fromLatin1(bad));
            QVERIFY2(!e->confirm(), bad);
            QVERIFY(count->styleSheet().contains(QStringLiteral("color: rgb(255, 0, 0)")));
        }
        QVERIFY(toastTexts().isEmpty());
        count->setText(QStringLiteral("0"));
        QVERIFY(e->confirm());
        QVERIFY(count->styleSheet().contains(QStringLiteral("color: rgb(0, 0, 0)")));
        QCOMPARE(sink.accepted.back()->toJson()["NUM"].asInt(), 0);
        QCOMPARE(sink.accepted.back()->toJson()["ID"].asInt(), 9);
    }

    // AITOON takes any number that converts, negative or large; a text that
    // is no finite number is refused with the message of its field, the
    // first failing field alone.
    void aitoonParametersMustBeNumbers_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("all numbers") << QStringList{"-1.5", "0", "1e30"} << QString();
        QTest::newRow("first and third empty") << QStringList{"", "2", ""} << QString::fromUtf8("请确认参数1范围！");
        QTest::newRow("second letters") << QStringList{"1", "abc", "3"} << QString::fromUtf8("请确认参数2范围！");
        QTest::newRow("third nan") << QStringList{"1", "2", "nan"} << QString::fromUtf8("请确认参数3范围！");
        QTest::newRow("first inf") << QStringList{"-inf", "2", "3"} << QString::fromUtf8("请确认参数1范围！");
    }
    void aitoonParametersMustBeNumbers()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        Sink sink;
        InstructionEditor *e = open(AITOON, sink);
        for (int i = 0; i < 3; ++i)
            w<QLineEdit>(e, qPrintable(QStringLiteral("AITOONpara%1").arg(i + 1)))->setText(texts[i]);
        QCOMPARE(e->confirm(), message.isEmpty());
        QCOMPARE(toastTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty())
            QCOMPARE(sink.accepted.back()->toJson()["para3"].asDouble(), 1e30);
    }

    // Modifying keeps the kind: PH_ lines stay PH_ whatever the special
    // process, and the other way round; a new one follows the process.
    void palletKindsFollowTheSpecialProcessOnlyWhenNew_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("special");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<int>("expected");
        QTest::newRow("PALON modified under press") << int(PALON) << 2 << true << int(PALON);
        QTest::newRow("PH_PALON modified") << int(PH_PALON) << 0 << true << int(PH_PALON);
        QTest::newRow("PALOFF modified under press") << int(PALOFF) << 2 << true << int(PALOFF);
        QTest::newRow("new PALON under press") << int(PALON) << 2 << false << int(PH_PALON);
        QTest::newRow("new PALOFF under press") << int(PALOFF) << 2 << false << int(PH_PALOFF);
        QTest::newRow("new PALOFF") << int(PALOFF) << 0 << false << int(PALOFF);
    }
    void palletKindsFollowTheSpecialProcessOnlyWhenNew()
    {
        QFETCH(int, type);
        QFETCH(int, special);
        QFETCH(bool, modify);
        QFETCH(int, expected);
        App::specialProcess = special;
        std::unique_ptr<Command> original = make(type, "{}");
        Sink sink;
        InstructionEditor *e = open(type, sink, modify ? original.get() : nullptr);
        QVERIFY(e->confirm());
        QCOMPARE(sink.accepted.at(0)->type, expected);
    }

    void newInstructionsTakeTheirDefaults()
    {
        Sink sink;
        QVERIFY(open(PALON, sink)->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()),
                 QStringLiteral("PALON ID = 1 TYPE = 0 [-] [-] [-] MULTI = 0"));
        settle();
        InstructionEditor *e = open(PALON, sink);
        // GINT offers "无" first, which names no variable.
        w<QComboBox>(e, "startPalletCombox_3")->setCurrentIndex(2);
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("变量名不能为空，请重新选择")));
        w<QComboBox>(e, "startPalletCombox_4")->setCurrentIndex(3);
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(static_cast<PALCommand *>(sink.accepted.back().get())->PalVar),
                 QStringLiteral("GI003"));
        settle();
        QVERIFY(open(CONVEYOR_POS, sink)->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()), QStringLiteral("CONVEYOR_POS ID = 1 GP001"));
        settle();
        QVERIFY(open(VISION_POSNUM, sink)->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()),
                 QStringLiteral("VISION_POSNUM ID = 1 GI001"));
        settle();
        QVERIFY(open(PALGRIPPER, sink)->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()),
                 QStringLiteral("PALGRIPPER ID = 1 GRIPPERS = 1"));
    }

    // A new point of CONVEYOR_ON, REFP or a laser shape is the highest
    // listed point plus one (P006 after P001 and P005), not the first gap.
    void aNewPointFollowsTheHighest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::newRow("CONVEYOR_ON") << int(CONVEYOR_ON) << "m_positionId";
        QTest::newRow("REFP") << int(REFP) << "positionId";
        QTest::newRow("LASER_HEX") << int(LASER_HEX) << "positionId";
    }
    void aNewPointFollowsTheHighest()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJson()[member.toStdString()].asString()),
                 QStringLiteral("P006"));
        settle();
        sink.points = QStringList{QStringLiteral("P999")};
        e = open(type, sink);
        QVERIFY(!e->confirm()); // P1000 has no number
    }

    void conveyorChecksReadTheFieldInUse()
    {
        Sink sink;
        InstructionEditor *e = open(CONVEYOR_ON, sink);
        auto *acc = w<QLineEdit>(e, "m_pLineEditCONYON_ACC");
        acc->setText(QStringLiteral("-0.5"));
        QVERIFY(!e->confirm()); // a negative acceleration
        acc->setText(QStringLiteral("0.5"));
        w<QLineEdit>(e, "m_pLineEditCONYON_V")->setText(QStringLiteral("1"));
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("直线插补速度最大值为笛卡尔参数设置的最大速度")));
        // Behind a variable source the hidden constant is not looked at.
        w<QComboBox>(e, "m_pComSourceV")->setCurrentIndex(3);
        acc->setText(QStringLiteral("-7"));
        w<QComboBox>(e, "m_pComSourceACC")->setCurrentIndex(1);
        QVERIFY(e->confirm());
        const Json::Value j = sink.accepted.back()->toJson();
        QCOMPARE(j["ParaV"]["value"].asInt(), 4);
        QCOMPARE(QString::fromStdString(j["ParaV"]["varname"].asString()), QStringLiteral("GI001"));
        QCOMPARE(j["ParaACC"]["value"].asInt(), 1);
    }

    // An empty constant V or ACC is refused as the number it reads as, never
    // stored as a default.
    void conveyorRefusesEmptyConstants_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("toast");
        QTest::newRow("V") << "m_pLineEditCONYON_V" << "m_pLabelCONYONComment_4"
                           << QString::fromUtf8("直线插补速度最大值为笛卡尔参数设置的最大速度");
        QTest::newRow("ACC") << "m_pLineEditCONYON_ACC" << "m_pLabelCONYONComment_5" << QString();
    }
    void conveyorRefusesEmptyConstants()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, toast);
        Sink sink;
        InstructionEditor *e = open(CONVEYOR_ON, sink);
        e->findChild<QLineEdit *>(field)->clear();
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY(e->findChild<QLabel *>(label)->styleSheet().contains(QStringLiteral("255, 0, 0")));
        QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    void palletMotionChecksReadTheFieldInUse()
    {
        Sink sink;
        InstructionEditor *e = open(PALENTER, sink);
        auto *v = w<QLineEdit>(e, "m_pLineEditPAL_V");
        v->setText(QStringLiteral("5.5"));
        QVERIFY(!e->confirm());
        w<QComboBox>(e, "comboxSourceVel")->setCurrentIndex(4);
        QVERIFY(e->confirm());
        settle();
        e = open(PALENTER, sink);
        w<QComboBox>(e, "m_pcomboBoxPA_TYPE")->setCurrentIndex(0);
        w<QLineEdit>(e, "m_pLineEditPAL_V")->setText(QStringLiteral("101"));
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().isEmpty()); // a joint speed is only marked
        w<QComboBox>(e, "m_pcomboBoxPA_TYPE")->setCurrentIndex(1);
        QCOMPARE(w<QLabel>(e, "m_pLabelARCSETArguOne_19")->text(), QStringLiteral("V"));
        QVERIFY(w<QLabel>(e, "m_pLabelARCSETArguOne_18")->text().endsWith(QStringLiteral("2-1000")));
        QVERIFY(e->confirm());
        const Json::Value j = sink.accepted.back()->toJson();
        QCOMPARE(QString::fromStdString(j["moveType"].asString()), QStringLiteral("MovL"));
        QCOMPARE(j["ParaV"]["m_vUnit"].asInt(), 1);
        QCOMPARE(j["ParaV"]["data"].asDouble(), 101.0);
    }

    // A refused speed, PL, ACC or DEC of the pallet motions is marked on its
    // field itself; the comment beside it stays as it was.
    void palletMotionMarksTheRefusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("bad");
        QTest::newRow("speed") << "m_pLineEditPAL_V" << "m_pLabelARCSETArguOne_18" << "5.5";
        QTest::newRow("PL") << "m_pLineEditPAL_PL" << "m_pLabelARCSETArguOne_23" << "6";
        QTest::newRow("ACC") << "m_pLineEditPAL_ACC" << "m_pLabelARCSETArguOne_20" << "0.5";
        QTest::newRow("DEC") << "m_pLineEditPAL_DEC" << "m_pLabelARCSETArguOne_41" << "100.5";
    }
    void palletMotionMarksTheRefusedField()
    {
        QFETCH(QString, field);
        QFETCH(QString, comment);
        QFETCH(QString, bad);
        Sink sink;
        InstructionEditor *e = open(PALENTER, sink);
        auto *edit = e->findChild<QLineEdit *>(field);
        auto *label = e->findChild<QLabel *>(comment);
        QVERIFY(edit && label);
        const QString commentStyle = label->styleSheet();
        const QString good = edit->text();
        edit->setText(bad);
        QVERIFY(!e->confirm());
        QVERIFY(edit->styleSheet().contains(QStringLiteral("color: rgb(255, 0, 0)")));
        QCOMPARE(label->styleSheet(), commentStyle);
        edit->setText(good);
        QVERIFY(e->confirm());
        QVERIFY(edit->styleSheet().contains(QStringLiteral("color: rgb(0, 0, 0)")));
        QCOMPARE(label->styleSheet(), commentStyle);
    }

    // One OK marks every refused field among speed, PL, ACC and DEC and
    // still tells a refused TIME; a fraction in the speed stops before any
    // other field is looked at.
    void palletMotionMarksEveryRefusedFieldAtOnce()
    {
        TestSupport::clearToasts();
        Sink sink;
        InstructionEditor *e = open(PALENTER, sink);
        const QStringList fields{"m_pLineEditPAL_V", "m_pLineEditPAL_PL", "m_pLineEditPAL_ACC", "m_pLineEditPAL_DEC"};
        const auto red = [e](const QString &name) {
            return e->findChild<QLineEdit *>(name)->styleSheet().contains(QStringLiteral("color: rgb(255, 0, 0)"));
        };
        auto *time = w<QLabel>(e, "m_pLabelARCSETArguOne_43");
        w<QComboBox>(e, "m_pcomboBoxPA_TYPE")->setCurrentIndex(0);
        const QStringList bad{"101", "6", "0.5", "100.5"};
        for (int i = 0; i < fields.size(); ++i)
            e->findChild<QLineEdit *>(fields[i])->setText(bad[i]);
        w<QLineEdit>(e, "m_pLineEditPAL_Time")->setText(QStringLiteral("-1"));
        QVERIFY(!e->confirm());
        for (const QString &f : fields)
            QVERIFY2(red(f), qPrintable(f));
        QCOMPARE(toastTexts().join(' '), QString::fromUtf8("提前执行时间 错误"));
        QVERIFY(time->styleSheet().contains(QStringLiteral("255, 0, 0")));
        // Two put right: they turn black, the others stay marked.
        w<QLineEdit>(e, "m_pLineEditPAL_V")->setText(QStringLiteral("100"));
        w<QLineEdit>(e, "m_pLineEditPAL_ACC")->setText(QStringLiteral("100.00"));
        w<QLineEdit>(e, "m_pLineEditPAL_Time")->setText(QStringLiteral("999999"));
        TestSupport::clearToasts();
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().isEmpty());
        QVERIFY(!red(fields[0]) && red(fields[1]) && !red(fields[2]) && red(fields[3]));
        // A fraction in the speed: only the speed is looked at.
        w<QLineEdit>(e, "m_pLineEditPAL_V")->setText(QStringLiteral("12.5"));
        w<QLineEdit>(e, "m_pLineEditPAL_PL")->setText(QStringLiteral("3"));
        w<QLineEdit>(e, "m_pLineEditPAL_Time")->setText(QStringLiteral("1000000"));
        QVERIFY(!e->confirm());
        QVERIFY(red(fields[0]) && red(fields[1]) && red(fields[3])); // PL keeps the last check's mark
        QVERIFY(toastTexts().isEmpty());
        w<QLineEdit>(e, "m_pLineEditPAL_V")->setText(QStringLiteral("100"));
        w<QLineEdit>(e, "m_pLineEditPAL_DEC")->setText(QStringLiteral("1.5"));
        w<QLineEdit>(e, "m_pLineEditPAL_Time")->setText(QStringLiteral("0"));
        QVERIFY(e->confirm());
        for (const QString &f : fields)
            QVERIFY2(!red(f), qPrintable(f));
    }

    // An empty size, speed, acceleration or deceleration of a laser shape
    // takes its default (10, 10, 20, 20) and leaves its comment's mark.
    void laserShapesTakeDefaultsForEmptyEntries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("LASER_RECTANGLE") << int(LASER_RECTANGLE) << "Rect"
                                         << QStringList{"m_pLineEditRectX", "m_pLineEditRectY"};
        QTest::newRow("LASER_MIDDLEHOLE") << int(LASER_MIDDLEHOLE) << "MidHole"
                                          << QStringList{"m_pLineEditMidHoleX", "m_pLineEditMidHoleY"};
        QTest::newRow("LASER_HEX") << int(LASER_HEX) << "HEX" << QStringList{"m_pLineEditHEXLength"};
    }
    void laserShapesTakeDefaultsForEmptyEntries()
    {
        QFETCH(int, type);
        QFETCH(QString, suffix);
        QFETCH(QStringList, sizes);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        const QString prefix = QStringLiteral("m_pLineEdit") + suffix;
        auto *acc = e->findChild<QLineEdit *>(prefix + QStringLiteral("Acc"));
        QVERIFY(acc);
        const QString accLabelName = type == LASER_HEX ? QStringLiteral("m_pLabelPageThreeCommentAcc_hex")
                                     : type == LASER_RECTANGLE ? QStringLiteral("m_pLabelPageThreeCommentAcc_rect")
                                                               : QStringLiteral("m_pLabelPageThreeCommentAcc_midhole");
        auto *accLabel = e->findChild<QLabel *>(accLabelName);
        QVERIFY(accLabel);
        acc->setText(QStringLiteral("0"));
        QVERIFY(!e->confirm());
        QVERIFY(accLabel->styleSheet().contains(QStringLiteral("255, 0, 0")));
        for (const QString &name : sizes + QStringList{prefix + "MaxV", prefix + "Acc", prefix + "Dec"}) {
            auto *edit = e->findChild<QLineEdit *>(name);
            QVERIFY2(edit, qPrintable(name));
            edit->clear();
        }
        QVERIFY(e->confirm());
        QVERIFY(accLabel->styleSheet().contains(QStringLiteral("255, 0, 0"))); // left as it was
        const Json::Value j = sink.accepted.back()->toJson();
        const std::vector<const char *> members = type == LASER_HEX ? std::vector<const char *>{"side", "velocity"}
                                                                    : std::vector<const char *>{"length", "width", "velocity"};
        for (const char *member : members)
            QCOMPARE(j[member].asDouble(), 10.0);
        QCOMPARE(j["acc"].asDouble(), 20.0);
        QCOMPARE(j["dec"].asDouble(), 20.0);
        QCOMPARE(j["ParaACC"]["data"].asDouble(), 20.0);
        QCOMPARE(j["ParaV"]["data"].asDouble(), 10.0);
    }

    // CONVEYOR_ON restyles its four header labels only; the drag-trajectory
    // page restyles its number field.
    void formLooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("look");
        QTest::newRow("CONVEYOR_ON frame header") << int(CONVEYOR_ON) << "m_pLabelCONYONCoordComment_2"
                                                  << App::lineEditStyleSheets.value(1);
        QTest::newRow("DRAG_TRAJECTORY rate") << int(DRAG_TRAJECTORY) << "trackPlaybackSpeed"
                                              << App::lineEditStyleSheets.value(3);
    }
    void formLooks()
    {
        QFETCH(int, type);
        QFETCH(QString, widget);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        QTEST(TestSupport::formLook(e->findChild<QWidget *>(widget), QStringLiteral("style")), "look");
        e->cancel();
    }

    // A laser shape's size entries take only up to six digits before and
    // after the point; the other entries restrict no typing.
    void laserShapeSizesHaveTheirTypingValidator_data()
    {
        laserShapesTakeDefaultsForEmptyEntries_data();
    }
    void laserShapeSizesHaveTheirTypingValidator()
    {
        QFETCH(int, type);
        QFETCH(QString, suffix);
        QFETCH(QStringList, sizes);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        for (const QString &name : sizes) {
            auto *edit = e->findChild<QLineEdit *>(name);
            QVERIFY2(edit && edit->validator(), qPrintable(name));
            const auto state = [edit](QString text) {
                int pos = 0;
                return edit->validator()->validate(text, pos);
            };
            QCOMPARE(state(QStringLiteral("123456.5")), QValidator::Acceptable);
            QCOMPARE(state(QStringLiteral("-2")), QValidator::Acceptable);
            QVERIFY(state(QStringLiteral("1234567")) == QValidator::Invalid);
            QVERIFY(state(QStringLiteral("1a")) == QValidator::Invalid);
        }
        QVERIFY(!e->findChild<QLineEdit *>(QStringLiteral("m_pLineEdit") + suffix + QStringLiteral("MaxV"))->validator());
        e->cancel();
    }

    // Kinds that end in the position binding have no background-task path.
    void backgroundTaskOffers()
    {
        for (int type : {VISION_POS, LASER_RECTANGLE, LASER_MIDDLEHOLE, LASER_HEX, CONVEYOR_ON})
            QVERIFY2(!EditorCatalogue::instance().offersInBackgroundTask(type), qPrintable(QString::number(type)));
        for (int type : {VISION_RUN, VISION_POSNUM, CLKSTART, CLKSTOP, CLKRESET, READLINEAR})
            QVERIFY2(EditorCatalogue::instance().offersInBackgroundTask(type), qPrintable(QString::number(type)));
    }

    // READLINEAR: a new one comes with its ENDREADLINEAR and the opening
    // line selected, in a job and in a background-task program; a modified
    // one is one line.
    void readlinearInsertsItsPair_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("job") << false;
        QTest::newRow("background task") << true;
    }
    void readlinearInsertsItsPair()
    {
        QFETCH(bool, background);
        Sink sink;
        sink.background = background;
        InstructionEditor *e = open(READLINEAR, sink);
        w<QComboBox>(e, "m_cReadlinearVType")->setCurrentIndex(1);
        QVERIFY(e->confirm());
        QCOMPARE(int(sink.accepted.size()), 2);
        QCOMPARE(QString::fromStdString(sink.accepted[0]->toJobText()), QStringLiteral("READLINEAR GD001"));
        QCOMPARE(sink.accepted[1]->type, int(ENDREADLINEAR));
        QCOMPARE(sink.selections, background ? 0 : 1);
        settle();
        std::unique_ptr<Command> existing = make(READLINEAR, "{'vartype': 0, 'varname': 'GI004'}");
        Sink modify;
        QVERIFY(open(READLINEAR, modify, existing.get())->confirm());
        QCOMPARE(int(modify.accepted.size()), 1);
    }

    // The weld-path page shows the keyword it edits, with its own example.
    void weldPathPagesShowTheirKeyword_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("WELDPATHSTART") << int(WELDPATHSTART) << "WELDPATHSTART";
        QTest::newRow("WELDPATHSTOP") << int(WELDPATHSTOP) << "WELDPATHSTOP";
        QTest::newRow("STARTOFFSETWELD") << int(STARTOFFSETWELD) << "STARTOFFSETWELD";
    }
    void weldPathPagesShowTheirKeyword()
    {
        QFETCH(int, type);
        QFETCH(QString, keyword);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        QCOMPARE(w<QLabel>(e, "m_pLabelPathCmdType")->text(), keyword);
        QCOMPARE(w<QLabel>(e, "m_pLabelPathArguOne")->text(), keyword);
        QCOMPARE(w<QLabel>(e, "m_pLabelPathExample")->text(), QString::fromUtf8("示例：") + keyword);
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()), keyword);
    }

    // Box n stands for bit n - 1, whatever the box's object name.
    void weldPathBoxesAndMask()
    {
        std::unique_ptr<Command> existing = make(WELDPATHCOUNT, "{'varName': 'I001', 'usePath': 2048}");
        Sink sink;
        InstructionEditor *e = open(WELDPATHCOUNT, sink, existing.get());
        // Bit 11 is path 12, the box named checkBox_15.
        QCheckBox *twelve = nullptr;
        for (QCheckBox *box : e->findChildren<QCheckBox *>())
            if (box->text() == QStringLiteral("12"))
                twelve = box;
        QVERIFY(twelve);
        QCOMPARE(twelve->objectName(), QStringLiteral("checkBox_15"));
        for (QCheckBox *box : e->findChildren<QCheckBox *>())
            QCOMPARE(box->isChecked(), box == twelve);
        // Labels 12, 14, 15, 17, 19, 20 ticked give bits 11, 13, 14, 16, 18, 19.
        for (QCheckBox *box : e->findChildren<QCheckBox *>())
            box->setChecked(QStringList{"12", "14", "15", "17", "19", "20"}.contains(box->text()));
        QVERIFY(e->confirm());
        const int expected = (1 << 11) | (1 << 13) | (1 << 14) | (1 << 16) | (1 << 18) | (1 << 19);
        QCOMPARE(sink.accepted.back()->toJson()["usePath"].asInt(), expected);
        settle();
        e = open(WELDPATHCOUNT, sink);
        w<QPushButton>(e, "pushButton")->click();
        QVERIFY(e->confirm());
        QCOMPARE(sink.accepted.back()->toJson()["usePath"].asInt(), (1 << 21) - 1);
        settle();
        existing = make(WELDPATHCOUNT, "{'varName': 'I001', 'usePath': 5}");
        e = open(WELDPATHCOUNT, sink, existing.get());
        w<QPushButton>(e, "pushButton_2")->click();
        QVERIFY(e->confirm());
        QCOMPARE(sink.accepted.back()->toJson()["usePath"].asInt(), ((1 << 21) - 1) & ~5);
    }

    // The notes answer: "n-note" or "n"; a second answer replaces the list;
    // a loaded file is chosen when it arrives, a picked one stays picked.
    void spotweldFilesFromTheNotes()
    {
        Sink sink;
        EditorRequest request;
        request.typeCode = SPOTWELD;
        request.sink = &sink;
        request.parent = m_window;
        auto *e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
        auto *files = w<QComboBox>(e, "m_pQComboxSPOTWELDId");
        w<QLineEdit>(e, "m_pLineEditSPOTWELDTime")->setText(QStringLiteral("2"));
        QCOMPARE(files->count(), 0);
        QVERIFY(!e->confirm()); // no notes yet: no file 0
        emit Robot::getInstance()->signal_weldParaNotes(kNotes);
        emit Robot::getInstance()->signal_weldParaNotes(kNotes);
        QCOMPARE(files->count(), 6);
        QCOMPARE(files->itemText(0), QStringLiteral("1-base"));
        QCOMPARE(files->itemText(1), QStringLiteral("2"));
        files->setCurrentIndex(5);
        emit Robot::getInstance()->signal_weldParaNotes(kNotes);
        QCOMPARE(files->currentIndex(), 5);
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()), QStringLiteral("SPOTWELD ID = 6 T = 2"));
        settle();
        std::unique_ptr<Command> existing = make(SPOTWELD, "{'arcParameterId': 3, 'feedtime': 0.5}");
        request.existing = existing.get();
        e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
        files = w<QComboBox>(e, "m_pQComboxSPOTWELDId");
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditSPOTWELDTime")->text(), QStringLiteral("0.5"));
        QCOMPARE(files->currentIndex(), -1);
        emit Robot::getInstance()->signal_weldParaNotes(kNotes);
        QCOMPARE(files->currentIndex(), 2);
    }

    // Trajectory names go between "##" and "$$": names the job text could
    // not carry are not offered.
    void dragNamesFromTheController()
    {
        Sink sink;
        EditorRequest request;
        request.typeCode = DRAG_TRAJECTORY;
        request.sink = &sink;
        request.parent = m_window;
        auto *e = qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
        auto *names = w<QComboBox>(e, "trackName");
        w<QLineEdit>(e, "trackPlaybackSpeed")->setText(QStringLiteral("20"));
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(' ').contains(QString::fromUtf8("请添加轨迹！")));
        emit Robot::getInstance()->signal_DragTrackName(
            QByteArray("{\"TrajName\":[\"\", \"a#b\", \"x$$y\", \"tab\\tname\", \"line\\nbreak\", \"Track1\", \"Track1\", \"Weld 3\"]}"));
        QCOMPARE(names->count(), 2);
        QCOMPARE(names->itemText(0), QStringLiteral("Track1"));
        QCOMPARE(names->itemText(1), QStringLiteral("Weld 3"));
        names->setCurrentIndex(1);
        emit Robot::getInstance()->signal_DragTrackName(kTracks + QByteArray());
        emit Robot::getInstance()->signal_DragTrackName(QByteArray("{\"TrajName\":[\"Track1\",\"Weld 3\"]}"));
        QCOMPARE(names->currentText(), QStringLiteral("Weld 3"));
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJobText()),
                 QStringLiteral("DRAG_TRAJECTORY ##Weld 3$$ 20"));
    }

    // A host page that is closed takes the selector with it; the next host
    // gets a new one that starts from the frames chosen last.
    void theAttributeSelectorOutlivesItsHost()
    {
        QPointer<PointComboxWidget> first = PointComboxWidget::getInstance();
        QVERIFY(first);
        auto *host = new QWidget(m_window);
        first->setParent(host);
        first->setToolCoord(5);
        first->setUserCoord(7);
        first->setConfiguration(3);
        QCOMPARE(first->attributeValue(QStringLiteral("toolcoord")), 5);
        delete host;
        QVERIFY(!first);
        QPointer<PointComboxWidget> second = PointComboxWidget::getInstance();
        QVERIFY(second);
        QCOMPARE(second->attributeValue(QStringLiteral("toolcoord")), 5);
        QCOMPARE(second->attributeValue(QStringLiteral("usercoord")), 7);
        QCOMPARE(second->findChild<QComboBox *>(QStringLiteral("toolCoord"))->currentIndex(), 5);
        QCOMPARE(second->findChild<QComboBox *>(QStringLiteral("userCoord"))->currentIndex(), 7);
        QCOMPARE(second->attributeValue(QStringLiteral("configuration")), 0); // a posture is not shared
        second->setCombosEnabled(false);
        QVERIFY(!second->findChild<QComboBox *>(QStringLiteral("toolCoord"))->isEnabled());
        second->setCombosEnabled(true);
    }

    void visionPosKeepsALocalTarget()
    {
        std::unique_ptr<Command> existing = make(VISION_POS, "{'ID': 4, 'm_positionId': 'P001'}");
        Sink sink;
        InstructionEditor *e = open(VISION_POS, sink, existing.get());
        QCOMPARE(w<QComboBox>(e, "m_Gname_VisionPoition")->currentText(), QStringLiteral("P001"));
        QVERIFY(e->confirm());
        QCOMPARE(QString::fromStdString(sink.accepted.back()->toJson()["m_positionId"].asString()),
                 QStringLiteral("P001"));
    }
};

QTEST_MAIN(TestPalletMisc)
#include "tst_palletmisc.moc"
