// The instruction editors through the catalogue, the way the program editor
// opens them: every registered editor's rows resolve and round-trip, the
// condition panel, the hand-over to the opener's sink, the code maps, the
// bounds, picking, the disabled state and the English interface.
#include "conditionpanel.h"
#include "editorcatalogue.h"
#include "editordeclaration.h"
#include "instructioneditor.h"
#include "instructioneditors.h"
#include "instructionsink.h"

#include "app.h"
#include "command.h"
#include "commands.h"
#include "currentrobot.h"
#include "robot.h"
#include "snackbarmessage.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A stand-in for the program editor or the background-task editor: keeps
// what it is handed and answers the services an editor may ask for.
struct RecordingSink : InstructionSink
{
    bool background = false;
    std::vector<std::unique_ptr<Command>> accepted;
    int selections = 0;
    int cancelled = 0;
    QStringList labels;
    QStringList renamed;
    QString jobName = QStringLiteral("MAIN1");
    QStringList points{QStringLiteral("P012"), QStringLiteral("P003")};
    int picks = 0;
    PickKind lastPick = PickKind::Job;
    std::function<void(const QString &)> pending;

    bool acceptInstruction(std::unique_ptr<Command> command) override
    {
        accepted.push_back(std::move(command));
        return true;
    }
    void editorCancelled() override { ++cancelled; }
    bool isBackgroundTask() const override { return background; }
    void selectOpeningLine() override { ++selections; }
    QStringList labelNames() const override { return labels; }
    void addLabelName(const QString &name) override { labels << name; }
    void renameLabel(const QString &oldName, const QString &newName) override
    {
        renamed << oldName + QStringLiteral("->") + newName;
        labels.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(oldName) + "$"),
                                newName);
    }
    QString openJobName() const override { return jobName; }
    QStringList pointNames(int kind) const override { return kind == 1 ? points : QStringList(); }
    bool pickProgram(PickKind kind, std::function<void(const QString &)> done) override
    {
        ++picks;
        lastPick = kind;
        pending = std::move(done);
        return true;
    }

    QStringList texts() const
    {
        QStringList t;
        for (const auto &c : accepted)
            t << QString::fromStdString(c->toJobText());
        return t;
    }
    Json::Value json(int i = 0) const { return accepted.at(size_t(i))->toJson(); }
};

Json::Value condition(int keyType, const char *key, int logicType, int desType, const char *desValue,
                      int inLeft = 0, int inRight = 0)
{
    Json::Value c(Json::objectValue);
    c["keyType"] = keyType;
    c["key"] = key;
    c["inNumLeft"] = inLeft;
    c["inNumRight"] = inRight;
    c["logicType"] = logicType;
    c["desType"] = desType;
    c["desValue"] = desValue;
    return c;
}

// A representative instruction of a kind, in its stored (normalised) form.
std::unique_ptr<Command> sample(int type)
{
    std::unique_ptr<Command> fresh(createCommandOfType(type));
    Json::Value j = fresh->toJson();
    const Json::Value cond = condition(4, "GI010", 5, 0, "2.5");
    switch (type) {
    case TIMER: j["duration"] = 1.5; break;
    case WAIT: j["waitCondition"] = condition(7, "DIN3", 1, 8, "AIN1", 3, 1); j["duration"] = 2.5; j["now"] = 1; break;
    case IF: case ELSEIF: j["ifcondition"] = cond; break;
    case WHILE: j["whileCondition"] = condition(1, "I001", 6, 5, "GD007"); break;
    case UNTIL: j["untilCondition"] = condition(8, "AIN2", 2, 7, "DIN1", 2, 1); break;
    case CALL: j["jobName"] = "SUB1"; break;
    case INT: j["key"] = "I005"; j["strValue"] = "3"; j["intValue"] = 3; break;
    case DOUBLE: j["key"] = "D005"; j["strValue"] = "2.5"; j["doubleValue"] = 2.5; break;
    case BOOLEAN: j["key"] = "B003"; j["strValue"] = "1"; j["boolValue"] = true; break;
    case SETINT: j["key"] = "GI005"; j["strValue"] = "I002"; j["varType"] = 2; break;
    case SETDOUBLE: j["key"] = "GD010"; j["strValue"] = "D003"; j["varType"] = 3; break;
    case SETBOOL: j["key"] = "B001"; j["strValue"] = "GB004"; j["varType"] = 4; break;
    case FORCESET: j["gVarType"] = 3; j["gVarName"] = "GD017"; break;
    case ADD: case SUB: case MUL: case DIV: case SIN: case COS: case ATAN:
        j["key"] = "GD005"; j["desType"] = 2; j["desValue"] = "I003"; break;
    case MOD: j["key"] = "I001"; j["desType"] = 0; j["desValue"] = "-3"; break;
    case SWITCHTOOL: j["coordNum"] = 4; break;
    case SWITCHUSER: j["varType"] = 1; j["valueName"] = "I005"; j["coordType"] = 1; break;
    case LABEL: j["label"] = "[$A1$]"; break;
    case JUMP: j["label"] = "[$A$]"; j["jumpConditionFlag"] = true; j["jumpCondition"] = cond; break;
    case CRAFTLINE: j["line"] = 7; break;
    case PTHREAD_START: j["jobName"] = "T1"; j["localOrGlobal"] = 1; break;
    case PTHREAD_END: j["jobName"] = "T2"; break;
    case PAUSERUN: j["programtype"] = 2; j["jobname"] = "BG1"; break;
    case CONTINUERUN: j["programtype"] = 1; break;
    case USERCOORD_TRANS: j["CoordA"] = 7; j["CoordB"] = 8; j["CoordC"] = 9; break;
    case LOGICAL_OP:
        j["answerType"] = 4; j["answerName"] = "GI002"; j["firstType"] = 7; j["firstName"] = "DIN3";
        j["secondType"] = 0; j["secondName"] = "1.5"; j["logicalType"] = 1; break;
    case CMDNOTE: j["note"] = "##abc$$"; break;
    case POS_REACHABLE: j["positionId"] = "GP012"; j["moveType"] = 1; j["m_varname"] = "GB007"; j["m_varType"] = 1; break;
    case SCREW: j["screwID"] = 3; j["screwType"] = 2; j["varType"] = 5; j["varName"] = "GB005"; j["maxSpinTime"] = 2.5; break;
    case EXTMOV: j["extaxle"] = 2; j["movtype"] = 1; j["speedtype"] = 1; j["varname"] = "GD007"; break;
    case GEARIN: j["mainAxle"] = 3; j["followAxle"] = 2; j["proportionfactor"] = 22.22; break;
    case MRESET: j["exterAxis"] = 2; break;
    default: break;
    }
    j["logout"] = true;
    return std::unique_ptr<Command>(createCommandFromJson(j, nullptr));
}

const std::vector<int> &allKinds()
{
    static const std::vector<int> kinds = {
        TIMER, WAIT, IF, ELSE, ELSEIF, WHILE, CALL, INT, DOUBLE, BOOLEAN, SETINT, SETDOUBLE, SETBOOL,
        FORCESET, ADD, SUB, MUL, DIV, MOD, SIN, COS, ATAN, SWITCHTOOL, SWITCHUSER, LABEL, JUMP, UNTIL,
        CRAFTLINE, PTHREAD_START, PTHREAD_END, PAUSERUN, CONTINUERUN, STOPRUN, RESTARTRUN,
        USERCOORD_TRANS, LOGICAL_OP, CMDNOTE, POS_REACHABLE, SCREW, EXTMOV, GEARIN, MRESET};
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

class TestEditors : public QObject
{
    Q_OBJECT

    TestSupport::StandInMainWindow *m_window = nullptr;

    InstructionEditor *openEditor(int type, RecordingSink &sink, const Command *existing = nullptr)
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
        // Closed pages are deleted on the next event-loop turn.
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
        // One robot with two external axes and one IO board.
        setCurrentRobot(0, 1);
        Robot *robot = Robot::getInstance();
        robot->m_slaveConfigs.clear();
        RobotSlaveConfig config;
        config.syncSum = 2;
        robot->m_slaveConfigs << config;
        robot->ioBoards.resize(1);
        robot->ioBoards[0].dinLabels = QStringList{"1-1", "1-2", "1-3", "1-4"};
        robot->ioBoards[0].doutLabels = QStringList{"1-1", "1-2", "1-3", "1-4", "1-5"};
        robot->ioBoards[0].ainLabels = QStringList{"AIN1-1", "AIN1-2"};
        App::ioBoardCount = 1;
        registerInstructionEditors();
    }
    void cleanupTestCase() { delete m_window; }
    void cleanup() { settle(); }

    // ------------------------------------------------------------------
    // Every registered editor: rows resolve to widgets of their kind; the
    // representative instruction, loaded and confirmed, comes back equal.
    void everyKindHasAnEditor()
    {
        for (int type : allKinds())
            QVERIFY2(EditorCatalogue::instance().hasEditor(type), qPrintable(QString::number(type)));
    }

    void everyRowResolves()
    {
        for (int type : EditorCatalogue::instance().registeredTypes()) {
            const EditorSpec *spec = EditorDeclarations::instance().specForType(type);
            if (!spec)
                continue;
            RecordingSink sink;
            TestSupport::MessageCapture capture;
            InstructionEditor *e = openEditor(type, sink);
            QVERIFY2(e, qPrintable(spec->pageName));
            for (const QString &line : capture.lines())
                QVERIFY2(!line.contains("instruction editor") && !line.contains("condition panel"), qPrintable(line));
            for (const RowBinding &row : spec->rows) {
                if (!row.onlyFor.empty() && !row.onlyFor.count(type))
                    continue;
                QWidget *widget = e->formWidget(row.widget);
                QVERIFY2(widget, qPrintable(spec->pageName + " " + row.widget));
                const bool fits = ((row.kind == RowBinding::Choice || row.kind == RowBinding::Name)
                                   && qobject_cast<QComboBox *>(widget))
                                  || ((row.kind == RowBinding::Text || row.kind == RowBinding::Picked)
                                      && qobject_cast<QLineEdit *>(widget))
                                  || (row.kind == RowBinding::Flag && qobject_cast<QCheckBox *>(widget));
                QVERIFY2(fits, qPrintable(spec->pageName + " " + row.widget));
            }
            QVERIFY(e->findChild<QPushButton *>(spec->okButton));
            QVERIFY(e->findChild<QPushButton *>(spec->cancelButton));
            if (spec->hasCondition)
                QVERIFY(e->conditionPanel()->isComplete());
            e->cancel();
            QCOMPARE(sink.cancelled, 1);
            QVERIFY(sink.accepted.empty());
            settle();
        }
    }

    void loadThenOkGivesAnEqualInstruction_data()
    {
        QTest::addColumn<int>("type");
        for (int type : allKinds())
            if (type != ELSE)
                QTest::addRow("%d", type) << type;
    }
    void loadThenOkGivesAnEqualInstruction()
    {
        QFETCH(int, type);
        std::unique_ptr<Command> original = sample(type);
        QVERIFY(original);
        RecordingSink sink;
        sink.labels = QStringList{"A"};
        InstructionEditor *e = openEditor(type, sink, original.get());
        QVERIFY(e);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(int(sink.accepted.size()), 1); // modifying never adds a closing line
        QCOMPARE(QString::fromStdString(sink.accepted[0]->toJson().toStyledString()),
                 QString::fromStdString(original->toJson().toStyledString()));
        QVERIFY(sink.accepted[0]->logout);
    }

    // ------------------------------------------------------------------
    // Bounds: the value just inside passes, the value just outside is
    // refused with the row's own text.
    void bounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("toast");
        QTest::newRow("TIMER") << int(TIMER) << "m_pLineEditTIMER" << "9999" << "9999.5" << QString();
        QTest::newRow("GEARIN") << int(GEARIN) << "m_pRatioLineedit" << "1000" << "0"
                                << QString::fromUtf8("比例关系参数范围是(0,1000]");
        QTest::newRow("EXTMOV k") << int(EXTMOV) << "m_pSpeedproportionfactorLineedit" << "-1000" << "0"
                                  << QString::fromUtf8("k参数范围是[-1000,0)和(0,1000]");
        QTest::newRow("CRAFTLINE") << int(CRAFTLINE) << "m_pCRAFTLINELineEdit" << "-2" << "0"
                                   << QString::fromUtf8("参数有误");
        QTest::newRow("CRAFTLINE beyond int") << int(CRAFTLINE) << "m_pCRAFTLINELineEdit" << "2147483647"
                                              << "2147483648" << QString::fromUtf8("参数有误");
        QTest::newRow("ADD") << int(ADD) << "m_pOperateNewValueLineedit_4" << "999999" << "1000000"
                             << QString::fromUtf8("新参数填写不正确");
        QTest::newRow("DIV by zero") << int(DIV) << "m_pOperateNewValueLineedit_4" << "-0.25" << "0.00"
                                     << QString::fromUtf8("除数不能为0，请重新选择");
        QTest::newRow("SETINT") << int(SETINT) << "m_pVariantNewValueLineedit" << "999999" << "1000000"
                                << QString::fromUtf8("新参数填写不正确");
        QTest::newRow("SETINT far beyond int") << int(SETINT) << "m_pVariantNewValueLineedit" << "-5000000"
                                               << "-99999999999" << QString::fromUtf8("新参数填写不正确");
        QTest::newRow("CMDNOTE empty") << int(CMDNOTE) << "CmdNote_edit" << QString::fromUtf8("焊接1") << ""
                                       << QString::fromUtf8("注释内容不可以为空");
        QTest::newRow("LOGICAL_OP constant") << int(LOGICAL_OP) << "m_pLogiConstEdt" << "1.5" << "1.2345"
                                             << QString::fromUtf8("常数数值输入有误!");
    }
    void bounds()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, inside);
        QFETCH(QString, outside);
        QFETCH(QString, toast);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        auto *edit = e->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        if (type == EXTMOV || type == GEARIN) {
            // Axis O1 exists; FOLLOW is the fresh state.
        }
        edit->setText(outside);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        if (!toast.isEmpty())
            QCOMPARE(toastTexts().value(0), toast);
        TestSupport::clearToasts();
        edit->setText(inside);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QVERIFY(!sink.accepted.empty());
    }

    void refusedTimerMarksItsValueLabel()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(TIMER, sink);
        // A new TIMER confirmed untouched is refused: "0" is no time.
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelARCSETArguOne_37")->styleSheet(), QString("color: rgb(255, 0, 0);"));
        w<QLineEdit>(e, "m_pLineEditTIMER")->setText("1");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"TIMER T = 1"});
    }

    // ------------------------------------------------------------------
    // Condition panel.
    void conditionFillShowFill_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("inLeft");
        QTest::addColumn<int>("desType");
        QTest::addColumn<QString>("desValue");
        QTest::addColumn<int>("inRight");
        QTest::newRow("variable and constant") << 1 << "I001" << 0 << 0 << "0" << 0;
        QTest::newRow("DIN left") << 7 << "DIN3" << 3 << 0 << "-12.5" << 0;
        QTest::newRow("AIN both sides") << 8 << "AIN1" << 1 << 8 << "AIN1" << 1;
        QTest::newRow("global right") << 3 << "B100" << 0 << 4 << "GI010" << 0;
        QTest::newRow("DIN right") << 6 << "GB990" << 0 << 7 << "DIN4" << 4;
    }
    void conditionFillShowFill()
    {
        QFETCH(int, keyType);
        QFETCH(QString, key);
        QFETCH(int, inLeft);
        QFETCH(int, desType);
        QFETCH(QString, desValue);
        QFETCH(int, inRight);
        const Json::Value c = condition(keyType, key.toUtf8().constData(), 3, desType, desValue.toUtf8().constData(),
                                        inLeft, inRight);
        RecordingSink sink;
        InstructionEditor *e = openEditor(IF, sink);
        ConditionPanel *panel = e->conditionPanel();
        panel->show(c);
        QVERIFY(panel->check());
        const Json::Value built = panel->build();
        QCOMPARE(QString::fromStdString(built.toStyledString()), QString::fromStdString(c.toStyledString()));
        panel->show(built);
        QCOMPARE(QString::fromStdString(panel->build().toStyledString()), QString::fromStdString(c.toStyledString()));
    }

    void conditionPortListsLeadWithTheirPlaceholders()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(IF, sink);
        ConditionPanel *panel = e->conditionPanel();
        panel->typeBox()->setCurrentIndex(6); // DIN
        QCOMPARE(panel->nameBox()->itemText(0), QString::fromUtf8("无"));
        QCOMPARE(panel->nameBox()->count(), 5);
        // "无" is no input.
        QVERIFY(!panel->check());
        QCOMPARE(w<QLabel>(e, "m_pLabelIFKeyName")->styleSheet(), QString("color:rgb(255, 0, 0);"));
        panel->typeBox()->setCurrentIndex(7); // AIN: no placeholder, the first port is AIN1
        QCOMPARE(panel->nameBox()->itemText(0), QString("AIN1-1"));
        panel->sourceBox()->setCurrentIndex(8);
        QCOMPARE(panel->sourceValueBox()->itemText(0), QString::fromUtf8("默认"));
        panel->sourceValueBox()->setCurrentIndex(1);
        QVERIFY(panel->check());
        const Json::Value c = panel->build();
        QCOMPARE(c["key"].asString(), std::string("AIN1"));
        QCOMPARE(c["inNumLeft"].asInt(), 1);
        QCOMPARE(c["desValue"].asString(), std::string("AIN1"));
        QCOMPARE(c["inNumRight"].asInt(), 1);
        // "默认" of a global source compares with the constant field.
        panel->sourceBox()->setCurrentIndex(4);
        QCOMPARE(panel->sourceValueBox()->currentIndex(), 0);
        QCOMPARE(panel->build()["desType"].asInt(), 0);
        QCOMPARE(panel->build()["desValue"].asString(), std::string("0"));
        // INT variables have no "默认".
        panel->sourceBox()->setCurrentIndex(1);
        QCOMPARE(panel->sourceValueBox()->itemText(0), QString("I001"));
    }

    void waitOffersReadDoutAndChecksItsTime()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(WAIT, sink);
        ConditionPanel *panel = e->conditionPanel();
        panel->typeBox()->setCurrentIndex(8);
        panel->nameBox()->setCurrentIndex(2);
        w<QCheckBox>(e, "m_pCheckBoxWAITTimer")->setChecked(true);
        auto *time = w<QLineEdit>(e, "m_plineEditWAITTimer");
        time->setText("0");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelIFArguOne_87")->styleSheet(), QString("color:rgb(255, 0, 0);"));
        // The next OK clears the mark, also when the condition stops it.
        panel->nameBox()->setCurrentIndex(0);
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelIFArguOne_87")->styleSheet(), QString());
        QCOMPARE(w<QLabel>(e, "m_pLabelWAITKeyName")->styleSheet(), QString("color:rgb(255, 0, 0);"));
        panel->nameBox()->setCurrentIndex(2);
        time->setText("1.234");
        QVERIFY(!e->confirm());
        QCOMPARE(time->styleSheet(), QString("color: rgb(255, 0, 0);"));
        time->setText("9999.99");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"WAIT (READ_DOUT2 == 0)  T = 9999.99 NOW = 0"});
    }

    // ------------------------------------------------------------------
    // Hand-over to the opener's sink.
    void newIfInsertsItsEndifAndSelectsTheIf()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(IF, sink);
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), (QStringList{"IF (I001 == 0)", "ENDIF"}));
        QCOMPARE(sink.selections, 1);
        QVERIFY(!sink.accepted[1]->logout);
    }

    void modifiedIfHandsOverTheIfAlone()
    {
        std::unique_ptr<Command> original = sample(IF);
        RecordingSink sink;
        QVERIFY(openEditor(IF, sink, original.get())->confirm());
        QCOMPARE(sink.texts(), QStringList{"IF (GI010 >= 2.5) DISABLE"});
        QCOMPARE(sink.selections, 0);
    }

    void backgroundTaskSinkGetsThePairWithoutSelection()
    {
        RecordingSink program;
        RecordingSink task;
        task.background = true;
        QVERIFY(openEditor(WHILE, task)->confirm());
        QCOMPARE(task.texts(), (QStringList{"WHILE (I001 == 0)", "ENDWHILE"}));
        QCOMPARE(task.selections, 0);
        QVERIFY(program.accepted.empty());
    }

    void kindsWithoutBackgroundPathNeverReachABackgroundSink_data()
    {
        QTest::addColumn<int>("type");
        for (int t : {UNTIL, CRAFTLINE, CMDNOTE, CALL, GEARIN, USERCOORD_TRANS, SCREW, MRESET, EXTMOV, POS_REACHABLE})
            QTest::addRow("%d", t) << t;
    }
    void kindsWithoutBackgroundPathNeverReachABackgroundSink()
    {
        QFETCH(int, type);
        QVERIFY(!EditorCatalogue::instance().offersInBackgroundTask(type));
        std::unique_ptr<Command> original = sample(type);
        RecordingSink task;
        task.background = true;
        InstructionEditor *e = openEditor(type, task, original.get());
        QVERIFY(!e->confirm());
        QVERIFY(task.accepted.empty());
    }

    void backgroundKindsAreOffered()
    {
        for (int t : {IF, ELSE, WHILE, WAIT, JUMP, LABEL, TIMER, SETINT, FORCESET, LOGICAL_OP, ADD, STOPRUN, PAUSERUN})
            QVERIFY2(EditorCatalogue::instance().offersInBackgroundTask(t), qPrintable(QString::number(t)));
    }

    // ------------------------------------------------------------------
    // (page, choice) -> stored code.
    void codeMaps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        const struct { int type; const char *combo; int index; const char *field; int stored; } rows[] = {
            {FORCESET, "m_pFORCESETTypeCombobox", 0, "gVarType", 2},
            {FORCESET, "m_pFORCESETTypeCombobox", 1, "gVarType", 3},
            {FORCESET, "m_pFORCESETTypeCombobox", 2, "gVarType", 1},
            {SETINT, "m_pVariantSourceCombobox", 1, "varType", 2},
            {SETINT, "m_pVariantSourceCombobox", 3, "varType", 1},
            {SETINT, "m_pVariantSourceCombobox", 5, "varType", 6},
            {SETINT, "m_pVariantSourceCombobox", 6, "varType", 4},
            {SWITCHTOOL, "m_pSwitchAxisValueCombobox", 0, "coordNum", 0},
            {SWITCHTOOL, "m_pSwitchAxisValueCombobox", 999, "coordNum", 999},
            {SWITCHUSER, "m_pSwitchAxisValueCombobox", 0, "coordNum", 1},
            {SWITCHUSER, "m_pSwitchAxisValueCombobox", 998, "coordNum", 999},
            {TIMER, "m_timeSourceCombox", 4, "desType", 4},
            {POS_REACHABLE, "ARRIVALJUDGE_type2", 1, "m_varType", 1},
            {LOGICAL_OP, "m_pLogiTypeCombobox_3", 3, "answerType", 4},
            {PAUSERUN, "m_pLabelPAUSERUNType", 1, "programtype", 1},
            {CONTINUERUN, "m_pLabelCONTINUERUNType", 0, "programtype", 1},
            {ADD, "m_pOperateSourceCombobox_4", 4, "desType", 5},
        };
        for (const auto &r : rows)
            QTest::addRow("%d %s %d", r.type, r.combo, r.index) << r.type << r.combo << r.index << r.field << r.stored;
    }
    void codeMaps()
    {
        QFETCH(int, type);
        QFETCH(QString, combo);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(int, stored);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        if (type == TIMER)
            w<QLineEdit>(e, "m_pLineEditTIMER")->setText("1");
        if (type == LOGICAL_OP)
            w<QLineEdit>(e, "m_pLogiConstEdt")->setText("1");
        auto *box = e->findChild<QComboBox *>(combo);
        QVERIFY(box);
        box->setCurrentIndex(index);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.json()[field.toStdString()].asInt(), stored);
    }

    // Looks the forms and the page set-up give (fonts, style sheets, the
    // arithmetic form's full-page panel and its line).
    void formLooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("look");
        QTest::newRow("FORCESET title style") << int(FORCESET) << "m_pSwitchAixsTitleLabel_2" << "style"
                                              << "border-width:0px";
        QTest::newRow("FORCESET title font") << int(FORCESET) << "m_pSwitchAixsTitleLabel_2" << "font" << "15/50";
        QTest::newRow("FORCESET header font") << int(FORCESET) << "m_pLabelARCSETFivePort_11" << "font" << "12/75";
        QTest::newRow("ADD full-page panel") << int(ADD) << "widget" << "style"
                                             << "background-color:rgb(146, 208, 228);";
        QTest::newRow("ADD line") << int(ADD) << "line_89" << "geometry" << "0,503,714,1";
        QTest::newRow("ADD line style") << int(ADD) << "line_89" << "style" << "background-color: rgb(255, 255, 255);";
    }
    void formLooks()
    {
        QFETCH(int, type);
        QFETCH(QString, widget);
        QFETCH(QString, aspect);
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink);
        QTEST(TestSupport::formLook(e->findChild<QWidget *>(widget), aspect), "look");
    }

    // A loaded NOT greys out operand B (type, name and constant), whatever
    // kind operand B has; AND and OR keep it usable.
    void logicalNotGreysOperandB_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("secondType");
        QTest::newRow("NOT, B a variable") << 2 << 3;
        QTest::newRow("NOT, B a constant") << 2 << 0;
        QTest::newRow("OR, B a variable") << 1 << 3;
    }
    void logicalNotGreysOperandB()
    {
        QFETCH(int, op);
        QFETCH(int, secondType);
        Json::Value j = sample(LOGICAL_OP)->toJson();
        j["logicalType"] = op;
        j["secondType"] = secondType;
        j["secondName"] = secondType == 0 ? "1.5" : "B004";
        std::unique_ptr<Command> loaded(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = openEditor(LOGICAL_OP, sink, loaded.get());
        for (const char *name : {"m_pLogiTypeCombobox_2", "m_pLogiNameCombobox_2", "m_pLogiConstEdt"})
            QCOMPARE(e->findChild<QWidget *>(QLatin1String(name))->isEnabled(), op != 2);
        QVERIFY2(e->confirm(), qPrintable(toastTexts().join(" | ")));
        QCOMPARE(sink.json()["secondName"].asString(), j["secondName"].asString());
    }

    void forceSetAndTimerWriteTheirNames()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(TIMER, sink);
        w<QComboBox>(e, "m_timeSourceCombox")->setCurrentIndex(4);
        QVERIFY(!w<QLineEdit>(e, "m_pLineEditTIMER")->isEnabled());
        QCOMPARE(w<QComboBox>(e, "m_sourceParamCombox")->currentText(), QString("GD001"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"TIMER T = GD001"});
        QCOMPARE(sink.json()["duration"].asDouble(), 0.0);
        settle();

        RecordingSink forceSet;
        e = openEditor(FORCESET, forceSet);
        QCOMPARE(w<QComboBox>(e, "m_pFORCESETNameCombobox")->count(), 990);
        QCOMPARE(w<QComboBox>(e, "m_pFORCESETNameCombobox")->itemText(989), QString("GI990"));
        QVERIFY(e->confirm());
        QCOMPARE(forceSet.texts(), QStringList{"FORCESET GI001"});
    }

    // A loaded value that its list does not offer leaves no selection and
    // OK refuses: nothing else is stored in its place.
    void valuesOutsideTheirListsAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("combo");
        QTest::newRow("SWITCHUSER I150") << int(SWITCHUSER) << "valueName" << "I150" << 0 << "m_pSwitchAxisValueCombobox";
        QTest::newRow("SWITCHTOOL 1000") << int(SWITCHTOOL) << "coordNum" << QString() << 1000
                                        << "m_pSwitchAxisValueCombobox";
        QTest::newRow("FORCESET GI991") << int(FORCESET) << "gVarName" << "GI991" << 0 << "m_pFORCESETNameCombobox";
        QTest::newRow("LOGICAL_OP GA001") << int(LOGICAL_OP) << "answerName" << "GA001" << 0 << "m_pLogiNameCombobox_3";
        QTest::newRow("USERCOORD_TRANS 1000") << int(USERCOORD_TRANS) << "CoordB" << QString() << 1000
                                             << "m_pCoordBTransValueCombobox";
        QTest::newRow("SCREW I150") << int(SCREW) << "varName" << "I150" << 0 << "m_pScrewVarName";
        QTest::newRow("EXTMOV axis 4") << int(EXTMOV) << "extaxle" << QString() << 4 << "m_ExtAxleTypeCombobox";
        QTest::newRow("GEARIN J7") << int(GEARIN) << "mainAxle" << QString() << 7 << "m_pSpindleCombobox";
        QTest::newRow("MRESET axis 5") << int(MRESET) << "exterAxis" << QString() << 5 << "m_mresetSourceCombox";
        QTest::newRow("SETINT I150") << int(SETINT) << "key" << "I150" << 0 << "m_pSetVariantCombobox";
    }
    void valuesOutsideTheirListsAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, combo);
        std::unique_ptr<Command> base = sample(type);
        Json::Value j = base->toJson();
        if (text.isNull())
            j[member.toStdString()] = number;
        else
            j[member.toStdString()] = text.toStdString();
        std::unique_ptr<Command> odd(createCommandFromJson(j, nullptr));
        RecordingSink sink;
        InstructionEditor *e = openEditor(type, sink, odd.get());
        QCOMPARE(e->findChild<QComboBox *>(combo)->currentIndex(), -1);
        QVERIFY(!e->confirm());
        QVERIFY(sink.accepted.empty());
        QVERIFY(!toastTexts().isEmpty());
    }

    // A loaded instruction (the sample with members replaced) confirmed
    // unchanged: accepted or refused, and what the page shows and builds.
    // Checks: "toast:T" the first toast, "red:L" / "plain:L" a label marked
    // or not, "text:W=T" what a widget shows, "json:M=V" a built member.
    void loadedInstructionOutcomes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("checks");
        const auto u = [](const char *t) { return QString::fromUtf8(t); };
        QTest::newRow("ADD range before name") << int(ADD) << R"({"key":"I150","desType":0,"desValue":"1000000"})"
                                               << false << QStringList{u("toast:新参数填写不正确")};
        QTest::newRow("MOD keeps its kind note") << int(MOD) << R"({"key":"I001","desType":0,"desValue":"5"})" << true
                                                 << QStringList{"text:m_pOperateNotelabel_4=INT", "json:desValue=5"};
        QTest::newRow("JUMP missing source skips the port test")
            << int(JUMP)
            << R"({"jumpCondition":{"keyType":7,"key":"DIN0","inNumLeft":0,"inNumRight":0,"logicType":1,"desType":4,"desValue":"GI999"}})"
            << false << QStringList{"red:m_pLabelIFArguOne_89", "plain:m_pLabelJUMPKeyName"};
        QTest::newRow("UNTIL no input against a variable")
            << int(UNTIL)
            << R"({"untilCondition":{"keyType":7,"key":"DIN0","inNumLeft":0,"inNumRight":0,"logicType":1,"desType":1,"desValue":"I001"}})"
            << false << QStringList{"red:m_pLabelUNTILKeyName"};
        QTest::newRow("POS_REACHABLE A001") << int(POS_REACHABLE) << R"({"m_varname":"A001","m_varType":0})" << false
                                            << QStringList{u("toast:当前没有可选变量，请返回添加")};
        QTest::newRow("SWITCHUSER number drops the stale name")
            << int(SWITCHUSER) << R"({"varType":0,"coordNum":4,"valueName":"I005"})" << true
            << QStringList{"text:m_pSwitchAxisValueCombobox=4", "json:valueName=I001", "json:coordNum=4"};
        QTest::newRow("SWITCHTOOL global variable")
            << int(SWITCHTOOL) << R"({"varType":2,"valueName":"GI007","coordNum":5})" << true
            << QStringList{u("text:m_pLabelComment_3=全局整型变量"), "json:coordNum=0", "json:valueName=GI007"};
        QTest::newRow("SWITCHUSER local variable") << int(SWITCHUSER) << R"({"varType":1,"valueName":"I005"})" << true
                                                   << QStringList{u("text:m_pLabelComment_3=局部整型变量")};
        QTest::newRow("SETINT fraction above the bound") << int(SETINT) << R"({"strValue":"999999.5","varType":0})"
                                                         << false
                                                         << QStringList{"red:m_pVariantValueLabel", "toast:"};
        QTest::newRow("SETINT just below the int range")
            << int(SETINT) << R"({"strValue":"-2147483648.5","varType":0})" << false
            << QStringList{"red:m_pVariantValueLabel", "toast:"};
        QTest::newRow("EXTMOV constant speed with a stray name")
            << int(EXTMOV) << R"({"movtype":1,"speedtype":0,"handvalue":22.22,"varname":"GD007"})" << true
            << QStringList{"text:m_pHandValueLineedit=22.2200", "json:speedtype=0", "json:varname=",
                           "json:handvalue=22.22"};
    }
    void loadedInstructionOutcomes()
    {
        QFETCH(int, type);
        QFETCH(QString, patch);
        QFETCH(bool, accepted);
        QFETCH(QStringList, checks);
        Json::Value changes;
        Json::Reader reader;
        QVERIFY(reader.parse(patch.toStdString(), changes));
        Json::Value j = sample(type)->toJson();
        for (const std::string &member : changes.getMemberNames())
            j[member] = changes[member];
        std::unique_ptr<Command> loaded(createCommandFromJson(j, nullptr));
        QVERIFY(loaded);
        RecordingSink sink;
        sink.labels = QStringList{"A"};
        InstructionEditor *e = openEditor(type, sink, loaded.get());
        for (const QString &check : checks) {
            const QString what = check.section(':', 1);
            if (check.startsWith("text:")) {
                QWidget *widget = e->formWidget(what.section('=', 0, 0));
                QVERIFY2(widget, qPrintable(check));
                QString shown;
                if (auto *label = qobject_cast<QLabel *>(widget))
                    shown = label->text();
                else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                    shown = edit->text();
                else if (auto *box = qobject_cast<QComboBox *>(widget))
                    shown = box->currentText();
                QCOMPARE(shown, what.section('=', 1));
            }
        }
        QCOMPARE(e->confirm(), accepted);
        QCOMPARE(int(sink.accepted.size()), accepted ? 1 : 0);
        for (const QString &check : checks) {
            const QString what = check.section(':', 1);
            if (check.startsWith("toast:")) {
                QCOMPARE(toastTexts().value(0), what);
            } else if (check.startsWith("red:") || check.startsWith("plain:")) {
                auto *label = w<QLabel>(e, what.toLatin1().constData());
                QVERIFY(label);
                QCOMPARE(label->styleSheet().remove(' ').startsWith(QLatin1String("color:rgb(255,0,0)")),
                         check.startsWith("red:"));
            } else if (check.startsWith("json:")) {
                const Json::Value v = sink.json()[what.section('=', 0, 0).toStdString()];
                const QString built = v.isString()   ? QString::fromStdString(v.asString())
                                      : v.isIntegral() ? QString::number(v.asInt())
                                                       : QString::number(v.asDouble());
                QCOMPARE(built, what.section('=', 1));
            }
        }
        if (accepted)
            QVERIFY(sink.accepted[0]->logout);
    }

    // ------------------------------------------------------------------
    void posReachableStoresTheVariableScope()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(POS_REACHABLE, sink);
        // The job's P points in ascending order.
        QCOMPARE(w<QComboBox>(e, "ARRIVALJUDGE_name")->itemText(0), QString("P003"));
        w<QComboBox>(e, "ARRIVALJUDGE_name")->setCurrentIndex(1);
        w<QComboBox>(e, "ARRIVALJUDGE_type")->setCurrentIndex(1);
        w<QComboBox>(e, "ARRIVALJUDGE_type2")->setCurrentIndex(1);
        w<QComboBox>(e, "ARRIVALJUDGE_value")->setCurrentText("GB007");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"POS_REACHABLE  MOVL P012 GB007"});
        QCOMPARE(sink.json()["m_varType"].asInt(), 1);
    }

    void labelDuplicatesAndRenames()
    {
        RecordingSink sink;
        sink.labels = QStringList{"A"};
        InstructionEditor *e = openEditor(LABEL, sink);
        w<QLineEdit>(e, "labelTip")->setText("A");
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("已存在同名的标签，请换一个标签名！"));
        // A malformed name the program uses (from a job file) gets both answers.
        sink.labels << QStringLiteral("bad-name");
        TestSupport::clearToasts();
        w<QLineEdit>(e, "labelTip")->setText("bad-name");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pOperateNotelabel_4")->styleSheet(), QString("color: rgb(255, 0, 0);"));
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("已存在同名的标签，请换一个标签名！"));
        sink.labels.removeLast();
        w<QLineEdit>(e, "labelTip")->setText("a");
        QVERIFY(e->confirm());
        QCOMPARE(sink.labels, (QStringList{"A", "a"}));
        settle();

        // Keeping the name on modify is no duplicate; a rename replaces it.
        JUMPCommand label(LABEL);
        label.label = "[$A$]";
        RecordingSink keep;
        keep.labels = QStringList{"A"};
        QVERIFY(openEditor(LABEL, keep, &label)->confirm());
        QCOMPARE(keep.labels, QStringList{"A"});
        settle();
        RecordingSink rename;
        rename.labels = QStringList{"A"};
        e = openEditor(LABEL, rename, &label);
        w<QLineEdit>(e, "labelTip")->setText("B1");
        QVERIFY(e->confirm());
        QCOMPARE(rename.renamed, QStringList{"A->B1"});
        QCOMPARE(rename.labels, QStringList{"B1"});
    }

    void jumpTargetsComeFromTheLabels()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(JUMP, sink);
        QVERIFY(!e->confirm()); // no label in the program
        QCOMPARE(w<QLabel>(e, "m_pOperateNotelabel_5")->styleSheet(), QString("color: rgb(255, 0, 0);"));
        settle();
        sink.labels = QStringList{"A"};
        e = openEditor(JUMP, sink);
        w<QCheckBox>(e, "m_pJUMPConditionCheckBox")->setChecked(false);
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"JUMP [$A$]"});
    }

    void callRefusesItsOwnJob()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(CALL, sink);
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("调用程序名称不能为空！"));
        QTest::mouseClick(w<QLineEdit>(e, "m_pLineEditCallname"), Qt::LeftButton);
        QCOMPARE(sink.picks, 1);
        QCOMPARE(sink.lastPick, InstructionSink::PickKind::Job);
        sink.pending("MAIN1");
        QVERIFY(!e->confirm());
        QCOMPARE(toastTexts().last(), QString::fromUtf8("调用程序不能与本程序相同"));
        sink.pending("SUB2");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"CALL [$SUB2$]"});
    }

    // ------------------------------------------------------------------
    // Picking a background-task program.
    void pickingAProgram()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(PAUSERUN, sink);
        QVERIFY(App::backgroundProgramPicking);
        auto *name = w<QLineEdit>(e, "m_pLineEditPAUSERUNname");
        // "全部" names no program: the field is not pickable.
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(sink.picks, 0);
        w<QComboBox>(e, "m_pLabelPAUSERUNType")->setCurrentIndex(2);
        QVERIFY(!e->confirm()); // failed OK keeps the picking flag
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("程序不能为空!"));
        QVERIFY(App::backgroundProgramPicking);
        QTest::mouseClick(name, Qt::RightButton);
        QCOMPARE(sink.picks, 0);
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(sink.picks, 1);
        QCOMPARE(sink.lastPick, InstructionSink::PickKind::LocalTask);
        QVERIFY(e->isHidden());
        sink.pending(QString()); // "返回"
        QVERIFY(e->isVisible());
        QCOMPARE(name->text(), QString());
        QTest::mouseClick(name, Qt::LeftButton);
        sink.pending("BG1");
        QCOMPARE(name->text(), QString("BG1"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"PAUSERUN [$BG1$]"});
        QVERIFY(!App::backgroundProgramPicking);
        settle();

        RecordingSink cancelled;
        e = openEditor(CONTINUERUN, cancelled);
        QVERIFY(App::backgroundProgramPicking);
        w<QPushButton>(e, "m_pBtnCONTINUERUNCancel")->click();
        QVERIFY(!App::backgroundProgramPicking);
        QCOMPARE(cancelled.cancelled, 1);
    }

    void taskKindPicksAndClears()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(PTHREAD_START, sink);
        auto *name = w<QLineEdit>(e, "m_pLineEditPTHREADname");
        w<QComboBox>(e, "m_pPTHREADType")->setCurrentIndex(1);
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(sink.lastPick, InstructionSink::PickKind::GlobalTask);
        sink.pending("G1");
        w<QComboBox>(e, "m_pPTHREADType")->setCurrentIndex(0);
        QCOMPARE(name->text(), QString()); // a name of the other kind no longer fits
        QTest::mouseClick(name, Qt::LeftButton);
        sink.pending("L1");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"PTHREAD_START [$L1$] LOCAL"});
        settle();

        RecordingSink task;
        task.background = true;
        e = openEditor(PTHREAD_END, task);
        QCOMPARE(w<QComboBox>(e, "m_pPTHREADType")->currentIndex(), 1);
        QVERIFY(!w<QComboBox>(e, "m_pPTHREADType")->isEnabled());
    }

    // ------------------------------------------------------------------
    void declarationLetterMatchesItsKind()
    {
        VARCommand declaration(DOUBLE);
        declaration.key = "D005";
        declaration.strValue = "2.5";
        RecordingSink sink;
        InstructionEditor *e = openEditor(DOUBLE, sink, &declaration);
        auto *name = w<QLineEdit>(e, "m_pVariantNameLineedit");
        name->setText("I005");
        QVERIFY(!e->confirm());
        QCOMPARE(w<QLabel>(e, "m_pLabelVariantInsertNamelabel")->styleSheet(), QString("color:rgb(255, 0, 0)"));
        name->setText("7");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"DOUBLE D007 = 2.5"});
    }

    void cmdnoteLoadsBareTextAndFilters()
    {
        CMDNOTECommand note(CMDNOTE);
        note.note = "##a-b（c）d e.f$$";
        RecordingSink sink;
        InstructionEditor *e = openEditor(CMDNOTE, sink, &note);
        QCOMPARE(w<QLineEdit>(e, "CmdNote_edit")->text(), QString("abcd e.f"));
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"##abcd e.f$$"});
    }

    void arithmeticModRulesAndTypedConstants()
    {
        RecordingSink sink;
        InstructionEditor *e = openEditor(MOD, sink);
        QCOMPARE(w<QLineEdit>(e, "m_pOperateNewValueLineedit_4")->text(), QString("1"));
        w<QComboBox>(e, "m_pOperateTypeCombobox_4")->setCurrentIndex(1);
        QCOMPARE(w<QComboBox>(e, "m_pOperateTypeCombobox_4")->currentIndex(), 0);
        QCOMPARE(toastTexts().value(0), QString::fromUtf8("MOD运算仅支持INT类型"));
        w<QComboBox>(e, "m_pOperateSourceCombobox_4")->setCurrentIndex(2);
        QCOMPARE(w<QComboBox>(e, "m_pOperateSourceCombobox_4")->currentIndex(), 1);
        QCOMPARE(w<QLineEdit>(e, "m_pOperateNewValueLineedit_4")->text(), QString("0"));
        w<QComboBox>(e, "m_pOperateSourceCombobox_4")->setCurrentIndex(0);
        for (const char *bad : {"0", "1.5", "007"}) {
            w<QLineEdit>(e, "m_pOperateNewValueLineedit_4")->setText(bad);
            QVERIFY(!e->confirm());
            QCOMPARE(w<QLabel>(e, "m_pOperateValueHeadLabel_4")->styleSheet(), QString("color: rgb(255, 0, 0);"));
        }
        w<QLineEdit>(e, "m_pOperateNewValueLineedit_4")->setText("-3");
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"MOD I001 -3"});
    }

    // ------------------------------------------------------------------
    void disabledLineStaysDisabled_data()
    {
        QTest::addColumn<int>("type");
        for (int t : {SETINT, CRAFTLINE, STOPRUN, SWITCHUSER, MRESET, WHILE})
            QTest::addRow("%d", t) << t;
    }
    void disabledLineStaysDisabled()
    {
        QFETCH(int, type);
        std::unique_ptr<Command> original = sample(type);
        QVERIFY(original->logout);
        RecordingSink sink;
        QVERIFY(openEditor(type, sink, original.get())->confirm());
        QVERIFY(sink.accepted[0]->logout);
        QVERIFY(QString::fromStdString(sink.accepted[0]->toJobText()).endsWith(" DISABLE"));
        settle();
        // A new instruction starts enabled.
        RecordingSink fresh;
        InstructionEditor *e = openEditor(type, fresh);
        QVERIFY(!e->disabledFlag());
    }

    void okWorksUnderTheEnglishInterface()
    {
        TestSupport::MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        RecordingSink sink;
        InstructionEditor *e = openEditor(TIMER, sink);
        QVERIFY(w<QComboBox>(e, "m_timeSourceCombox")->itemText(0).startsWith("EN "));
        w<QComboBox>(e, "m_timeSourceCombox")->setCurrentIndex(4);
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), QStringList{"TIMER T = GD001"});
        settle();

        RecordingSink ifSink;
        e = openEditor(IF, ifSink);
        e->conditionPanel()->sourceBox()->setCurrentIndex(4); // "默认" compares with the constant
        QVERIFY(e->confirm());
        QCOMPARE(ifSink.texts().value(0), QString("IF (I001 == 0)"));
        settle();

        RecordingSink varSink;
        e = openEditor(SETDOUBLE, varSink);
        w<QComboBox>(e, "m_VarIntTypeCombobox")->setCurrentIndex(1);
        w<QComboBox>(e, "m_pVariantSourceCombobox")->setCurrentIndex(2);
        QCOMPARE(w<QLineEdit>(e, "m_pVariantNewValueLineedit")->text(), QString("0.0"));
        QVERIFY(e->confirm());
        QCOMPARE(varSink.texts(), QStringList{"SETDOUBLE GD001 = D001"});
        QCoreApplication::removeTranslator(&translator);
    }

    void pageFrameLooksAndLogs()
    {
        TestSupport::MessageCapture capture;
        RecordingSink sink;
        InstructionEditor *e = openEditor(UNTIL, sink);
        QCOMPARE(capture.count(QString::fromUtf8("创建UNTIL指令界面")), 1);
        QVERIFY(App::instructionEditorOpen);
        QCOMPARE(e->pos(), QPoint(85, 96));
        QCOMPARE(w<QLabel>(e, "m_pLabeUNTILArgupara")->styleSheet(), App::lineEditStyleSheets.at(1));
        QCOMPARE(w<QComboBox>(e, "m_pUntilTypeCombobox")->styleSheet(), App::lineEditStyleSheets.at(2));
        QVERIFY(w<QComboBox>(e, "m_pUntilSourceValueCombobox")->styleSheet() != App::lineEditStyleSheets.at(2));
        QVERIFY(e->confirm());
        QCOMPARE(sink.texts(), (QStringList{"UNTIL (I001 == 0)", "ENDUNTIL"}));
        settle();
        QCOMPARE(capture.count(QString::fromUtf8("删除UNTIL指令界面")), 1);
        QVERIFY(!App::instructionEditorOpen);
    }
};

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
