// The IO, message, welding and seam-finding editors through the catalogue,
// as the program editor opens them: every kind round-trips, the port codec
// and the port chooser count across the IO boards from one set of counts,
// the weld and weave file lists follow the controller's notes answers (the
// simulator over loopback), the number checks, DOUT's bit boxes, the
// background-task sink and READCOMM's local points.
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "editorvalidators.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "ioboards.h"
#include "overridefields.h"
#include "weldnotes.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "controllersimulator.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using TestSupport::waitUntil;

namespace {

struct RecordingSink : InstructionSink
{
    bool background = false;
    std::vector<std::unique_ptr<Command>> accepted;
    int cancelled = 0;
    QStringList points{QStringLiteral("P010"), QStringLiteral("P002"), QStringLiteral("P001")};

    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override { ++cancelled; }
    bool isBackgroundTask() const override { return background; }
    QStringList pointNames(int kind) const override { return kind == 1 ? points : QStringList(); }
    QString text(int i = 0) const { return QString::fromStdString(accepted.at(size_t(i))->toJobText()); }
    Json::Value json(int i = 0) const { return accepted.at(size_t(i))->toJson(); }
};

// Boards: 16 and 20 inputs, 16 and 20 outputs, 2 and 4 analog ports.
void configureBoards()
{
    Robot *robot = Robot::getInstance();
    robot->ioBoards.resize(2);
    robot->ioBoards[0].digitalPortCounts = {16, 16};
    robot->ioBoards[1].digitalPortCounts = {20, 20};
    robot->ioBoards[0].ainLabels = QStringList{"AIN1-1", "AIN1-2"};
    robot->ioBoards[1].ainLabels = QStringList{"AIN2-1", "AIN2-2", "AIN2-3", "AIN2-4"};
    robot->ioBoards[0].aoutLabels = QStringList{"AOUT1-1", "AOUT1-2"};
    robot->ioBoards[1].aoutLabels = QStringList{"AOUT2-1"};
    setIoBoardState(2, 1);
}

const char *const kNotes = R"({"weldNotes":["Root",""," Cap",7,null,"F"],"weavParameterNotes":["Zig","","Tri"]})";

// A representative instruction of each kind, in its stored form.
std::unique_ptr<Command> sample(int type)
{
    std::unique_ptr<Command> fresh(createCommandOfType(type));
    Json::Value j = fresh->toJson();
    Json::Value op(Json::objectValue);
    switch (type) {
    case DIN: j["varType"] = 4; j["varName"] = "GI007"; j["valueIsVariant"] = true; j["groupType"] = "IGH#"; j["portId"] = 6; break;
    case AIN: j["varType"] = 5; j["varName"] = "GD012"; j["portId"] = 3; break;
    case DOUT:
        op["value"] = 0; op["data"] = 19.0; op["varname"] = "";
        j["ParaGroup"] = op; j["groupType"] = "OT#"; j["portValue"] = 1.0; j["varType"] = 0; j["varName"] = "";
        j["time"] = 2.5; break;
    case PULSEOUT: j["rate"] = 250; j["sum"] = 7; break;
    case AOUT: j["portId"] = 2; j["varType"] = 0; j["portValue"] = 2.5; j["varName"] = ""; break;
    case READ_DOUT: j["varType"] = 2; j["varName"] = "D004"; j["groupType"] = "OG#"; j["portId"] = 3; break;
    case READCOMM: j["ID"] = 3; j["commType"] = 1; j["positionId"] = "GP007"; j["m_varname"] = "GI002"; break;
    case SENDMSG: j["ID"] = 4; j["sendChar"] = "a#b $D001 中文"; break;
    case PRINTMSG: j["printChar"] = "hello 输出"; break;
    case OPENMSG: case CLOSEMSG: j["ID"] = 9; break;
    case MSG_CONN_ST: j["ID"] = 2; j["m_varType"] = 1; j["m_valueName"] = "GB005"; break;
    case PARSEMSG: j["ID"] = 5; j["expvarType"] = 1; j["explainValue"] = "GD012"; j["clearCache"] = 1; break;
    case ARCON:
        j["arcParameterId"] = 3; j["generatingOfArcCurrent"] = 120.0; j["generatingOfArcVoltage"] = -18.5;
        j["generatingOfArcTime"] = 99999.0; j["weldCurrent"] = 200.0; j["weldVoltage"] = 99999.0;
        j["anamorphismFlag"] = 1; j["startUpAgainFlag"] = 2; j["generatingOfArcAgainFlag"] = 0; break;
    case ARCOFF:
        j["arcParameterId"] = 6; j["quenchingOfArcCurrent"] = 80.0; j["quenchingOfArcVoltage"] = 99999.0;
        j["quenchingOfArcTime"] = 0.25; j["quenchingAnamorphismFlag"] = 2; j["preventStickingWireFlag"] = 1; break;
    case ARCSET: j["voltage"] = 22.5; j["current"] = 180.0; j["arcsetRamp"] = 1; j["arcsetTime_ms"] = 500.0; break;
    case WVON: j["arcParameterId"] = 3; break;
    case TIGWELDON: j["typeOFTIG"] = 2; j["l1"] = 250.0; j["l2"] = 12.5; break;
    case FEEDWIRE: j["feedtime"] = 2.5; break;
    case SEARCH_INITIALIZE: j["m_searchNetID"] = 42; j["m_searchProID"] = 999; j["m_searchCorrect"] = 1; break;
    case SEARCH_MEASURE: j["m_searchNetID"] = 2; j["m_searchFeaturePA"] = 5; j["m_searchWorkPieNum"] = 6; j["m_searchtaskNum"] = 7; break;
    case SEARCH_CORR: j["m_searchNetID"] = 99; j["m_searchFeaturePA"] = 1; j["m_searchFeaturePB"] = 1; j["m_searchFeaturePC"] = 999; break;
    case SEARCH_CANCELCORR: j["m_searchNetID"] = 9; j["m_searchUserCoord"] = 999; break;
    case SEARCH_CALBR:
        j["m_searchNetID"] = 500; j["m_searchUserCoord"] = 3; j["m_searchWorkPieNum"] = 999; j["m_searchtaskNum"] = 1;
        j["m_searchToolCoord"] = 12; break;
    default: break;
    }
    j["logout"] = true;
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

const std::vector<int> &ioKinds()
{
    static const std::vector<int> kinds = {DIN, AIN, DOUT, AOUT, READ_DOUT, READCOMM, SENDMSG, PRINTMSG,
                                           OPENMSG, CLOSEMSG, MSG_CONN_ST, PARSEMSG};
    return kinds;
}

const std::vector<int> &weldingKinds()
{
    static const std::vector<int> kinds = {ARCON, ARCOFF, ARCSET, WVON, WVOFF, TIGWELDON, TIGWELDOFF, FEEDWIRE,
                                           SEARCH_INITIALIZE, SEARCH_MEASURE, SEARCH_CORR, SEARCH_CANCELCORR,
                                           SEARCH_CALBR};
    return kinds;
}

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

QStringList items(QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

} // namespace

class TestIoEditors : public QObject
{
    Q_OBJECT

    TestSupport::StandInMainWindow *m_window = nullptr;
    ControllerSimulator *m_sim = nullptr;

    InstructionEditor *open(int type, RecordingSink &sink, const Command *existing = nullptr)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = &sink;
        request.parent = m_window;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }
    template <class T> T *w(InstructionEditor *e, const char *name)
    {
        T *widget = e->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning() << "no widget" << name;
        return widget;
    }
    void settle()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::clearToasts();
    }
    // A notes answer as the link delivers it.
    void deliverNotes(const QByteArray &payload) { emit Robot::getInstance()->signal_weldParaNotes(payload); }

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        m_sim = new ControllerSimulator;
        QVERIFY(m_sim->listen(0, 0));
        qputenv("VELMO_CONTROLLER_IP", TestSupport::simAddress().toLatin1());
        qputenv("VELMO_LINK_PORT", QByteArray::number(m_sim->linkPort()));
        qputenv("VELMO_FILE_PORT", QByteArray::number(m_sim->filePort()));
        App::Simulation = false;
        Robot::getInstance()->startLink();
        QVERIFY(m_sim->waitForClient(20000));
        QVERIFY(waitUntil([] { return Robot::getInstance()->sendCommand(0x9105, QByteArray("{\"robot\":1}\n")); }));
        m_window = new TestSupport::StandInMainWindow;
        m_window->show();
        configureBoards();
        registerInstructionEditors();
    }
    void cleanupTestCase()
    {
        delete m_window;
        delete m_sim;
    }
    void init() { configureBoards(); }
    void cleanup() { settle(); }

    // Looks the forms and the page set-up give: fonts, style sheets of the
    // arc forms, the message help texts' room.
    void formLooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("look");
        const QString number = QStringLiteral("background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;");
        QTest::newRow("DIN number font") << int(DIN) << "m_pLineEditDINGroupValue" << "font" << "12/50";
        QTest::newRow("AOUT title font") << int(AOUT) << "cmdname_4" << "font" << "15/50";
        QTest::newRow("AOUT header font") << int(AOUT) << "m_pLabelARCSETComment_16" << "font" << "12/75";
        QTest::newRow("AOUT full panel") << int(AOUT) << "widget" << "style"
                                         << QStringLiteral("background-color:") + App::_pThemeColor.value(4) + ";";
        QTest::newRow("READ_DOUT row font") << int(READ_DOUT) << "m_pValueReadDoutLabel" << "font" << "12/50";
        QTest::newRow("READ_DOUT title font") << int(READ_DOUT) << "cmdname_READDOUT" << "font" << "15/50";
        QTest::newRow("READ_DOUT header font") << int(READ_DOUT) << "m_pLabelReadDoutArgue" << "font" << "12/75";
        QTest::newRow("SENDMSG help text") << int(SENDMSG) << "m_pLabelSENDExample" << "geometry" << "0,111,691,91";
        QTest::newRow("PARSEMSG help text") << int(PARSEMSG) << "m_pLabelEXPLAINExample" << "geometry" << "0,185,691,131";
        QTest::newRow("ARCOFF row label") << int(ARCOFF) << "m_pLabelARCOFFArguOne_3" << "style" << "border:1px solid white;";
        QTest::newRow("ARCOFF number field") << int(ARCOFF) << "m_pLineEditQuenchingOfArcTime" << "style" << number;
        QTest::newRow("ARCOFF combo") << int(ARCOFF) << "m_pQuenchingOfArcAnamorphism" << "style"
                                      << "border:1px solid white;background-color: rgb(255, 255, 255);selection-color: rgb(5, 5, 5);";
        QTest::newRow("ARCON number field") << int(ARCON) << "m_pLineEditWeldCurrent" << "style" << number;
    }
    void formLooks()
    {
        QFETCH(int, type);
        QFETCH(QString, widget);
        QFETCH(QString, aspect);
        RecordingSink sink;
        InstructionEditor *e = open(type, sink);
        QTEST(TestSupport::formLook(e->findChild<QWidget *>(widget), aspect), "look");
    }

    // ------------------------------------------------------------------
    void everyKindOpensAndRoundTrips_data()
    {
        QTest::addColumn<int>("type");
        for (int t : ioKinds())
            QTest::addRow("%d", t) << t;
        for (int t : weldingKinds())
            QTest::addRow("%d", t) << t;
        QTest::addRow("%d", int(PULSEOUT)) << int(PULSEOUT);
    }
    void everyKindOpensAndRoundTrips()
    {
        QFETCH(int, type);
        QVERIFY(EditorCatalogue::instance().hasEditor(type));
        std::unique_ptr<Command> original = sample(type);
        RecordingSink sink;
        TestSupport::MessageCapture capture;
        InstructionEditor *e = open(type, sink, original.get());
        QVERIFY(e);
        for (const QString &line : capture.lines())
            QVERIFY2(!line.contains("instruction editor"), qPrintable(line));
        deliverNotes(kNotes);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(int(sink.accepted.size()), 1);
        QCOMPARE(QString::fromStdString(sink.json().toStyledString()),
                 QString::fromStdString(original->toJson().toStyledString()));
        QVERIFY(sink.accepted[0]->logout);
    }

    // A new instruction confirmed on the page's defaults.
    void newInstructionDefaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("DIN") << int(DIN) << "DIN I001 IN#(1)";
        QTest::newRow("AIN") << int(AIN) << "AIN D001 AIN1";
        QTest::newRow("DOUT") << int(DOUT) << "DOUT OT#(1) 0 T = 0";
        QTest::newRow("PULSEOUT") << int(PULSEOUT) << "PULSEOUT RATE = 100 SUM = 100";
        QTest::newRow("AOUT") << int(AOUT) << "AOUT AOUT1 0";
        QTest::newRow("READ_DOUT") << int(READ_DOUT) << "READ_DOUT I001 OT#(1) ";
        QTest::newRow("OPENMSG") << int(OPENMSG) << "OPENMSG ID = 1";
        QTest::newRow("CLOSEMSG") << int(CLOSEMSG) << "CLOSEMSG ID = 1";
        QTest::newRow("MSG_CONN_ST") << int(MSG_CONN_ST) << "MSG_CONN_ST 1 B001";
        QTest::newRow("PARSEMSG") << int(PARSEMSG) << "PARSEMSG ID = 1 GI001 CLEARCACHE = 0";
        QTest::newRow("ARCON") << int(ARCON) << "ARCON ID=1 G=(99999,99999,99999) W=(99999,99999) 0 0 0";
        QTest::newRow("ARCOFF") << int(ARCOFF) << "ARCOFF ID=1 Q=(99999,99999,99999) 0 0";
        QTest::newRow("ARCSET") << int(ARCSET) << "ARCSET V= 100 A= 12 0 -99999 -99999";
        QTest::newRow("WVON") << int(WVON) << "WVON #1";
        QTest::newRow("SEARCH_CANCELCORR") << int(SEARCH_CANCELCORR) << "SEARCH_CANCELCORR ID = 1 USER = 1";
    }
    void newInstructionDefaults()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        RecordingSink sink;
        InstructionEditor *e = open(type, sink);
        deliverNotes(kNotes);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.text(), text);
        QVERIFY(!sink.accepted[0]->logout);
    }

    // ------------------------------------------------------------------
    // The codec: encode then decode at every width, with the range ends.
    void portCodec_data()
    {
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("global"); // 0: out of range
        QTest::newRow("16/8 single b2 n3") << QVector<int>{16, 8} << 1 << 0 << 3 << 19;
        QTest::newRow("16/8 quad b2 n2") << QVector<int>{16, 8} << 1 << 1 << 2 << 6;
        QTest::newRow("16/8 octet b2 n1") << QVector<int>{16, 8} << 1 << 2 << 1 << 3;
        QTest::newRow("16/8 single b2 last") << QVector<int>{16, 8} << 1 << 0 << 8 << 24;
        QTest::newRow("16/8 single b2 beyond") << QVector<int>{16, 8} << 1 << 0 << 9 << 0;
        QTest::newRow("16/8 zero") << QVector<int>{16, 8} << 0 << 0 << 0 << 0;
        QTest::newRow("10/10/16 quad b3 sums first") << QVector<int>{10, 10, 16} << 2 << 1 << 1 << 6;
        QTest::newRow("10/10/16 octet b3") << QVector<int>{10, 10, 16} << 2 << 2 << 2 << 6;
        QTest::newRow("18/16 quad b2") << QVector<int>{18, 16} << 1 << 1 << 1 << 5;
        QTest::newRow("18/16 octet b2") << QVector<int>{18, 16} << 1 << 2 << 1 << 4;
        QTest::newRow("18/16 quad b1 last") << QVector<int>{18, 16} << 0 << 1 << 4 << 4;
        QTest::newRow("18/16 quad b1 beyond") << QVector<int>{18, 16} << 0 << 1 << 5 << 0;
        QTest::newRow("no inputs: single refused") << QVector<int>{0, 16} << 0 << 0 << 1 << 0;
        QTest::newRow("no inputs: one octet") << QVector<int>{0, 16} << 0 << 2 << 1 << 1;
        QTest::newRow("after no inputs") << QVector<int>{0, 16} << 1 << 2 << 2 << 3;
        QTest::newRow("no such board") << QVector<int>{16} << 1 << 0 << 1 << 0;
    }
    void portCodec()
    {
        QFETCH(QVector<int>, counts);
        QFETCH(int, board);
        QFETCH(int, width);
        QFETCH(int, n);
        QFETCH(int, global);
        QCOMPARE(portcodec::encode(counts, board, width, n), global);
        int b = -1, m = -1;
        if (global > 0) {
            QVERIFY(portcodec::decode(counts, width, global, &b, &m));
            QCOMPARE(b, board);
            QCOMPARE(m, n);
        }
        const int total = portcodec::boardOffset(counts, counts.size(), width);
        QVERIFY(!portcodec::decode(counts, width, total + 1, &b, &m));
        QVERIFY(!portcodec::decode(counts, width, 0, &b, &m));
    }

    // The DIN page through its chooser: board 2, groups of 4, number 2.
    void dinEncodesAcrossBoards()
    {
        RecordingSink sink;
        InstructionEditor *e = open(DIN, sink);
        QCOMPARE(items(w<QComboBox>(e, "comboBoxDINIONUM")), (QStringList{"1", "2"}));
        w<QComboBox>(e, "comboBoxDINIONUM")->setCurrentIndex(1);
        w<QComboBox>(e, "m_pcomboBoxDin")->setCurrentIndex(1);
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditDINGroupValue")->text(), QString("1"));
        QCOMPARE(w<QLabel>(e, "m_pLabelDINGroupId")->text(), QString::fromUtf8("输入合理组号:1-5"));
        for (const char *bad : {"0", "-1", "10000", "1a", "6"}) {
            w<QLineEdit>(e, "m_pLineEditDINGroupValue")->setText(bad);
            QVERIFY2(!e->confirm(), bad);
            QVERIFY(w<QLabel>(e, "m_pLabelDINGroupId")->styleSheet().contains("255, 0, 0"));
        }
        QVERIFY(toastTexts().isEmpty());
        // The red hint goes as soon as the number fits, before any OK.
        w<QLineEdit>(e, "m_pLineEditDINGroupValue")->setText("0002");
        QVERIFY(!w<QLabel>(e, "m_pLabelDINGroupId")->styleSheet().contains("255, 0, 0"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("DIN I001 IGH#(6)"));
    }

    // A board change while the page is open: the number is checked and
    // encoded from the counts of that moment, never from stale ones.
    void portUsesLiveCounts()
    {
        RecordingSink sink;
        InstructionEditor *e = open(READ_DOUT, sink);
        w<QComboBox>(e, "comboBoxReadOutIONUM")->setCurrentIndex(1);
        w<QLineEdit>(e, "m_pLineEditReadDoutroupValue")->setText("3");
        Robot::getInstance()->ioBoards[0].digitalPortCounts = {16, 8};
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("READ_DOUT I001 OT#(11) "));
    }

    void loadShowsBoardAndNumber_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("board"); // -1: no board shown
        QTest::addColumn<QString>("number");
        QTest::newRow("OT# 19") << "OT#" << 19 << 1 << "3";
        QTest::newRow("OGH# 6") << "OGH#" << 6 << 1 << "2";
        QTest::newRow("OG# 3") << "OG#" << 3 << 1 << "1";
        QTest::newRow("OT# beyond") << "OT#" << 37 << -1 << "";
        QTest::newRow("OT# 0") << "OT#" << 0 << -1 << "";
    }
    void loadShowsBoardAndNumber()
    {
        QFETCH(QString, prefix);
        QFETCH(int, port);
        QFETCH(int, board);
        QFETCH(QString, number);
        std::unique_ptr<Command> c(createCommandOfType(READ_DOUT));
        Json::Value j = c->toJson();
        j["varType"] = 1; j["varName"] = "I003"; j["groupType"] = prefix.toStdString(); j["portId"] = port;
        std::unique_ptr<Command> loaded(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = open(READ_DOUT, sink, loaded.get());
        QCOMPARE(w<QComboBox>(e, "comboBoxReadOutIONUM")->currentIndex(), board);
        if (board >= 0) {
            QCOMPARE(w<QLineEdit>(e, "m_pLineEditReadDoutroupValue")->text(), number);
        } else {
            QVERIFY(!e->confirm());
            QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("IO板不能为 空")});
        }
    }

    void noBoardIsRefused()
    {
        setIoBoardState(0, 0);
        {
            RecordingSink sink;
            InstructionEditor *e = open(DOUT, sink);
            QCOMPARE(w<QComboBox>(e, "comboBoxDOUTIONUM")->currentText(), QString::fromUtf8("无"));
            QCOMPARE(w<QLabel>(e, "m_pLabelDINVarname_4")->text(), QString(" "));
            w<QComboBox>(e, "m_pComboBoxDoutGroupId")->setCurrentIndex(1);
            QCOMPARE(w<QLabel>(e, "m_pLabelDINVarname_4")->text(), QString("0"));
            // A variable port does not get past the missing board either.
            w<QComboBox>(e, "comboxSourceGroup")->setCurrentIndex(1);
            QVERIFY(!e->confirm());
            QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("输出IO板不能为 无")});
            settle();
        }
        for (int type : {DIN, DOUT, READ_DOUT, AIN, AOUT}) {
            RecordingSink sink;
            InstructionEditor *e = open(type, sink);
            QVERIFY(!e->confirm());
            QVERIFY(sink.accepted.empty());
            QCOMPARE(toastTexts().size(), 1);
            QVERIFY2(toastTexts().first().contains(QString::fromUtf8("无")), qPrintable(toastTexts().first()));
            settle();
        }
    }

    // ------------------------------------------------------------------
    // DOUT: the bit boxes per width, and groups refuse BOOL values.
    void doutBits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QString>("text");
        QTest::newRow("one on") << 0 << QList<int>{1} << "DOUT OT#(17) 1 T = 0";
        QTest::newRow("one off") << 0 << QList<int>{} << "DOUT OT#(17) 0 T = 0";
        QTest::newRow("four 1+3") << 1 << QList<int>{1, 3} << "DOUT OGH#(5) 5 T = 0";
        QTest::newRow("eight all") << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "DOUT OG#(3) 255 T = 0";
        QTest::newRow("eight 8") << 2 << QList<int>{8} << "DOUT OG#(3) 128 T = 0";
    }
    void doutBits()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, checked);
        QFETCH(QString, text);
        RecordingSink sink;
        InstructionEditor *e = open(DOUT, sink);
        w<QComboBox>(e, "comboBoxDOUTIONUM")->setCurrentIndex(1);
        w<QComboBox>(e, "m_pComboBoxDoutGroupId")->setCurrentIndex(width);
        for (int i = 1; i <= 8; ++i) {
            QCheckBox *b = w<QCheckBox>(e, qPrintable(QString("checkBox_%1").arg(i)));
            QCOMPARE(b->isEnabled(), i <= (width == 0 ? 1 : width == 1 ? 4 : 8));
            if (width != 0)
                QCOMPARE(b->isChecked(), b->isEnabled()); // a group starts with all its boxes on
            b->setChecked(checked.contains(i));
        }
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.text(), text);
        // Loaded again, the same boxes show.
        RecordingSink again;
        InstructionEditor *e2 = open(DOUT, again, sink.accepted[0].get());
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(w<QCheckBox>(e2, qPrintable(QString("checkBox_%1").arg(i)))->isChecked(), checked.contains(i));
    }

    void doutGroupsRefuseBoolValues()
    {
        for (int width : {1, 2}) {
            for (int source : {3, 4}) { // BOOL, GBOOL
                RecordingSink sink;
                InstructionEditor *e = open(DOUT, sink);
                w<QComboBox>(e, "m_pComboBoxDoutGroupId")->setCurrentIndex(width);
                w<QComboBox>(e, "m_pComboBoxDoutSource")->setCurrentIndex(source);
                QVERIFY(!e->confirm());
                QCOMPARE(toastTexts().size(), 1);
                QVERIFY(toastTexts().first().startsWith(width == 1 ? "4" : "8"));
                settle();
            }
        }
        RecordingSink sink;
        InstructionEditor *e = open(DOUT, sink);
        w<QComboBox>(e, "m_pComboBoxDoutSource")->setCurrentIndex(4);
        w<QLineEdit>(e, "m_pLineEditDoutTime")->setText("2.718");
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("DOUT OT#(1) GB001 T = 2.72"));
    }

    void doutVariablePort()
    {
        RecordingSink sink;
        InstructionEditor *e = open(DOUT, sink);
        w<QComboBox>(e, "comboBoxDOUTIONUM")->setCurrentIndex(1);
        w<QComboBox>(e, "comboxSourceGroup")->setCurrentIndex(2);
        QCOMPARE(w<QComboBox>(e, "comboBoxDOUTIONUM")->currentIndex(), 0);
        QVERIFY(!w<QComboBox>(e, "comboBoxDOUTIONUM")->isEnabled());
        QCOMPARE(w<QLabel>(e, "m_pLabelDINVarname_4")->text(), QString::fromUtf8("输入合理组号:1-36"));
        w<QComboBox>(e, "comboxValueGroup")->setCurrentIndex(4);
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("DOUT OT#(GI005) 0 T = 0"));
    }

    // ------------------------------------------------------------------
    // Named checks through the production helpers.
    void validators_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const char *signedRows[][2] = {{"1000", "1"}, {"-1000", "1"}, {"999.99", "1"}, {"-0", "1"}, {"0.5", "1"},
                                       {"1000.5", "0"}, {"1000.0", "0"}, {"+5", "0"}, {"1e2", "0"}, {"012", "0"},
                                       {"1.234", "0"}, {"", "0"}, {"12x", "0"}};
        for (auto &r : signedRows)
            QTest::addRow("signed1000 '%s'", r[0]) << "signed1000" << r[0] << (r[1][0] == '1');
        const char *fiveRows[][2] = {{"5", "1"}, {"4.99", "1"}, {"4.999", "0"}, {"5.0", "0"}, {"5.01", "0"},
                                     {"0.25", "1"}, {"0", "1"}, {"7", "0"}, {"-1", "0"}};
        for (auto &r : fiveRows)
            QTest::addRow("zeroToFive '%s'", r[0]) << "zeroToFive" << r[0] << (r[1][0] == '1');
        const char *secondsRows[][2] = {{"10", "1"}, {"10.00", "1"}, {"10.01", "0"}, {"0.5", "1"}, {"0", "0"},
                                        {"0.0", "1"}, {"0.125", "0"}, {"05", "0"}, {"1.", "0"}, {".5", "0"}, {"", "0"}};
        for (auto &r : secondsRows)
            QTest::addRow("upToTenSeconds '%s'", r[0]) << "upToTenSeconds" << r[0] << (r[1][0] == '1');
        QTest::newRow("validSeconds 9999.99") << "validSeconds" << "9999.99" << true;
        QTest::newRow("validSeconds 10000") << "validSeconds" << "10000" << false;
        const char *aoutRows[][2] = {{"10", "1"}, {"0", "1"}, {"10.001", "0"}, {"0.0001", "0"}, {"-1", "0"},
                                     {".5", "0"}, {"5.", "0"}, {"", "0"}};
        for (auto &r : aoutRows)
            QTest::addRow("aoutValue '%s'", r[0]) << "aoutValue" << r[0] << (r[1][0] == '1');
        QTest::newRow("oneTo999 999") << "oneTo999" << "999" << true;
        QTest::newRow("oneTo999 1000") << "oneTo999" << "1000" << false;
        QTest::newRow("oneTo999 0") << "oneTo999" << "0" << false;
        QTest::newRow("oneTo999 12x") << "oneTo999" << "12x" << false;
        QTest::newRow("pulseRate 1000000") << "pulseRate" << "1000000" << true;
        QTest::newRow("pulseRate 1000001") << "pulseRate" << "1000001" << false;
        QTest::newRow("pulseCount 2.5") << "pulseCount" << "2.5" << false;
        QTest::newRow("pulseCount millions") << "pulseCount" << "5000000" << true;
        QTest::newRow("rampTime 100000.5") << "rampTime" << "100000.5" << false;
    }
    void validators()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(editorAccepts(name, text), accepted);
        if (name == "signed1000")
            QCOMPARE(isSigned1000Text(text), accepted);
        if (name == "zeroToFive")
            QCOMPARE(isZeroToFiveText(text), accepted);
    }

    // Override texts: unset, stored, or refused with the error style.
    void overrides_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("member");
        QTest::addColumn<double>("stored"); // -1: refused
        QTest::newRow("empty") << "m_pLineEditGeneratingOfArcCurrent" << "" << "generatingOfArcCurrent" << 99999.0;
        QTest::newRow("N") << "m_pLineEditGeneratingOfArcCurrent" << "N" << "generatingOfArcCurrent" << 99999.0;
        QTest::newRow("-") << "m_pLineEditGeneratingOfArcVoltage" << "-" << "generatingOfArcVoltage" << 99999.0;
        QTest::newRow("voltage -18") << "m_pLineEditGeneratingOfArcVoltage" << "-18" << "generatingOfArcVoltage" << -18.0;
        QTest::newRow("1000.5") << "m_pLineEditWeldVoltage" << "1000.5" << "weldVoltage" << -1.0;
        QTest::newRow("time 5.01") << "m_pLineEditGeneratingOfArcTime" << "5.01" << "generatingOfArcTime" << -1.0;
        QTest::newRow("time 5") << "m_pLineEditGeneratingOfArcTime" << "5" << "generatingOfArcTime" << 5.0;
        QTest::newRow("current -3") << "m_pLineEditWeldCurrent" << "-3" << "weldCurrent" << -1.0;
        QTest::newRow("current 1e2") << "m_pLineEditWeldCurrent" << "1e2" << "weldCurrent" << -1.0;
    }
    void overrides()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, member);
        QFETCH(double, stored);
        RecordingSink sink;
        InstructionEditor *e = open(ARCON, sink);
        deliverNotes(kNotes);
        w<QLineEdit>(e, qPrintable(field))->setText(text);
        const bool ok = e->confirm();
        QCOMPARE(ok, stored != -1.0);
        if (ok) {
            QCOMPARE(sink.json()[member.toStdString()].asDouble(), stored);
        } else {
            QVERIFY(sink.accepted.empty());
            QVERIFY(e->isVisible());
            QCOMPARE(w<QLineEdit>(e, qPrintable(field))->styleSheet(), QString::fromLatin1(kOverrideErrorStyle));
            QCOMPARE(w<QLineEdit>(e, qPrintable(field))->text(), text);
        }
    }

    // ------------------------------------------------------------------
    // The notes exchange against the simulator: the request has no payload,
    // every answer replaces the list, and the stored file is the one shown.
    void notesFromTheController()
    {
        m_sim->clearRequests();
        RecordingSink sink;
        InstructionEditor *e = open(ARCON, sink);
        QVERIFY(m_sim->waitFor(0x4024, 1));
        QVERIFY(m_sim->requests(0x4024).first().payload.isEmpty());
        auto *files = w<QComboBox>(e, "m_pLineEditARCONfileNo");
        QTRY_COMPARE(files->count(), 99);
        QCOMPARE(files->itemText(0), QString("1-Root pass"));
        QCOMPARE(files->itemText(2), QString("3"));
        files->setCurrentIndex(6);
        QCOMPARE(files->currentText(), QString("7-Cap 1.2mm"));
        // An answer without the member changes nothing; the next one
        // replaces the list and keeps nothing twice.
        m_sim->send(0x4025, Json::Value(Json::objectValue));
        m_sim->state().weldNotes = QStringList{"A", "", "B"};
        WeldNotesList::request();
        QTRY_COMPARE(items(files), (QStringList{"1-A", "2", "3-B"}));
        files->setCurrentIndex(2);
        const int requestsBefore = m_sim->count(0x4024);
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["arcParameterId"].asInt(), 3);
        QVERIFY(m_sim->waitFor(0x4024, requestsBefore + 1)); // OK asks again
        m_sim->state().weldNotes.clear();
        installIoHandlers(*m_sim);
    }

    // Loaded before the answer: the stored file is selected when the notes
    // arrive, also after a late answer; a file beyond the list selects none.
    void notesAfterLoad()
    {
        std::unique_ptr<Command> c = sample(ARCON); // file 3
        m_sim->dropNext(0x4024);
        RecordingSink sink;
        InstructionEditor *e = open(ARCON, sink, c.get());
        auto *files = w<QComboBox>(e, "m_pLineEditARCONfileNo");
        deliverNotes(R"({"weldNotes":[]})");
        QCOMPARE(files->count(), 0);
        QVERIFY(!e->confirm()); // no file to store: stays open, says so
        QVERIFY(e->isVisible());
        QCOMPARE(toastTexts().size(), 1);
        QVERIFY(sink.accepted.empty());
        QTRY_COMPARE(files->count(), 99); // the refusal asked again
        QCOMPARE(files->currentIndex(), 2);
        deliverNotes(R"({"weldNotes":["a",null,7]})");
        QCOMPARE(items(files), (QStringList{"1-a", "2", "3"}));
        QCOMPARE(files->currentIndex(), 2);
        deliverNotes(QByteArray(R"({"weldNotes":["x"]})") + QByteArray(2, '\0') + "junk");
        QCOMPARE(items(files), QStringList{"1-x"});
        QCOMPARE(files->currentIndex(), -1);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
    }

    // ARCOFF never inserts file 0; WVON lists nine weave files and refuses
    // without a choice instead of closing.
    void fileRefusals()
    {
        for (int type : {ARCOFF, WVON}) {
            m_sim->dropNext(0x4024);
            RecordingSink sink;
            InstructionEditor *e = open(type, sink);
            QVERIFY(!e->confirm());
            QVERIFY(e->isVisible());
            QVERIFY(sink.accepted.empty());
            QCOMPARE(toastTexts().size(), 1);
            settle();
        }
        RecordingSink sink;
        InstructionEditor *e = open(WVON, sink);
        auto *files = w<QComboBox>(e, "ARCONcomboBox");
        QTRY_COMPARE(files->count(), 9);
        QCOMPARE(files->itemText(0), QString("1-Zigzag"));
        QCOMPARE(files->itemText(8), QString("9"));
        files->setCurrentIndex(2);
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("WVON #3"));
    }

    // ------------------------------------------------------------------
    // One press with several bad entries: the refusals come in the pages'
    // order, and where a page checks on after a refusal, every refusal of
    // the press shows (toasts in order, marked labels or fields).
    void refusalOrder()
    {
        const QString red = QStringLiteral("255, 0, 0");
        struct Case
        {
            const char *name;
            int type;
            std::function<void(InstructionEditor *)> spoil;
            QStringList toasts;
            QStringList marked;   // labels or fields in red afterwards
            QStringList unmarked; // not in red afterwards
        };
        const auto combo = [this](InstructionEditor *e, const char *name, int index) {
            w<QComboBox>(e, name)->setCurrentIndex(index);
        };
        const auto edit = [this](InstructionEditor *e, const char *name, const char *text) {
            w<QLineEdit>(e, name)->setText(QString::fromUtf8(text));
        };
        const auto u = [](const char *t) { return QString::fromUtf8(t); };
        const std::vector<Case> cases = {
            // DIN: board, variable name, BOOL into a group, number.
            {"DIN board before name", DIN,
             [&](InstructionEditor *e) { combo(e, "comboBoxDINVariantName", -1); combo(e, "comboBoxDINIONUM", -1); },
             {u("输入IO板不能为 空")}, {}, {"m_pLabelDINGroupId"}},
            {"DIN name before BOOL group", DIN,
             [&](InstructionEditor *e) {
                 combo(e, "comboBoxDINVariantsSource", 2);
                 combo(e, "m_pcomboBoxDin", 1);
                 combo(e, "comboBoxDINVariantName", -1);
             },
             {}, {"m_pLabelDINGroupId"}, {}},
            {"DIN BOOL group before number", DIN,
             [&](InstructionEditor *e) {
                 combo(e, "comboBoxDINVariantsSource", 3);
                 combo(e, "m_pcomboBoxDin", 2);
                 edit(e, "m_pLineEditDINGroupValue", "99");
             },
             {u("8路输入时, 变量来源只能为INT,GINT")}, {}, {"m_pLabelDINGroupId"}},
            // DOUT: board, variable name, time, BOOL into a group, number.
            {"DOUT board before variable", DOUT,
             [&](InstructionEditor *e) {
                 combo(e, "m_pComboBoxDoutSource", 1);
                 combo(e, "comboBoxDOUTVariantName", -1);
                 combo(e, "comboBoxDOUTIONUM", -1);
             },
             {u("输出IO板不能为 空")}, {}, {}},
            {"DOUT variable before time", DOUT,
             [&](InstructionEditor *e) {
                 combo(e, "m_pComboBoxDoutSource", 2);
                 combo(e, "comboBoxDOUTVariantName", -1);
                 edit(e, "m_pLineEditDoutTime", "-1");
             },
             {u("变量名不能为空")}, {}, {}},
            {"DOUT time before BOOL group", DOUT,
             [&](InstructionEditor *e) {
                 combo(e, "m_pComboBoxDoutGroupId", 1);
                 combo(e, "m_pComboBoxDoutSource", 3);
                 edit(e, "m_pLineEditDoutTime", "10000");
             },
             {u("时间参数错误")}, {}, {}},
            {"DOUT BOOL group before number", DOUT,
             [&](InstructionEditor *e) {
                 combo(e, "m_pComboBoxDoutGroupId", 1);
                 combo(e, "m_pComboBoxDoutSource", 4);
                 edit(e, "m_pLineEditDoutGroupId", "0");
             },
             {u("4路输出时, 变量来源只能来源于INT，GINT")}, {}, {"m_pLabelDINVarname_4"}},
            // READ_DOUT: variable name, board, number.
            {"READ_DOUT name before board", READ_DOUT,
             [&](InstructionEditor *e) { combo(e, "m_pReadDoutNameCombobox", -1); combo(e, "comboBoxReadOutIONUM", -1); },
             {u("当前变量名为空，请重新输入！")}, {}, {}},
            {"READ_DOUT board before number", READ_DOUT,
             [&](InstructionEditor *e) {
                 combo(e, "comboBoxReadOutIONUM", -1);
                 edit(e, "m_pLineEditReadDoutroupValue", "0");
             },
             {u("IO板不能为 空")}, {}, {"m_pReadDoutComment_2"}},
            // READCOMM: the variables before the process number.
            {"READCOMM variable before process", READCOMM,
             [&](InstructionEditor *e) { combo(e, "m_ReadVariantname", -1); combo(e, "m_ReadTechNum", -1); },
             {u("当前没有可选变量，请返回添加")}, {}, {}},
            // Pages that check on after a refusal.
            {"AIN no port and no variable", AIN,
             [&](InstructionEditor *e) { combo(e, "comboBox_AIN", -1); combo(e, "m_pAINVariantNameCombobox", -1); },
             {u("当前无IO板!"), u("请预先设置参数!")}, {}, {}},
            {"AOUT no port and out of range", AOUT,
             [&](InstructionEditor *e) { combo(e, "m_pComboBoxAOUT", -1); edit(e, "m_pAOUTValueLineedit", "10.001"); },
             {u("当前无IO板!"), u("AOUT参数范围错误!")}, {}, {}},
            {"AOUT no port and no number", AOUT,
             [&](InstructionEditor *e) { combo(e, "m_pComboBoxAOUT", -1); edit(e, "m_pAOUTValueLineedit", ".5"); },
             {u("当前无IO板!"), u("参数应输入只保留小数点后三位有效数字!")}, {}, {}},
            {"AOUT no port and no variable", AOUT,
             [&](InstructionEditor *e) {
                 combo(e, "m_pComboBoxAOUT", -1);
                 combo(e, "m_pAOUTVariantSourceCombobox", 2);
                 combo(e, "m_pAOUTVariantNameCombobox", -1);
             },
             {u("当前无IO板!"), u("AOUT参数范围错误!")}, {}, {}},
            {"PULSEOUT count and rate", PULSEOUT,
             [&](InstructionEditor *e) { edit(e, "pulseNum", "0"); edit(e, "pulseFrequency", "1000001"); },
             {u("请设置正确的脉冲个数！"), u("请设置正确的脉冲频率！")},
             {"m_pOperateNotelabel_3", "m_pLabelARCSETArguOne_68"}, {}},
            {"PULSEOUT rate alone", PULSEOUT,
             [&](InstructionEditor *e) { edit(e, "pulseFrequency", "0"); },
             {u("请设置正确的脉冲频率！")}, {"m_pLabelARCSETArguOne_68"}, {"m_pOperateNotelabel_3"}},
            {"ARCSET voltage and current", ARCSET,
             [&](InstructionEditor *e) { edit(e, "m_pLineEditARCSETVoltage", "1000.5"); edit(e, "m_pLineEditARCSETCurrent", "-1"); },
             {}, {"m_pLineEditARCSETVoltage", "m_pLineEditARCSETCurrent"}, {}},
            {"ARCSET current, then the distance ramp", ARCSET,
             [&](InstructionEditor *e) { edit(e, "m_pLineEditARCSETCurrent", ""); combo(e, "m_pArcSetRamp", 2); },
             {u("暂且不支持渐变距离！")}, {"m_pLineEditARCSETCurrent"}, {"m_pLineEditARCSETVoltage"}},
            {"ARCSET voltage, then the ramp time", ARCSET,
             [&](InstructionEditor *e) {
                 edit(e, "m_pLineEditARCSETVoltage", "");
                 combo(e, "m_pArcSetRamp", 1);
                 edit(e, "m_pLineEditARCSETTime", "100000.5");
             },
             {}, {"m_pLineEditARCSETVoltage", "m_pLineEditARCSETTime"}, {"m_pLineEditARCSETCurrent"}},
            // ARCON: the file and the values before the option combos.
            {"ARCON value before option", ARCON,
             [&](InstructionEditor *e) { edit(e, "m_pLineEditWeldCurrent", "-3"); combo(e, "m_pComStartUpAgain", -1); },
             {}, {"m_pLineEditWeldCurrent"}, {}},
        };
        for (const Case &c : cases) {
            RecordingSink sink;
            InstructionEditor *e = open(c.type, sink);
            deliverNotes(kNotes);
            c.spoil(e);
            QVERIFY2(!e->confirm(), c.name);
            QVERIFY2(sink.accepted.empty(), c.name);
            QVERIFY2(e->isVisible(), c.name);
            QVERIFY2(toastTexts() == c.toasts, qPrintable(QString::fromLatin1(c.name) + ": " + toastTexts().join(" | ")));
            for (const QString &name : c.marked)
                QVERIFY2(w<QWidget>(e, qPrintable(name))->styleSheet().contains(red), c.name);
            for (const QString &name : c.unmarked)
                QVERIFY2(!w<QWidget>(e, qPrintable(name))->styleSheet().contains(red), c.name);
            settle();
        }
    }

    // A mark stays until its row is checked again: a press refused at an
    // earlier row leaves the marks below it; a TIG unit label stays red
    // until a press is accepted.
    void marksKeptUntilChecked()
    {
        const QString red = QStringLiteral("color:rgb(255,0,0)");
        RecordingSink sink;
        InstructionEditor *e = open(SEARCH_MEASURE, sink);
        w<QLineEdit>(e, "m_pMEASUREFeaturePA")->setText("1");
        w<QLineEdit>(e, "m_pMEASUREWorkPieNum")->setText("1");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelMEASUREComment_5")->styleSheet(), red);
        w<QLineEdit>(e, "m_pMEASUREFeaturePA")->setText("1000");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelMEASUREComment_3")->styleSheet(), red);
        QCOMPARE(w<QLabel>(e, "m_pLabelMEASUREComment_4")->styleSheet(), QString("color:rgb(0,0,0)"));
        QCOMPARE(w<QLabel>(e, "m_pLabelMEASUREComment_5")->styleSheet(), red);
        settle();

        RecordingSink tig;
        e = open(TIGWELDON, tig);
        w<QLineEdit>(e, "TIGWELDONval1")->setText("10.01");
        w<QLineEdit>(e, "TIGWELDONval2")->setText("");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "TIGWELDON_TorL1")->styleSheet().contains("255, 0, 0"));
        QVERIFY(!w<QLabel>(e, "TIGWELDON_L2")->styleSheet().contains("255, 0, 0"));
        w<QLineEdit>(e, "TIGWELDONval1")->setText("10");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "TIGWELDON_TorL1")->styleSheet().contains("255, 0, 0"));
        QVERIFY(w<QLabel>(e, "TIGWELDON_L2")->styleSheet().contains("255, 0, 0"));
        w<QLineEdit>(e, "TIGWELDONval2")->setText("12.5");
        QVERIFY(e->confirm());
        QCOMPARE(tig.text(), QString("TIGWELDON T = 10 L2 = 12.5"));
    }

    // A loaded kind the page does not list leaves the choice as the page
    // shows it; OK then stores what is shown, or refuses as the page says.
    void unlistedKindsKeepTheChoice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text"); // empty: refused with `toast` (or none)
        QTest::addColumn<QString>("toast");
        // INT stays: GI007 is not among its names, so only the hint turns red.
        QTest::newRow("DIN DOUBLE") << int(DIN) << "varType" << "2" << "" << "";
        QTest::newRow("AIN BOOL") << int(AIN) << "varType" << "3" << "AIN GD012 AIN3 DISABLE" << "";
        QTest::newRow("AOUT BOOL") << int(AOUT) << "varType" << "3" << "" << "AOUT参数范围错误!";
        QTest::newRow("READ_DOUT BOOL") << int(READ_DOUT) << "varType" << "3" << "READ_DOUT I001 OG#(3)  DISABLE" << "";
        QTest::newRow("READCOMM X") << int(READCOMM) << "m_varname" << "X002"
                                    << "READCOMM ID = 3 MODBUS TO GP007 I001 DISABLE" << "";
        QTest::newRow("READCOMM no point") << int(READCOMM) << "positionId" << ""
                                           << "READCOMM ID = 3 MODBUS TO GP001 GI002 DISABLE" << "";
    }
    void unlistedKindsKeepTheChoice()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, toast);
        Json::Value j = sample(type)->toJson();
        if (j[member.toStdString()].isString())
            j[member.toStdString()] = value.toStdString();
        else
            j[member.toStdString()] = value.toInt();
        std::unique_ptr<Command> c(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = open(type, sink, c.get());
        if (text.isEmpty()) {
            QVERIFY(!e->confirm());
            QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        } else {
            QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
            QCOMPARE(sink.text(), text);
        }
    }

    // The seam-finding pages: a modified instruction keeps the members its
    // page does not show.
    void seamPagesKeepUnshownMembers()
    {
        const char *const all[] = {"m_searchNetID", "m_searchProID", "m_searchCorrect", "m_searchFeaturePA",
                                   "m_searchFeaturePB", "m_searchFeaturePC", "m_searchWorkPieNum", "m_searchtaskNum",
                                   "m_searchUserCoord", "m_searchToolCoord"};
        for (int type : {SEARCH_INITIALIZE, SEARCH_MEASURE, SEARCH_CORR, SEARCH_CANCELCORR, SEARCH_CALBR}) {
            Json::Value stored = sample(type)->toJson();
            int v = 11;
            for (const char *m : all)
                if (stored[m].asInt() == 0)
                    stored[m] = v++;
            std::unique_ptr<Command> loaded(createCommandFromJson(stored, nullptr));
            RecordingSink sink;
            InstructionEditor *e = open(type, sink, loaded.get());
            QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
            for (const char *m : all)
                QVERIFY2(sink.json()[m] == stored[m], m);
            settle();

            settle();
        }
    }

    // ------------------------------------------------------------------
    // A stored value the page cannot list leaves no selection, and OK
    // refuses instead of storing 0 or 1.
    void valuesOutsideTheListAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("value");
        QTest::newRow("READCOMM ID 10") << int(READCOMM) << "ID" << 10;
        QTest::newRow("SENDMSG ID 0") << int(SENDMSG) << "ID" << 0;
        QTest::newRow("OPENMSG ID 12") << int(OPENMSG) << "ID" << 12;
        QTest::newRow("MSG_CONN_ST ID 10") << int(MSG_CONN_ST) << "ID" << 10;
        QTest::newRow("PARSEMSG ID -1") << int(PARSEMSG) << "ID" << -1;
        QTest::newRow("INITIALIZE net 100") << int(SEARCH_INITIALIZE) << "m_searchNetID" << 100;
        QTest::newRow("INITIALIZE corr 2") << int(SEARCH_INITIALIZE) << "m_searchCorrect" << 2;
        QTest::newRow("MEASURE net 0") << int(SEARCH_MEASURE) << "m_searchNetID" << 0;
        QTest::newRow("CORR net 100") << int(SEARCH_CORR) << "m_searchNetID" << 100;
        QTest::newRow("CANCELCORR net 10") << int(SEARCH_CANCELCORR) << "m_searchNetID" << 10;
        QTest::newRow("CANCELCORR user 1000") << int(SEARCH_CANCELCORR) << "m_searchUserCoord" << 1000;
        QTest::newRow("CALBR tool 0") << int(SEARCH_CALBR) << "m_searchToolCoord" << 0;
        QTest::newRow("ARCON flag 3") << int(ARCON) << "startUpAgainFlag" << 3;
    }
    void valuesOutsideTheListAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(int, value);
        Json::Value j = sample(type)->toJson();
        j[member.toStdString()] = value;
        std::unique_ptr<Command> c(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = open(type, sink, c.get());
        deliverNotes(kNotes);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY(e->isVisible());
        QCOMPARE(toastTexts().size(), 1);
    }

    void seamNumbers()
    {
        RecordingSink sink;
        InstructionEditor *e = open(SEARCH_CORR, sink);
        auto *hintB = w<QLabel>(e, "m_pLabelCORRComment_4");
        w<QLineEdit>(e, "m_pCORRFeaturePA")->setText("1");
        QVERIFY(!e->confirm());
        QCOMPARE(hintB->styleSheet(), QString("color:rgb(255,0,0)"));
        QCOMPARE(w<QLabel>(e, "m_pLabelCORRComment_3")->styleSheet(), QString("color:rgb(0,0,0)"));
        w<QLineEdit>(e, "m_pCORRFeaturePB")->setText("1");
        w<QLineEdit>(e, "m_pCORRFeaturePC")->setText("1");
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("SEARCH_CORR ID = 1 POINTA = 1 POINTB = 1 POINTC = 1"));
        QVERIFY(toastTexts().isEmpty());
    }

    // ------------------------------------------------------------------
    // A background-task program: IO and message kinds go to its sink, the
    // welding and seam-finding kinds are neither offered nor handed over.
    void backgroundTaskSink()
    {
        for (int type : ioKinds()) {
            QVERIFY2(EditorCatalogue::instance().offersInBackgroundTask(type), qPrintable(QString::number(type)));
            std::unique_ptr<Command> c = sample(type);
            RecordingSink sink;
            sink.background = true;
            InstructionEditor *e = open(type, sink, c.get());
            QVERIFY2(e->confirm(), qPrintable(QString::number(type) + toastTexts().join(" | ")));
            QCOMPARE(int(sink.accepted.size()), 1);
            settle();
        }
        for (int type : weldingKinds()) {
            QVERIFY(!EditorCatalogue::instance().offersInBackgroundTask(type));
            std::unique_ptr<Command> c = sample(type);
            RecordingSink sink;
            sink.background = true;
            InstructionEditor *e = open(type, sink, c.get());
            deliverNotes(kNotes);
            QVERIFY(!e->confirm());
            QVERIFY(sink.accepted.empty());
            settle();
        }
        QVERIFY(!EditorCatalogue::instance().offersInBackgroundTask(PULSEOUT));
    }

    // READCOMM: the open job's local points in order; none in a
    // background-task program, where OK then refuses.
    void readCommLocalPoints()
    {
        RecordingSink sink;
        InstructionEditor *e = open(READCOMM, sink);
        auto *kind = w<QComboBox>(e, "m_ReadPosVariantType");
        auto *names = w<QComboBox>(e, "m_ReadPosVariantName");
        QCOMPARE(names->count(), 999);
        QCOMPARE(names->currentText(), QString("GP001"));
        kind->setCurrentIndex(1);
        QCOMPARE(items(names), (QStringList{"P001", "P002", "P010"}));
        names->setCurrentIndex(2);
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("READCOMM ID = 1 EHTERNET TO P010 I001"));
        settle();

        RecordingSink task;
        task.background = true;
        e = open(READCOMM, task);
        w<QComboBox>(e, "m_ReadPosVariantType")->setCurrentIndex(1);
        QCOMPARE(w<QComboBox>(e, "m_ReadPosVariantName")->count(), 0);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("当前没有可选变量，请返回添加")});
    }

    void printMsgLength()
    {
        RecordingSink sink;
        InstructionEditor *e = open(PRINTMSG, sink);
        QCOMPARE(w<QLabel>(e, "cmdname_SEND_2")->text(), QString("PRINTMSG"));
        auto *text = w<QLineEdit>(e, "m_pLineEditPRINT");
        text->setText(QString(35, QChar(0x4E2D)));
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts(), QStringList{QString::fromUtf8("输出信息内容过长")});
        text->setText(QString(34, QChar(0x4E2D)));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["printChar"].asString().size(), size_t(34 * 3));
    }
};

QTEST_MAIN(TestIoEditors)
#include "tst_ioeditors.moc"
