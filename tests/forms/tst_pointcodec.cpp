// The point codec: families, labels, units, the layouts and the exact round
// trip of stored values through the shown texts.
#include "pointcodec.h"

#include "foundation/helpers.h"

#include <QtTest>

using namespace PointCodec;

namespace {

QVector<double> cartesianPoint()
{
    // P point in Cartesian: X Y Z in mm, A B C in radians, D an extra axis.
    QVector<double> b(kBlockSize, 0.0);
    b[0] = 1; b[1] = 1; b[2] = 2; b[3] = 1; b[4] = 3;
    b[7] = 512.123456; b[8] = -33.3; b[9] = 780.25;
    b[10] = 3.141592653589793; b[11] = -0.123456789; b[12] = 1.5707963267948966;
    b[13] = 0.7;
    return b;
}

} // namespace

class TestPointCodec : public QObject
{
    Q_OBJECT
private slots:
    void families_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("hand");
        QTest::addColumn<bool>("configuration");
        const struct { int type, fields; bool hand, conf; } rows[] = {
            {0, 7, false, false},  {1, 6, false, true},  {2, 6, false, false}, {3, 6, false, false},
            {4, 6, false, true},   {5, 5, false, false}, {6, 4, true, false},   {7, 4, true, false},
            {8, 4, false, false},  {11, 4, false, false}, {12, 4, true, false}, {13, 4, true, false},
            {14, 3, false, false}, {15, 3, false, false}, {16, 4, true, false}, {17, 7, false, false},
            {18, 1, false, false}, {99, 7, false, false},
        };
        for (const auto &r : rows)
            QTest::addRow("type %d", r.type) << r.type << r.fields << r.hand << r.conf;
    }
    void families()
    {
        QFETCH(int, type);
        QFETCH(int, fields);
        QFETCH(bool, hand);
        QFETCH(bool, configuration);
        QCOMPARE(fieldCount(familyOf(type)), fields);
        QCOMPARE(usesHand(type), hand);
        QCOMPARE(usesConfiguration(type), configuration);
    }

    void postures()
    {
        // configuration types: index - 1, or the present configuration at "current"
        QCOMPARE(postureValue(1, 2, 3, 5), 2);
        QCOMPARE(postureValue(4, 2, 0, -1), -1);
        QCOMPARE(postureValue(1, 2, 0, 5), 5);
        QCOMPARE(postureValue(6, 2, 3, 5), 2); // hand
        QCOMPARE(postureValue(2, 2, 3, 5), 0);
        QCOMPARE(postureValue(5, 2, 3, 5), 0);
    }

    void labelsAndNames()
    {
        const struct { int coord; const char *name; const char *first, *fourth, *last; } rows[] = {
            {0, "关节", "J1", "J4", "J7"}, {1, "直角", "X", "A", "D"},
            {2, "工具", "TX", "TA", "TD"}, {3, "用户", "UX", "UA", "UD"},
        };
        for (const auto &r : rows) {
            const QStringList labels = axisLabels(r.coord);
            QCOMPARE(labels.size(), 7);
            QCOMPARE(labels.at(0), QString::fromUtf8(r.first));
            QCOMPARE(labels.at(3), QString::fromUtf8(r.fourth));
            QCOMPARE(labels.at(6), QString::fromUtf8(r.last));
            QCOMPARE(coordinateFromLabel(labels.at(0)), r.coord);
            QCOMPARE(coordinateName(r.coord), QString::fromUtf8(r.name));
            QCOMPARE(coordinateFromName(QString::fromUtf8(r.name)), r.coord);
        }
        QVERIFY(axisLabels(4).isEmpty());
        QVERIFY(axisLabels(-1).isEmpty());
        QCOMPARE(coordinateFromName(QStringLiteral("other")), -1);
        QCOMPARE(coordinateFromLabel(QStringLiteral("Q")), int(Cartesian));
    }

    // Degrees touch A, B and C of a non-joint point only: never a joint
    // value, never D, never an external axis.
    void unitRule_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("coord");
        QTest::addColumn<bool>("angle");
        for (int coord = 0; coord < 4; ++coord) {
            for (int index = 7; index < kBlockSize; ++index) {
                const bool angle = coord != 0 && index >= 10 && index <= 12;
                QTest::addRow("coord %d value %d", coord, index) << index << coord << angle;
            }
        }
    }
    void unitRule()
    {
        QFETCH(int, index);
        QFETCH(int, coord);
        QFETCH(bool, angle);
        QCOMPARE(isShownAngle(index, coord), angle);
        const double v = 1.25;
        QCOMPARE(toShown(v, index, coord, AngleUnit::Degrees), angle ? radToDeg(v) : v);
        QCOMPARE(toStored(90.0, index, coord, AngleUnit::Degrees), angle ? degToRad(90.0) : 90.0);
        QCOMPARE(toShown(v, index, coord, AngleUnit::Radians), v);
        QCOMPARE(toStored(v, index, coord, AngleUnit::Radians), v);
    }

    void showsRowsOfEachLayout()
    {
        QVector<double> b = cartesianPoint();
        b[14] = 100.5; b[18] = -7;
        QCOMPARE(showRows(b, robotRows(), AngleUnit::Radians),
                 QStringList({"512.1235", "-33.3000", "780.2500", "3.1416", "-0.1235", "1.5708", "0.7000"}));
        const QStringList deg = showRows(b, externalRows(), AngleUnit::Degrees);
        QCOMPARE(deg.size(), 12);
        QCOMPARE(deg.at(3), QStringLiteral("180.0000"));
        QCOMPARE(deg.at(5), QStringLiteral("90.0000"));
        QCOMPARE(deg.at(6), QStringLiteral("0.7000"));   // D as stored
        QCOMPARE(deg.at(7), QStringLiteral("100.5000")); // external axis 1
        QCOMPARE(deg.at(11), QStringLiteral("-7.0000"));
        QCOMPARE(dualRows().size(), 14);
        QCOMPARE(dualRows().last(), 20);
        // a joint point shows its values as stored whatever the unit
        QVector<double> j(kBlockSize, 0.0);
        j[10] = 90;
        QCOMPARE(showRows(j, robotRows(), AngleUnit::Degrees).at(3), QStringLiteral("90.0000"));
        // four-axis off joint shows C in the fourth row
        QCOMPARE(familyRows(Family::FourAxis, Joint), QVector<int>({7, 8, 9, 10}));
        QCOMPARE(familyRows(Family::FourAxis, User), QVector<int>({7, 8, 9, 12}));
        QCOMPARE(familyRows(Family::SingleAxis, Cartesian), QVector<int>({7}));
    }

    // Store a point, view it in degrees, save it unchanged: every value is
    // bit for bit what it was, in every layout and both units.
    void unchangedRoundTrip()
    {
        QVector<double> b = cartesianPoint();
        for (int i = 14; i < kBlockSize; ++i)
            b[i] = 1.0 / (i + 3);
        for (AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
            for (const QVector<int> &rows : {robotRows(), externalRows(), dualRows()}) {
                const QStringList shown = showRows(b, rows, unit);
                const StoreResult r = storeRows(b, int(b[0]), rows, shown, unit);
                QVERIFY(r.ok);
                QCOMPARE(r.block, b);
            }
        }
    }

    void storesTypedValues()
    {
        const QVector<double> b = cartesianPoint();
        QStringList texts = showRows(b, robotRows(), AngleUnit::Degrees);
        texts[3] = "90";     // A typed in degrees
        texts[6] = "45";     // D is not an angle: stored as typed
        texts[0] = " 12.5 "; // X
        const StoreResult r = storeRows(b, Cartesian, robotRows(), texts, AngleUnit::Degrees);
        QVERIFY(r.ok);
        QCOMPARE(r.block[10], degToRad(90));
        QCOMPARE(r.block[13], 45.0);
        QCOMPARE(r.block[7], 12.5);
        QCOMPARE(r.block[11], b[11]); // untouched text keeps the exact value
        QCOMPARE(r.block[2], b[2]);   // posture and frames travel unchanged
        QCOMPARE(r.block[4], b[4]);

        // texts in another system (after a conversion): every text is taken,
        // values 0 and 1 follow the system
        QStringList joint = {"10", "20", "30", "90", "0", "0", "0"};
        const StoreResult j = storeRows(b, Joint, robotRows(), joint, AngleUnit::Degrees);
        QVERIFY(j.ok);
        QCOMPARE(j.block[0], 0.0);
        QCOMPARE(j.block[1], 0.0);
        QCOMPARE(j.block[10], 90.0); // joint values as typed
    }

    void refusesBadTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("badField");
        QTest::newRow("word") << QStringList({"1", "x", "3", "4", "5", "6", "7"}) << 2;
        QTest::newRow("empty") << QStringList({"1", "2", "3", "", "5", "6", "7"}) << 4;
        QTest::newRow("over bound") << QStringList({"1", "1000000", "3", "4", "5", "6", "7"}) << 2;
        QTest::newRow("missing row") << QStringList({"1", "2"}) << 3;
        QTest::newRow("at bound") << QStringList({"999999.4", "-1e9", "3", "4", "5", "6", "7"}) << 0;
    }
    void refusesBadTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, badField);
        const QVector<double> b = cartesianPoint();
        const StoreResult r = storeRows(b, Cartesian, robotRows(), texts, AngleUnit::Radians, 4, 999999.4);
        QCOMPARE(r.ok, badField == 0);
        QCOMPARE(r.badField, badField);
        if (!r.ok)
            QCOMPARE(r.block, b);
    }

    void familyFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("coord");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QVector<double>>("axes");
        const QStringList t = {"1", "2", "3", "90", "180", "45", "7"};
        const double r90 = degToRad(90), r180 = degToRad(180), r45 = degToRad(45);
        QTest::newRow("seven cart") << 17 << 1 << t << QVector<double>{1, 2, 3, r90, r180, r45, 7};
        QTest::newRow("six joint") << 1 << 0 << t << QVector<double>{1, 2, 3, 90, 180, 45, 0};
        QTest::newRow("six user") << 1 << 3 << t << QVector<double>{1, 2, 3, r90, r180, r45, 0};
        QTest::newRow("five cart") << 5 << 1 << t << QVector<double>{1, 2, 3, r90, r180, 0, 0};
        QTest::newRow("four joint") << 6 << 0 << t << QVector<double>{1, 2, 3, 90, 0, 0, 0};
        QTest::newRow("four cart") << 6 << 1 << t << QVector<double>{1, 2, 3, kFixedAngleA, 0, r90, 0};
        QTest::newRow("three cart") << 14 << 1 << t << QVector<double>{1, 2, 3, kFixedAngleA, 0, 0, 0};
        QTest::newRow("three joint") << 14 << 0 << t << QVector<double>{1, 2, 3, kFixedAngleA, 0, 0, 0};
        QTest::newRow("single") << 18 << 0 << t << QVector<double>{1, 0, 0, 0, 0, 0, 0};
    }
    void familyFields()
    {
        QFETCH(int, type);
        QFETCH(int, coord);
        QFETCH(QStringList, texts);
        QFETCH(QVector<double>, axes);
        QVector<double> block(kBlockSize, 5.0);
        int bad = -1;
        QVERIFY(storeFamilyFields(block, familyOf(type), coord, texts, AngleUnit::Degrees, &bad));
        QCOMPARE(bad, 0);
        QCOMPARE(block.mid(kFirstAxis, 7), axes);
        QCOMPARE(block[3], 5.0);  // frames untouched
        QCOMPARE(block[14], 5.0); // external axes untouched
    }
    void familyFieldRefused()
    {
        QVector<double> block(kBlockSize, 5.0);
        int bad = 0;
        QVERIFY(!storeFamilyFields(block, Family::SixAxis, Cartesian, {"1", "2", "3", "", "5", "6"},
                                   AngleUnit::Degrees, &bad));
        QCOMPARE(bad, 4);
        QCOMPARE(block, QVector<double>(kBlockSize, 5.0));
        // a single-axis robot reads its one field only
        QVERIFY(storeFamilyFields(block, Family::SingleAxis, Joint, {"3", "bad"}, AngleUnit::Degrees, &bad));
    }

    void conversionArrays()
    {
        QVector<double> b = cartesianPoint();
        const Json::Value p = conversionPositions(b, 14, true);
        QCOMPARE(int(p.size()), 14);
        QVERIFY(p[0].isDouble());
        QVERIFY(p[1].isInt() && p[6].isInt());
        QVERIFY(p[7].isDouble());
        QCOMPARE(p[10].asDouble(), b[10]); // stored radians go out as they are
        const Json::Value e = conversionPositions(b, 21, false);
        QCOMPARE(int(e.size()), 21);
        QVERIFY(e[0].isInt());
        QVERIFY(e[20].isDouble());

        QCOMPARE(blockFromJson(p, 14), b.mid(0, 14) + QVector<double>(7, 0.0));
        QVERIFY(blockFromJson(p, 21).isEmpty());
        Json::Value bad(Json::arrayValue);
        bad.append("x");
        QVERIFY(blockFromJson(bad, 0).isEmpty());
        QVERIFY(blockFromJson(Json::Value(), 0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPointCodec)
#include "tst_pointcodec.moc"
