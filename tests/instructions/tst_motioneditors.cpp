// The motion editors on recording sinks: every kind, operand source and
// point source loads and confirms back to the same instruction; new local
// points, empty fields, the keyword switch, variable operands without a
// name, the unknown Cartesian maximum, the background-task offer, SPEED and
// the point text of IMOV and SAMOV.
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "motion/incrementpoint.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "lineeditwidget.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "currentrobot.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

struct RecordingSink : InstructionSink
{
    bool background = false;
    QStringList points{QStringLiteral("P001"), QStringLiteral("P002"), QStringLiteral("P007")};
    std::vector<std::unique_ptr<Command>> accepted;
    int binds = 0;
    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override {}
    bool isBackgroundTask() const override { return background; }
    QStringList pointNames(int kind) const override { return kind == 1 ? points : QStringList(); }
    bool bindInstructionPoint(Command *, int) override
    {
        ++binds;
        return true;
    }
};

Json::Value operand(int kind, double data, const char *name)
{
    Json::Value o(Json::objectValue);
    o["value"] = kind;
    o["data"] = data;
    o["varname"] = kind == 0 ? "" : name;
    return o;
}

// Variable names of a kind.
const char *nameOf(int kind, bool integer)
{
    switch (kind) {
    case 1: return "I003";
    case 2: return integer ? "I003" : "D004";
    case 4: return "GI005";
    case 5: return integer ? "GI005" : "GD006";
    default: return "";
    }
}

// A motion instruction as a job holds it. Point: "P007", "GP012" or an
// indirect name such as "P$GI012".
std::unique_ptr<Command> motion(int type, int kind, const QString &point)
{
    Json::Value j = std::unique_ptr<Command>(createCommandOfType(type))->toJson();
    const int intKind = kind == 2 ? 1 : kind == 5 ? 4 : kind; // PL and SPIN take integer kinds
    j["ParaV"] = operand(kind, type == MOVJ ? 50 : 500, nameOf(kind, false));
    j["ParaV"]["m_vUnit"] = type == MOVJ ? 2 : 1;
    j["ParaPL"] = operand(intKind, 3, nameOf(intKind, true));
    j["ParaPL"]["data"] = 3;
    j["ParaACC"] = operand(kind, 20.5, nameOf(kind, false));
    j["ParaDEC"] = operand(kind, 30, nameOf(kind, false));
    j["ParaTIME"] = operand(kind, 100, nameOf(kind, false));
    j["ParaSPIN"] = type == MOVCA ? operand(intKind, 2, nameOf(intKind, true)) : operand(0, 0, "");
    j["ParaSYNC"] = operand(0, 0, "");
    j["ParaSYNC"]["data"] = 0;
    if (point.contains(QLatin1Char('$'))) {
        j["posidtype"] = 1;
        j["posidname"] = point.toStdString();
        j["positionId"] = "";
    } else {
        j["posidtype"] = 0;
        j["positionId"] = point.toStdString();
        j["posidname"] = "";
    }
    if (type == CIL)
        j["para"] = 2;
    if (type == POLISH_EDGE) {
        j["polish"] = 4;
        j["polishID"] = 12;
        j["polishAngle"] = -30.5;
    }
    j["logout"] = true;
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

QString jsonText(const Command &c)
{
    Json::Value j = c.toJson();
    j.removeMember("RobotPos");
    return QString::fromStdString(j.toStyledString());
}

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

} // namespace

class TestMotionEditors : public QObject
{
    Q_OBJECT

    TestSupport::StandInMainWindow *m_window = nullptr;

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
        return e->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        TestSupport::resetScratchRoot();
        m_window = new TestSupport::StandInMainWindow;
        m_window->show();
        setCurrentRobot(0, 1);
        Robot::getInstance()->robotType = R_GENERAL_6S;
        registerInstructionEditors();
    }
    void init()
    {
        App::decareMaxVel = 1000;
        App::backgroundTaskEditing = false;
        TestSupport::clearToasts();
    }
    void cleanupTestCase() { delete m_window; }

    // ------------------------------------------------------------------
    void loadThenOkGivesTheSameInstruction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("background");
        const int kinds[] = {MOVJ, MOVL, MOVC, MOVCA, MOVS, CIL, POLISH_EDGE};
        for (int type : kinds)
            for (int kind : {0, 1, 2, 4, 5})
                QTest::addRow("type %d kind %d", type, kind) << type << kind << "P007" << false;
        for (const char *p : {"P$I003", "P$GI012", "GP$I007", "GP$GI001"})
            QTest::addRow("MOVJ %s", p) << int(MOVJ) << 0 << QString::fromLatin1(p) << false;
        for (int type : {MOVJ, MOVL})
            QTest::addRow("background %d", type) << type << 1 << "P002" << true;
    }
    void loadThenOkGivesTheSameInstruction()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, point);
        QFETCH(bool, background);
        std::unique_ptr<Command> original = motion(type, kind, point);
        RecordingSink sink;
        sink.background = background;
        InstructionEditor *e = open(type, sink, original.get());
        QVERIFY(e);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(int(sink.accepted.size()), 1);
        QCOMPARE(sink.binds, 1);
        QCOMPARE(jsonText(*sink.accepted[0]), jsonText(*original));
        QVERIFY(!e->isVisible()); // the page stays, hidden
        QCOMPARE(InstructionEditor::persistentPage(QStringLiteral("PointToPointCommand")), e);
    }

    // A new local point takes the number after the highest one listed.
    void newPointsAreNamedAfterTheHighest_data()
    {
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("name");
        QTest::newRow("P001 P002 P007") << QStringList{"P001", "P002", "P007"} << "P008";
        QTest::newRow("none") << QStringList() << "P001";
        QTest::newRow("after P999") << QStringList{"P999"} << QString();
    }
    void newPointsAreNamedAfterTheHighest()
    {
        QFETCH(QStringList, points);
        QFETCH(QString, name);
        RecordingSink sink;
        sink.points = points;
        InstructionEditor *e = open(MOVL, sink);
        QCOMPARE(w<QComboBox>(e, "m_Pname")->currentText(), InstructionEditor::newPointText());
        const bool ok = e->confirm();
        QCOMPARE(ok, !name.isEmpty());
        if (name.isEmpty()) {
            QVERIFY(sink.accepted.empty());
            QVERIFY(w<QLabel>(e, "m_pLabelMovCommentPos")->styleSheet().contains("255, 0, 0"));
            e->cancel();
            return;
        }
        auto *m = dynamic_cast<MoveCommand *>(sink.accepted.at(0).get());
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), name);
        QCOMPARE(m->type, int(MOVL));
    }

    // Empty constants: V 10, PL 0, ACC and DEC 20; an empty TIME is refused.
    void emptyFieldsTakeTheirDefaults()
    {
        RecordingSink sink;
        InstructionEditor *e = open(MOVL, sink);
        for (const char *f : {"m_pLineEditValueTwo", "m_pLineEditValueThree", "m_pLineEditValueSix",
                              "m_pLineEditValueSeven", "m_pLineEditValueTime"})
            w<QLineEdit>(e, f)->clear();
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("提前执行时间 错误"));
        QVERIFY(sink.accepted.empty());
        w<QLineEdit>(e, "m_pLineEditValueTime")->setText("0");
        QVERIFY(e->confirm());
        const Json::Value j = sink.accepted.at(0)->toJson();
        QCOMPARE(j["ParaV"]["data"].asDouble(), 10.0);
        QCOMPARE(j["ParaV"]["m_vUnit"].asInt(), 1);
        QCOMPARE(j["ParaPL"]["data"].asInt(), 0);
        QCOMPARE(j["ParaACC"]["data"].asDouble(), 20.0);
        QCOMPARE(j["ParaDEC"]["data"].asDouble(), 20.0);
    }

    // The MOVJ/MOVL switch converts V and lets ACC and DEC follow; the
    // instruction built is of the kind shown.
    void keywordSwitchConvertsTheSpeed()
    {
        RecordingSink sink;
        InstructionEditor *e = open(MOVJ, sink);
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("50");
        w<QComboBox>(e, "m_MovlOrMovj")->setCurrentIndex(1);
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditValueTwo")->text(), QStringLiteral("500"));
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditValueSix")->text(), QStringLiteral("50.00"));
        QCOMPARE(w<QLabel>(e, "m_pLabelPageCommandMOVType")->text(), QStringLiteral("MOVL"));
        QVERIFY(e->confirm());
        const Json::Value j = sink.accepted.at(0)->toJson();
        QCOMPARE(j["type"].asInt(), int(MOVL));
        QCOMPARE(j["ParaV"]["m_vUnit"].asInt(), 1);
        QCOMPARE(j["ParaV"]["data"].asDouble(), 500.0);
    }

    // V of a linear move: at most the Cartesian maximum, which must be known.
    void linearSpeedNeedsTheCartesianMaximum()
    {
        RecordingSink sink;
        InstructionEditor *e = open(MOVL, sink);
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("1500");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "m_pLabelMovCommentSpeed")->styleSheet().contains("255, 0, 0"));
        App::decareMaxVel = 0;
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("300");
        QVERIFY(!e->confirm());
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("笛卡尔最大速度未知")));
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditValueTwo")->text(), QStringLiteral("300")); // never clamped to 0
        App::decareMaxVel = 1000;
        // Typed above the maximum: cut to it, the red mark of the refusal
        // goes and the maximum is told.
        w<QLineEdit>(e, "m_pLineEditValueTwo")->setText("1500");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "m_pLabelMovCommentSpeed")->styleSheet().contains("255, 0, 0"));
        emit w<DigitalLineEdit>(e, "m_pLineEditValueTwo")->finishType();
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditValueTwo")->text(), QStringLiteral("1000"));
        QVERIFY(w<QLabel>(e, "m_pLabelMovCommentSpeed")->styleSheet().contains("0, 0, 0"));
        QVERIFY(toastTexts().join(" ").contains(QString::fromUtf8("笛卡尔参数设置最大速度为：1000")));
        QVERIFY(e->confirm());
    }

    // A refused parameter is named in words as well as marked red, and its
    // red range turns back as soon as the operator types another value; the
    // next OK checks that value again.
    void refusedParameterIsNamedAndClearsWhenFixed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("toast");
        QTest::newRow("V") << "m_pLineEditValueTwo" << "m_pLabelMovCommentSpeed" << "500" << "50"
                           << QString::fromUtf8("速度超出范围");
        QTest::newRow("PL") << "m_pLineEditValueThree" << "m_pLabelMovCommentPL" << "6" << "3"
                            << QString::fromUtf8("平滑度PL超出范围");
        QTest::newRow("ACC") << "m_pLineEditValueSix" << "m_pLabelMOVCommentACC" << "100.5" << "100"
                             << QString::fromUtf8("加速度超出范围");
        QTest::newRow("DEC") << "m_pLineEditValueSeven" << "m_pLabelPageMOVCommentDEC" << "0" << "1"
                             << QString::fromUtf8("减速度超出范围");
    }
    void refusedParameterIsNamedAndClearsWhenFixed()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        QFETCH(QString, toast);
        RecordingSink sink;
        InstructionEditor *e = open(MOVJ, sink);
        auto *edit = e->findChild<QLineEdit *>(field);
        auto *hint = e->findChild<QLabel *>(label);
        QVERIFY(edit && hint);
        const auto type = [edit](const QString &text) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text(), text);
        };
        type(bad);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY2(toastTexts().contains(toast), qPrintable(toastTexts().join(" | ")));
        QVERIFY(hint->styleSheet().contains("255, 0, 0"));
        // Typed over: black again at once, no OK needed.
        type(good);
        QVERIFY(hint->styleSheet().contains("0, 0, 0"));
        QVERIFY(!hint->styleSheet().contains("255, 0, 0"));
        // Wrong again: the next OK says so again.
        type(bad);
        TestSupport::clearToasts();
        QVERIFY(!e->confirm());
        QVERIFY(hint->styleSheet().contains("255, 0, 0"));
        QVERIFY(toastTexts().contains(toast));
        type(good);
        QVERIFY(e->confirm());
    }
    // A new MOVCA shows its constant SPIN as the posture list; the variable
    // list comes only with a variable source.
    void newMovcaShowsThePostureList()
    {
        RecordingSink sink;
        InstructionEditor *e = open(MOVCA, sink);
        QVERIFY(w<QWidget>(e, "movca_spinningbtn")->isVisible());
        QVERIFY(!w<QWidget>(e, "comboxSpinValue")->isVisible());
        e->setOperandSource("ParaSPIN", 1);
        QVERIFY(w<QWidget>(e, "comboxSpinValue")->isVisible());
        QVERIFY(!w<QWidget>(e, "movca_spinningbtn")->isVisible());
        e->cancel();
    }

    // A variable operand needs its variable, as the point variable does.
    void variableOperandWithoutNameIsRefused()
    {
        RecordingSink sink;
        InstructionEditor *e = open(MOVL, sink);
        e->setOperandSource("ParaACC", 3);
        auto *names = w<QComboBox>(e, "comboxPageThreeArguSixValue");
        QVERIFY(names->isVisible());
        QCOMPARE(names->currentText(), QStringLiteral("GI001"));
        QVERIFY(!w<QLineEdit>(e, "m_pLineEditValueSix")->isVisible());
        names->setCurrentIndex(-1);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("当前没有可选变量"));
        QVERIFY(sink.accepted.empty());
        names->setCurrentIndex(4);
        QVERIFY(e->confirm());
        const Json::Value j = sink.accepted.at(0)->toJson();
        QCOMPARE(j["ParaACC"]["value"].asInt(), 4);
        QCOMPARE(QString::fromStdString(j["ParaACC"]["varname"].asString()), QStringLiteral("GI005"));
    }

    // Kinds the background-task binding always refuses are not offered there.
    void backgroundTaskOffersMovjAndMovlOnly()
    {
        const EditorCatalogue &c = EditorCatalogue::instance();
        QVERIFY(c.offersInBackgroundTask(MOVJ));
        QVERIFY(c.offersInBackgroundTask(MOVL));
        for (int type : {MOVC, MOVCA, MOVS, CIL, POLISH_EDGE, SAMOV})
            QVERIFY2(!c.offersInBackgroundTask(type), qPrintable(QString::number(type)));
        QVERIFY(c.offersInBackgroundTask(IMOV));
        QVERIFY(c.offersInBackgroundTask(SPEED));
        RecordingSink sink;
        sink.background = true;
        InstructionEditor *e = open(MOVC, sink);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        e->cancel();
    }

    // ------------------------------------------------------------------ SPEED
    void speedBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        for (const char *t : {"1", "99", "100", "199", "200"})
            QTest::addRow("%s", t) << QString::fromLatin1(t) << true;
        for (const char *t : {"0", "201", "050", "10.5", "-5", ""})
            QTest::addRow("refused '%s'", t) << QString::fromLatin1(t) << false;
    }
    void speedBounds()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        RecordingSink sink;
        InstructionEditor *e = open(SPEED, sink);
        w<QLineEdit>(e, "m_pLineEditSPEED")->setText(text);
        QCOMPARE(e->confirm(), accepted);
        if (!accepted) {
            QVERIFY(w<QLineEdit>(e, "m_pLineEditSPEED")->styleSheet().contains("255, 0, 0"));
            e->cancel();
            return;
        }
        const Json::Value j = sink.accepted.at(0)->toJson();
        QCOMPARE(j["type"].asInt(), int(SPEED));
        QCOMPARE(j["speed"].asDouble(), text.toDouble());
        QCOMPARE(j["sUnit"].asInt(), 2);
        QCOMPARE(QString::fromStdString(sink.accepted.at(0)->toJobText()), "SPEED = " + text + " %");
    }

    void speedKeepsTheDisabledFlag()
    {
        Json::Value j = std::unique_ptr<Command>(createCommandOfType(SPEED))->toJson();
        j["speed"] = 150;
        j["sUnit"] = 2;
        j["logout"] = true;
        std::unique_ptr<Command> original(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = open(SPEED, sink, original.get());
        QCOMPARE(w<QLineEdit>(e, "m_pLineEditSPEED")->text(), QStringLiteral("150"));
        QVERIFY(e->confirm());
        QVERIFY(sink.accepted.at(0)->logout);
    }

    // ------------------------------------------------------------------ IMOV, SAMOV
    void pointText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("six values") << "5(0 0 10 0 0 0)" << "5" << QStringList{"0", "0", "10", "0", "0", "0"};
        QTest::newRow("seven values") << "12(1 2 3 4 5 6 7)" << "12" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("N entries") << "3(100 200 300 N)" << "3" << QStringList{"100", "200", "300", "N"};
        QTest::newRow("no parenthesis") << "12" << QString() << QStringList();
        QTest::newRow("two parentheses") << "1((2 3)" << QString() << QStringList();
        QTest::newRow("no closing one") << "4(1 2" << "4" << QStringList{"1", "2"};
    }
    void pointText()
    {
        QFETCH(QString, text);
        QFETCH(QString, numberText);
        QFETCH(QStringList, entries);
        const IncrementPointText t = parseIncrementPointText(text);
        QCOMPARE(t.numberText, numberText);
        QCOMPARE(t.entries, entries);
        if (!numberText.isEmpty() && text.endsWith(QLatin1Char(')')))
            QCOMPARE(incrementPointText(numberText.toInt(), entries), text);
    }

    void pointNames_data()
    {
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<QString>("name");
        QTest::newRow("7") << "7" << "S007";
        QTest::newRow("42") << "42" << "S042";
        QTest::newRow("123") << "123" << "S123";
        QTest::newRow("007") << "007" << "S007";
        QTest::newRow("1000") << "1000" << QString();
        QTest::newRow("000") << "000" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void pointNames()
    {
        QFETCH(QString, numberText);
        QFETCH(QString, name);
        QCOMPARE(incrementPointName(numberText, QLatin1Char('S')), name);
    }

    void pointValues_data()
    {
        QTest::addColumn<int>("robotType");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("rPoint");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QVector<double>>("values");
        QTest::newRow("six-axis BF degrees")
            << int(R_GENERAL_6S) << 1 << false << true << QStringList{"0", "0", "10", "0", "0", "0"}
            << QVector<double>{1, 1, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0};
        QTest::newRow("six-axis BF rotation in degrees")
            << int(R_GENERAL_6S) << 1 << false << true << QStringList{"1", "2", "3", "180", "0", "90"}
            << QVector<double>{1, 1, 0, 0, 0, 0, 0, 1, 2, 3, 3.1415926, 0, 1.5707963, 0};
        QTest::newRow("joint stays as typed")
            << int(R_GENERAL_6S) << 0 << false << true << QStringList{"1", "2", "3", "180", "0", "90"}
            << QVector<double>{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 180, 0, 90, 0};
        QTest::newRow("SCARA UF R point with N")
            << int(R_SCARA) << 3 << true << false << QStringList{"100", "200", "300", "N"}
            << QVector<double>{3, 1, 0, 0, 0, 0, 0, 100, 200, 300, 3.14159, 0, 99999, 0};
        QTest::newRow("S point entry that is no number")
            << int(R_GENERAL_6S) << 0 << false << false << QStringList{"1", "x"}
            << QVector<double>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    }
    void pointValues()
    {
        QFETCH(int, robotType);
        QFETCH(int, frame);
        QFETCH(bool, rPoint);
        QFETCH(bool, degrees);
        QFETCH(QStringList, entries);
        QFETCH(QVector<double>, values);
        const QVector<double> got = incrementPointValues(frame, 0, 0, entries, rPoint, robotType, degrees);
        QCOMPARE(got.size(), 14);
        for (int i = 0; i < 14; ++i)
            QVERIFY2(std::fabs(got[i] - values[i]) < 1e-6, qPrintable(QString("value %1: %2").arg(i).arg(got[i])));
        // Shown again, the entries come back (rotations in the unit typed).
        const QStringList shown = incrementEntriesOf(got, rPoint, robotType, degrees);
        for (int i = 0; i < shown.size() && i < entries.size(); ++i) {
            bool number = false;
            entries.at(i).toDouble(&number);
            if (number)
                QVERIFY2(std::fabs(shown.at(i).toDouble() - entries.at(i).toDouble()) < 1e-4,
                         qPrintable(shown.join(' ')));
        }
    }

    void imovBuildsItsPointName()
    {
        RecordingSink sink;
        InstructionEditor *e = open(IMOV, sink);
        w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->setText("1000(0 0 10 0 0 0)");
        QVERIFY(!e->confirm());
        QVERIFY(w<QLabel>(e, "m_pLabelIMOVCommentOne")->styleSheet().contains("255, 0, 0"));
        w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->setText("5(0 0 10 0 0 0)");
        w<QComboBox>(e, "m_pComboIMOVCoord")->setCurrentIndex(1);
        w<QLineEdit>(e, "m_pLineEditIMOVValueTwo")->setText("100");
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        auto *m = dynamic_cast<MoveCommand *>(sink.accepted.at(0).get());
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(m->positionId), QStringLiteral("S005"));
        QCOMPARE(QString::fromStdString(m->imovecoord), QStringLiteral("BF"));
        QCOMPARE(m->ParaV->m_vUnit, 1);
        QCOMPARE(sink.binds, 1);
    }

    // One press marks every faulty field of IMOV and SAMOV, the point number
    // among them; the fields that pass go black.
    void incrementMarksEveryFaultyField_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("IMOV") << int(IMOV);
        QTest::newRow("SAMOV") << int(SAMOV);
    }
    void incrementMarksEveryFaultyField()
    {
        QFETCH(int, type);
        RecordingSink sink;
        InstructionEditor *e = open(type, sink);
        w<QLineEdit>(e, "m_pLineEditIMOVValueOne")->setText("1000(0 0 10 0 0 0)");
        w<QLineEdit>(e, "m_pLineEditIMOVValueSix")->setText("500");   // ACC
        w<QLineEdit>(e, "m_pLineEditIMOVValueSeven")->setText("10");  // DEC passes
        w<QLineEdit>(e, "m_pLineEditIMOVValueThree")->setText("9");   // PL
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        const auto red = [&](const char *label) {
            return w<QLabel>(e, label)->styleSheet().contains("255, 0, 0");
        };
        QVERIFY(red("m_pLabelIMOVCommentOne"));
        QVERIFY(red("m_pLabelIMOVCommentSix"));
        QVERIFY(red("m_pLabelIMOVCommentThree"));
        QVERIFY(!red("m_pLabelIMOVCommentSeven"));
        QVERIFY(!red("m_pLabelIMOVCommentTwo"));
        e->cancel();
    }
};

QTEST_MAIN(TestMotionEditors)
#include "tst_motioneditors.moc"
