// The instruction objects, their JSON form through the link's payload writer,
// the factory, the program container, points and variables.
#include "commands.h"
#include "jobprogram.h"
#include "jobtext.h"
#include "jsonpayload.h"
#include "testjobs.h"

#include <QtTest>
#include <cmath>

using namespace TestJobs;

namespace {

Json::Value json(const char *text)
{
    Json::Value v;
    JsonPayload::parse(QByteArray(text), v);
    return v;
}

std::string payload(const Json::Value &v) { return JsonPayload::write(v); }

} // namespace

class TstJobModel : public QObject
{
    Q_OBJECT
private slots:
    void jsonRoundTripOfCorpus();
    void factoryTypes();
    void reducedJson_data();
    void reducedJson();
    void unwritableFromJson_data();
    void unwritableFromJson();
    void anyJsonGivesInstructionOrRefusal_data();
    void anyJsonGivesInstructionOrRefusal();
    void container();
    void points_data();
    void points();
    void pointTable();
    void bindPointsFromJson();
    void variables();
    void operandsAndConditions();
    void compactLines();
    void compactLinesKeepEdits();
};

void TstJobModel::jsonRoundTripOfCorpus()
{
    std::string error;
    auto program = parse(readFile(VELMO_PROGRAM_CORPUS "/all_kinds.JBR"), &error);
    QVERIFY2(program, error.c_str());
    JobProgram target;
    for (int k = 1; k < program->commandCount() - 1; ++k) {
        const Command *c = program->commandAt(k);
        // Through the wire form: payload text, parsed back, factory.
        Json::Value wire;
        QVERIFY(JsonPayload::parse(JsonPayload::toBytes(c->toJson()), wire));
        std::unique_ptr<Command> copy(createCommandFromJson(wire, &target));
        QVERIFY2(copy, c->toJobText().c_str());
        QCOMPARE(copy->type, c->type);
        QCOMPARE(QString::fromStdString(copy->toJobText()), QString::fromStdString(c->toJobText()));
        // A copy of the copy equals it.
        std::unique_ptr<Command> again(createCommandFromJson(copy->toJson(), &target));
        QCOMPARE(QString::fromStdString(payload(again->toJson())), QString::fromStdString(payload(copy->toJson())));
        QCOMPARE(copy->name, std::string());
        QCOMPARE(copy->lineNumber, 0);
    }
    // Points named by copied instructions were added to the target program.
    QVERIFY(target.findPosition("P001"));
    QCOMPARE(target.findPosition("P001")->data[7], 98.7654321);
}

void TstJobModel::factoryTypes()
{
    for (int t : { 0, 29, 31, 67, 98, 112, 207, -5, 1000 }) {
        Json::Value v(Json::objectValue);
        v["type"] = t;
        QVERIFY(!createCommandFromJson(v, nullptr));
    }
    int built = 0;
    for (int t = 1; t <= 206; ++t) {
        Json::Value v(Json::objectValue);
        v["type"] = t;
        std::unique_ptr<Command> c(createCommandFromJson(v, nullptr));
        if (c) {
            QCOMPARE(c->type, t);
            ++built;
        }
    }
    QCOMPARE(built, 201);
    // A string where a number is expected reads as 0 instead of throwing.
    std::unique_ptr<Command> c(createCommandFromJson(json(R"({"type":41,"gVarType":"x","gVarName":5})"), nullptr));
    QCOMPARE(static_cast<FORCESETCommand *>(c.get())->gVarType, 0);
    QCOMPARE(static_cast<FORCESETCommand *>(c.get())->gVarName, std::string());
    QVERIFY(!createCommandFromJson(json("[1,2]"), nullptr));
}

void TstJobModel::reducedJson_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("line");
    QTest::newRow("motion plain values") << R"({"type":2,"velocity":20,"vUnit":2,"positionId":"P001","acc":5})"
                                         << "MOVL P001 V = 20 mm/s PL = 0 ACC = 5 DEC = 0 0";
    QTest::newRow("motion operand") << R"({"type":1,"positionId":"P001","ParaV":{"value":0,"data":30}})"
                                    << "MOVJ P001 V = 30 cm/s PL = 0 ACC = 0 DEC = 0 0";
    QTest::newRow("acc variable") << R"({"type":1,"positionId":"P001","ParaACC":{"value":4,"data":0,"varname":"GI010"}})"
                                  << "MOVJ P001 V = 0 mm/s PL = 0 ACC = GI010 DEC = 0 0";
    QTest::newRow("pallet") << R"({"type":72,"ID":1,"V":250,"moveType":"MovL"})"
                            << "PALENTER ID = 1 MovL  V = 250 mm/s PL = 0 ACC = 0 DEC = 0 OFF OFF 0";
    QTest::newRow("spray") << R"({"type":123,"V":300,"traID":1})"
                           << "SPRAY_MOVE ID = 1 V = 300 mm/s PL = 0 ACC = 0 DEC = 0 0";
    QTest::newRow("search") << R"({"type":151,"velocity":50,"position1Id":"P001","ID":1})"
                            << "SEARCH_DYNAMIC P001 ID = 1 TYPE = 0 V = 50 mm/s PL = 0 ACC = 0";
    QTest::newRow("DIN gains port 0") << R"({"type":17,"varName":"I001","groupType":"IN#","portId":3})"
                                      << "DIN I001 IN#(3)";
    QTest::newRow("DOUT port 0") << R"({"type":16,"groupType":"OT#","portValue":1})" << "DOUT OT#(0) 1 T = 0";
    QTest::newRow("ARCBUILTIN seven") << R"({"type":168,"ID":1,"Value":[1,2,3,4,5,6,7]})"
                                      << "ARCBUILTIN ID = 1 1 2 3 4 5";
    QTest::newRow("ARCSET missing ramp values") << R"({"type":25,"voltage":1,"current":2,"arcsetRamp":1})"
                                                << "ARCSET V= 1 A= 2 1 0 -99999";
    QTest::newRow("POSADDALL without values") << R"({"type":138,"positionId":"P001","coord":"RF"})"
                                              << "POSADDALL P001 RF 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("WAIT keeps no NOW") << R"({"type":8,"waitCondition":{"key":"I001","logicType":1,"desValue":"1"}})"
                                       << "WAIT (I001 == 1)";
    QTest::newRow("label bracketed") << R"({"type":50,"label":"tip"})" << "LABEL [$tip$]";
    QTest::newRow("precise number") << R"({"type":146,"mainAxle":1,"followAxle":2,"proportionfactor":0.123456789})"
                                    << "GEARIN 1 2 0.123456789";
    QTest::newRow("large number no exponent") << R"({"type":68,"feedtime":1000000})" << "FEEDWIRE T = 1000000";
    QTest::newRow("note without markers") << R"({"type":125,"note":"check the gripper"})" << "##check the gripper$$";
    QTest::newRow("beyond int") << R"({"type":68,"feedtime":10000000000})" << "FEEDWIRE T = 10000000000.0";
    QTest::newRow("negative zero") << R"({"type":68,"feedtime":-0.0})" << "FEEDWIRE T = 0";
    QTest::newRow("small number no exponent") << R"({"type":68,"feedtime":0.00001})" << "FEEDWIRE T = 0.00001";
}

void TstJobModel::reducedJson()
{
    QFETCH(QString, input);
    QFETCH(QString, line);
    std::unique_ptr<Command> c(createCommandFromJson(json(input.toUtf8().constData()), nullptr));
    QVERIFY(c);
    QCOMPARE(QString::fromStdString(c->toJobText()), line);
    // The line reads back to itself.
    auto program = parse(jobText(line.toStdString()));
    QVERIFY(program);
    QCOMPARE(QString::fromStdString(program->commandAt(1)->toJobText()), line);
}

// The conversion from JSON is total: a value of any shape gives an
// instruction or a refusal (null), never an exception or a conversion with
// undefined behaviour. A point that is no object binds nothing; a number
// beyond an int field is clamped as every int field is.
void TstJobModel::anyJsonGivesInstructionOrRefusal_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("type");        // 0: refused
    QTest::addColumn<QString>("jobText"); // a piece of the instruction's job text
    QTest::newRow("point is a number") << R"({"type":1,"positionId":"P001","RobotPos":0})" << 1 << "MOVJ P001";
    QTest::newRow("point is an array") << R"({"type":1,"positionId":"P001","RobotPos":[1,2]})" << 1 << "MOVJ P001";
    QTest::newRow("point is text") << R"({"type":1,"positionId":"P001","RobotPos":"P001"})" << 1 << "MOVJ P001";
    QTest::newRow("private point is text") << R"({"type":1,"positionId":"P001","RobotPos":"x","noFile":true})" << 1
                                           << "MOVJ P001";
    QTest::newRow("point key is an object") << R"({"type":1,"positionId":"P001","RobotPos":{"key":{},"data":"x"}})"
                                            << 1 << "MOVJ P001";
    QTest::newRow("PL beyond int") << R"({"type":1,"positionId":"P001","pl":1e10})" << 1 << "PL = 2147483647";
    QTest::newRow("PL below int") << R"({"type":2,"positionId":"P001","pl":-1e300})" << 2 << "PL = -2147483648";
    QTest::newRow("PL operand of text") << R"({"type":1,"positionId":"P001","ParaPL":"fast"})" << 1 << "PL = 0";
    QTest::newRow("SEARCH PL beyond int") << R"({"type":149,"pl":1e12})" << 149 << "";
    QTest::newRow("condition is an array") << R"({"type":9,"ifcondition":[1]})" << 9 << "IF";
    QTest::newRow("type is text") << R"({"type":"1"})" << 0 << "";
    QTest::newRow("type beyond int") << R"({"type":4294967297})" << 0 << "";
    QTest::newRow("array") << R"([{"type":1}])" << 0 << "";
    QTest::newRow("text") << R"("P001")" << 0 << "";
    QTest::newRow("null") << R"(null)" << 0 << "";
}

void TstJobModel::anyJsonGivesInstructionOrRefusal()
{
    QFETCH(QString, input);
    QFETCH(int, type);
    QFETCH(QString, jobText);
    JobProgram program;
    std::unique_ptr<Command> c(createCommandFromJson(json(input.toUtf8().constData()), &program));
    QCOMPARE(c ? c->type : 0, type);
    if (!c)
        return;
    QVERIFY(!c->position() || c->position()->ctype >= 0);
    const QString text = QString::fromStdString(c->toJobText());
    JobText::takeUnwritable();
    QVERIFY2(text.contains(jobText), qPrintable(text));
    // Its own JSON form builds the same instruction again.
    std::unique_ptr<Command> again(createCommandFromJson(c->toJson(), &program));
    QVERIFY(again);
    QCOMPARE(QString::fromStdString(again->toJobText()), text);
    JobText::takeUnwritable();
}

void TstJobModel::unwritableFromJson_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("IF without condition") << R"({"type":9})";
    QTest::newRow("comparison <>") << R"({"type":9,"ifcondition":{"key":"I001","desValue":"5"}})";
    QTest::newRow("comparison out of range") << R"({"type":13,"whileCondition":{"key":"I001","logicType":9,"desValue":"5"}})";
    QTest::newRow("TIG mode 0") << R"({"type":65,"l2":2})";
    QTest::newRow("velocity unit 7") << R"({"type":1,"positionId":"P001","ParaV":{"m_vUnit":7,"data":1}})";
    QTest::newRow("MOVCOMM unknown motion") << R"({"type":99,"moveType":"fast"})";
    QTest::newRow("EXTMOV mode 5") << R"({"type":142,"movtype":5})";
    QTest::newRow("empty CALL name") << R"({"type":15})";
    QTest::newRow("name with dollar") << R"({"type":15,"jobName":"a$b"})";
    QTest::newRow("send text with line end") << R"({"type":92,"ID":1,"sendChar":"a\nb"})";
    QTest::newRow("point selector 2") << R"({"type":1,"positionId":"P001","posidtype":2,"ParaV":{"m_vUnit":1}})";
    QTest::newRow("bad variable name") << R"({"type":35,"key":"X1","strValue":"1"})";
    QTest::newRow("READCOMM link 3") << R"({"type":108,"commType":3,"positionId":"P001","m_varname":"I001"})";
    QTest::newRow("SCREW mode 3") << R"({"type":141,"screwType":3})";
    QTest::newRow("FORCESET empty name") << R"({"type":41})";
}

void TstJobModel::unwritableFromJson()
{
    QFETCH(QString, input);
    std::unique_ptr<Command> c(createCommandFromJson(json(input.toUtf8().constData()), nullptr));
    QVERIFY(c);
    std::unique_ptr<JobProgram> program(newJobProgram("J1", "R_GENERAL_1S", "NoCooperative"));
    program->insertCommandAt(1, c.release());
    std::string text, error;
    QVERIFY(!program->toFileText(text, kDate, &error));
    QVERIFY(!error.empty());
}

void TstJobModel::container()
{
    std::unique_ptr<JobProgram> p(newJobProgram("A1", "R_GENERAL_1S", "NoCooperative"));
    QCOMPARE(whole_program, p.get());
    QCOMPARE(p->commandCount(), 2);
    QCOMPARE(p->commandAt(0)->name, std::string("NOP"));
    QCOMPARE(p->commandAt(1)->name, std::string("END"));
    QVERIFY(!p->commandAt(-1));
    QVERIFY(!p->commandAt(2));
    auto *x = new CallCommand(CALL);
    p->insertCommandAt(1, x);
    QCOMPARE(p->commandAt(1), static_cast<Command *>(x));
    QCOMPARE(p->commandAt(2)->name, std::string("END"));
    auto *y = new CallCommand(CALL);
    p->insertCommandAt(3, y);          // not below the count: stays with the caller
    QCOMPARE(p->commandCount(), 3);
    delete y;
    p->replaceCommandAt(1, new OPCommand(ADD));
    QCOMPARE(p->commandAt(1)->type, int(ADD));
    p->removeCommandAt(0);
    QCOMPARE(p->commandAt(0)->type, int(ADD));
    JobProgram empty;
    QCOMPARE(empty.commandCount(), 0);
    // Walking a long program by index is linear.
    for (int k = 0; k < 20000; ++k)
        p->insertCommandAt(1, new PROGRAMRUNCommand(STOPRUN));
    long found = 0;
    for (int k = 0; k < p->commandCount(); ++k)
        found += p->commandAt(k)->type == STOPRUN;
    QCOMPARE(found, 20000L);
}

void TstJobModel::points_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("P001") << "P001" << 1 << 1;
    QTest::newRow("E012") << "E012" << 2 << 12;
    QTest::newRow("GP003") << "GP003" << 5 << 3;
    QTest::newRow("GE004") << "GE004" << 6 << 4;
    QTest::newRow("G005") << "G005" << 5 << 5;
    QTest::newRow("X001") << "X001" << 0 << 0;
    QTest::newRow("P1") << "P1" << 0 << 1;
    QTest::newRow("G") << "G" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TstJobModel::points()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, number);
    QCOMPARE(positionKindOfName(name.toStdString()), kind);
    QCOMPARE(positionNumberOfName(name.toStdString()), number);
}

void TstJobModel::pointTable()
{
    JobPositionTable table;
    auto *p7 = new JobPosition;
    p7->setName("P007");
    QCOMPARE(table.add("P007", p7), 1);
    QCOMPARE(table.nextP, 8);
    auto *p3 = new JobPosition;
    p3->setName("P003");
    table.add("P003", p3);
    QCOMPARE(table.nextP, 8);
    JobPosition dup;
    dup.setName("P003");
    QCOMPARE(table.add("P003", &dup), 0);
    JobPosition global;
    global.setName("GP001");
    QCOMPARE(table.add("GP001", &global), 1);
    QVERIFY(!table.find("GP001"));

    JobPosition p;
    p.setName("P001");
    p.data[0] = 0.00009;
    p.data[1] = -0.0001;
    p.data[2] = 98.7654321;
    p.data[15] = 5;
    QCOMPARE(p.toText(), std::string("P001 = 0,-0.0001,98.7654321,0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(p.data[0], 0.0);
    QCOMPARE(p.toJson()["data"].size(), 21u);
    JobPosition e;
    e.setName("E001");
    const std::string et = e.toText();
    QCOMPARE(std::count(et.begin(), et.end(), ','), 20L);
}

void TstJobModel::bindPointsFromJson()
{
    JobProgram program;
    auto *p5 = new JobPosition;
    p5->setName("P005");
    p5->data[7] = 1;
    program.addPosition("P005", p5);
    // Known point: the program's record, JSON values not applied.
    std::unique_ptr<Command> a(createCommandFromJson(
        json(R"({"type":80,"m_positionId":"P005","RobotPos":{"key":"P005","ctype":1,"data":[9,9,9]}})"), &program));
    QCOMPARE(a->position(), p5);
    QCOMPARE(p5->data[0], 0.0);
    // Unknown point: added to the program.
    std::unique_ptr<Command> b(createCommandFromJson(
        json(R"({"type":1,"positionId":"P009","RobotPos":{"key":"P009","ctype":1,"data":[1,2,3]}})"), &program));
    QVERIFY(program.findPosition("P009"));
    QCOMPARE(b->position(), program.findPosition("P009"));
    // noFile: a private record.
    std::unique_ptr<Command> c(createCommandFromJson(
        json(R"({"type":1,"noFile":true,"RobotPos":{"key":"P010","ctype":1,"data":[4]}})"), &program));
    QVERIFY(c->position());
    QVERIFY(!program.findPosition("P010"));
    QCOMPARE(c->position()->data[0], 4.0);
    // CILEXT ignores RobotPos.
    std::unique_ptr<Command> d(createCommandFromJson(
        json(R"({"type":52,"RobotPos":{"key":"P011","ctype":1,"data":[4]}})"), &program));
    QVERIFY(!d->position());
    QVERIFY(!program.findPosition("P011"));
    // A removed point stays valid for the instruction that refers to it.
    program.removePosition("P009");
    QVERIFY(!program.findPosition("P009"));
    QCOMPARE(b->position()->name, std::string("P009"));
}

void TstJobModel::variables()
{
    auto program = parse(jobText("DOUBLE D001 = 1\nINT I001 = 1\nINT I002 = 7\nDOUBLE D002 = 2.50"));
    QVERIFY(program);
    auto *d1 = static_cast<VARCommand *>(program->commandAt(1));
    QCOMPARE(d1->doubleValue, 1.0);          // integer initial value of a DOUBLE
    QCOMPARE(d1->intValue, 1);
    QVERIFY(d1->isVariableDeclaration());
    auto *i1 = static_cast<VARCommand *>(program->commandAt(2));
    QCOMPARE(i1->boolValue, true);
    QCOMPARE(static_cast<VARCommand *>(program->commandAt(3))->boolValue, false);
    QCOMPARE(static_cast<VARCommand *>(program->commandAt(4))->strValue, std::string("2.5"));
    VARCommand set(SETINT);
    QVERIFY(!set.isVariableDeclaration());

    JobVariableTable table;
    table.setFloatValue("D1", 0.1);
    QCOMPARE(table.floatValue("D1"), 0.1f);
    QCOMPARE(table.intValue("nothing"), 0);
}

void TstJobModel::operandsAndConditions()
{
    ParaVarCommand v;
    v.setVariableName("GD12");
    QCOMPARE(v.kind, 5);
    v.setVariableName("B1");
    QCOMPARE(v.kind, 3);
    v.setVariableName("A001");
    QCOMPARE(v.kind, 3);
    QCOMPARE(v.varname, std::string("A001"));
    v.setVariableName("[-]");
    QCOMPARE(v.kind, 3);
    v.setVariableName("G");
    QCOMPARE(v.kind, 3);
    ParaVCommand vel;
    QCOMPARE(vel.toJobText(), std::string(" V = 0 mm/s"));
    ParaPlCommand pl;
    pl.fromJson(json(R"({"value":0,"data":2.9})"));
    QCOMPARE(pl.data, 2);
    CommandCondition c;
    QCOMPARE(c.toJobText(), std::string("(I000 == 0)"));
    QCOMPARE(toGlobalPointName("G001"), std::string("GP001"));
    QCOMPARE(toGlobalPointName("G$I001"), std::string("GP$I001"));
    QCOMPARE(toGlobalPointName("G12"), std::string("G12"));
    QCOMPARE(toGlobalPointName("GE001"), std::string("GE001"));
    QCOMPARE(toGlobalPointName(""), std::string(""));
    auto program = parse(jobText("IF (DIN2 == 1)\nIF (GB003 != B004)\nIF (I001 >= AIN4)\nIF (A001 == 1)"));
    QVERIFY(program);
    auto cond = [&](int line) { return static_cast<IFCommand *>(program->commandAt(line))->ifcondition; };
    QCOMPARE(cond(1)->keyType, 7);
    QCOMPARE(cond(1)->inNumLeft, 2);
    QCOMPARE(cond(2)->keyType, 6);
    QCOMPARE(cond(2)->desType, 3);
    QCOMPARE(cond(3)->logicType, 5);
    QCOMPARE(cond(3)->desType, 8);
    QCOMPARE(cond(3)->inNumRight, 4);
    QCOMPARE(cond(4)->keyType, 3);
}

// Every instruction kind is held in the compact form after a read, and made
// back into an object equal to one that never was compact: every member (the
// JSON form, the job text, the base members), the same point record.
void TstJobModel::compactLines()
{
    std::string error;
    auto program = parse(readFile(VELMO_PROGRAM_CORPUS "/all_kinds.JBR"), &error);
    QVERIFY2(program, error.c_str());
    QCOMPARE(program->commands()->compactLines(), size_t(program->commandCount()));

    CommandList list;
    std::vector<std::unique_ptr<Command>> whole;
    for (int k = 0; k < program->commandCount(); ++k) {
        std::unique_ptr<Command> temp;
        const Command *c = program->peekCommand(k, temp);
        const Json::Value v = c->toJson();
        Command *kept = k == 0 || k == program->commandCount() - 1 ? createCommandOfType(1)
                                                                   : createCommandFromJson(v, program.get());
        Command *packed = k == 0 || k == program->commandCount() - 1 ? createCommandOfType(1)
                                                                     : createCommandFromJson(v, program.get());
        QVERIFY2(kept && packed, c->toJobText().c_str());
        // Base members away from their defaults.
        for (Command *x : { kept, packed }) {
            x->name = "line " + std::to_string(k);
            x->lineNumber = 1000 + k;
            x->logout = k % 2;
            x->userParamInt = -k;
            x->userParamString = k % 3 ? "note" : "";
        }
        whole.emplace_back(kept);
        list.appendCompact(packed);
    }
    QCOMPARE(list.compactLines(), list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        std::unique_ptr<Command> temp;
        const Command *back = list.peek(k, temp);
        const Command *want = whole[k].get();
        QVERIFY(back);
        QCOMPARE(back->type, want->type);
        QCOMPARE(typeid(*back).name(), typeid(*want).name());
        QCOMPARE(QString::fromStdString(payload(back->toJson())), QString::fromStdString(payload(want->toJson())));
        QCOMPARE(QString::fromStdString(back->toJobText()), QString::fromStdString(want->toJobText()));
        QCOMPARE(back->name, want->name);
        QCOMPARE(back->lineNumber, want->lineNumber);
        QCOMPARE(back->logout, want->logout);
        QCOMPARE(back->userParamInt, want->userParamInt);
        QCOMPARE(back->userParamString, want->userParamString);
        QCOMPARE(back->position(), want->position());
    }
    // Values that need every byte: reals that are not whole, -0, extremes.
    auto *m = new MoveCommand(MOVL);
    m->velocity = -0.0;
    m->acc = 1e300;
    m->dec = 0.1;
    m->pl = -123456789012.0;
    m->time = -2147483647 - 1;
    m->positionId = std::string(300, 'x');
    m->ParaV = new ParaVCommand;
    m->ParaV->data = 2.5;
    m->ParaV->m_vUnit = 2;
    m->ParaV->setVariableName("GD001");
    CommandList one;
    one.appendCompact(m);
    QCOMPARE(one.compactLines(), size_t(1));
    auto *back = static_cast<MoveCommand *>(one.at(0));
    QVERIFY(std::signbit(back->velocity));
    QCOMPARE(back->acc, 1e300);
    QCOMPARE(back->dec, 0.1);
    QCOMPARE(back->pl, -123456789012.0);
    QCOMPARE(back->time, -2147483647 - 1);
    QCOMPARE(back->positionId, std::string(300, 'x'));
    QVERIFY(back->ParaV && !back->ParaACC);
    QCOMPARE(back->ParaV->data, 2.5);
    QCOMPARE(back->ParaV->m_vUnit, 2);
    QCOMPARE(back->ParaV->kind, 5);
    QCOMPARE(back->ParaV->varname, std::string("GD001"));
}

// An object handed out stays the line's object: edits reach the written
// text, pointers stay valid while other lines are read, taken or inserted.
void TstJobModel::compactLinesKeepEdits()
{
    std::string error;
    auto program = parse(readFile(VELMO_PROGRAM_CORPUS "/all_kinds.JBR"), &error);
    QVERIFY2(program, error.c_str());
    program->setName("all_kinds");
    std::string before;
    QVERIFY2(program->toFileText(before, kDate, &error), error.c_str());
    const int n = program->commandCount();
    Command *third = program->commandAt(3);
    QCOMPARE(program->commandAt(3), third);
    third->logout = !third->logout;
    const std::string thirdText = third->toJobText();
    std::unique_ptr<Command> taken(program->takeCommandAt(5));
    QVERIFY(taken);
    program->insertCommandAt(1, createCommandOfType(ENDIF));
    QCOMPARE(program->commandAt(4), third);
    QCOMPARE(program->commandCount(), n);
    std::string after;
    QVERIFY2(program->toFileText(after, kDate, &error), error.c_str());
    QVERIFY(after != before);
    QVERIFY(after.find("\n" + thirdText + "\n") != std::string::npos);
    QVERIFY(after.find("\nENDIF\n") != std::string::npos);
    // Made whole: the same objects, and the list as before.
    std::vector<Command *> *all = program->commandList();
    QCOMPARE(int(all->size()), n);
    QCOMPARE((*all)[4], third);
    QCOMPARE(program->commands()->compactLines(), size_t(0));
    std::string whole;
    QVERIFY2(program->toFileText(whole, kDate, &error), error.c_str());
    QCOMPARE(whole, after);
}

QTEST_GUILESS_MAIN(TstJobModel)
#include "tst_jobmodel.moc"
