// The job language through the real scanner and parser: tokens, the corpus of
// every instruction kind read and written back byte for byte, the designed
// normalisations, and the lines the language rejects.
#include "commands.h"
#include "jobparser_p.h"
#include "jobprogram.h"
#include "testjobs.h"

#include <QtTest>
#include <set>

using namespace TestJobs;

class TstJobLanguage : public QObject
{
    Q_OBJECT
private slots:
    void scanner_data();
    void scanner();
    void corpusRoundTrip();
    void normalisation_data();
    void normalisation();
    void rejected_data();
    void rejected();
    void outOfRangeNumbers_data();
    void outOfRangeNumbers();
    void programSections();
};

void TstJobLanguage::scanner_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<int>("lines");
    QTest::newRow("keyword then skipped letter") << "MOVJX" << "MOVJ" << 0;
    QTest::newRow("keyword then integer") << "IF1" << "IF INTEGER:1" << 0;
    QTest::newRow("INT001") << "INT001" << "INT INTEGER:1" << 0;
    QTest::newRow("V=10 is the arc voltage") << "V=10" << "ARC_V INTEGER:10" << 0;
    QTest::newRow("V = 10 is a velocity") << "V = 10" << "VELOCITY EQUAL INTEGER:10" << 0;
    QTest::newRow("P0001") << "P0001" << "POSITION:P000 INTEGER:1" << 0;
    QTest::newRow("P98765") << "P98765" << "POSITION:P987 INTEGER:65" << 0;
    QTest::newRow("P1") << "P1" << "INTEGER:1" << 0;
    QTest::newRow("one send text") << "#a# b #c#" << "SENDCHAR:#a# b #c#" << 0;
    QTest::newRow("hashes on two lines") << "#a\nb#" << "HASH HASH" << 1;
    QTest::newRow("multi-line note") << "##line1\nline2$$" << "CMDNOTE:##line1\nline2$$" << 1;
    QTest::newRow("no note") << "##a$b$$" << "SENDCHAR:##" << 0;
    QTest::newRow("lower case skipped") << "movj P001" << "POSITION:P001" << 0;
    QTest::newRow("label cut at eight") << "*ABCDEFGHIJ" << "LABELNAME:*ABCDEFGH VARID:I" << 0;
    QTest::newRow("no version") << "[1.0.12]" << "DATAVALUE:1 INTEGER:12" << 0;
    QTest::newRow("version") << "[1.0.2]" << "VERSION:[1.0.2]" << 0;
    QTest::newRow("signs") << "5-3" << "INTEGER:5 INTEGER:-3" << 0;
    QTest::newRow("leading point") << ".5" << "INTEGER:5" << 0;
    QTest::newRow("no exponent") << "1e5" << "INTEGER:1 INTEGER:5" << 0;
    QTest::newRow("empty chstring") << "[$$]" << "" << 0;
    QTest::newRow("chstring") << "[$a]b$]" << "CHSTRING:[$a]b$]" << 0;
    QTest::newRow("indirect point") << "GP$GI0012" << "POSVARID:GP$GI001 INTEGER:2" << 0;
    QTest::newRow("not indirect") << "P$D001" << "VARID:D001" << 0;
    QTest::newRow("tool line") << "///TOOL 5\n" << "" << 1;
    QTest::newRow("T alone") << "T" << "T" << 0;
    QTest::newRow("TD") << "TD" << "T VARID:D" << 0;
    QTest::newRow("UF is a frame") << "UFX" << "RF:UF" << 0;
    QTest::newRow("user coordinate") << "UX" << "UCOORD:UX" << 0;
    QTest::newRow("A alone, A=") << "A A=" << "VARID:A ARC_A" << 0;
    QTest::newRow("R alone and R001") << "R R001" << "RADIUS POSITION:R001" << 0;
    QTest::newRow("ON OFF") << "ON OFF" << "INTEGER:1 INTEGER:0" << 0;
    QTest::newRow("units") << "cm/s mm/s %" << "UNIT:0 UNIT:1 UNIT:2" << 0;
    QTest::newRow("FLOAT and LABEL") << "FLOAT LABEL" << "DOUBLE JUMPLABEL" << 0;
    QTest::newRow("comment lines counted") << "//DIR\r\n//NAME x y\nNOP\n" << "NOP" << 3;
    QTest::newRow("no variable") << "[-]" << "VARID:[-]" << 0;
    QTest::newRow("UTF-8 note") << "##注释$$ 注" << "CMDNOTE:##注释$$" << 0;
    QTest::newRow("empty") << "" << "" << 0;
    QTest::newRow("comparison") << "(I001>=AIN4)" << "L_P VARID:I001 GREATER_EQUAL AIN INTEGER:4 R_P" << 0;
}

void TstJobLanguage::scanner()
{
    QFETCH(QString, input);
    QFETCH(QString, tokens);
    QFETCH(int, lines);
    int count = -1;
    const std::vector<std::string> got = scanJobTokens(input.toStdString(), &count);
    QStringList names;
    for (const auto &t : got)
        names << QString::fromStdString(t);
    QCOMPARE(names.join(' '), tokens);
    QCOMPARE(count, lines);
}

void TstJobLanguage::corpusRoundTrip()
{
    const std::string original = readFile(VELMO_PROGRAM_CORPUS "/all_kinds.JBR");
    QVERIFY(!original.empty());
    std::string error;
    auto program = parse(original, &error);
    QVERIFY2(program, error.c_str());
    program->setName("all_kinds");
    std::string written;
    QVERIFY2(program->toFileText(written, kDate, &error), error.c_str());
    const QStringList got = QString::fromStdString(written).split('\n');
    const QStringList want = QString::fromStdString(original).split('\n');
    for (int k = 0; k < std::min(got.size(), want.size()); ++k)
        QCOMPARE(got[k], want[k]);
    QCOMPARE(written, original);

    // Every type code the factory knows appears in the corpus.
    std::set<int> seen;
    for (int k = 0; k < program->commandCount(); ++k)
        seen.insert(program->commandAt(k)->type);
    for (int t = 1; t <= 206; ++t)
        if (isFactoryType(t))
            QVERIFY2(seen.count(t), qPrintable(QString("type %1 missing from the corpus").arg(t)));

    // Instruction lines carry the file's line numbers.
    const Command *second = program->commandAt(1);
    QCOMPARE(program->commandAt(0)->lineNumber, 27);
    QCOMPARE(second->lineNumber, 28);
    QCOMPARE(program->commandAt(2)->logout, true);
}

void TstJobLanguage::normalisation_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("written");
    QTest::newRow("PL from the plain value") << "MOVL P001 V = 100 mm/s ACC = 10 DEC = 10 0"
                                             << "MOVL P001 V = 100 mm/s PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("label follows unit") << "MOVJ P001 V = 20 % PL = 0 ACC = 10 DEC = 10 0"
                                        << "MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("variable velocity") << "MOVJ P001 VJ = I001 PL = 0 ACC = 10 DEC = 10 0"
                                       << "MOVJ P001 V = I001 PL = 0 ACC = 10 DEC = 10 0";
    // The CILEXT lines keep a variable joint speed as one.
    QTest::newRow("CILEXT_MOVE variable joint speed") << "CILEXT_MOVE VJ = I004 ACC = 10 DEC = 10"
                                                      << "CILEXT_MOVE  VJ = I004 ACC = 10 DEC = 10";
    QTest::newRow("CILEXT_BEGIN variable joint speed") << "CILEXT_BEGIN VJ = GD002 ACC = I001 DEC = 10 ID = 2"
                                                       << "CILEXT_BEGIN  VJ = GD002 ACC = I001 DEC = 10 ID = 2";
    QTest::newRow("CILEXT_MOVE variable speed") << "CILEXT_MOVE V = I004 ACC = 10 DEC = 10"
                                                << "CILEXT_MOVE  V = I004 ACC = 10 DEC = 10";
    QTest::newRow("cm/s is kept") << "MOVL P001 V = 20 cm/s PL = 0 ACC = 10 DEC = 10 0"
                                  << "MOVL P001 V = 20 cm/s PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("clauses outside the line") << "MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0 CTYPE = 3 RF"
                                              << "MOVJ P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("global point") << "MOVJ G001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0"
                                  << "MOVJ GP001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("PL truncated") << "MOVJ P001 VJ = 20 % PL = 2.7 ACC = 10 DEC = 10 0"
                                  << "MOVJ P001 VJ = 20 % PL = 2 ACC = 10 DEC = 10 0";
    QTest::newRow("double disable") << "STOPRUN DISABLE DISABLE" << "STOPRUN DISABLE";
    QTest::newRow("FLOAT") << "FLOAT D001 = 2.50" << "DOUBLE D001 = 2.5";
    QTest::newRow("INT alone") << "INT" << "INT I000 = 0";
    QTest::newRow("condition real") << "IF (D002 < 1.50)" << "IF (D002 < 1.5)";
    QTest::newRow("condition without operator") << "WHILE (I001 I002)" << "WHILE (I001 == I002)";
    QTest::newRow("WAIT T 0") << "WAIT (I001 == 1)  T = 0" << "WAIT (I001 == 1)";
    QTest::newRow("labelname") << "LABEL *L1" << "LABEL [$L1$]";
    QTest::newRow("CALL suffix") << "CALL [sub1] LOCAL" << "CALL [$sub1$]";
    QTest::newRow("PTHREAD string") << "PTHREAD_START [t1]" << "PTHREAD_START [$t1$] LOCAL";
    QTest::newRow("WINDOW count 1") << "WINDOW [$a$] I001 1 [$b$] 1 [$c$] 2 [$d$] 3"
                                    << "WINDOW [$a$] I001 1 [$b$] 1";
    QTest::newRow("WINDOW fewer options than count") << "WINDOW [$a$] I001 3 [$b$] 1" << "WINDOW [$a$] I001 3 [$b$] 1";
    QTest::newRow("DOUT without T") << "DOUT OT#(3) 1" << "DOUT OT#(3) 1 T = 0";
    QTest::newRow("PULSEOUT real") << "PULSEOUT RATE = 100.7 SUM = 5" << "PULSEOUT RATE = 100 SUM = 5";
    QTest::newRow("PARSEMSG without CLEARCACHE") << "PARSEMSG ID = 1 GI006" << "PARSEMSG ID = 1 GI006 CLEARCACHE = 0";
    QTest::newRow("READCOMM global") << "READCOMM ID = 1 EHTERNET TO G001 I001" << "READCOMM ID = 1 EHTERNET TO GP001 I001";
    QTest::newRow("POSADD without point stays readable") << "POSADD RF 1 1.5" << "POSADD  RF 1 1.500000";
    QTest::newRow("POSSUBALL without point") << "POSSUBALL 1 2" << "POSSUBALL 1 2 0 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("tiny negative constant") << "POSSET P001 RF 1 -0.0000001" << "POSSET P001 RF 1 0.000000";
    QTest::newRow("disabled POSADD without point") << "POSADD RF 1 2 DISABLE" << "POSADD  RF 1 2 DISABLE";
    QTest::newRow("POSADDALL extra values dropped")
        << "POSADDALL P001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"
        << "POSADDALL P001 RF 1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("TOFFSET extra value") << "TOFFSETON RF 1 2 3 4 5 6 7 8" << "TOFFSETON RF 1 2 3 4 5 6 7";
    QTest::newRow("SETPOSMSG extra value") << "SETPOSMSG P001 1 2 3 4 5 6" << "SETPOSMSG P001 1 2 3 4 5";
    QTest::newRow("USERFRAME real") << "USERFRAME_SET ID = 2 UX 12.5" << "USERFRAME_SET ID = 2 UX 12.500000";
    QTest::newRow("frame value of another variable") << "TOOLFRAME_SET ID = 1 TU B002" << "TOOLFRAME_SET ID = 1 TU B002";
    QTest::newRow("SPEED unit") << "SPEED = 50 mm/s" << "SPEED = 50 %";
    QTest::newRow("EXTMOV last clause") << "EXTMOV 1 FOLLOW 1 CONST 5" << "EXTMOV 1 CONST 5";
    QTest::newRow("MOVCOMM second time") << "MOVCOMM MovJ VJ = 20 % PL = 0 ACC = 10 DEC = 10 0 5"
                                         << "MOVCOMM  MovJ  VJ = 20 % PL = 0 ACC = 10 DEC = 10 5";
    QTest::newRow("MOVCOMM MovC readable") << "MOVCOMM MovC V = 20 mm/s PL = 0 ACC = 10 DEC = 10 0"
                                           << "MOVCOMM  MovC  V = 20 mm/s PL = 0 ACC = 10 DEC = 10 0";
    QTest::newRow("PH ID before point") << "PH_TOPREVUPPOS ID = 2 P001 MovJ VJ = 20 % PL = 0"
                                        << "PH_TOPREVUPPOS P001 MovJ VJ = 20 % PL = 0";
    QTest::newRow("PH motion keyword alone") << "PH_REPREVUPPOS ID = 3" << "PH_REPREVUPPOS ID = 3";
    QTest::newRow("PH_WAITDIN default ID") << "PH_WAITDIN PREVTOPPOS 1" << "PH_WAITDIN PREVTOPPOS ID = 1 1";
    QTest::newRow("PH MovS readable") << "PH_REACHPICKPOS P001 MovS V = 10 mm/s PL = 0"
                                      << "PH_REACHPICKPOS P001 MovS V = 10 mm/s PL = 0";
    QTest::newRow("PUNCH MovC readable") << "PUNCH_MOVE MovC G001 50 1" << "PUNCH_MOVE MovC GP001 50 1";
    QTest::newRow("PALSHIFT older form") << "PALSHIFT ID = 1 MovJ VJ = 20 % PL = 1 ACC = 30 DEC = 30"
                                         << "PALSHIFT ID = 1 MovJ  VJ = 20 % PL = 1 ACC = 30 DEC = 30  0";
    QTest::newRow("PALENTER MovS readable") << "PALENTER ID = 1 MovS V = 10 mm/s PL = 0 ACC = 5 DEC = 5 1 1 0"
                                            << "PALENTER ID = 1 MovS  V = 10 mm/s PL = 0 ACC = 5 DEC = 5 ON ON 0";
    QTest::newRow("SPRAY_ON AO 0") << "SPRAY_ON G = 1 T = 1 AO = 0" << "SPRAY_ON G = 1 T = 1 AO = 0 0 0 0";
    QTest::newRow("SPRAY_ON values dropped") << "SPRAY_ON G = 1 T = 1 AO = 2 1 2 3" << "SPRAY_ON G = 1 T = 1 AO = 2";
    QTest::newRow("SPRAY_MOVE older form") << "SPRAY_MOVE ID = 1 V = 100 mm/s PL = 1 ACC = 2 DEC = 3"
                                           << "SPRAY_MOVE ID = 1 V = 100 mm/s PL = 1 ACC = 2 DEC = 3 0";
    QTest::newRow("POLISH without time") << "POLISH_CONTINUE ID = 1 TIMES = 2 ANGLE = -30"
                                         << "POLISH_CONTINUE ID = 1 TIMES = 2 ANGLE = -30 0";
    QTest::newRow("ARCON short") << "ARCON #1" << "ARCON ID=1 G=(99999,99999,99999) W=(99999,99999) 0 0 0";
    QTest::newRow("ARCOFF bare") << "ARCOFF" << "ARCOFF ID=0 Q=(99999,99999,99999) 0 0";
    QTest::newRow("ARCSET short") << "ARCSET V= 100 A= 12" << "ARCSET V= 100 A= 12 0 -99999 -99999";
    QTest::newRow("LASERTRACK_OFF") << "LASERTRACK_OFF ID = 1" << "LASERTRACK_OFF ID =  1";
    QTest::newRow("ARCBUILTIN five kept") << "ARCBUILTIN ID = 1 1 2 3 4 5 6 7" << "ARCBUILTIN ID = 1 1 2 3 4 5";
    QTest::newRow("SEARCH_STATIC delay") << "SEARCH_STATIC ID = 1 2 P002" << "SEARCH_STATIC ID = 1 2 P002 0";
    QTest::newRow("SEARCH_CALC by type") << "SEARCH_CALC PART = 0 TYPE = 5 P001 P002 P003 P004 P005"
                                         << "SEARCH_CALC PART = 0 TYPE = 5 P001 P002 P003 1";
    QTest::newRow("SEARCH_CALC unknown part") << "SEARCH_CALC PART = 2 TYPE = 0 P001 P002"
                                              << "SEARCH_CALC PART = 2 TYPE = 0 P001 P002";
    QTest::newRow("SEARCH_CALC too few points") << "SEARCH_CALC PART = 0 TYPE = 5 P001 P002"
                                                << "SEARCH_CALC PART = 0 TYPE = 5 P001 P002";
    QTest::newRow("ARCSET other ramp") << "ARCSET V= 1 A= 2 7 3 4" << "ARCSET V= 1 A= 2 7 3 4";
    QTest::newRow("SEARCH_DYNAMIC table TYPE 0") << "SEARCH_DYNAMIC P003 ID = 2 1 TYPE = 0 P004 0.5"
                                                 << "SEARCH_DYNAMIC P003 ID = 2 1 TYPE = 0 P004 0.5";
    QTest::newRow("SEARCH_DYNAMIC motion TYPE 1") << "SEARCH_DYNAMIC P001 ID = 1 TYPE = 1 V = 10 mm/s PL = 0 ACC = 1"
                                                  << "SEARCH_DYNAMIC P001 ID = 1 TYPE = 1 V = 10 mm/s PL = 0 ACC = 1";
    QTest::newRow("CONVEYOR_POS keeps G") << "CONVEYOR_POS ID = 1 G002" << "CONVEYOR_POS ID = 1 G002";
    QTest::newRow("LOGICAL constant") << "LOGICAL_OP GB001 = B001 OR 1" << "LOGICAL_OP GB001 = B001 OR 1.000000";
    QTest::newRow("PUNCH_PICK real time") << "PUNCH_PICK 2.5 1" << "PUNCH_PICK 2 1";
    QTest::newRow("laser shape variable ACC") << "LASER_HEX P001 SIDE = 3 V = 20 mm/s ACC = I001 DEC = 10"
                                              << "LASER_HEX P001 SIDE = 3 V = 20 mm/s ACC = I001 DEC = 10";
}

void TstJobLanguage::normalisation()
{
    QFETCH(QString, input);
    QFETCH(QString, written);
    std::string error;
    auto first = parse(jobText(input.toStdString()), &error);
    QVERIFY2(first, error.c_str());
    QCOMPARE(first->commandCount(), 3);
    QCOMPARE(QString::fromStdString(first->commandAt(1)->toJobText()), written);
    // Writing the written line again changes nothing, and the whole file passes
    // the writer's read-back check.
    auto second = parse(jobText(written.toStdString()), &error);
    QVERIFY2(second, error.c_str());
    QCOMPARE(QString::fromStdString(second->commandAt(1)->toJobText()), written);
    std::string text;
    QVERIFY2(first->toFileText(text, kDate, &error), error.c_str());
}

void TstJobLanguage::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("PL without ACC") << QString::fromStdString(jobText("MOVL P001 V = 100 mm/s PL = 0"));
    QTest::newRow("ACC without DEC") << QString::fromStdString(jobText("MOVL P001 V = 100 mm/s ACC = 10 0"));
    QTest::newRow("point without velocity") << QString::fromStdString(jobText("MOVL P001 PL = 0 ACC = 1 DEC = 1 0"));
    QTest::newRow("LASER_CIRCLE without time")
        << QString::fromStdString(jobText("LASER_CIRCLE P001 R = 5 V = 20 mm/s ACC = 10 DEC = 10 M = 2"));
    QTest::newRow("MOVCOMM without time") << QString::fromStdString(jobText("MOVCOMM MovJ VJ = 20 % PL = 0 ACC = 10 DEC = 10"));
    QTest::newRow("point after instruction") << QString::fromStdString(jobText("STOPRUN\nP001 = 1,2"));
    QTest::newRow("variable after ROBOTTYPE") << "ROBOTTYPE = [R1]\nINTV I001 = 1 \nNOP\nEND\n";
    QTest::newRow("two-digit version part") << "PROVERSION = [1.0.10]\nNOP\nEND\n";
    QTest::newRow("empty robot type") << "ROBOTTYPE = []\nNOP\nEND\n";
    QTest::newRow("FLOATV without point") << "FLOATV D001 = 1 \nNOP\nEND\n";
    QTest::newRow("lower-case keyword") << QString::fromStdString(jobText("movj P001 VJ = 20 % PL = 0 ACC = 10 DEC = 10 0"));
    QTest::newRow("POLISH real angle") << QString::fromStdString(jobText("POLISH_CONTINUE ID = 1 TIMES = 2 ANGLE = 12.5"));
    QTest::newRow("unknown token") << QString::fromStdString(jobText("IOCTL"));
}

void TstJobLanguage::rejected()
{
    QFETCH(QString, text);
    std::string error;
    auto program = parse(text.toStdString(), &error);
    QVERIFY(!program);
    QVERIFY(error.find("syntax error") != std::string::npos);
}

void TstJobLanguage::outOfRangeNumbers_data()
{
    // Numbers too large for the integer field they are written into, in the
    // places that convert: an ID, a PL operand, a type, a punch PL and a
    // pallet count. Each is a parse error that names the number and the line.
    const std::string big = "44000000000000000000000000000000000000000000000000000000.5";
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("CLKSTOP ID") << QString::fromStdString(jobText("CLKSTOP ID = " + big)) << "4.4e+55";
    QTest::newRow("VISION_RUN ID") << QString::fromStdString(jobText("VISION_RUN ID = -" + big)) << "-4.4e+55";
    QTest::newRow("PL operand")
        << QString::fromStdString(jobText("SPRAY_MOVE ID = 1 V = 500 mm/s PL = " + big + " ACC = 10 DEC = 10 0"))
        << "4.4e+55";
    QTest::newRow("pallet count") << QString::fromStdString(jobText("PALLET ID = 1 TYPE = 2 NUM = " + big)) << "4.4e+55";
    QTest::newRow("second line") << QString::fromStdString(jobText("CLKSTOP ID = 1\nCLKSTOP ID = 2147483648.0"))
                                 << "2.14748e+09";
}

void TstJobLanguage::outOfRangeNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    std::string error;
    auto program = parse(text.toStdString(), &error);
    QVERIFY(!program);
    QVERIFY2(error.find("number " + number.toStdString() + " out of range for an integer field at line no: ")
                 != std::string::npos, error.c_str());
    // The largest value that fits still parses, and the next parse starts clean.
    QVERIFY(parse(jobText("CLKSTOP ID = 2147483647.0")));
}

void TstJobLanguage::programSections()
{
    std::string error;
    // Later ROBOTTYPE and PROVERSION lines override earlier ones; duplicate
    // points keep the first; values beyond the record's 21 are dropped.
    const std::string text =
        "P001 = 1,2\nP001 = 9,9\nGP001 = 1,2,3\nE001 = " + std::string("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23")
        + "\nINTV I001 = 5 \nINTV I001 = 7 \nBOOLV B001 = 2 \nFLOATV D001 = 0.654321 \n"
        "ROBOTTYPE = [A]\nROBOTTYPE = [R_B]\nPROVERSION = [1.0.1]\nPROVERSION = [1.0.2]\nNOP\nEND\n";
    auto program = parse(text, &error);
    QVERIFY2(program, error.c_str());
    QCOMPARE(program->robotType(), std::string("R_B"));
    QCOMPARE(program->proVersion(), std::string("1.0.2"));
    QVERIFY(!program->findPosition("GP001"));
    QCOMPARE(program->findPosition("P001")->data[0], 1.0);
    const JobPosition *e = program->findPosition("E001");
    QCOMPARE(e->valueCount, 21);
    QCOMPARE(e->data[20], 21.0);
    QCOMPARE(program->intVariables().at("I001"), 7);
    QCOMPARE(program->boolVariables().at("B001"), false);
    QCOMPARE(program->variablesText(),
             std::string("INTV I001 = 7 \nFLOATV D001 = 0.654321 \nBOOLV B001 = 0 \n"));
    QCOMPARE(program->nextPositionNumber(1), 2);
    QCOMPARE(program->nextPositionNumber(2), 2);
}

QTEST_GUILESS_MAIN(TstJobLanguage)
#include "tst_joblanguage.moc"
