#include "robottypes.h"

#include <QCoreApplication>

const char *const kDhCouplePairs[7] = {"1_2", "2_3", "3_2", "3_4", "4_5", "4_6", "5_6"};

namespace {

// ------------------------------------------------------------ DH layouts

DhEntry a(int i) { return {DhEntry::LinkA, i}; }
DhEntry d(int i) { return {DhEntry::LinkD, i}; }
DhEntry theta(int i) { return {DhEntry::LinkTheta, i}; }
DhEntry L(int n) { return {DhEntry::LinkL, n}; }
DhEntry ratio(int i) { return {DhEntry::Ratio, i}; }
enum Pair { C12, C23, C32, C34, C45, C46, C56 };
DhEntry cc(Pair p) { return {DhEntry::Couple, int(p)}; }
const DhEntry kMax{DhEntry::LimitMax, 0};
const DhEntry kMin{DhEntry::LimitMin, 0};
const DhEntry kEmpty{DhEntry::Empty, 0};

// The reception log texts. The six-axis text serves R_GENERAL_6S_2 too,
// whose thirteen values leave "%14" and "%15" in it.
const char *const kSixAxisLog = QT_TRANSLATE_NOOP(
    "QObject", "接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5  d6=%15 a1=%6 1-2=%11  2-3=%12  3-2=%13  3-4=%14  "
               "4-5=%7 4-6=%8 5-6=%9 theta=%10");
const char *const kCollaborativeLog = QT_TRANSLATE_NOOP(
    "QObject", "接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5 a1=%6 a2=%7 1-2=%11  2-3=%12  3-2=%13  3-4=%14  "
               "4-5=%8 4-6=%9 5-6=%10 ");
const char *const kSprayLog = QT_TRANSLATE_NOOP(
    "QObject", "接收DH参数数据 L1=%1 L2=%2 L3=%3 L4=%4 L5=%5 L6=%6 L7=%7 L8=%8 couple_1_2=%9  couple_2_3=%10 "
               "couple_3_2=%11  couple_3_4=%12 couple_4_5=%13 couple_4_6=%14 couple_5_6=%15");
const char *const kFiveAxisLog = QT_TRANSLATE_NOOP(
    "QObject", "接收DH参数数据 d1=%1 a2=%2 a3=%3 d4=%4 d6=%5 a1=%6 1-2=%11  2-3=%12  3-2=%13  3-4=%14  4-5=%7 "
               "4-6=%8 5-6=%9 theta=%10");
const char *const kFourAxisLog =
    QT_TRANSLATE_NOOP("QObject", "接收DH参数数据 a1=%1 a2=%2 a3=%3 a4=%4 d4=%5 couple_2_3=%6 couple_3_4=%7");

struct Layouts
{
    DhLayout sixAxis{
        {d(0), a(1), a(2), d(3), d(5), a(0), d(4), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46), cc(C56),
         theta(4), d(1)},
        kSixAxisLog,
        {d(0), a(1), a(2), d(3), d(5), a(0), cc(C45), cc(C46), cc(C56), theta(4), cc(C12), cc(C23), cc(C32),
         cc(C34), d(4)}};
    DhLayout collaborative{
        {d(0), a(1), a(2), d(4), d(5), a(0), d(1), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46), cc(C56)},
        kCollaborativeLog,
        {d(0), a(1), a(2), d(4), d(5), a(0), a(1), cc(C45), cc(C46), cc(C56), cc(C12), cc(C23), cc(C32), cc(C34)}};
    DhLayout spray{
        {L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46),
         cc(C56), kEmpty},
        kSprayLog,
        {L(1), L(2), L(3), L(4), L(5), L(6), L(7), L(8), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46),
         cc(C56)}};
    DhLayout sixAxisLinks{
        {L(1), L(2), L(3), L(4), L(5), L(6), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46), cc(C56), kEmpty},
        kSixAxisLog,
        {L(1), L(2), L(3), L(4), L(5), L(6), cc(C45), cc(C46), cc(C56), cc(C12), cc(C23), cc(C32), cc(C34)}};
    DhLayout fiveAxis{
        {d(0), a(1), a(2), d(3), d(5), a(0), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46), cc(C56),
         theta(4), d(1)},
        kFiveAxisLog,
        {d(0), a(1), a(2), d(3), d(5), a(0), cc(C45), cc(C46), cc(C56), theta(4), cc(C12), cc(C23), cc(C32),
         cc(C34)}};
    // The SCARA types: the five-axis list without its last value, same log.
    DhLayout scara{
        {d(0), a(1), a(2), d(3), d(5), a(0), cc(C12), cc(C23), cc(C32), cc(C34), cc(C45), cc(C46), cc(C56),
         theta(4)},
        kFiveAxisLog,
        fiveAxis.logArgs};
    DhLayout fourAxis{
        {a(0), a(1), a(2), a(3), d(3), cc(C23), cc(C34), kMax, kMin, d(2)},
        kFourAxisLog,
        {a(0), a(1), a(2), a(3), d(3), cc(C23), cc(C34)}};
    DhLayout leadScrewPallet{{L(1), L(2), L(3), ratio(0), ratio(1), ratio(2)}, nullptr, {}};
    DhLayout polar{{d(0), d(1), d(2), a(1), a(2), kEmpty}, nullptr, {}};
    DhLayout threeCartesian{{a(0), a(1), a(2), kEmpty}, nullptr, {}};
    DhLayout sevenAxis{{L(1), L(2), L(3), L(4)}, nullptr, {}};
};

// Built once and never destroyed, so that a look-up made while the program
// ends (a screen going away at exit) still finds the table.
const Layouts &layouts()
{
    static const Layouts *l = new Layouts;
    return *l;
}

// ------------------------------------------------------------ the types

std::vector<RobotTypeFacts> makeTable()
{
    const Layouts &dh = layouts();
    using F = RobotFamily;
    using P = RobotPosture;
    // type, code, display name, controller number, report log line,
    // axes, jog axes, family, posture, DH layout
    return {
        {R_NULL, "R_NULL", QT_TRANSLATE_NOOP("Robot", "无"), 0, "", 0, 7, F::None, P::None, nullptr},
        {R_GENERAL_6S, "R_GENERAL_6S", QT_TRANSLATE_NOOP("Robot", "六轴串联多关节"), 1,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号 六轴机器人"), 6, 6, F::SixAxis, P::Configuration, &dh.sixAxis},
        {R_GENERAL_6S_1, "R_GENERAL_6S_1", QT_TRANSLATE_NOOP("Robot", "六轴协作"), 7,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号UR机器人"), 6, 6, F::SixAxis, P::None, &dh.collaborative},
        {R_SIXAXIS_SPRAY_ZKT, "R_SIXAXIS_SPRAY_ZKT", QT_TRANSLATE_NOOP("Robot", "六轴喷涂"), 15,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号六轴喷涂机器人"), 6, 6, F::SixAxis, P::None, &dh.spray},
        {R_GENERAL_6S_2, "R_GENERAL_6S_2", QT_TRANSLATE_NOOP("Robot", "六轴异型一"), 18,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号 六轴异型一"), 6, 6, F::SixAxis, P::Configuration,
         &dh.sixAxisLinks},
        {R_GENERAL_5S, "R_GENERAL_5S", QT_TRANSLATE_NOOP("Robot", "五轴串联多关节"), 6,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号五轴机器人"), 5, 5, F::FiveAxis, P::None, &dh.fiveAxis},
        {R_SCARA, "R_SCARA", QT_TRANSLATE_NOOP("Robot", "四轴SCARA"), 2,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴SCARA机器人"), 4, 4, F::FourAxis, P::Hand, &dh.scara},
        {R_SCARA_1, "R_SCARA_1", QT_TRANSLATE_NOOP("Robot", "四轴SCARA异型1"), 13,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号SCARA异型一机器人"), 4, 4, F::FourAxis, P::Hand, &dh.scara},
        {R_FOURAXIS_PALLET, "R_FOURAXIS_PALLET", QT_TRANSLATE_NOOP("Robot", "四轴连杆码垛"), 3,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴码垛机器人"), 4, 4, F::FourAxis, P::None, &dh.fourAxis},
        {R_FOURAXIS_PALLET_1, "R_FOURAXIS_PALLET_1", QT_TRANSLATE_NOOP("Robot", "四轴码垛丝杆"), 14,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴码垛异形一机器人"), 4, 4, F::FourAxis, P::None,
         &dh.leadScrewPallet},
        {R_FOURAXIS, "R_FOURAXIS", QT_TRANSLATE_NOOP("Robot", "四轴串联多关节"), 4,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴机器人"), 4, 4, F::FourAxis, P::None, &dh.fourAxis},
        {R_FOUR_CARTESIAN_COORDINATE, "R_FOUR_CARTESIAN_COORDINATE", QT_TRANSLATE_NOOP("Robot", "四轴直角"), 16,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴直角机器人"), 4, 4, F::FourAxis, P::None, &dh.fourAxis},
        {R_FOUR_POLAR_COORDINATE_1, "R_FOUR_POLAR_COORDINATE_1", QT_TRANSLATE_NOOP("Robot", "四轴极坐标异型"), 17,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号四轴极坐标异型机器人"), 4, 4, F::FourAxis, P::Hand, &dh.polar},
        {R_SCARA_THREEAXIS, "R_SCARA_THREEAXIS", QT_TRANSLATE_NOOP("Robot", "三轴SCARA"), 9, "", 3, 3, F::FourAxis,
         P::Hand, &dh.scara},
        {R_THREE_CARTESIAN_COORDINATE, "R_THREE_CARTESIAN_COORDINATE", QT_TRANSLATE_NOOP("Robot", "三轴直角"), 10,
         "", 3, 3, F::ThreeAxisCartesian, P::None, &dh.threeCartesian},
        {R_THREE_CARTESIAN_COORDINATE_1, "R_THREE_CARTESIAN_COORDINATE_1",
         QT_TRANSLATE_NOOP("Robot", "三轴直角异型1"), 11, "", 3, 3, F::ThreeAxisCartesian, P::None, &dh.polar},
        {R_SCARA_TWOAXIS, "R_SCARA_TWOAXIS", QT_TRANSLATE_NOOP("Robot", "二轴SCARA"), 8,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号二轴SCARA机器人"), 2, 2, F::FourAxis, P::Hand, &dh.scara},
        {R_GENERAL_7S, "R_GENERAL_7S", QT_TRANSLATE_NOOP("Robot", "七轴串联多关节"), 12, "", 7, 7, F::SevenAxis,
         P::None, &dh.sevenAxis},
        {R_GENERAL_1S, "R_GENERAL_1S", QT_TRANSLATE_NOOP("Robot", "单轴"), 5,
         QT_TRANSLATE_NOOP("Robot", "接收机器人型号一轴机器人"), 1, 1, F::SingleAxis, P::None, nullptr},
    };
}

} // namespace

namespace RobotTypes {

const std::vector<RobotTypeFacts> &all()
{
    static const std::vector<RobotTypeFacts> *table = new std::vector<RobotTypeFacts>(makeTable());
    return *table;
}

std::vector<const RobotTypeFacts *> inListOrder()
{
    std::vector<const RobotTypeFacts *> out(all().size(), nullptr);
    for (const RobotTypeFacts &f : all())
        out[size_t(f.controllerNumber)] = &f;
    return out;
}

const RobotTypeFacts *find(int type)
{
    const std::vector<RobotTypeFacts> &t = all();
    return type >= 0 && type < int(t.size()) ? &t[size_t(type)] : nullptr;
}

const RobotTypeFacts *findControllerNumber(int number)
{
    for (const RobotTypeFacts &f : all())
        if (f.controllerNumber == number)
            return &f;
    return nullptr;
}

const RobotTypeFacts *findCode(const QString &code)
{
    for (const RobotTypeFacts &f : all())
        if (code == QLatin1String(f.code))
            return &f;
    return nullptr;
}

int axisCount(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? f->axes : 0;
}

int jogAxisCount(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? f->jogAxes : 6;
}

RobotFamily family(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? f->family : RobotFamily::None;
}

RobotPosture posture(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? f->posture : RobotPosture::None;
}

const DhLayout *dhLayout(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? f->dh : nullptr;
}

QString code(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? QString::fromLatin1(f->code) : QString();
}

QString displayName(int type)
{
    const RobotTypeFacts *f = find(type);
    return f ? QCoreApplication::translate("Robot", f->displayName) : QString();
}

} // namespace RobotTypes
