// The press-tending point builder as a table: robot group x point kind x
// frame x angle display, typed or taught, to the 21 stored values (posture
// rules, the fixed A of 3.14159 or 180, which values are converted).
#include "press/presspoint.h"

#include <QtTest>

using namespace PressPoint;

Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(PressPoint::Kind)
Q_DECLARE_METATYPE(PressPoint::Source)

namespace {

const double kDeg = 0.017453292222222222; // per degree, pi taken as 3.1415926

// A stored point whose values 5, 6 and 14 to 20 show what is kept.
QVector<double> stored()
{
    QVector<double> v(21, 0.0);
    v[0] = 3;
    v[1] = 1;
    v[5] = 7;
    v[6] = 8;
    for (int i = 14; i < 21; ++i)
        v[i] = 100 + i;
    return v;
}

QVector<double> point(std::initializer_list<double> head, const QVector<double> &tailFrom, int tailStart)
{
    QVector<double> v(head);
    for (int i = tailStart; i < 21; ++i)
        v << tailFrom.at(i);
    return v;
}

} // namespace

class TestPressPoint : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<int>("robotType");
        QTest::addColumn<PressPoint::Kind>("kind");
        QTest::addColumn<PressPoint::Source>("source");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<int>("hand");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("axes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVector<double>>("expected");

        const QVector<double> base = stored();
        const QVector<double> four{100, 200, 300, 90};
        const QVector<double> twelve{1, 2, 3, 30, 60, 90, 7, 8, 9, 10, 11, 12};
        const Kind P = Kind::P, GP = Kind::GP, E = Kind::E, GE = Kind::GE;
        const Source typed = Source::Typed, taught = Source::Taught;

        // SCARA, Cartesian, degrees: X Y Z, the fixed A, the typed rotation converted.
        QTest::newRow("SCARA P Cartesian deg") << 6 << P << typed << 1 << true << 2 << 0 << four << 0 << true
            << point({1, 1, 2, 3, 4, 7, 8, 100, 200, 300, 3.14159, 0, 90 * kDeg, 0}, base, 14);
        QTest::newRow("SCARA P joint deg") << 6 << P << typed << 0 << true << 1 << 0 << four << 0 << true
            << point({0, 0, 1, 3, 4, 7, 8, 100, 200, 300, 90, 0, 0, 0}, base, 14);
        // A global point shown in degrees: A is 180, sent converted.
        QTest::newRow("SCARA GP tool deg") << 6 << GP << typed << 2 << true << 2 << 0 << four << 0 << true
            << point({2, 1, 2, 3, 4, 0, 0, 100, 200, 300, 180 * kDeg, 0, 90 * kDeg, 0}, base, 14);
        QTest::newRow("SCARA GP tool rad") << 6 << GP << typed << 2 << false << 2 << 0 << four << 0 << true
            << point({2, 1, 2, 3, 4, 0, 0, 100, 200, 300, 3.14159, 0, 90, 0}, base, 14);
        QTest::newRow("four-axis pallet P user") << 8 << P << typed << 3 << false << 1 << 0 << four << 0 << true
            << point({3, 1, 1, 3, 4, 7, 8, 100, 200, 300, 3.14159, 0, 90, 0}, base, 14);
        // Six axes: configuration "current" takes the robot's, 形态3 gives 3.
        QTest::newRow("6S P current deg") << 1 << P << typed << 1 << true << 0 << 0 << twelve << 0 << true
            << point({1, 1, 5, 3, 4, 7, 8, 1, 2, 3, 30 * kDeg, 60 * kDeg, 90 * kDeg, 0}, base, 14);
        QTest::newRow("6S GP config 3") << 1 << GP << typed << 0 << true << 0 << 4 << twelve << 0 << true
            << point({0, 0, 3, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 0}, base, 14);
        // E points: the configuration index unchanged; all twelve edits.
        QTest::newRow("6S E config 3 joint deg") << 1 << E << typed << 0 << true << 0 << 4 << twelve << 2 << true
            << point({0, 0, 4, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 7, 8, 9, 10, 11, 12}, base, 19);
        QTest::newRow("E Cartesian deg") << 17 << E << typed << 1 << true << 0 << 0 << twelve << 2 << true
            << point({1, 1, 0, 3, 4, 0, 0, 1, 2, 3, 30 * kDeg, 60 * kDeg, 90 * kDeg, 7, 8, 9, 10, 11, 12}, base, 19);
        // GE converts the Cartesian angles only, joints stay as shown;
        // axes beyond the robot's are 0.
        QTest::newRow("GE joint deg two axes") << 6 << GE << typed << 0 << true << 2 << 0 << twelve << 2 << true
            << QVector<double>{0, 0, 2, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 7, 8, 9, 0, 0, 0, 0, 0};
        QTest::newRow("GE user deg two axes") << 6 << GE << typed << 3 << true << 2 << 0 << twelve << 2 << true
            << QVector<double>{3, 1, 2, 3, 4, 0, 0, 1, 2, 3, 30 * kDeg, 60 * kDeg, 90 * kDeg, 7, 8, 9, 0, 0, 0, 0, 0};
        QTest::newRow("three-axis GP Cartesian deg") << 14 << GP << typed << 1 << true << 0 << 0 << four << 0 << true
            << point({1, 1, 0, 3, 4, 0, 0, 100, 200, 300, 180 * kDeg, 0, 0, 0}, base, 14);
        QTest::newRow("seven-axis P Cartesian rad") << 17 << P << typed << 1 << false << 0 << 0 << twelve << 0
            << true << point({1, 1, 0, 3, 4, 7, 8, 1, 2, 3, 30, 60, 90, 7}, base, 14);
        QTest::newRow("five-axis P joint") << 5 << P << typed << 0 << true << 0 << 0 << twelve << 0 << true
            << point({0, 0, 0, 3, 4, 7, 8, 1, 2, 3, 30, 60, 0, 0}, base, 14);
        // A one-axis point keeps its frame unless typed in joints.
        QTest::newRow("one-axis P Cartesian") << 18 << P << typed << 1 << false << 0 << 0 << four << 0 << true
            << point({3, 1, 0, 3, 4, 7, 8, 100, 0, 0, 0, 0, 0, 0}, base, 14);
        // Robots without defined values.
        QTest::newRow("spray GP") << 3 << GP << typed << 1 << false << 0 << 0 << four << 0 << false << QVector<double>();
        QTest::newRow("6S_2 E") << 4 << E << typed << 0 << false << 0 << 0 << twelve << 2 << false << QVector<double>();
        QTest::newRow("spray P unchanged") << 3 << P << typed << 1 << false << 0 << 0 << four << 0 << true << base;
        // Taught: the record's numbers in radians, never converted.
        QTest::newRow("taught 6S P user deg") << 1 << P << taught << 3 << true << 0 << 0 << twelve << 0 << true
            << point({3, 1, 5, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 7}, base, 14);
        QTest::newRow("taught polar E hand") << 12 << E << taught << 1 << true << 2 << 0 << twelve << 2 << true
            << point({1, 1, 2, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 7, 8, 9, 10, 11, 12}, base, 19);
        QTest::newRow("taught 6S_2 E config") << 4 << E << taught << 0 << true << 0 << 3 << twelve << 2 << true
            << point({0, 0, 3, 3, 4, 0, 0, 1, 2, 3, 30, 60, 90, 7, 8, 9, 10, 11, 12}, base, 19);
        QTest::newRow("taught null E") << 0 << E << taught << 0 << true << 0 << 0 << twelve << 2 << false
            << QVector<double>();
    }
    void build()
    {
        QFETCH(int, robotType);
        QFETCH(PressPoint::Kind, kind);
        QFETCH(PressPoint::Source, source);
        QFETCH(int, frame);
        QFETCH(bool, degrees);
        QFETCH(int, hand);
        QFETCH(int, configuration);
        QFETCH(QVector<double>, values);
        QFETCH(int, axes);
        QFETCH(bool, ok);
        QFETCH(QVector<double>, expected);
        Input in;
        in.robotType = robotType;
        in.kind = kind;
        in.source = source;
        in.frame = frame;
        in.degrees = degrees;
        in.posture.hand = hand;
        in.posture.configuration = configuration;
        in.posture.tool = 3;
        in.posture.user = 4;
        in.posture.currentConfiguration = 5;
        in.values = values;
        in.externalAxes = axes;
        in.base = stored();
        QVector<double> out;
        QCOMPARE(PressPoint::build(in, out), ok);
        if (!ok)
            return;
        QCOMPARE(out.size(), 21);
        for (int i = 0; i < 21; ++i)
            QVERIFY2(qAbs(out.at(i) - expected.at(i)) < 1e-9,
                     qPrintable(QStringLiteral("value %1: %2, expected %3").arg(i).arg(out.at(i)).arg(expected.at(i))));
    }
};

QTEST_APPLESS_MAIN(TestPressPoint)
#include "tst_presspoint.moc"
