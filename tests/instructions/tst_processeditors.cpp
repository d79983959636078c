// The seam-search, arc-tracking, spraying, polishing, laser and built-in
// arc editors through the catalogue, the way the program editor opens them:
// every kind loaded and confirmed comes back equal (long decimals and the
// disabled state included), values outside their lists are refused rather
// than replaced, the operands check only the field in use, SEARCH_CALC's
// operand table agrees with the job text both ways, ARCBUILTIN refuses a
// gap and SPRAY_ON gates its voltages on the group's number.
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "tracking/trackingrules.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "currentrobot.h"
#include "jobprogram.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

struct Sink : InstructionSink
{
    std::vector<std::unique_ptr<Command>> accepted;
    QStringList points{QStringLiteral("P003"), QStringLiteral("P012")};
    QStringList externalPoints{QStringLiteral("E002")};

    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override {}
    bool isBackgroundTask() const override { return false; }
    QStringList pointNames(int kind) const override
    {
        return kind == 1 ? points : kind == 2 ? externalPoints : QStringList();
    }
    Json::Value json(int i = 0) const { return accepted.at(size_t(i))->toJson(); }
    QString text(int i = 0) const { return QString::fromStdString(accepted.at(size_t(i))->toJobText()); }
};

Json::Value operand(int kind, double data, const char *name = "")
{
    Json::Value o(Json::objectValue);
    o["value"] = kind;
    o["data"] = data;
    o["varname"] = name;
    return o;
}

Json::Value fresh(int type)
{
    std::unique_ptr<Command> c(createCommandOfType(type));
    return c->toJson();
}

std::unique_ptr<Command> make(const Json::Value &j)
{
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

// A representative stored instruction of each kind: values off their
// defaults, long decimals where a field shows fewer digits, disabled.
Json::Value sampleJson(int type, int variant)
{
    Json::Value j = fresh(type);
    switch (type) {
    case SEARCH_OFF: j["m_searchNetID"] = 37; break;
    case SEARCH_START: j["ID"] = 12; j["senseType"] = 2; break;
    case SEARCH_STATIC: j["ID"] = 5; j["tableID"] = 7; j["positionOutId"] = "GP015"; j["delay"] = 2.123456789; break;
    case SEARCH_DYNAMIC:
        j["ID"] = 4;
        if (variant == 0) {
            j["position1Id"] = "P012";
            j["pointEffet"] = 0;
            j["ParaV"] = operand(0, 12.3456789);
            j["ParaV"]["m_vUnit"] = 1;
            j["ParaPL"] = operand(4, 0, "GI003");
            j["ParaACC"] = operand(2, 0, "D007");
        } else {
            j["posidtype"] = 1;
            j["posidname"] = "GP$GI012";
            j["pointEffet"] = 1;
            j["tableID"] = 9;
            j["positionOutId"] = "E002";
            j["delay"] = 1.123456789;
        }
        break;
    case SEARCH_CALC:
        j["artifactType"] = 0;
        j["calculType"] = 4;
        j["position1Id"] = "P003";
        j["position2Id"] = "P012";
        j["position3Id"] = "GP001";
        j["position4Id"] = "GE010";
        j["positionOutId"] = "GP005";
        break;
    case SEARCH_END: j["ID"] = 99; break;
    case SEARCH_OFFSET: j["position1Id"] = "GP123"; break;
    case ARCTRACKON: case ARCTRACKOFF: j["ID"] = 7; break;
    case POLISH_CONTINUE: j["polishID"] = 7; j["times"] = 3; j["angle"] = -45; j["time"] = 100; break;
    case POLISH_OFF: j["polishID"] = 99; break;
    case LASER_ON: j["ID"] = 4; break;
    case SPRAY_ON:
        j["gunID"] = 2; j["seqID"] = 12; j["anaID"] = 0;
        j["flow"] = 1.23456789; j["sector"] = 2.0; j["atom"] = 9.999999;
        break;
    case SPRAY_OFF: j["gunID"] = 2; break;
    case SPRAY_CHANGE: j["gunID"] = 2; j["seqID"] = 12; j["colorID"] = 10; break;
    case SPRAY_MOVE: case SPRAY_POSE:
        j["traID"] = 3;
        j["ParaV"] = operand(0, 12.3456789);
        j["ParaV"]["m_vUnit"] = 1;
        j["ParaACC"] = operand(0, 50.5);
        j["ParaDEC"] = operand(2, 0, "D005");
        j["ParaTIME"] = operand(0, 100);
        if (type == SPRAY_MOVE)
            j["ParaPL"] = operand(4, 0, "GI002");
        break;
    case LASER_CIRCLE:
        // A local centre point: a global one needs the controller's answer
        // (tst_searchpoint covers it over the simulator).
        j["positionId"] = "P012";
        j["radius"] = 12.5;
        j["margin"] = 3.25;
        j["ParaV"] = operand(0, 100);
        j["ParaV"]["m_vUnit"] = 1;
        j["ParaACC"] = operand(5, 0, "GD003");
        j["ParaDEC"] = operand(0, 20.5);
        j["ParaTIME"] = operand(0, 0);
        break;
    case LASERTRACK_ON: j["ID"] = 12; j["segmentParam"] = 34; j["delay"] = 2.123456789; break;
    case LASERTRACK_OFF: j["ID"] = 56; break;
    case ARCBUILTIN: {
        j["ID"] = 3;
        Json::Value v(Json::arrayValue);
        v.append(1.23456);
        v.append(-5.0);
        v.append(2.456);
        j["Value"] = v;
        break;
    }
    default: break;
    }
    j["logout"] = true;
    // The stored form: what the model makes of it.
    return make(j)->toJson();
}

const std::vector<int> &processKinds()
{
    static const std::vector<int> kinds = {
        SEARCH_OFF, SEARCH_START, SEARCH_STATIC, SEARCH_DYNAMIC, SEARCH_CALC, SEARCH_END, SEARCH_OFFSET,
        SEARCH_OFFSETEND, ARCTRACKON, ARCTRACKOFF, POLISH_CONTINUE, POLISH_OFF, LASER_ON, LASER_OFF, SPRAY_ON,
        SPRAY_OFF, SPRAY_CHANGE, SPRAY_MOVE, SPRAY_POSE, LASER_CIRCLE, LASERTRACK_ON, LASERTRACK_OFF, ARCBUILTIN};
    return kinds;
}

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

} // namespace

class TestProcessEditors : public QObject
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
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }
    template <class T> T *w(InstructionEditor *e, const QString &name)
    {
        T *widget = e->findChild<T *>(name);
        if (!widget)
            qWarning() << "no widget" << name;
        return widget;
    }
    // "widget=text" sets a line edit, "widget#i" selects entry i of a combo.
    void applyEdits(InstructionEditor *e, const QStringList &edits)
    {
        for (const QString &edit : edits) {
            const int eq = edit.indexOf('='), hash = edit.indexOf('#');
            if (eq > 0)
                w<QLineEdit>(e, edit.left(eq))->setText(edit.mid(eq + 1));
            else
                w<QComboBox>(e, edit.left(hash))->setCurrentIndex(edit.mid(hash + 1).toInt());
        }
    }
    void settle()
    {
        TeachBoxWidgetFoundation::closeAllMainPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::clearToasts();
    }

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        m_window = new TestSupport::StandInMainWindow;
        m_window->show();
        setCurrentRobot(0, 1);
        App::Simulation = false;
        registerInstructionEditors();
    }
    void init() { App::decareMaxVel = 1000; }
    void cleanupTestCase() { delete m_window; }
    void cleanup() { settle(); }

    void loadThenOkGivesAnEqualInstruction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("variant");
        for (int type : processKinds())
            QTest::addRow("%d", type) << type << 0;
        QTest::newRow("SEARCH_DYNAMIC start point") << int(SEARCH_DYNAMIC) << 1;
    }
    void loadThenOkGivesAnEqualInstruction()
    {
        QFETCH(int, type);
        QFETCH(int, variant);
        QVERIFY(EditorCatalogue::instance().hasEditor(type));
        const Json::Value stored = sampleJson(type, variant);
        std::unique_ptr<Command> original = make(stored);
        Sink sink;
        InstructionEditor *e = open(type, sink, original.get());
        QVERIFY(e);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(int(sink.accepted.size()), 1);
        const Json::Value back = sink.json();
        for (const std::string &key : stored.getMemberNames())
            QVERIFY2(back[key] == stored[key], (key + ": " + back[key].toStyledString()).c_str());
        QCOMPARE(QString::fromStdString(back.toStyledString()), QString::fromStdString(stored.toStyledString()));
        QVERIFY(sink.text().endsWith(" DISABLE"));
    }

    // The seam-search and arc-tracking pages open in one stacked frame,
    // "WeldingCMD", made once and kept; it shows the kind opened and hides
    // on OK, cancel and when the pages are closed. Other editors stay out.
    void seamSearchPagesShareOneStackedFrame()
    {
        Sink sink;
        InstructionEditor *off = open(SEARCH_OFF, sink);
        auto *frame = m_window->findChild<QStackedWidget *>("WeldingCMD");
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->currentWidget(), off);
        QVERIFY(off->isVisible());
        off->cancel();
        QVERIFY(!frame->isVisible());
        for (int type : {SEARCH_START, SEARCH_STATIC, SEARCH_DYNAMIC, SEARCH_CALC, SEARCH_END, SEARCH_OFFSET,
                         SEARCH_OFFSETEND, ARCTRACKON, ARCTRACKOFF}) {
            InstructionEditor *e = open(type, sink);
            QVERIFY(e);
            QCOMPARE(m_window->findChildren<QStackedWidget *>("WeldingCMD").size(), 1);
            QCOMPARE(frame->currentWidget(), e);
            QVERIFY2(frame->isVisible() && e->isVisible(), qPrintable(e->objectName()));
            QCOMPARE(frame->size(), e->size());
            settle(); // the pages closed: the frame hides
            QVERIFY(!frame->isVisible());
        }
        InstructionEditor *end = open(SEARCH_END, sink);
        QVERIFY(end->confirm());
        QCOMPARE(int(sink.accepted.size()), 1);
        QVERIFY(!frame->isVisible());
        InstructionEditor *circle = open(LASER_CIRCLE, sink);
        QVERIFY(circle->parentWidget() != frame);
        QVERIFY(!frame->isVisible());
    }

    // A new instruction starts enabled even after a disabled one was loaded.
    void newInstructionsStartEnabled()
    {
        for (int type : {SEARCH_END, LASER_ON, SPRAY_OFF}) {
            std::unique_ptr<Command> disabled = make(sampleJson(type, 0));
            Sink first;
            QVERIFY(open(type, first, disabled.get())->confirm());
            settle();
            Sink sink;
            InstructionEditor *e = open(type, sink);
            QVERIFY(!e->disabledFlag());
            QVERIFY(e->confirm());
            QVERIFY(!sink.accepted[0]->logout);
            settle();
        }
    }

    // A stored value the page cannot offer is never replaced by another
    // entry, 0, 1 or an empty name: OK refuses.
    void valuesOutsideTheirListsAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("SEARCH_OFF ID 100") << int(SEARCH_OFF) << "m_searchNetID" << QString() << 100;
        QTest::newRow("SEARCH_START ID 0") << int(SEARCH_START) << "ID" << QString() << 0;
        QTest::newRow("SEARCH_START sense 3") << int(SEARCH_START) << "senseType" << QString() << 3;
        QTest::newRow("SEARCH_END ID -2") << int(SEARCH_END) << "ID" << QString() << -2;
        QTest::newRow("ARCTRACKOFF ID 100") << int(ARCTRACKOFF) << "ID" << QString() << 100;
        QTest::newRow("SEARCH_STATIC table 100") << int(SEARCH_STATIC) << "tableID" << QString() << 100;
        QTest::newRow("SEARCH_STATIC gone point") << int(SEARCH_STATIC) << "positionOutId" << "P044" << 0;
        QTest::newRow("SEARCH_OFFSET E point") << int(SEARCH_OFFSET) << "position1Id" << "E002" << 0;
        QTest::newRow("SEARCH_OFFSET GE point") << int(SEARCH_OFFSET) << "position1Id" << "GE002" << 0;
        QTest::newRow("LASERTRACK_ON ID 0") << int(LASERTRACK_ON) << "ID" << QString() << 0;
        QTest::newRow("LASERTRACK_ON table 100") << int(LASERTRACK_ON) << "segmentParam" << QString() << 100;
        QTest::newRow("LASERTRACK_OFF ID 100") << int(LASERTRACK_OFF) << "ID" << QString() << 100;
        QTest::newRow("ARCBUILTIN ID 10") << int(ARCBUILTIN) << "ID" << QString() << 10;
        QTest::newRow("LASER_ON ID 10") << int(LASER_ON) << "ID" << QString() << 10;
        QTest::newRow("POLISH_OFF ID 0") << int(POLISH_OFF) << "polishID" << QString() << 0;
        QTest::newRow("SPRAY_CHANGE colour 11") << int(SPRAY_CHANGE) << "colorID" << QString() << 11;
        QTest::newRow("SEARCH_CALC type 12") << int(SEARCH_CALC) << "calculType" << QString() << 12;
    }
    void valuesOutsideTheirListsAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(int, number);
        Json::Value j = sampleJson(type, 0);
        if (text.isNull())
            j[member.toStdString()] = number;
        else
            j[member.toStdString()] = text.toStdString();
        std::unique_ptr<Command> odd = make(j);
        Sink sink;
        InstructionEditor *e = open(type, sink, odd.get());
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY(!toastTexts().isEmpty());
    }

    // Variable operands whose name the list does not offer, and more than
    // five built-in values, are refused as well.
    void unofferedVariablesAndSurplusValuesAreRefused()
    {
        Json::Value j = sampleJson(SPRAY_MOVE, 0);
        j["ParaDEC"] = operand(1, 0, "I150");
        std::unique_ptr<Command> move = make(j);
        Sink sink;
        QVERIFY(!open(SPRAY_MOVE, sink, move.get())->confirm());
        settle();

        j = sampleJson(SEARCH_DYNAMIC, 1);
        j["posidname"] = "P$I150";
        std::unique_ptr<Command> dyn = make(j);
        QVERIFY(!open(SEARCH_DYNAMIC, sink, dyn.get())->confirm());
        settle();

        j = sampleJson(ARCBUILTIN, 0);
        for (double v : {1.0, 2.0, 3.0})
            j["Value"].append(v);
        std::unique_ptr<Command> six = make(j);
        QVERIFY(!open(ARCBUILTIN, sink, six.get())->confirm());
        QVERIFY(sink.accepted.empty());
    }

    // Operands: (editor, operand, source, shown text, text behind a variable
    // source) -> the stored operand, or a refusal. Only the field in use is read.
    void operands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // compact JSON, empty: refused
        const char *bad = "abc";
        QTest::newRow("move V const") << int(SPRAY_MOVE) << "ParaV" << 0 << "2" << R"({"data":2.0,"m_vUnit":1,"value":0,"varname":""})";
        QTest::newRow("move V 1.99") << int(SPRAY_MOVE) << "ParaV" << 0 << "1.99" << "";
        QTest::newRow("move V above max") << int(SPRAY_MOVE) << "ParaV" << 0 << "1000.5" << "";
        QTest::newRow("move V var, bad hidden text") << int(SPRAY_MOVE) << "ParaV" << 3 << bad
                                                   << R"({"data":0.0,"m_vUnit":1,"value":4,"varname":"GI001"})";
        QTest::newRow("move PL var, bad hidden") << int(SPRAY_MOVE) << "ParaPL" << 2 << "9"
                                               << R"({"data":0,"value":4,"varname":"GI001"})";
        QTest::newRow("move ACC 0.5") << int(SPRAY_MOVE) << "ParaACC" << 0 << "0.5" << "";
        QTest::newRow("move TIME 1000000") << int(SPRAY_MOVE) << "ParaTIME" << 0 << "1000000" << "";
        QTest::newRow("pose DEC var") << int(SPRAY_POSE) << "ParaDEC" << 4 << bad
                                      << R"({"data":0.0,"value":5,"varname":"GD001"})";
        QTest::newRow("circle V empty") << int(LASER_CIRCLE) << "ParaV" << 0 << ""
                                        << R"({"data":10.0,"m_vUnit":1,"value":0,"varname":""})";
        QTest::newRow("circle ACC 50.255") << int(LASER_CIRCLE) << "ParaACC" << 0 << "50.255" << "";
        QTest::newRow("circle TIME empty") << int(LASER_CIRCLE) << "ParaTIME" << 0 << "" << "";
        QTest::newRow("circle TIME var, bad hidden") << int(LASER_CIRCLE) << "ParaTIME" << 1 << bad
                                                     << R"({"data":0.0,"value":1,"varname":"I001"})";
        QTest::newRow("dynamic V var, hidden 1") << int(SEARCH_DYNAMIC) << "ParaV" << 2 << "1"
                                                 << R"({"data":0.0,"m_vUnit":1,"value":2,"varname":"D001"})";
        QTest::newRow("dynamic ACC 101") << int(SEARCH_DYNAMIC) << "ParaACC" << 0 << "101" << "";
        QTest::newRow("dynamic PL text 2.5 reads 0") << int(SEARCH_DYNAMIC) << "ParaPL" << 0 << "x"
                                                     << R"({"data":0,"value":0,"varname":""})";
    }
    void operands()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(int, source);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        const EditorSpec &spec = e->spec();
        const OperandRow *row = nullptr;
        for (const OperandRow &o : spec.operands)
            if (QString::fromStdString(o.member) == member)
                row = &o;
        QVERIFY(row);
        // Fill the other required fields of the page with good values.
        for (const char *f : {"m_edtTrack", "m_edtTrack_2"})
            if (auto *edit = e->findChild<QLineEdit *>(f))
                edit->setText("3");
        w<QLineEdit>(e, row->constant)->setText(text);
        e->setOperandSource(row->member, source);
        const bool ok = e->confirm();
        if (expected.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY(sink.accepted.empty());
            return;
        }
        QVERIFY2(ok, qPrintable(toastTexts().join(" | ")));
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        QCOMPARE(QString::fromStdString(Json::writeString(b, sink.json()[row->member])), expected);
    }

    // The delays: 0 and 10 pass, just outside does not; SEARCH_STATIC reads
    // no number as 0, LASERTRACK_ON refuses it and marks its comment.
    void delays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("static 10") << int(SEARCH_STATIC) << "m_searchTableDelay" << "10" << true;
        QTest::newRow("static 10.01") << int(SEARCH_STATIC) << "m_searchTableDelay" << "10.01" << false;
        QTest::newRow("static -0.1") << int(SEARCH_STATIC) << "m_searchTableDelay" << "-0.1" << false;
        QTest::newRow("static empty") << int(SEARCH_STATIC) << "m_searchTableDelay" << "" << true;
        QTest::newRow("track 0") << int(LASERTRACK_ON) << "m_LaserTrackonDelay" << "0" << true;
        QTest::newRow("track empty") << int(LASERTRACK_ON) << "m_LaserTrackonDelay" << "" << false;
        QTest::newRow("track 10.5") << int(LASERTRACK_ON) << "m_LaserTrackonDelay" << "10.5" << false;
    }
    void delays()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        Sink sink;
        InstructionEditor *e = open(type, sink);
        if (type == SEARCH_STATIC)
            w<QComboBox>(e, "m_searchPos")->setCurrentIndex(1); // GP: a name is always there
        w<QLineEdit>(e, field)->setText(text);
        QCOMPARE(e->confirm(), accepted);
        if (type == LASERTRACK_ON)
            QCOMPARE(w<QLabel>(e, "m_LaserTrackonCraft_3")->styleSheet().contains("255, 0, 0"), !accepted);
    }

    // Every (PART, TYPE) of SEARCH_CALC: built on the page, written as job
    // text, read back by the job language and loaded to the same rows.
    void searchCalcRoundTrip_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("type");
        for (int t = 0; t <= 9; ++t)
            QTest::addRow("0/%d", t) << 0 << t;
        QTest::newRow("1/0") << 1 << 0;
    }
    void searchCalcRoundTrip()
    {
        QFETCH(int, part);
        QFETCH(int, type);
        const CalcShape shape = calcShape(part, type);
        Sink sink;
        InstructionEditor *e = open(SEARCH_CALC, sink);
        w<QComboBox>(e, "m_searchPortType")->setCurrentIndex(part);
        if (part == 0)
            w<QComboBox>(e, "m_searchCalculType")->setCurrentIndex(type);
        // Row k names GP00k (k = 1 .. 6); the output GE009; frame 17.
        for (int k = 1; k <= 6; ++k) {
            w<QComboBox>(e, QString("m_point%1Type").arg(k))->setCurrentIndex(1);
            w<QComboBox>(e, QString("m_calcPos%1Name").arg(k))->setCurrentIndex(k - 1);
        }
        w<QComboBox>(e, "m_pointOutType")->setCurrentIndex(3);
        w<QComboBox>(e, "m_calcPosOutName")->setCurrentIndex(8);
        w<QComboBox>(e, "m_searchCoord")->setCurrentIndex(16);
        w<QLineEdit>(e, "m_length")->setText("12.346");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        const Json::Value built = sink.json();
        // Operands in the job text's order.
        QStringList expect{QString("SEARCH_CALC PART = %1 TYPE = %2").arg(part).arg(part == 1 ? 0 : type)};
        for (int k = 1; k <= shape.points; ++k)
            expect << QString("GP00%1").arg(k);
        if (shape.length)
            expect << "12.35";
        expect << (shape.toPoint ? QString("GE009") : QString("17"));
        QCOMPARE(sink.text(), expect.join(' '));
        for (int k = shape.points + 1; k <= 6; ++k)
            QCOMPARE(built["position" + std::to_string(k) + "Id"].asString(), std::string());

        const std::string job = "ROBOTTYPE = [R_GENERAL_1S]\nDOUBLEROBOT = [NoCooperative]\nPROVERSION = [1.0.2]\nNOP\n"
                                + sink.text().toStdString() + "\nEND\n";
        std::string error;
        std::unique_ptr<JobProgram> parsed(parseJobText(job.c_str(), job.size(), &error));
        QVERIFY2(parsed, error.c_str());
        Command *back = parsed->commandAt(1);
        QVERIFY(back);
        QCOMPARE(back->type, int(SEARCH_CALC));
        settle();
        Sink again;
        e = open(SEARCH_CALC, again, back);
        QCOMPARE(w<QComboBox>(e, "m_searchPortType")->currentIndex(), part);
        for (int k = 1; k <= shape.points; ++k)
            QCOMPARE(w<QComboBox>(e, QString("m_calcPos%1Name").arg(k))->currentText(), QString("GP00%1").arg(k));
        QVERIFY(e->confirm());
        QCOMPARE(again.text(), sink.text());
    }

    void searchCalcRefusesEmptyListsAndLengths()
    {
        Sink sink;
        sink.externalPoints.clear();
        InstructionEditor *e = open(SEARCH_CALC, sink);
        w<QComboBox>(e, "m_searchCalculType")->setCurrentIndex(1);
        w<QComboBox>(e, "m_point2Type")->setCurrentIndex(2); // E: none in the job
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("点2当前没有可选变量，请返回添加")));
        TestSupport::clearToasts();
        w<QComboBox>(e, "m_point2Type")->setCurrentIndex(0);
        w<QComboBox>(e, "m_searchCalculType")->setCurrentIndex(9);
        for (const char *length : {"100000.01", "", "-1"}) {
            w<QLineEdit>(e, "m_length")->setText(length);
            QVERIFY(!e->confirm());
            QVERIFY(toastTexts().contains(QString::fromUtf8("长度参数错误")));
            TestSupport::clearToasts();
        }
        w<QLineEdit>(e, "m_length")->setText("100000");
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["length"].asDouble(), 100000.0);
    }

    // ARCBUILTIN: a gap (C empty, D filled) is refused, not dropped; a
    // value changed on the page is stored as typed, one left alone as loaded.
    void arcBuiltinValues()
    {
        Sink sink;
        InstructionEditor *e = open(ARCBUILTIN, sink);
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["Value"].size(), 0u);
        settle();
        e = open(ARCBUILTIN, sink);
        w<QLineEdit>(e, "m_valueA")->setText("1");
        w<QLineEdit>(e, "m_valueB")->setText("2");
        w<QLineEdit>(e, "m_valueD")->setText("4");
        QVERIFY(!e->confirm());
        QCOMPARE(int(sink.accepted.size()), 1);
        w<QLineEdit>(e, "m_valueC")->setText("3");
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(1), QString("ARCBUILTIN ID = 1 1 2 3 4"));
        settle();
        std::unique_ptr<Command> stored = make(sampleJson(ARCBUILTIN, 0));
        e = open(ARCBUILTIN, sink, stored.get());
        QCOMPARE(w<QLineEdit>(e, "m_valueC")->text(), QString("2.46"));
        w<QLineEdit>(e, "m_valueB")->setText("7.5");
        QVERIFY(e->confirm());
        const Json::Value v = sink.json(2)["Value"];
        QCOMPARE(v[0].asDouble(), 1.23456);
        QCOMPARE(v[1].asDouble(), 7.5);
        QCOMPARE(v[2].asDouble(), 2.456);
    }

    // SPRAY_ON: the voltages belong to group number 0 ("0" or "00"), are
    // then required and held to 0-10 V; another group leaves them alone.
    void sprayOnVoltages_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");
        QTest::newRow("00 checks") << "00" << "12" << false << QString();
        QTest::newRow("00 empty") << "00" << "" << false << QString();
        QTest::newRow("0 in range") << "0" << "10" << true << "SPRAY_ON G = 1 T = 5 AO = 0 10 1 1";
        QTest::newRow("5 unchecked") << "5" << "12" << true << "SPRAY_ON G = 1 T = 5 AO = 5";
        QTest::newRow("empty group") << "" << "1" << false << QString();
    }
    void sprayOnVoltages()
    {
        QFETCH(QString, group);
        QFETCH(QString, flow);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        Sink sink;
        InstructionEditor *e = open(SPRAY_ON, sink);
        w<QLineEdit>(e, "m_edtSequence")->setText("5");
        w<QLineEdit>(e, "m_edtAnalog")->setText(group);
        QCOMPARE(w<QLineEdit>(e, "m_edtFlow")->isEnabled(), group == "0" || group == "00");
        w<QLineEdit>(e, "m_edtFlow")->setText(flow);
        w<QLineEdit>(e, "m_edtSector")->setText("1");
        w<QLineEdit>(e, "m_edtAtom")->setText("1");
        QCOMPARE(e->confirm(), accepted);
        if (accepted)
            QCOMPARE(sink.text(), text);
        else
            QVERIFY(!toastTexts().isEmpty());
    }

    // A stored voltage outside 0-10 V still loads and, untouched, stays.
    void storedVoltageOutsideRangeStillLoads()
    {
        Json::Value j = sampleJson(SPRAY_ON, 0);
        j["flow"] = 12.5;
        std::unique_ptr<Command> c = make(j);
        Sink sink;
        InstructionEditor *e = open(SPRAY_ON, sink, c.get());
        QCOMPARE(w<QLineEdit>(e, "m_edtFlow")->text(), QString("12.5"));
        QVERIFY(!e->confirm()); // the check holds for what OK would store
    }

    void polishChecksInOrder()
    {
        Sink sink;
        InstructionEditor *e = open(POLISH_CONTINUE, sink);
        QVERIFY(e->confirm());
        QCOMPARE(sink.text(), QString("POLISH_CONTINUE ID = 1 TIMES = 1 ANGLE = 0 0"));
        w<QLineEdit>(e = open(POLISH_CONTINUE, sink), "m_edtTime_3")->setText("1000000");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "label_134")->styleSheet().contains("255, 0, 0"));
        w<QLineEdit>(e, "m_edtTime_3")->setText("999999");
        w<QLineEdit>(e, "m_edtAngle")->setText("-181");
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().contains(QString::fromUtf8("输入角度错误，范围(-180, 180)")));
        w<QLineEdit>(e, "m_edtAngle")->setText("-180");
        QVERIFY(e->confirm());
    }

    // One OK with several bad entries: the refusals the page shows, in its
    // own order. Edits are "widget=text" for a line edit, "widget#i" for a
    // combo box; the job has no E points.
    void refusalsFollowThePagesOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("red");
        QTest::addColumn<QStringList>("notRed");
        const QString times = QString::fromUtf8("输入次数错误，范围(1, 99)");
        const QString angle = QString::fromUtf8("输入角度错误，范围(-180, 180)");
        QTest::newRow("polish: repetitions and angle both told")
            << int(POLISH_CONTINUE) << QStringList{"m_edtTimes=0", "m_edtAngle=200", "m_edtTime_3=5"}
            << QStringList{times, angle} << QStringList() << QStringList{"label_134"};
        QTest::newRow("polish: all three told")
            << int(POLISH_CONTINUE) << QStringList{"m_edtTimes=0", "m_edtAngle=200", "m_edtTime_3=1000000"}
            << QStringList{times, angle, QString::fromUtf8("提前执行时间 错误")} << QStringList{"label_134"}
            << QStringList();
        QTest::newRow("circle: speed before margin")
            << int(LASER_CIRCLE) << QStringList{"m_pLineEditCIRCLEMaxV=1.5", "m_pLineEditCIRCLECom=-1"}
            << QStringList() << QStringList{"m_pLabelMovCommentV_circle"}
            << QStringList{"m_pLabelPageThreeCommentCom"};
        QTest::newRow("circle: margin checked last")
            << int(LASER_CIRCLE) << QStringList{"m_pLineEditCIRCLECom=-1"} << QStringList()
            << QStringList{"m_pLabelPageThreeCommentCom"} << QStringList();
        QTest::newRow("dynamic: speed before the point")
            << int(SEARCH_DYNAMIC) << QStringList{"m_pointType#1", "m_pDynamicV=1"}
            << QStringList{QString::fromUtf8("速度参数错误")} << QStringList() << QStringList();
        QTest::newRow("dynamic: point before the output")
            << int(SEARCH_DYNAMIC) << QStringList{"m_pointEffet#1", "m_pointType#1", "comboxPosChange#2"}
            << QStringList{QString::fromUtf8("GP001未定义！")} << QStringList() << QStringList();
        QTest::newRow("calc: empty output, then the length")
            << int(SEARCH_CALC) << QStringList{"m_searchCalculType#9", "m_pointOutType#2", "m_length="}
            << QStringList{QString::fromUtf8("输出偏移结果当前没有可选变量，请返回添加"), QString::fromUtf8("长度参数错误")}
            << QStringList() << QStringList();
    }
    void refusalsFollowThePagesOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, red);
        QFETCH(QStringList, notRed);
        Sink sink;
        sink.externalPoints.clear();
        InstructionEditor *e = open(type, sink);
        QVERIFY(e);
        applyEdits(e, edits);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QCOMPARE(toastTexts(), toasts);
        for (const QString &label : red)
            QVERIFY2(w<QLabel>(e, label)->styleSheet().contains("255, 0, 0"), qPrintable(label));
        for (const QString &label : notRed)
            QVERIFY2(!w<QLabel>(e, label)->styleSheet().contains("255, 0, 0"), qPrintable(label));
    }

    // A job point numbered 000 names no point: OK ends without a word.
    void pointZeroEndsOkSilently_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("SEARCH_STATIC output") << int(SEARCH_STATIC) << QStringList();
        QTest::newRow("SEARCH_OFFSET point") << int(SEARCH_OFFSET) << QStringList();
        QTest::newRow("SEARCH_CALC point 1") << int(SEARCH_CALC) << QStringList();
        QTest::newRow("SEARCH_DYNAMIC output") << int(SEARCH_DYNAMIC) << QStringList{"m_pointEffet#1", "comboxPosChange#0"};
    }
    void pointZeroEndsOkSilently()
    {
        QFETCH(int, type);
        QFETCH(QStringList, edits);
        Sink sink;
        sink.points.prepend(QStringLiteral("P000"));
        InstructionEditor *e = open(type, sink);
        QVERIFY(e);
        applyEdits(e, edits);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QCOMPARE(toastTexts(), QStringList());
    }

    // Before the controller told its Cartesian maximum no typed speed
    // passes, and the refusal says why.
    void speedNeedsTheControllersMaximum_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hint"); // the speed range shown, and its text
        QTest::addColumn<QString>("range");
        QTest::newRow("SEARCH_DYNAMIC") << int(SEARCH_DYNAMIC) << "m_pLSearchDynamicComment_6" << "2-0";
        QTest::newRow("SPRAY_MOVE") << int(SPRAY_MOVE) << "label_80" << "2-0mm/s";
        QTest::newRow("SPRAY_POSE") << int(SPRAY_POSE) << "label_99" << "2-0mm/s";
        QTest::newRow("LASER_CIRCLE") << int(LASER_CIRCLE) << QString() << QString();
    }
    void speedNeedsTheControllersMaximum()
    {
        QFETCH(int, type);
        QFETCH(QString, hint);
        QFETCH(QString, range);
        App::decareMaxVel = 0;
        Sink sink;
        InstructionEditor *e = open(type, sink);
        for (const char *f : {"m_edtTrack", "m_edtTrack_2"})
            if (auto *edit = e->findChild<QLineEdit *>(f))
                edit->setText("3");
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY2(toastTexts().join(' ').contains(QString::fromUtf8("最大速度未知")), qPrintable(toastTexts().join(' ')));
        if (!hint.isEmpty())
            QCOMPARE(w<QLabel>(e, hint)->text(), range);
    }

    // SEARCH_DYNAMIC shows the range as known when the page opens and
    // again at every OK.
    void searchDynamicSpeedRangeFollowsTheMaximum()
    {
        Sink sink;
        InstructionEditor *e = open(SEARCH_DYNAMIC, sink);
        QCOMPARE(w<QLabel>(e, "m_pLSearchDynamicComment_6")->text(), QString("2-1000"));
        App::decareMaxVel = 1500;
        w<QLineEdit>(e, "m_pDynamicV")->setText("1");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLSearchDynamicComment_6")->text(), QString("2-1500"));
    }
};

QTEST_MAIN(TestProcessEditors)
#include "tst_processeditors.moc"
