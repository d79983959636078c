// The external-axis, dual-robot, MOVCOMM, SWITCHSYNC and position-instruction
// editors through the catalogue on a recording sink: every page and keyword
// loads and confirms back to the same instruction; members the page does not
// show survive; typed constants keep their precision across the degree
// unit; point names and kinds; COPYPOS axis boxes; the keyword a new
// instruction was picked as; the refusals of the pages.
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"
#include "pointcodec.h"
#include "pointkinds.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "currentrobot.h"
#include "helpers.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

struct RecordingSink : InstructionSink
{
    bool background = false;
    QStringList pPoints{QStringLiteral("P001"), QStringLiteral("P004")};
    QStringList ePoints{QStringLiteral("E003"), QStringLiteral("E001")};
    std::vector<std::unique_ptr<Command>> accepted;
    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override {}
    bool isBackgroundTask() const override { return background; }
    QStringList pointNames(int kind) const override { return kind == 1 ? pPoints : kind == 2 ? ePoints : QStringList(); }
    Json::Value json(int i = 0) const { return accepted.at(size_t(i))->toJson(); }
};

Json::Value op(int kind, double data, const char *name = "")
{
    Json::Value o(Json::objectValue);
    o["value"] = kind;
    o["data"] = data;
    o["varname"] = name;
    return o;
}

Json::Value strings(std::initializer_list<const char *> items)
{
    Json::Value a(Json::arrayValue);
    for (const char *s : items)
        a.append(s);
    return a;
}

Json::Value ints(std::initializer_list<int> items)
{
    Json::Value a(Json::arrayValue);
    for (int i : items)
        a.append(i);
    return a;
}

// Representative instructions, one or more per page and keyword, in their
// stored (normalised) form.
std::unique_ptr<Command> sample(const QString &name)
{
    const auto make = [](int type, const std::function<void(Json::Value &)> &fill) {
        Json::Value j = std::unique_ptr<Command>(createCommandOfType(type))->toJson();
        fill(j);
        j["logout"] = true;
        return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
    };
    const auto motion = [](Json::Value &j, int vUnit) {
        j["ParaV"] = op(0, vUnit == 2 ? 50 : 500);
        j["ParaV"]["m_vUnit"] = vUnit;
        j["ParaPL"] = op(1, 0, "I003");
        j["ParaACC"] = op(0, 20);
        j["ParaDEC"] = op(5, 0, "GD006");
        j["ParaTIME"] = op(0, 0);
    };
    if (name == "MOVJEXT E003")
        return make(MOVJEXT, [&](Json::Value &j) { motion(j, 2); j["positionId"] = "E003"; });
    if (name == "MOVLEXT GE012 SYNC GB005")
        return make(MOVLEXT, [&](Json::Value &j) {
            motion(j, 1);
            j["positionId"] = "GE012";
            j["ParaSYNC"] = op(6, 0, "GB005");
        });
    if (name == "MOVCEXT GE$GI010 SYNC 1")
        return make(MOVCEXT, [&](Json::Value &j) {
            motion(j, 1);
            j["posidtype"] = 1;
            j["posidname"] = "GE$GI010";
            j["ParaSYNC"] = op(0, 1);
        });
    if (name == "MOVJDOUBLE E001 keeps PL and SYNC")
        return make(MOVJDOUBLE, [&](Json::Value &j) {
            motion(j, 2);
            j["positionId"] = "E001";
            j["ParaPL"] = op(4, 0, "GI002");
            j["ParaSYNC"] = op(3, 0, "B001");
        });
    if (name == "MOVCADOUBLE E$I005 SPIN GI005")
        return make(MOVCADOUBLE, [&](Json::Value &j) {
            motion(j, 1);
            j["posidtype"] = 1;
            j["posidname"] = "E$I005";
            j["ParaSPIN"] = op(4, 0, "GI005");
            j["ParaSYNC"] = op(0, 0);
        });
    if (name == "MOVCOMM MovL")
        return make(MOVCOMM, [&](Json::Value &j) {
            j["moveType"] = "MovL";
            j["ParaV"] = op(0, 500);
            j["ParaV"]["m_vUnit"] = 1;
            j["ParaPL"] = op(0, 3);
            j["ParaACC"] = op(2, 0, "D004");
            j["ParaDEC"] = op(0, 20);
            j["ParaTIME"] = op(0, 40);
        });
    if (name == "SWITCHSYNC 2")
        return make(SWITCHSYNC, [](Json::Value &j) { j["syncgroup"] = 2; });
    if (name == "TOFFSETON BF")
        return make(TOFFSETON, [](Json::Value &j) {
            j["coord"] = "BF";
            j["calData"] = strings({"1.5", "I001", "23456.789", "GD002", "0", "-0.25", "-3"});
            j["datatype"] = ints({0, 1, 0, 1, 0, 0, 0});
        });
    if (name == "TOFFSETOFF")
        return make(TOFFSETOFF, [](Json::Value &) {});
    if (name == "COPYPOS E003 to GE$GI005, axes 1 2 9")
        return make(COPYPOS, [](Json::Value &j) {
            j["cpposId"] = "E003";
            j["cpdpostype"] = 1;
            j["cpdposname"] = "GE$GI005";
            j["cpaxletype"] = 1;
            j["cpaxles"] = ints({1, 2, 9});
        });
    if (name == "COPYPOS current to P004")
        return make(COPYPOS, [](Json::Value &j) { j["cpdposId"] = "P004"; });
    if (name == "POSSETALL GP010 UF keeps operand 14")
        return make(POSCALALL, [](Json::Value &j) {
            j["caltype"] = 2;
            j["positionId"] = "GP010";
            j["coord"] = "UF";
            j["datatype"] = ints({0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
            j["calData"] = strings({"10.1", "I001", "[-]", "23456.7891", "0", "0", "0", "0", "0", "0", "0", "0",
                                    "GD003", "I009"});
        });
    if (name == "POSADDALL E$GI003 RF")
        return make(POSCALALL, [](Json::Value &j) {
            j["posidtype"] = 1;
            j["posidname"] = "E$GI003";
            j["datatype"] = ints({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
            j["calData"] = strings({"1", "2", "3", "4", "5", "6", "7", "GI004", "-1.5", "0", "0", "0", "0", "0"});
        });
    if (name == "READPOS GD005 GE$I007 TF O2")
        return make(READPOS, [](Json::Value &j) {
            j["varname"] = "GD005";
            j["posidtype"] = 1;
            j["posidname"] = "GE$I007";
            j["coord"] = "TF";
            j["axis"] = 9;
        });
    if (name == "READPOS D002 CURPOS RF 3")
        return make(READPOS, [](Json::Value &j) { j["varname"] = "D002"; j["axis"] = 3; });
    if (name == "POSSUB E003 BF O2 12.5")
        return make(POSCAL, [](Json::Value &j) {
            j["caltype"] = 1;
            j["positionId"] = "E003";
            j["coord"] = "BF";
            j["axis"] = 9;
            j["desData"] = "12.5";
        });
    if (name == "POSSET GP$GI005 UF 2 GD012")
        return make(POSCAL, [](Json::Value &j) {
            j["caltype"] = 2;
            j["posidtype"] = 1;
            j["posidname"] = "GP$GI005";
            j["coord"] = "UF";
            j["axis"] = 2;
            j["datatype"] = 1;
            j["desData"] = "GD012";
        });
    if (name == "USERFRAME_SET 7 UD GI004")
        return make(USERFRAME_SET, [](Json::Value &j) {
            j["ID"] = 7;
            j["coord"] = "UD";
            j["varType"] = 3;
            j["m_varName"] = "GI004";
        });
    if (name == "TOOLFRAME_SET 2 TB 1.5")
        return make(TOOLFRAME_SET, [](Json::Value &j) {
            j["ID"] = 2;
            j["coord"] = "TB";
            j["varType"] = 0;
            j["m_newValue"] = "1.5";
        });
    return nullptr;
}

QStringList toastTexts()
{
    QStringList t;
    for (SnackbarMessage *m : SnackbarMessage::messageList)
        t << m->text;
    return t;
}

} // namespace

class TestPositionEditors : public QObject
{
    Q_OBJECT

    TestSupport::StandInMainWindow *m_window = nullptr;

    InstructionEditor *openEditor(int type, RecordingSink &sink, const Command *existing = nullptr, int variant = 0)
    {
        EditorRequest request;
        request.typeCode = type;
        request.existing = existing;
        request.sink = &sink;
        request.parent = m_window;
        request.keywordVariant = variant;
        return qobject_cast<InstructionEditor *>(EditorCatalogue::instance().open(request));
    }

    template <class T> T *w(InstructionEditor *e, const QString &name)
    {
        T *widget = e->findChild<T *>(name);
        if (!widget)
            qWarning() << "no widget" << name;
        return widget;
    }

    void select(InstructionEditor *e, const QString &box, const QString &text)
    {
        auto *c = w<QComboBox>(e, box);
        QVERIFY(c);
        const int i = c->findText(text);
        QVERIFY2(i >= 0, qPrintable(box + " " + text));
        c->setCurrentIndex(i);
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
        Robot *robot = Robot::getInstance();
        robot->robotType = R_GENERAL_7S;
        robot->m_slaveConfigs.clear();
        RobotSlaveConfig config;
        config.syncSum = 2;
        robot->m_slaveConfigs << config;
        registerInstructionEditors();
    }
    void init()
    {
        App::decareMaxVel = 1000;
        App::isDeg = false;
        App::backgroundTaskEditing = false;
        TestSupport::clearToasts();
    }
    void cleanup() { settle(); }
    void cleanupTestCase() { delete m_window; }

    // ------------------------------------------------------------------
    void loadThenOkGivesTheSameInstruction_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n :
             {"MOVJEXT E003", "MOVLEXT GE012 SYNC GB005", "MOVCEXT GE$GI010 SYNC 1", "MOVJDOUBLE E001 keeps PL and SYNC",
              "MOVCADOUBLE E$I005 SPIN GI005", "MOVCOMM MovL", "SWITCHSYNC 2", "TOFFSETON BF", "TOFFSETOFF",
              "COPYPOS E003 to GE$GI005, axes 1 2 9", "COPYPOS current to P004", "POSSETALL GP010 UF keeps operand 14",
              "POSADDALL E$GI003 RF", "READPOS GD005 GE$I007 TF O2", "READPOS D002 CURPOS RF 3",
              "POSSUB E003 BF O2 12.5", "POSSET GP$GI005 UF 2 GD012", "USERFRAME_SET 7 UD GI004",
              "TOOLFRAME_SET 2 TB 1.5"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void loadThenOkGivesTheSameInstruction()
    {
        QFETCH(QString, name);
        std::unique_ptr<Command> original = sample(name);
        QVERIFY(original);
        RecordingSink sink;
        InstructionEditor *e = openEditor(original->type, sink, original.get());
        QVERIFY(e);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(int(sink.accepted.size()), 1);
        const QString back = QString::fromStdString(sink.json().toStyledString());
        const QString stored = QString::fromStdString(original->toJson().toStyledString());
        if (back != stored)
            qWarning().noquote() << back << "\n---\n" << stored;
        QCOMPARE(back, stored);
        QVERIFY(sink.accepted[0]->logout);
    }

    // Every kind of these pages opens from the catalogue; only the kinds a
    // background-task program can run are offered there.
    void kindsOpenAndBackgroundOffer()
    {
        const int jobOnly[] = {MOVJEXT, MOVLEXT, MOVCEXT, MOVJDOUBLE, MOVLDOUBLE, MOVCDOUBLE, MOVCADOUBLE,
                               SWITCHSYNC, TOFFSETON, TOFFSETOFF};
        const int both[] = {MOVCOMM, COPYPOS, POSCALALL, READPOS, POSCAL, USERFRAME_SET, TOOLFRAME_SET};
        for (int type : jobOnly) {
            QVERIFY2(EditorDeclarations::instance().specForType(type), qPrintable(QString::number(type)));
            QVERIFY(!EditorCatalogue::instance().offersInBackgroundTask(type));
        }
        for (int type : both) {
            QVERIFY2(EditorDeclarations::instance().specForType(type), qPrintable(QString::number(type)));
            QVERIFY(EditorCatalogue::instance().offersInBackgroundTask(type));
        }
        for (int type : jobOnly) {
            RecordingSink sink;
            InstructionEditor *e = openEditor(type, sink);
            QVERIFY(e);
            settle();
        }
    }

    // A new instruction picked as POSSUB or POSSETALL is that keyword; a
    // new POSSETALL leaves the fourteenth operand unchanged.
    void keywordOfANewInstruction()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(POSCAL, sink, nullptr, 2);
        QCOMPARE(w<QLabel>(e, "m_PosCalTitleLabel")->text(), QStringLiteral("POSSUB"));
        QVERIFY(w<QLineEdit>(e, "m_PosCalHandValueEdit")->text().isEmpty()); // typed by the operator
        w<QLineEdit>(e, "m_PosCalHandValueEdit")->setText(QStringLiteral("2"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.json()["caltype"].asInt(), 1);
        QCOMPARE(sink.json()["positionId"].asString(), std::string("P001"));
        settle();

        e = openEditor(POSCALALL, sink, nullptr, 2);
        QCOMPARE(w<QLabel>(e, "m_pPosCallALLTitle")->text(), QStringLiteral("POSSETALL"));
        select(e, "m_PosCalVarIntType6", QStringLiteral("不变"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        const Json::Value j = sink.json(1);
        QCOMPARE(j["caltype"].asInt(), 2);
        QCOMPARE(j["datatype"][5].asInt(), 2);
        QCOMPARE(j["calData"][5].asString(), std::string("[-]"));
        QCOMPARE(j["datatype"][13].asInt(), 2);
        QCOMPARE(j["calData"][13].asString(), std::string("[-]"));
        QCOMPARE(j["coord"].asString(), std::string("RF"));
    }

    // Degrees: an angle typed off the joint frame is stored in radians at
    // full precision and reloads as typed; in the joint frame it stays.
    void degreesRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("frameWidget"); // table, or combo for POSADD
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("converted");
        QTest::newRow("TOFFSETON BF row 4") << int(TOFFSETON) << "m_TOFFSETONCoordType" << "m_TOFFSETONEdit4" << 1 << true;
        QTest::newRow("TOFFSETON RF row 4") << int(TOFFSETON) << "m_TOFFSETONCoordType" << "m_TOFFSETONEdit4" << 0 << false;
        QTest::newRow("TOFFSETON UF row 3") << int(TOFFSETON) << "m_TOFFSETONCoordType" << "m_TOFFSETONEdit3" << 3 << false;
        QTest::newRow("POSADDALL BF row 4") << int(POSCALALL) << "m_PosCalAllCoordType" << "m_PosCalHandValueEdit4" << 1 << true;
        QTest::newRow("POSADD BF axis 4") << int(POSCAL) << "m_PosCalCoordType" << "m_PosCalHandValueEdit" << 1 << true;
    }
    void degreesRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, frameWidget);
        QFETCH(QString, edit);
        QFETCH(int, frame);
        QFETCH(bool, converted);
        App::isDeg = true;
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink, nullptr, type == POSCAL ? 1 : 0);
        if (auto *table = e->findChild<QTableWidget *>(frameWidget))
            table->setCurrentCell(0, frame);
        else
            w<QComboBox>(e, frameWidget)->setCurrentIndex(frame);
        if (type == POSCAL)
            w<QComboBox>(e, "m_PosCalPosAxis")->setCurrentIndex(3);
        w<QLineEdit>(e, edit)->setText(QStringLiteral("90"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        const Json::Value j = sink.json();
        const std::string stored = type == POSCAL ? j["desData"].asString()
                                                  : j["calData"][edit.right(1).toInt() - 1].asString();
        if (converted)
            QCOMPARE(QString::fromStdString(stored).toDouble(), degToRad(90));
        else
            QCOMPARE(stored, std::string("90"));
        settle();
        InstructionEditor *again = openEditor(type, sink, sink.accepted[0].get());
        QCOMPARE(w<QLineEdit>(again, edit)->text(), QStringLiteral("90"));
        QVERIFY(again->confirm());
        QCOMPARE(sink.json(1)["coord"], j["coord"]);
    }

    // TOFFSETON keeps the rows of each frame while the operator switches.
    void toffsetonRemembersRowsPerFrame()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(TOFFSETON, sink);
        auto *table = w<QTableWidget>(e, "m_TOFFSETONCoordType");
        w<QLineEdit>(e, "m_TOFFSETONEdit1")->setText(QStringLiteral("5"));
        table->setCurrentCell(0, 2);
        QCOMPARE(w<QLabel>(e, "TOFFSETON_labelAxis1")->text(), QStringLiteral("TX"));
        QCOMPARE(w<QLineEdit>(e, "m_TOFFSETONEdit1")->text(), QStringLiteral("0"));
        select(e, "m_TOFFSETONVType2", QStringLiteral("GINT"));
        select(e, "m_TOFFSETONVName2", QStringLiteral("GI007"));
        table->setCurrentCell(0, 0);
        QCOMPARE(w<QLineEdit>(e, "m_TOFFSETONEdit1")->text(), QStringLiteral("5"));
        QCOMPARE(w<QComboBox>(e, "m_TOFFSETONVType2")->currentIndex(), 0);
        table->setCurrentCell(0, 2);
        QCOMPARE(w<QComboBox>(e, "m_TOFFSETONVName2")->currentText(), QStringLiteral("GI007"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["coord"].asString(), std::string("TF"));
        QCOMPARE(sink.json()["calData"][1].asString(), std::string("GI007"));
        QCOMPARE(sink.json()["calData"][0].asString(), std::string("0"));
        settle();

        // A single-axis robot offers the joint frame alone.
        Robot *robot = Robot::getInstance();
        const RobotType before = robot->robotType;
        robot->robotType = R_GENERAL_1S;
        e = openEditor(TOFFSETON, sink);
        robot->robotType = before;
        table = w<QTableWidget>(e, "m_TOFFSETONCoordType");
        for (int c = 1; c < 4; ++c)
            QCOMPARE(table->columnWidth(c), 0);
        QVERIFY(e->confirm());
        QCOMPARE(sink.json(1)["coord"].asString(), std::string("RF"));
    }

    // Typed-value bounds and formats of the per-axis rows and of POSADD.
    void typedValueBounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const QString range4 = QStringLiteral("第 1 轴 手填值范围有误，请修改！");
        const QString format4 = QStringLiteral("第 1 轴 手填值不符合规范，请修改！");
        QTest::newRow("ALL 50000") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "50000" << "";
        QTest::newRow("ALL -50000") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "-50000" << "";
        QTest::newRow("ALL 50000.0001") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "50000.0001" << range4;
        QTest::newRow("ALL 1.2345") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "1.2345" << "";
        QTest::newRow("ALL +3") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "+3" << format4;
        QTest::newRow("ALL .5") << int(POSCALALL) << "m_PosCalHandValueEdit1" << ".5" << format4;
        QTest::newRow("ALL 1.5.") << int(POSCALALL) << "m_PosCalHandValueEdit1" << "1.5." << format4;
        QTest::newRow("TOFF 50000.001") << int(TOFFSETON) << "m_TOFFSETONEdit1" << "50000.001" << range4;
        QTest::newRow("TOFF 50000.0001") << int(TOFFSETON) << "m_TOFFSETONEdit1" << "50000.0001" << format4;
        QTest::newRow("POSADD -50000") << int(POSCAL) << "m_PosCalHandValueEdit" << "-50000" << "";
        QTest::newRow("POSADD -50000.5") << int(POSCAL) << "m_PosCalHandValueEdit" << "-50000.5" << "手填值范围有误，请修改！";
        QTest::newRow("POSADD 5.") << int(POSCAL) << "m_PosCalHandValueEdit" << "5." << "手填值不符合规范，请修改！";
        QTest::newRow("POSADD empty") << int(POSCAL) << "m_PosCalHandValueEdit" << "" << "手填值不符合规范，请修改！";
    }
    void typedValueBounds()
    {
        QFETCH(int, type);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink, nullptr, type == POSCAL ? 1 : 0);
        w<QLineEdit>(e, edit)->setText(text);
        QCOMPARE(e->confirm(), refusal.isEmpty());
        if (refusal.isEmpty()) {
            const Json::Value j = sink.json();
            const std::string stored = type == POSCAL ? j["desData"].asString() : j["calData"][0].asString();
            QCOMPARE(QString::fromStdString(stored), text); // as typed, every digit kept
        } else {
            QVERIFY(sink.accepted.empty());
            QVERIFY2(toastTexts().contains(refusal), qPrintable(toastTexts().join(" | ")));
        }
    }

    // USERFRAME_SET / TOOLFRAME_SET: ranges per unit, the seventh
    // component and a missing variable.
    void frameSetValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<int>("component");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("length 2000") << int(USERFRAME_SET) << false << 0 << "2000" << "";
        QTest::newRow("length 2000.001") << int(USERFRAME_SET) << false << 0 << "2000.001"
                                         << "手填值有误，范围[-2000,2000]！";
        QTest::newRow("radians 3.14159") << int(TOOLFRAME_SET) << false << 3 << "3.14159" << "";
        QTest::newRow("radians 3.14160") << int(TOOLFRAME_SET) << false << 3 << "3.14160"
                                         << "手填值有误，范围[-3.14159,3.14159]！";
        QTest::newRow("radians 1.2345") << int(TOOLFRAME_SET) << false << 3 << "1.2345" << "";
        QTest::newRow("degrees 180") << int(USERFRAME_SET) << true << 4 << "180" << "";
        QTest::newRow("degrees 1.2345") << int(USERFRAME_SET) << true << 4 << "1.2345" << "手填值不符合规范，请修改！";
        QTest::newRow("degrees 180.5") << int(USERFRAME_SET) << true << 4 << "180.5" << "手填值有误，范围[-180,180]！";
        QTest::newRow("seventh component D") << int(TOOLFRAME_SET) << false << 6 << "1.5" << "";
    }
    void frameSetValues()
    {
        QFETCH(int, type);
        QFETCH(bool, degrees);
        QFETCH(int, component);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        App::isDeg = degrees;
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        select(e, "m_pframeTypeCombobox", QStringLiteral("手填值"));
        w<QComboBox>(e, "frameParaComBox")->setCurrentIndex(component);
        w<QLineEdit>(e, "m_pframeNewValue")->setText(text);
        QCOMPARE(e->confirm(), refusal.isEmpty());
        if (!refusal.isEmpty()) {
            QVERIFY2(toastTexts().contains(refusal), qPrintable(toastTexts().join(" | ")));
            return;
        }
        const Json::Value j = sink.json();
        const QString prefix = type == TOOLFRAME_SET ? "T" : "U";
        QCOMPARE(QString::fromStdString(j["coord"].asString()),
                 prefix + QString("XYZABCD").at(component));
        QCOMPARE(j["varType"].asInt(), 0);
        if (degrees && component > 2)
            QCOMPARE(QString::fromStdString(j["m_newValue"].asString()).toDouble(), degToRad(text.toDouble()));
        else
            QCOMPARE(QString::fromStdString(j["m_newValue"].asString()), text);
    }

    void frameSetRefusesAMissingVariable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("USERFRAME_SET") << int(USERFRAME_SET) << QStringLiteral("当前变量名错误，请重新输入！");
        QTest::newRow("TOOLFRAME_SET") << int(TOOLFRAME_SET) << QStringLiteral("当前变量名错误，请重现输入 ！ ");
    }
    void frameSetRefusesAMissingVariable()
    {
        QFETCH(int, type);
        QFETCH(QString, refusal);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        select(e, "m_pframeTypeCombobox", QStringLiteral("GINT"));
        QCOMPARE(w<QComboBox>(e, "m_pframeNameCombobox")->currentText(), QStringLiteral("无"));
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY2(toastTexts().contains(refusal), qPrintable(toastTexts().join(" | ")));
        select(e, "m_pframeNameCombobox", QStringLiteral("GI003"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["m_varName"].asString(), std::string("GI003"));
        QCOMPARE(sink.json()["varType"].asInt(), 3);
    }

    // A point whose number is not 1 to 999 is refused; it is never stored
    // empty (which would read the current position).
    void pointNumberOutsideTheRangeIsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kindBox");
        QTest::addColumn<QString>("nameBox");
        QTest::newRow("READPOS") << int(READPOS) << "m_PosVariantType" << "m_PosVariantName";
        QTest::newRow("POSADD") << int(POSCAL) << "m_PosCalPosVariantType" << "m_PosCalPosVariantName";
        QTest::newRow("POSADDALL") << int(POSCALALL) << "m_PosCalAllPosVariantType" << "m_PosCalAllPosVariantName";
        QTest::newRow("COPYPOS target") << int(COPYPOS) << "m_PosCopiedposType" << "m_PosCopiedposVarName";
    }
    void pointNumberOutsideTheRangeIsRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, kindBox);
        QFETCH(QString, nameBox);
        RecordingSink sink;
        sink.pPoints = QStringList{QStringLiteral("P1000")};
        InstructionEditor *e = openEditor(type, sink, nullptr, type == POSCAL ? 1 : 0);
        select(e, kindBox, QStringLiteral("局部P点"));
        if (type == POSCAL)
            w<QLineEdit>(e, "m_PosCalHandValueEdit")->setText(QStringLiteral("1"));
        QCOMPARE(w<QComboBox>(e, nameBox)->currentText(), QStringLiteral("P1000"));
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY2(toastTexts().contains(QStringLiteral("位置变量编号须为1-999，请修改！")),
                 qPrintable(toastTexts().join(" | ")));
    }

    // Background-task programs have no local points: a loaded READPOS of a
    // local point is refused, never turned into the current position.
    void backgroundTaskRefusesLocalPoints()
    {
        std::unique_ptr<Command> original = sample("POSSUB E003 BF O2 12.5");
        Json::Value j = std::unique_ptr<Command>(createCommandOfType(READPOS))->toJson();
        j["positionId"] = "P004";
        std::unique_ptr<Command> readpos(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        sink.background = true;
        InstructionEditor *e = openEditor(READPOS, sink, readpos.get());
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        select(e, "m_PosVariantType", QStringLiteral("全局P点"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["positionId"].asString(), std::string("GP001"));
    }

    // In a background-task program COPYPOS offers only the kinds such a
    // program accepts: no local points, no local point by a variable.
    void copyposOffersTheTaskKindsOnly()
    {
        RecordingSink sink;
        sink.background = true;
        InstructionEditor *e = openEditor(COPYPOS, sink);
        for (const char *box : {"m_PosCopyposType", "m_PosCopiedposType"}) {
            auto *kinds = w<QComboBox>(e, QString::fromLatin1(box));
            auto *view = qobject_cast<QListView *>(kinds->view());
            QStringList offered;
            for (int i = 0; i < kinds->count(); ++i)
                if (!view->isRowHidden(i))
                    offered << kinds->itemText(i);
            QStringList expected{"全局P点", "全局E点", "GP$INT", "GP$GINT", "GE$INT", "GE$GINT"};
            if (QLatin1String(box) == QLatin1String("m_PosCopyposType"))
                expected.prepend(QStringLiteral("当前位置"));
            QCOMPARE(offered, expected);
        }
        QCOMPARE(w<QComboBox>(e, "m_PosCopiedposType")->currentText(), QStringLiteral("全局P点"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["cpdposId"].asString(), std::string("GP001"));
    }

    // A stored local P name the list lacks is looked for with a blank added
    // and (the source only) then without its last character.
    void copyposLocalNameFallbacks_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("exact") << QStringList{"P004", "P004 "} << "P004" << "P004";
        QTest::newRow("with a blank") << QStringList{"P004 "} << "P004 " << "P004 ";
        QTest::newRow("shorter, source only") << QStringList{"P00"} << "P00" << QString();
    }
    void copyposLocalNameFallbacks()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, source);
        QFETCH(QString, target);
        RecordingSink sink;
        sink.pPoints = listed;
        Json::Value j = std::unique_ptr<Command>(createCommandOfType(COPYPOS))->toJson();
        j["cpposId"] = "P004";
        j["cpdposId"] = "P004";
        std::unique_ptr<Command> original(createCommandFromJson(j, nullptr));
        InstructionEditor *e = openEditor(COPYPOS, sink, original.get());
        QCOMPARE(w<QComboBox>(e, "m_PosCopyposVarName")->currentText(), source);
        QCOMPARE(w<QComboBox>(e, "m_PosCopiedposVarName")->currentText(), target);
        e->cancel();
    }

    // COPYPOS axis boxes: the external axes only between two E points; all
    // boxes ticked is "all axes"; none ticked is refused.
    void copyposAxisBoxes()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(COPYPOS, sink);
        QCOMPARE(w<QComboBox>(e, "m_PosCopyposType")->currentText(), QStringLiteral("当前位置"));
        QVERIFY(!w<QCheckBox>(e, "checkBox8")->isVisible());
        select(e, "m_PosCopyposType", QStringLiteral("局部E点"));
        select(e, "m_PosCopiedposType", QStringLiteral("GE$GINT"));
        for (int a = 8; a <= 14; ++a)
            QVERIFY(w<QCheckBox>(e, QStringLiteral("checkBox%1").arg(a))->isVisible());
        QVERIFY(e->confirm());
        QCOMPARE(sink.json()["cpaxletype"].asInt(), 0);
        QVERIFY(!sink.json().isMember("cpaxles"));
        QCOMPARE(sink.json()["cpposId"].asString(), std::string("E001"));
        QCOMPARE(sink.json()["cpdposname"].asString(), std::string("GE$GI001"));
        settle();

        e = openEditor(COPYPOS, sink);
        select(e, "m_PosCopyposType", QStringLiteral("局部E点"));
        select(e, "m_PosCopiedposType", QStringLiteral("局部E点"));
        w<QCheckBox>(e, "checkBox14")->setChecked(false);
        QVERIFY(e->confirm());
        Json::Value axes = sink.json(1)["cpaxles"];
        QCOMPARE(sink.json(1)["cpaxletype"].asInt(), 1);
        QCOMPARE(int(axes.size()), 13);
        settle();

        e = openEditor(COPYPOS, sink);
        for (int a = 1; a <= 7; ++a)
            w<QCheckBox>(e, QStringLiteral("checkBox%1").arg(a))->setChecked(false);
        QVERIFY(!e->confirm()); // the external boxes are hidden: no axis is chosen
        QVERIFY(toastTexts().contains(QStringLiteral("必须选择一个轴，请重新选择")));
        QCOMPARE(int(sink.accepted.size()), 2);
    }

    // MOVCOMM checks only the constant in use; an empty V is refused.
    void movcommChecksTheConstantInUse()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(MOVCOMM, sink);
        w<QLineEdit>(e, "m_pLineEditMOVCOMM_V")->clear();
        QVERIFY(!e->confirm());
        e->setOperandSource("ParaV", 3);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        const Json::Value j = sink.json();
        QCOMPARE(j["moveType"].asString(), std::string("MovJ"));
        QCOMPARE(j["ParaV"]["value"].asInt(), 4);
        QCOMPARE(j["ParaV"]["varname"].asString(), std::string("GI001"));
        QCOMPARE(j["ParaACC"]["data"].asDouble(), 20.0);
        settle();

        e = openEditor(MOVCOMM, sink);
        select(e, "m_pcomboBoxMOVCOMM_TYPE", QStringLiteral("直线"));
        QCOMPARE(w<QLabel>(e, "m_pLabelMOVCOMMArgu_3")->text(), QStringLiteral("V"));
        w<QLineEdit>(e, "m_pLineEditMOVCOMM_V")->setText(QStringLiteral("1000.5"));
        QVERIFY(!e->confirm());
        w<QLineEdit>(e, "m_pLineEditMOVCOMM_V")->setText(QStringLiteral("1000"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json(1)["moveType"].asString(), std::string("MovL"));
        QCOMPARE(sink.json(1)["ParaV"]["m_vUnit"].asInt(), 1);
    }

    // Typed motion operands of the external-axis, dual-robot and MOVCOMM
    // pages: what a press refuses, the toasts it shows (in order), the field
    // it marks red, and the velocity stored when it is accepted.
    void motionOperandRefusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("robotType");
        QTest::addColumn<QString>("entries"); // "object=text;..." (a combo box takes the text as its index)
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("marked");   // empty: no red mark checked
        QTest::addColumn<double>("storedV");   // negative: refused
        const QString cartesianMax = QStringLiteral("笛卡尔参数设置最大速度为：1000");
        const QString linearRange = QStringLiteral("直线插补速度为笛卡尔参数设置的最大速度");
        const QString late = QStringLiteral("提前执行时间 错误");
        const int r6 = R_GENERAL_7S;
        QTest::newRow("MOVCOMM joint 50.5: red V, no toast")
            << int(MOVCOMM) << r6 << "m_pLineEditMOVCOMM_V=50.5" << QStringList() << "m_pLineEditMOVCOMM_V" << -1.0;
        QTest::newRow("MOVCOMM joint 100") << int(MOVCOMM) << r6 << "m_pLineEditMOVCOMM_V=100" << QStringList()
                                            << QString() << 100.0;
        QTest::newRow("MOVCOMM linear 1") << int(MOVCOMM) << r6 << "m_pcomboBoxMOVCOMM_TYPE=1;m_pLineEditMOVCOMM_V=1"
                                           << QStringList{linearRange} << "m_pLineEditMOVCOMM_V" << -1.0;
        QTest::newRow("MOVCOMM curve -5") << int(MOVCOMM) << r6 << "m_pcomboBoxMOVCOMM_TYPE=2;m_pLineEditMOVCOMM_V=-5"
                                           << QStringList{linearRange} << "m_pLineEditMOVCOMM_V" << -1.0;
        QTest::newRow("MOVCOMM linear 12.5: red V, no toast")
            << int(MOVCOMM) << r6 << "m_pcomboBoxMOVCOMM_TYPE=1;m_pLineEditMOVCOMM_V=12.5" << QStringList()
            << "m_pLineEditMOVCOMM_V" << -1.0;
        QTest::newRow("MOVCOMM linear 1000") << int(MOVCOMM) << r6 << "m_pcomboBoxMOVCOMM_TYPE=1;m_pLineEditMOVCOMM_V=1000"
                                              << QStringList() << QString() << 1000.0;
        QTest::newRow("MOVCOMM bad ACC and TIME: both marked, one toast")
            << int(MOVCOMM) << r6 << "m_pLineEditMOVCOMM_ACC=0;m_pLineEditMOVCOMM_Time=1.5" << QStringList{late}
            << "m_pLineEditMOVCOMM_ACC,m_pLabelMOVCOMMComment_7" << -1.0;
        QTest::newRow("MOVCOMM linear 1 and TIME -1: two toasts")
            << int(MOVCOMM) << r6 << "m_pcomboBoxMOVCOMM_TYPE=1;m_pLineEditMOVCOMM_V=1;m_pLineEditMOVCOMM_Time=-1"
            << QStringList{linearRange, late} << "m_pLineEditMOVCOMM_V,m_pLabelMOVCOMMComment_7" << -1.0;
        QTest::newRow("MOVLEXT V above the maximum") << int(MOVLEXT) << r6 << "m_pLineEditValueTwo_2=1500"
                                                     << QStringList{cartesianMax} << "m_pLabelMovCommentSpeed_2" << -1.0;
        QTest::newRow("MOVLEXT empty V is 10") << int(MOVLEXT) << r6 << "m_pLineEditValueTwo_2=" << QStringList()
                                               << QString() << 10.0;
        QTest::newRow("MOVJEXT empty TIME") << int(MOVJEXT) << r6 << "m_pLineEditValueTime_2=" << QStringList{late}
                                            << "m_pLabelPageMOVCommentTime_2" << -1.0;
        QTest::newRow("MOVLDOUBLE V above the maximum") << int(MOVLDOUBLE) << r6 << "m_pLineEditValueTwo_3=1500"
                                                        << QStringList{cartesianMax} << QString() << -1.0;
        QTest::newRow("MOVJDOUBLE empty V is 10") << int(MOVJDOUBLE) << r6 << "m_pLineEditValueTwo_3="
                                                  << QStringList() << QString() << 10.0;
        QTest::newRow("MOVJDOUBLE TIME -0.5 is 0") << int(MOVJDOUBLE) << r6 << "m_pLineEditValueTime_3=-0.5"
                                                   << QStringList() << QString() << 10.0;
        QTest::newRow("MOVJDOUBLE TIME abc") << int(MOVJDOUBLE) << r6 << "m_pLineEditValueTime_3=abc"
                                             << QStringList{late} << "m_pLabelPageMOVCommentTime_3" << -1.0;
        QTest::newRow("MOVCADOUBLE turning the sixth axis, two-axis SCARA")
            << int(MOVCADOUBLE) << int(R_SCARA_TWOAXIS) << "movca_spinningbtn_2=2"
            << QStringList{QStringLiteral("当前机器人不支持六轴旋转")} << QString() << -1.0;
        QTest::newRow("MOVCADOUBLE turning the sixth axis, six axes")
            << int(MOVCADOUBLE) << int(R_GENERAL_6S) << "movca_spinningbtn_2=2" << QStringList() << QString() << 10.0;
    }
    void motionOperandRefusals()
    {
        QFETCH(int, type);
        QFETCH(int, robotType);
        QFETCH(QString, entries);
        QFETCH(QStringList, toasts);
        QFETCH(QString, marked);
        QFETCH(double, storedV);
        Robot *robot = Robot::getInstance();
        const RobotType before = robot->robotType;
        robot->robotType = RobotType(robotType);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        QVERIFY(e);
        for (const QString &entry : entries.split(QLatin1Char(';'))) {
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            const QString text = entry.section(QLatin1Char('='), 1);
            if (auto *box = e->findChild<QComboBox *>(name))
                box->setCurrentIndex(text.toInt());
            else
                w<QLineEdit>(e, name)->setText(text);
        }
        TestSupport::clearToasts();
        const bool accepted = e->confirm();
        robot->robotType = before;
        QCOMPARE(toastTexts(), toasts);
        QCOMPARE(accepted, storedV >= 0);
        for (const QString &name : marked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            auto *field = e->findChild<QWidget *>(name);
            QVERIFY2(field && field->styleSheet().contains(QStringLiteral("color: rgb(255, 0, 0)")), qPrintable(name));
        }
        if (accepted) {
            QCOMPARE(sink.json()["ParaV"]["data"].asDouble(), storedV);
            QCOMPARE(sink.json()["ParaTIME"]["data"].asDouble(), 0.0);
        }
    }

    // The E point chooser: local E points, "新建" names the next free E
    // point; indirect E and GE texts.
    void externalAxisPointChooser()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(MOVLEXT, sink);
        QCOMPARE(w<QComboBox>(e, "m_Ename")->itemText(1), QStringLiteral("E001"));
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.json()["positionId"].asString(), std::string("E004"));
        QCOMPARE(sink.json()["ParaV"]["m_vUnit"].asInt(), 1);
        QCOMPARE(sink.json()["ParaACC"]["data"].asDouble(), 1.0);
        settle();
        e = openEditor(MOVJDOUBLE, sink);
        select(e, "m_pLabelEnameHead", QStringLiteral("GE$INT"));
        select(e, "comboxValuePos", QStringLiteral("I007"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.json(1)["posidname"].asString(), std::string("GE$I007"));
        QCOMPARE(sink.json(1)["ParaSYNC"]["value"].asInt(), 0);
        QCOMPARE(sink.json(1)["ParaPL"]["value"].asInt(), 0);
    }

    // Point kinds: store and load are inverse; short global forms load.
    void pointKindsStoreAndLoad()
    {
        for (int kind : PointKinds::all(true)) {
            Json::Value j(Json::objectValue);
            const QString name = kind == PointKinds::Current ? QString()
                                 : PointKinds::isIndirect(kind)
                                     ? (kind % 2 == 1 ? QStringLiteral("I005") : QStringLiteral("GI005"))
                                     : QStringList{"", "P002", "GP003", "E004", "GE005"}.at(kind);
            QCOMPARE(int(PointKinds::store(kind, name, j)), int(PointKinds::Stored::Ok));
            const PointKinds::Loaded back = PointKinds::load(j);
            QCOMPARE(back.kind, kind);
            QCOMPARE(back.name, name);
        }
        Json::Value shortForm(Json::objectValue);
        shortForm["posidtype"] = 1;
        shortForm["posidname"] = "G$GI900";
        QCOMPARE(PointKinds::load(shortForm).kind, int(PointKinds::GPGInt));
        QCOMPARE(PointKinds::load(shortForm).name, QStringLiteral("GI900"));
    }

    // E and dual records: texts and back are the identity; only A, B and C
    // of a non-joint point change unit; "nan" is no record.
    void pointRecords()
    {
        QVector<double> e(21, 0.0);
        e[0] = 1;
        e[1] = 1;
        for (int i = 7; i < 19; ++i)
            e[i] = i * 1.25;
        QStringList texts;
        QVERIFY(PointCodec::recordTexts(e, PointCodec::kExternalRecordSize, PointCodec::AngleUnit::Degrees, &texts));
        QCOMPARE(texts.size(), 19);
        QCOMPARE(texts.at(9), QStringLiteral("11.25"));
        QVERIFY(texts.at(10) != QStringLiteral("12.5")); // A in degrees
        QCOMPARE(texts.at(14), QStringLiteral("17.5"));  // external axis as stored
        const QVector<double> back = PointCodec::blockFromRecordTexts(texts, PointCodec::AngleUnit::Degrees);
        for (int i = 0; i < 19; ++i)
            QVERIFY2(qAbs(back[i] - e[i]) < 1e-9, qPrintable(QString::number(i)));

        QVector<double> dual(21, 0.0);
        for (int i = 7; i < 21; ++i)
            dual[i] = i;
        QVERIFY(PointCodec::recordTexts(dual, PointCodec::kDualRecordSize, PointCodec::AngleUnit::Degrees, &texts));
        QCOMPARE(texts.size(), 21);
        QCOMPARE(texts.at(10), QStringLiteral("10")); // joint: no conversion
        QCOMPARE(texts.at(18), QStringLiteral("18")); // second robot: joint values
        QCOMPARE(PointCodec::blockFromRecordTexts(texts, PointCodec::AngleUnit::Degrees), dual);

        dual[9] = std::nan("");
        QVERIFY(!PointCodec::recordTexts(dual, PointCodec::kDualRecordSize, PointCodec::AngleUnit::Radians, &texts));
        QVERIFY(PointCodec::blockFromRecordTexts({"0", "0", "nan"}, PointCodec::AngleUnit::Radians).isEmpty());
    }
};

QTEST_MAIN(TestPositionEditors)
#include "tst_positioneditors.moc"
