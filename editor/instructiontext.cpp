// Display text of instructions. Each instruction family has one table of rows
// (type code, selector value, template, argument builders, optional tail); a
// row's template is translated in the "CommandInsert" context and filled in
// one pass, so argument texts (free text of messages, prompts, notes) are
// never scanned for placeholders again.
#include "instructiontext.h"

#include "app.h"
#include "commands.h"
#include "helpers.h"
#include "jobtext.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

using Options = InstructionTextOptions;

constexpr int kAny = INT_MIN;
constexpr int kTypeCount = 256;

QString tr(const char *source)
{
    return QCoreApplication::translate("CommandInsert", source);
}

QString g6(double v) { return QString::number(v, 'g', 6); }
QString dec(int v) { return QString::number(v); }
QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
QString txt(const std::string &s) { return QString::fromUtf8(s.data(), int(s.size())); }

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Length of the placeholder at i ("%1" .. "%99"), 0 when there is none; the
// number goes to *number.
int placeholderAt(const QChar *d, int len, int i, int *number)
{
    if (d[i] != QLatin1Char('%') || i + 1 >= len || !isDigit(d[i + 1]) || d[i + 1] == QLatin1Char('0'))
        return 0;
    int n = d[i + 1].unicode() - '0';
    int size = 2;
    if (i + 2 < len && isDigit(d[i + 2])) {
        n = n * 10 + (d[i + 2].unicode() - '0');
        size = 3;
    }
    *number = n;
    return size;
}

QString fill(const QString &pattern, const QString *args, int count)
{
    const QChar *d = pattern.constData();
    const int len = pattern.size();
    bool seen[100] = {};
    bool any = false;
    for (int i = 0; i < len; ++i) {
        int n = 0;
        const int size = placeholderAt(d, len, i, &n);
        if (size) {
            seen[n] = true;
            any = true;
            i += size - 1;
        }
    }
    if (!any)
        return pattern;
    int rank[100];
    int next = 0;
    for (int n = 0; n < 100; ++n)
        rank[n] = seen[n] ? next++ : -1;
    int extra = 0;
    for (int a = 0; a < count; ++a)
        extra += args[a].size();
    QString out;
    out.reserve(len + extra);
    int plainFrom = 0;
    for (int i = 0; i < len; ++i) {
        int n = 0;
        const int size = placeholderAt(d, len, i, &n);
        if (!size)
            continue;
        const int index = rank[n];
        if (index < count) {
            out.append(d + plainFrom, i - plainFrom);
            out.append(args[index]);
            plainFrom = i + size;
        }
        i += size - 1;
    }
    out.append(d + plainFrom, len - plainFrom);
    return out;
}

QString fill1(const QString &pattern, const QString &a) { return fill(pattern, &a, 1); }

// ------------------------------------------------------------ shared phrases

enum PortKind { PortDin, PortDout, PortAin, PortAout };

QString portText(const QVector<IoBoardConfig> &boards, int port, PortKind kind)
{
    static const char *const prefixes[4][4] = {
        { "DIN1-", "DIN2-", "DIN3-", "DIN4-" },
        { "DOUT1-", "DOUT2-", "DOUT3-", "DOUT4-" },
        { "AIN1-", "AIN2-", "AIN3-", "AIN4-" },
        { "AOUT1-", "AOUT2-", "AOUT3-", "AOUT4-" },
    };
    if (port <= 0)
        return QStringLiteral(" ");
    const bool digital = kind == PortDin || kind == PortDout;
    const int entry = (kind == PortDin || kind == PortAin) ? 0 : 1;
    const int boardCount = std::min(boards.size(), 4);
    long long sum = 0;
    for (int b = 0; b < boardCount; ++b) {
        const IoBoardConfig &board = boards[b];
        const QVector<int> &counts = digital ? board.digitalPortCounts : board.analogPortCounts;
        const int count = entry < counts.size() ? std::max(0, counts[entry]) : 0;
        if (port > sum && port <= sum + count) {
            const int m = int(port - sum);
            const QStringList *names = nullptr;
            switch (kind) {
            case PortDin: names = &board.dinNames; break;
            case PortDout: names = &board.doutNames; break;
            case PortAin: names = &board.ainNames; break;
            case PortAout: names = &board.aoutNames; break;
            }
            // A name list that has not arrived, or is shorter than the
            // board's port count, leaves the port without a name.
            const QString name = names->value(m - 1);
            QString text = QLatin1String(prefixes[kind][b]) + QString::number(m);
            if (!name.isEmpty())
                text += QLatin1Char(' ') + name;
            return text;
        }
        sum += count;
    }
    return QStringLiteral(" ");
}

// Operand phrases: a variable shows its name alone, a constant its value
// through the kind's unit template.
template <class P>
QString operandG6(const P *p, const QString &unit)
{
    if (!p)
        return QString();
    return p->kind != 0 ? txt(p->varname) : fill1(unit, g6(p->data));
}

template <class P>
QString operandG6(const P *p) { return operandG6(p, tr("%1")); }

// The PL operand; an instruction without one shows a constant 0 (nothing is
// attached to the instruction for it).
template <class P>
QString operandDec(const P *p)
{
    if (!p)
        return fill1(tr("%1"), QStringLiteral("0"));
    return p->kind != 0 ? txt(p->varname) : fill1(tr("%1"), dec(int(p->data)));
}

QString coordWord(const std::string &coord)
{
    if (coord == "UF") return tr("用户");
    if (coord == "RF") return tr("关节");
    if (coord == "TF") return tr("工具");
    if (coord == "BF") return tr("直角");
    return QString();
}

QString pointPhrase(int posidtype, const std::string &point, const std::string &posidname)
{
    if (posidtype == 0) return txt(point);
    if (posidtype == 1) return txt(posidname);
    return QString();
}

// The value of a rotational constant in degrees, read from its text (a text
// that is no number counts as 0).
double textToDegrees(const std::string &text)
{
    return radToDeg(txt(text).trimmed().toDouble());
}

// Condition operands. Kinds 7 and 8 name input ports, kind 9 a read-back
// output where the instruction reads outputs (WAIT).
QString conditionSide(int kind, int port, const std::string &text, bool readsOutputs, const Options &o)
{
    if (kind == OperandDIN) return portText(o.ioBoards, port, PortDin);
    if (kind == OperandAIN) return portText(o.ioBoards, port, PortAin);
    if (kind == OperandREAD_DOUT && readsOutputs) return portText(o.ioBoards, port, PortDout);
    return txt(text);
}

QString comparisonText(const CommandCondition *c)
{
    if (!c || c->logicType < 0 || c->logicType > 6)
        return QString();
    return QString::fromLatin1(CommandCondition::operatorTexts[c->logicType]);
}

QString conditionLeft(const CommandCondition *c, bool readsOutputs, const Options &o)
{
    return c ? conditionSide(c->keyType, c->inNumLeft, c->key, readsOutputs, o) : QString();
}

QString conditionRight(const CommandCondition *c, bool readsOutputs, const Options &o)
{
    return c ? conditionSide(c->desType, c->inNumRight, c->desValue, readsOutputs, o) : QString();
}

// A LOGICAL_OP operand: kind 7 is a digital input stored as "DIN" and the
// port number.
QString logicalOperand(int kind, const std::string &name, const Options &o)
{
    if (kind != OperandDIN)
        return txt(name);
    bool ok = false;
    const int port = txt(name).mid(3).toInt(&ok);
    return portText(o.ioBoards, ok ? port : 0, PortDin);
}

// Port texts of the IO instructions.
QString inputPortWord(const IOCommand &c, const Options &o)
{
    return c.groupType == "IN#" ? portText(o.ioBoards, c.portId, PortDin) : dec(c.portId);
}

QString outputPortWord(const IOCommand &c, const Options &o)
{
    return c.groupType == "OT#" ? portText(o.ioBoards, c.portId, PortDout) : dec(c.portId);
}

QString doutPortWord(const IOCommand &c, const Options &o)
{
    const ParaVarCommand *p = c.ParaGroup;
    if (!p)
        return dec(c.portId);
    if (p->kind != 0)
        return fill1(tr("%1"), txt(p->varname));
    if (c.groupType == "OT#") {
        const double truncated = std::trunc(p->data);
        const int port = (truncated >= INT_MIN && truncated <= INT_MAX) ? int(truncated) : 0;
        return portText(o.ioBoards, port, PortDout);
    }
    return fill1(tr("%1"), g6(p->data));
}

QString ioValue(const IOCommand &c)
{
    return c.valueIsVariant ? txt(c.varName) : g6(c.portValue);
}

QString note(const std::function<QString(int)> &hook, int id)
{
    const QString text = hook ? hook(id) : QString();
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString arcValue(double v)
{
    return v == 99999.0 ? tr("N") : fill1(tr("%1"), g6(v));
}

// Frame values. A user-frame value is rounded to at most five decimals
// (three for an angle shown in degrees); a tool-frame value is shown as
// stored unless it is converted to degrees.
bool isRotation(const std::string &coord, char frame)
{
    return coord.size() == 2 && coord[0] == frame
           && (coord[1] == 'U' || coord[1] == 'A' || coord[1] == 'B' || coord[1] == 'C');
}

QString userFrameValue(const UserCommand &c, const Options &o)
{
    if (c.m_newValue.empty())
        return QString();
    QString text = txt(c.m_newValue);
    int limit = 5;
    if (o.degrees && c.varType == 0 && isRotation(c.coord, 'U')) {
        text = g6(textToDegrees(c.m_newValue));
        limit = 3;
    }
    const float f = text.trimmed().toFloat();
    const QString s = g6(double(f));
    const int point = s.indexOf(QLatin1Char('.'));
    if (point >= 0 && s.size() - point - 1 > limit)
        return fixed(double(f), limit);
    return s;
}

QString toolFrameValue(const UserCommand &c, const Options &o)
{
    if (o.degrees && c.varType == 0 && isRotation(c.coord, 'T'))
        return g6(textToDegrees(c.m_newValue));
    return txt(c.m_newValue);
}

// The value of a point component, converted to degrees when it is a
// rotational constant and degrees are shown.
QString pointValue(const std::string &text, bool convert, const Options &o, int decimals = -1)
{
    if (!o.degrees || !convert)
        return txt(text);
    const double deg = textToDegrees(text);
    return decimals < 0 ? g6(deg) : fixed(deg, decimals);
}

bool isExternalPoint(const QString &point)
{
    return point.startsWith(QLatin1Char('E')) || point.startsWith(QLatin1String("GE"));
}

// ------------------------------------------------------------ the tables

template <class C>
using Arg = QString (*)(const C &, const Options &);

template <class C>
struct Row {
    int type;
    int selector;          // kAny matches every selector value
    const char *pattern;   // translated template; null: no text of its own
    std::vector<Arg<C>> args;
    Arg<C> tail = nullptr; // appended after the filled template
};

template <class C>
struct Family {
    int (*select)(const C &) = nullptr;
    std::vector<Row<C>> rows;
};

template <class C>
QString fillRow(const Row<C> &row, const C &c, const Options &o)
{
    QString text;
    if (row.pattern) {
        QString args[17];
        const int count = std::min(int(row.args.size()), 17);
        for (int i = 0; i < count; ++i)
            args[i] = row.args[size_t(i)](c, o);
        text = fill(tr(row.pattern), args, count);
    }
    if (row.tail)
        text += row.tail(c, o);
    return text;
}

using Runner = QString (*)(const Command &, const Options &, const void *, bool *);

template <class C>
QString runFamily(const Command &command, const Options &o, const void *data, bool *handled)
{
    const C *c = dynamic_cast<const C *>(&command);
    if (!c) {
        *handled = false;
        return QString();
    }
    *handled = true;
    const Family<C> &family = *static_cast<const Family<C> *>(data);
    const int selector = family.select ? family.select(*c) : 0;
    for (const Row<C> &row : family.rows) {
        if (row.type == command.type && (row.selector == kAny || row.selector == selector))
            return fillRow(row, *c, o);
    }
    return QString();   // a selector value without a template
}

struct Entry {
    Runner run = nullptr;
    const void *family = nullptr;
};

struct Table {
    Entry entries[kTypeCount];

    template <class C>
    void add(const Family<C> &family)
    {
        for (const Row<C> &row : family.rows) {
            if (row.type >= 0 && row.type < kTypeCount)
                entries[row.type] = Entry{ &runFamily<C>, &family };
        }
    }
    const Entry *find(int type) const
    {
        return (type >= 0 && type < kTypeCount && entries[type].run) ? &entries[type] : nullptr;
    }
};

#define ARG(C, body) [](const C &c, const Options &o) -> QString { (void)c; (void)o; return body; }
template <class C> QString none(const C &, const Options &) { return QString(); }

// ------------------------------------------------------------ motions

using Mv = MoveCommand;
#define MV(body) ARG(Mv, body)

QString mvPoint(const Mv &c, const Options &) { return pointPhrase(c.posidtype, c.positionId, c.posidname); }
QString mvSpeedJoint(const Mv &c, const Options &) { return operandG6(c.ParaV, tr("%1%")); }
QString mvSpeedCart(const Mv &c, const Options &) { return operandG6(c.ParaV, tr("%1毫米/秒")); }
QString mvSpeedLaser(const Mv &c, const Options &) { return operandG6(c.ParaV, tr("%1mm/s")); }
QString mvSpeedIncr(const Mv &c, const Options &)
{
    if (!c.ParaV)
        return QString();
    if (c.ParaV->kind != 0)
        return fill1(QStringLiteral("%1"), txt(c.ParaV->varname));
    const QString args[2] = { g6(c.ParaV->data), c.imovecoord == "RF" ? tr("%") : tr("毫米/秒") };
    return fill(QStringLiteral("%1%2"), args, 2);
}
QString mvCoord(const Mv &c, const Options &) { return coordWord(c.imovecoord); }
QString mvPl(const Mv &c, const Options &) { return operandDec(c.ParaPL); }
QString mvAcc(const Mv &c, const Options &) { return operandG6(c.ParaACC); }
QString mvDec(const Mv &c, const Options &) { return operandG6(c.ParaDEC); }
QString mvDecPart(const Mv &c, const Options &) { return fill1(tr(" 减速度%1"), operandG6(c.ParaDEC)); }
QString mvTime(const Mv &c, const Options &) { return operandG6(c.ParaTIME); }
QString mvPosture(const Mv &c, const Options &)
{
    const ParaSpinCommand *p = c.ParaSPIN;
    if (!p)
        return QString();
    if (p->kind != 0)
        return txt(p->varname);
    if (p->data == 0) return tr("姿态不变");
    if (p->data == 1) return tr("六轴不转");
    if (p->data == 2) return tr("六轴旋转");
    return QString();
}
QString mvSync(const Mv &c, const Options &)
{
    const ParaSyncCommand *p = c.ParaSYNC;
    if (!p)
        return QString();
    if (p->kind != 0)
        return txt(p->varname);
    if (p->data == 0) return tr("否");
    if (p->data == 1) return tr("是");
    return QString();
}

const char *const kMoveA = "%1 %2 速度%3 %4 平滑%5 加速度%6%7%8 %9";
const char *const kMoveB = "%1 %2 速度%3 %4 平滑%5 加速度%6 减速度%7 %8 %9";
const char *const kMoveC = "%1 %2 速度%3%4 平滑%5 加速度%6%7%8 %9 %10";
const char *const kMoveD = "%1 %2 速度%3 %4  加速度%5%6%7 %8";
const char *const kMoveE = "%1 %2 速度%3 %4  加速度%5%6%7 %8 %9";
const char *const kMoveF = "%1 %2 速度%3%4 平滑%5 加速度%6 减速度%7 次数%8 ID%9 角度%10 %11";

const Family<Mv> &moveFamily()
{
    static const Family<Mv> f{ nullptr, {
        { MOVJ, kAny, kMoveA, { MV(tr("点到点")), mvPoint, mvSpeedJoint, none<Mv>, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVL, kAny, kMoveA, { MV(tr("直线")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVC, kAny, kMoveA, { MV(tr("圆弧")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVCA, kAny, kMoveC, { MV(tr("整圆")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDecPart, none<Mv>, mvPosture, mvTime } },
        { IMOV, kAny, kMoveA, { MV(tr("增量")), mvPoint, mvSpeedIncr, mvCoord, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVS, kAny, kMoveA, { MV(tr("曲线")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { CIL, kAny, kMoveB, { MV(tr("相贯线")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDec,
                               MV(fill1(QStringLiteral(" ID:%1"), dec(c.para))), mvTime } },
        { MOVJDOUBLE, kAny, kMoveD, { MV(tr("双机点到点")), mvPoint, mvSpeedJoint, none<Mv>, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVLDOUBLE, kAny, kMoveD, { MV(tr("双机直线")), mvPoint, mvSpeedCart, none<Mv>, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVCDOUBLE, kAny, kMoveD, { MV(tr("双机圆弧")), mvPoint, mvSpeedCart, none<Mv>, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { MOVCADOUBLE, kAny, kMoveE, { MV(tr("双机整圆")), mvPoint, mvSpeedCart, none<Mv>, mvAcc, mvDecPart, none<Mv>, mvPosture, mvTime } },
        { SAMOV, kAny, kMoveA, { MV(tr("定点移动")), mvPoint, mvSpeedIncr, mvCoord, mvPl, mvAcc, mvDecPart, none<Mv>, mvTime } },
        { POLISH_EDGE, kAny, kMoveF, { MV(tr("棱边打磨")), mvPoint, mvSpeedCart, none<Mv>, mvPl, mvAcc, mvDec,
                                       MV(dec(c.polish)), MV(dec(c.polishID)), MV(g6(c.polishAngle)), mvTime } },
        // Laser-cutting shapes. Rectangle, middle hole and hexagon have no
        // template and show their job-text line.
        { LASER_CIRCLE, kAny, "%1 %2 半径%3毫米 最大速度%4 加速度%5 减速度%6 补差%7毫米 %8",
          { MV(tr("切割圆")), mvPoint, MV(g6(c.radius)), mvSpeedLaser, mvAcc, mvDec, MV(g6(c.margin)), mvTime } },
        // External-axis motions.
        { MOVJEXT, kAny, "%1 %2 速度%3 平滑%4 加速度%5 减速度%6 %7",
          { MV(tr("外部轴点到点")), mvPoint, mvSpeedJoint, mvPl, mvAcc, mvDec, mvTime } },
        { MOVLEXT, kAny, "%1 %2 速度%3 平滑%4 加速度%5 减速度%6 同步%7 %8",
          { MV(tr("外部轴直线")), mvPoint, mvSpeedCart, mvPl, mvAcc, mvDec, mvSync, mvTime } },
        { MOVCEXT, kAny, "%1 %2 速度%3 平滑%4 加速度%5 减速度%6 同步%7 %8",
          { MV(tr("外部轴圆弧")), mvPoint, mvSpeedCart, mvPl, mvAcc, mvDec, mvSync, mvTime } },
    } };
    return f;
}

// ------------------------------------------------------------ seam finding

using Sf = SeamFindCommand;
#define SF(body) ARG(Sf, body)

const Family<Sf> &seamFindFamily()
{
    static const Family<Sf> f{ [](const Sf &c) { return c.m_searchCorrect; }, {
        { SEARCH_INITIALIZE, 0, "寻位_初始化 寻位文件号ID%1 程序ID%2 修正", { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchProID)) } },
        { SEARCH_INITIALIZE, 1, "寻位_初始化 寻位文件号ID%1 程序ID%2 不修正", { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchProID)) } },
        { SEARCH_MEASURE, kAny, "寻位_测量 寻位文件号ID%1 特征点ID%2 工件号%3 任务号%4",
          { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchFeaturePA)), SF(dec(c.m_searchWorkPieNum)), SF(dec(c.m_searchtaskNum)) } },
        { SEARCH_CORR, kAny, "寻位_修正 寻位文件号ID%1 特征点A ID%2 特征点B ID%3 特征点C ID%4",
          { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchFeaturePA)), SF(dec(c.m_searchFeaturePB)), SF(dec(c.m_searchFeaturePC)) } },
        { SEARCH_CANCELCORR, kAny, "寻位_取消修正 寻位文件号ID%1 用户坐标号%2", { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchUserCoord)) } },
        { SEARCH_CALBR, kAny, "寻位_标定 寻位文件号ID%1 用户坐标号%2 工具坐标号%3 工件号%4 任务号%5",
          { SF(dec(c.m_searchNetID)), SF(dec(c.m_searchUserCoord)), SF(dec(c.m_searchToolCoord)),
            SF(dec(c.m_searchWorkPieNum)), SF(dec(c.m_searchtaskNum)) } },
        { SEARCH_OFF, kAny, "寻位_结束 寻位文件号ID%1", { SF(dec(c.m_searchNetID)) } },
    } };
    return f;
}

using Se = SEARCHCommand;
#define SE(body) ARG(Se, body)

constexpr int kDiameter = 1000;

int searchSelector(const Se &c)
{
    switch (c.type) {
    case SEARCH_START: return c.senseType;
    case SEARCH_DYNAMIC: return c.pointEffet;
    case SEARCH_CALC:
        if (c.artifactType == 1) return kDiameter;
        if (c.artifactType == 0 && c.calculType >= 0 && c.calculType <= 9) return c.calculType;
        return -1;
    default: return 0;
    }
}

QString seP1(const Se &c, const Options &) { return txt(c.position1Id); }
QString seP2(const Se &c, const Options &) { return txt(c.position2Id); }
QString seP3(const Se &c, const Options &) { return txt(c.position3Id); }
QString seP4(const Se &c, const Options &) { return txt(c.position4Id); }
QString seP5(const Se &c, const Options &) { return txt(c.position5Id); }
QString seP6(const Se &c, const Options &) { return txt(c.position6Id); }
QString seOut(const Se &c, const Options &) { return txt(c.positionOutId); }
QString seId(const Se &c, const Options &) { return dec(c.ID); }
QString seTable(const Se &c, const Options &) { return dec(c.tableID); }
QString seCoord(const Se &c, const Options &) { return dec(c.coordNum); }
QString seDelay(const Se &c, const Options &) { return g6(c.delay); }

const Family<Se> &searchFamily()
{
    static const Family<Se> f{ searchSelector, {
        { SEARCH_START, 0, "寻位开始 寻位文件号:%1 线激光", { seId } },
        { SEARCH_START, 1, "寻位开始 寻位文件号:%1 点激光", { seId } },
        { SEARCH_START, 2, "寻位开始 寻位文件号:%1 电弧", { seId } },
        { SEARCH_STATIC, kAny, "静态寻位 寻位文件号:%1 寻位参数表号:%2 %3 参数表延时 %4", { seId, seTable, seOut, seDelay } },
        { SEARCH_DYNAMIC, 0, "动态寻位 %1 寻位文件号:%2 准备点 速度%3 平滑%4 加速度%5",
          { SE(pointPhrase(c.posidtype, c.position1Id, c.posidname)), seId, SE(operandG6(c.ParaV, tr("%1mm/s"))),
            SE(operandDec(c.ParaPL)), SE(operandG6(c.ParaACC)) } },
        { SEARCH_DYNAMIC, 1, "动态寻位 %1 寻位文件号:%2 寻位参数表号:%3 寻位开始点 %4 参数表延时 %5",
          { seP1, seId, seTable, seOut, seDelay } },
        { SEARCH_CALC, 0, "寻位计算 通用 1维偏移 %1 %2", { seP1, seOut } },
        { SEARCH_CALC, 1, "寻位计算 通用 2维偏移 %1 %2 %3", { seP1, seP2, seOut } },
        { SEARCH_CALC, 2, "寻位计算 通用 2维偏移+旋转 %1 %2 %3 %4", { seP1, seP2, seP3, seCoord } },
        { SEARCH_CALC, 3, "寻位计算 通用 3点计算投影点 %1 %2 %3 %4", { seP1, seP2, seP3, seOut } },
        { SEARCH_CALC, 4, "寻位计算 通用 4点确定两条直线计算交点 %1 %2 %3 %4 %5", { seP1, seP2, seP3, seP4, seOut } },
        { SEARCH_CALC, 5, "寻位计算 通用 3点计算用户坐标系 %1 %2 %3 %4", { seP1, seP2, seP3, seCoord } },
        { SEARCH_CALC, 6, "寻位计算 通用 4点计算用户坐标系 %1 %2 %3 %4 %5", { seP1, seP2, seP3, seP4, seCoord } },
        { SEARCH_CALC, 7, "寻位计算 通用 2点简易触碰寻位 %1 %2 %3", { seP1, seP2, seOut } },
        { SEARCH_CALC, 8, "寻位计算 通用 3维偏移+旋转 %1 %2 %3 %4 %5 %6 %7", { seP1, seP2, seP3, seP4, seP5, seP6, seCoord } },
        { SEARCH_CALC, 9, "寻位计算 通用 向量计算 %1 %2 长度%3 %4", { seP1, seP2, SE(g6(c.length)), seOut } },
        { SEARCH_CALC, kDiameter, "寻位计算 内外径 2维偏移+旋转 %1 %2 %3 %4", { seP1, seP2, seP3, seOut } },
        { SEARCH_END, kAny, "寻位结束 寻位文件号:%1", { seId } },
        { SEARCH_OFFSET, kAny, "寻位偏移 %1", { seP1 } },
        { SEARCH_OFFSETEND, kAny, "寻位偏移结束", {} },
    } };
    return f;
}

// ------------------------------------------------------------ process numbers

using Tig = TIGWeldCommand;
#define TIG(body) ARG(Tig, body)

const Family<Tig> &tigFamily()
{
    static const Family<Tig> f{ [](const Tig &c) { return c.typeOFTIG; }, {
        { TIGWELDON, 1, "鱼鳞焊开始 点焊时间%1秒 空走距离%2毫米", { TIG(g6(c.timeOFTIG)), TIG(g6(c.l2)) } },
        { TIGWELDON, 2, "鱼鳞焊开始 焊接距离%1毫米 空走距离%2毫米", { TIG(g6(c.l1)), TIG(g6(c.l2)) } },
        { TIGWELDOFF, kAny, "鱼鳞焊结束", {} },
    } };
    return f;
}

const Family<LASERCommand> &laserFamily()
{
    static const Family<LASERCommand> f{ nullptr, {
        { LASER_ON, kAny, "激光开始 ID:%1", { ARG(LASERCommand, dec(c.ID)) } },
        { LASER_OFF, kAny, "激光结束", {} },
    } };
    return f;
}

const Family<TRACKCommand> &trackFamily()
{
    static const Family<TRACKCommand> f{ nullptr, {
        { LASERTRACK_ON, kAny, "激光追踪开始 跟踪文件号:%1 跟踪参数表号:%2 参数表延时:%3",
          { ARG(TRACKCommand, dec(c.ID)), ARG(TRACKCommand, dec(c.segmentParam)), ARG(TRACKCommand, g6(c.delay)) } },
        { LASERTRACK_OFF, kAny, "激光追踪结束 跟踪文件号:%1", { ARG(TRACKCommand, dec(c.ID)) } },
    } };
    return f;
}

const Family<ARCTRACKCommand> &arcTrackFamily()
{
    static const Family<ARCTRACKCommand> f{ nullptr, {
        { ARCTRACKON, kAny, "电弧跟踪开始 跟踪文件号:%1", { ARG(ARCTRACKCommand, dec(c.ID)) } },
        { ARCTRACKOFF, kAny, "电弧跟踪结束 跟踪文件号:%1", { ARG(ARCTRACKCommand, dec(c.ID)) } },
    } };
    return f;
}

using Vi = VisionCommand;
#define VI(body) ARG(Vi, body)

const Family<Vi> &visionFamily()
{
    static const Family<Vi> f{ nullptr, {
        { VISION_RUN, kAny, "视觉开始 工艺号:%1", { VI(dec(c.ID)) } },
        { VISION_TRG, kAny, "视觉触发 工艺号:%1", { VI(dec(c.ID)) } },
        { VISION_POSNUM, kAny, "获取视觉位置个数 工艺号:%1  %2", { VI(dec(c.ID)), VI(txt(c.M_STRPOSNUM)) } },
        { VISION_POS, kAny, "获取视觉位置 工艺号:%1 %2", { VI(dec(c.ID)), VI(txt(c.m_positionId)) } },
        { VISION_CLEAR, kAny, "清除视觉位置信息 工艺号:%1", { VI(dec(c.ID)) } },
        { VISION_END, kAny, "视觉结束 工艺号:%1", { VI(dec(c.ID)) } },
    } };
    return f;
}

const Family<ARCBUILTINCommand> &arcBuiltinFamily()
{
    static const Family<ARCBUILTINCommand> f{ nullptr, {
        { ARCBUILTIN, kAny, "焊机内置工艺 内置工艺号:%1", { ARG(ARCBUILTINCommand, dec(c.ID)) },
          [](const ARCBUILTINCommand &c, const Options &) {
              QString values;
              for (double v : c.Value)
                  values += fill1(QStringLiteral(" %1"), fixed(v, 2));
              return values;
          } },
    } };
    return f;
}

// ------------------------------------------------------------ welding

using Arc = ARCCommand;
#define ARC(body) ARG(Arc, body)

QString arconTail(const Arc &c, const Options &o)
{
    const QString comma = tr(",");
    const QString flags[3] = { dec(c.anamorphismFlag), dec(c.startUpAgainFlag), dec(c.generatingOfArcAgainFlag) };
    return arcValue(c.generatingOfArcCurrent) + comma + arcValue(c.generatingOfArcVoltage) + comma
           + arcValue(c.generatingOfArcTime) + tr(") 焊接=(") + arcValue(c.weldCurrent) + comma
           + arcValue(c.weldVoltage) + fill(tr(") %1 %2 %3"), flags, 3) + note(o.weldNote, c.arcParameterId);
}

QString arcoffTail(const Arc &c, const Options &)
{
    const QString comma = tr(",");
    const QString flags[2] = { dec(c.quenchingAnamorphismFlag), dec(c.preventStickingWireFlag) };
    return arcValue(c.quenchingOfArcCurrent) + comma + arcValue(c.quenchingOfArcVoltage) + comma
           + arcValue(c.quenchingOfArcTime) + fill(tr(") %1 %2"), flags, 2);
}

QString arcsetTail(const Arc &c, const Options &)
{
    switch (c.arcsetRamp) {
    case 0: return QStringLiteral(" 0 N N");
    case 1: return fill1(tr(" 1 %1 N"), g6(c.arcsetTime_ms));
    case 2: return fill1(tr(" 2 N %1"), g6(c.arcsetDistance));
    default: return QString();
    }
}

const Family<Arc> &arcFamily()
{
    static const Family<Arc> f{ nullptr, {
        { ARCON, kAny, "焊接开始 工艺号%1 起弧=(", { ARC(dec(c.arcParameterId)) }, arconTail },
        { ARCOFF, kAny, "焊接结束 工艺号%1 收弧=(", { ARC(dec(c.arcParameterId)) }, arcoffTail },
        { ARCSET, kAny, "焊接设置 电压%1V 电流%2A", { ARC(g6(c.voltage)), ARC(g6(c.current)) }, arcsetTail },
        { WVON, kAny, "摆焊开始 工艺号%1 ", { ARC(dec(c.arcParameterId)) },
          ARC(note(o.weaveNote, c.arcParameterId)) },
        { WVOFF, kAny, "摆焊结束", {} },
        { FEEDWIRE, kAny, "焊接设置 送丝 延时%1秒", { ARC(g6(c.feedtime)) } },
        { REFP, kAny, "摆焊参考点 参考点%1 %2", { ARC(dec(c.refpPointNum)), ARC(txt(c.positionId)) } },
        { SPOTWELD, kAny, "点焊 工艺号%1 焊接时间%2", { ARC(dec(c.arcParameterId)), ARC(g6(c.feedtime)) } },
    } };
    return f;
}

using Pa = PathCommand;
#define PA(body) ARG(Pa, body)

const Family<Pa> &pathFamily()
{
    static const Family<Pa> f{ nullptr, {
        { WELDPATHSTART, kAny, "初始焊道记录开始", {} },
        { WELDPATHSTOP, kAny, "初始焊道记录结束", {} },
        { WELDPATHOFFSET, kAny, "焊道偏移计算 焊道%1 %2 %3 %4 %5 %6 %7 焊道%8",
          { PA(dec(c.initialPath)), PA(g6(c.xOffset)), PA(g6(c.yOffset)), PA(g6(c.zOffset)), PA(g6(c.aOffset)),
            PA(g6(c.bOffset)), PA(g6(c.cOffset)), PA(dec(c.targetPath)) } },
        { WELDPATHCOUNT, kAny, "焊道数计算 %1 %2", { PA(txt(c.varName)), PA(dec(c.usePath)) } },
        { STARTOFFSETWELD, kAny, "运行偏移焊道", {} },
    } };
    return f;
}

// ------------------------------------------------------------ program flow

const Family<TimerCommand> &timerFamily()
{
    static const Family<TimerCommand> f{ [](const TimerCommand &c) { return c.desType != 0 ? 1 : 0; }, {
        { TIMER, 0, "延时%1秒", { ARG(TimerCommand, g6(c.duration)) } },
        { TIMER, 1, "延时 %1", { ARG(TimerCommand, txt(c.desValue)) } },
    } };
    return f;
}

QString scopeWord(int localOrGlobal)
{
    if (localOrGlobal == 0) return tr("局部");
    if (localOrGlobal == 1) return tr("全局");
    return QString();
}

using Pr = PROGRAMRUNCommand;

const Family<Pr> &programRunFamily()
{
    static const Family<Pr> f{ [](const Pr &c) { return c.programtype; }, {
        { PAUSERUN, 0, "暂停运行 全部", {} },
        { PAUSERUN, 1, "暂停运行 主程序", {} },
        { PAUSERUN, 2, "暂停运行 %1", { ARG(Pr, txt(c.jobname)) } },
        { CONTINUERUN, 1, "继续运行 主程序", {} },
        { CONTINUERUN, 2, "继续运行 %1", { ARG(Pr, txt(c.jobname)) } },
        { STOPRUN, kAny, "停止运行", {} },
        { RESTARTRUN, kAny, "重新运行", {} },
    } };
    return f;
}

using Wi = WINDOWCommand;
#define WI(body) ARG(Wi, body)

const Family<Wi> &windowFamily()
{
    static const Family<Wi> f{ [](const Wi &c) { return c.count; }, {
        { WINDOW, 1, "弹窗指令 %1 %2 %3 %4 %5",
          { WI(txt(c.text1)), WI(txt(c.variable)), WI(dec(c.count)), WI(txt(c.text2)), WI(dec(c.value1)) } },
        { WINDOW, 2, "弹窗指令 %1 %2 %3 %4 %5 %6 %7",
          { WI(txt(c.text1)), WI(txt(c.variable)), WI(dec(c.count)), WI(txt(c.text2)), WI(dec(c.value1)),
            WI(txt(c.text3)), WI(dec(c.value2)) } },
        { WINDOW, 3, "弹窗指令 %1 %2 %3 %4 %5 %6 %7 %8 %9",
          { WI(txt(c.text1)), WI(txt(c.variable)), WI(dec(c.count)), WI(txt(c.text2)), WI(dec(c.value1)),
            WI(txt(c.text3)), WI(dec(c.value2)), WI(txt(c.text4)), WI(dec(c.value3)) } },
    } };
    return f;
}

// ------------------------------------------------------------ palletising, conveyor

using Pal = PALCommand;
#define PAL(body) ARG(Pal, body)

QString palSpeed(const Pal &c, const Options &)
{
    if (!c.ParaV)
        return QString();
    if (c.ParaV->kind != 0)
        return txt(c.ParaV->varname);
    if (c.moveType == "MovJ") return fill1(tr("%1%"), g6(c.ParaV->data));
    if (c.moveType == "MovL" || c.moveType == "MovC") return fill1(tr("%1毫米/秒"), g6(c.ParaV->data));
    return QString();
}

const char *const kPalPoint = "%1 工艺号%2 速度%3 平滑%4 加速度%5 减速度%6 %7";
const char *const kPalOn = "码垛开始 工艺号%1 类型%2 %3 %4 %5 多重码垛%6";
const char *const kPalOff = "码垛结束判断 ID:%1 %2";

const Family<Pal> &palFamily()
{
    static const std::vector<Arg<Pal>> palOnArgs = { PAL(dec(c.ID)), PAL(dec(c.STACKTYPE)), PAL(txt(c.PalVar)),
                                                     PAL(txt(c.PalLevel)), PAL(txt(c.PalNumber)), PAL(dec(c.MULTIPAL)) };
    static const std::vector<Arg<Pal>> pointTail = { PAL(dec(c.ID)), palSpeed, PAL(operandDec(c.ParaPL)),
                                                     PAL(operandG6(c.ParaACC)), PAL(operandG6(c.ParaDEC)),
                                                     PAL(operandG6(c.ParaTIME)) };
    auto pointArgs = [](Arg<Pal> label) {
        std::vector<Arg<Pal>> args{ label };
        args.insert(args.end(), pointTail.begin(), pointTail.end());
        return args;
    };
    static const Family<Pal> f{ nullptr, {
        { PALON, kAny, kPalOn, palOnArgs },
        { PH_PALON, kAny, kPalOn, palOnArgs },
        { PALGRIPPER, kAny, "抓取工具 工艺号%1 抓手%2", { PAL(dec(c.ID)), PAL(dec(c.tool)) } },
        { PALLET, kAny, "码垛 工艺号:%1 类型:%2 数量=%3 ",
          { PAL(dec(c.ID)), PAL(c.STACKTYPE == 0 ? tr("码货") : tr("卸货")), PAL(dec(c.NUM)) } },
        { PALENTER, kAny, kPalPoint, pointArgs(PAL(tr("码垛入口点"))) },
        { PALSHIFT, kAny, kPalPoint, pointArgs(PAL(tr("码垛辅助点"))) },
        { PALREAL, kAny, kPalPoint, pointArgs(PAL(tr("码垛工件点"))) },
        { PALCLEAR, kAny, "码垛复位 工艺号%1", { PAL(dec(c.ID)) } },
        { PALOFF, kAny, kPalOff, { PAL(dec(c.ID)), PAL(txt(c.VARNAME)) } },
        { PH_PALOFF, kAny, kPalOff, { PAL(dec(c.ID)), PAL(txt(c.VARNAME)) } },
    } };
    return f;
}

using Cv = CONYTRACKCommand;
#define CV(body) ARG(Cv, body)

const Family<Cv> &conveyorFamily()
{
    static const Family<Cv> f{ [](const Cv &c) { return c.m_postype; }, {
        { CONVEYOR_ON, 0, "传送带跟踪开始 %1 工艺号 %2 速度%3 加速度%4",
          { CV(pointPhrase(c.posidtype, c.m_positionId, c.posidname)), CV(dec(c.ID)),
            CV(operandG6(c.ParaV, tr("%1毫米/秒"))), CV(operandG6(c.ParaACC)) } },
        { CONVEYOR_ON, 1, "传送带跟踪开始 工件点 工艺号 %1 速度%2 加速度%3",
          { CV(dec(c.ID)), CV(operandG6(c.ParaV, tr("%1毫米/秒"))), CV(operandG6(c.ParaACC)) } },
        { CONVEYOR_OFF, kAny, "传送带跟踪结束 工艺号 %1", { CV(dec(c.ID)) } },
        { CONVEYOR_CHECKPOS, kAny, "传送带工件检测开始 工艺号 %1", { CV(dec(c.ID)) } },
        { CONVEYOR_CHECKEND, kAny, "传送带工件检测结束 工艺号 %1", { CV(dec(c.ID)) } },
        { CONVEYOR_POS, kAny, "获取传送带跟踪位置 工艺号 %1 %2",
          { CV(dec(c.ID)), CV(pointPhrase(c.posidtype, c.m_positionId, c.posidname)) } },
    } };
    return f;
}

// ------------------------------------------------------------ conditions, variables

using If = IFCommand;

const Family<If> &ifFamily()
{
    static const Family<If> f{ nullptr, {
        { IF, kAny, "如果 ( %1 %2 %3 ) ",
          { ARG(If, conditionLeft(c.ifcondition, false, o)), ARG(If, comparisonText(c.ifcondition)),
            ARG(If, conditionRight(c.ifcondition, false, o)) } },
        { ELSEIF, kAny, "否则如果 ( %1 %2 %3 ) ",
          { ARG(If, conditionLeft(c.ifcondition, false, o)), ARG(If, comparisonText(c.ifcondition)),
            ARG(If, conditionRight(c.ifcondition, false, o)) } },
        { ELSE, kAny, "否则", {} },
        { ENDIF, kAny, "结束如果", {} },
    } };
    return f;
}

using Un = UNTILCommand;

const Family<Un> &untilFamily()
{
    static const Family<Un> f{ nullptr, {
        { UNTIL, kAny, "直到 当( %1 %2 %3 )时",
          { ARG(Un, conditionLeft(c.untilCondition, false, o)), ARG(Un, comparisonText(c.untilCondition)),
            ARG(Un, conditionRight(c.untilCondition, false, o)) } },
        { ENDUNTIL, kAny, "结束直到", {} },
    } };
    return f;
}

using Wh = WHILECommand;

const Family<Wh> &whileFamily()
{
    static const Family<Wh> f{ nullptr, {
        { WHILE, kAny, "循环 当( %1 %2 %3 )时",
          { ARG(Wh, conditionLeft(c.whileCondition, false, o)), ARG(Wh, comparisonText(c.whileCondition)),
            ARG(Wh, conditionRight(c.whileCondition, false, o)) } },
        { ENDWHILE, kAny, "结束循环", {} },
    } };
    return f;
}

using Wa = WaitCommand;
#define WA(body) ARG(Wa, body)

const Family<Wa> &waitFamily()
{
    static const Family<Wa> f{ [](const Wa &c) { return c.duration != 0 ? 1 : 0; }, {
        { WAIT, 0, "等待 (%1 %2 %3) %4",
          { WA(conditionLeft(c.waitCondition, true, o)), WA(comparisonText(c.waitCondition)),
            WA(conditionRight(c.waitCondition, true, o)),
            WA(c.now != 0 ? QStringLiteral("连续") : QStringLiteral("不连续")) } },
        { WAIT, 1, "等待 (%1 %2 %3) T = %4 %5",
          { WA(conditionLeft(c.waitCondition, true, o)), WA(comparisonText(c.waitCondition)),
            WA(conditionRight(c.waitCondition, true, o)), WA(g6(c.duration)),
            WA(c.now != 0 ? QStringLiteral("连续") : QStringLiteral("不连续")) } },
    } };
    return f;
}

using Va = VARCommand;

const Family<Va> &varFamily()
{
    static const std::vector<Arg<Va>> args = { ARG(Va, txt(c.key)), ARG(Va, txt(c.strValue)) };
    static const Family<Va> f{ nullptr, {
        { INT, kAny, "整型 %1 = %2", args },
        { DOUBLE, kAny, "浮点型 %1 = %2", args },
        { BOOLEAN, kAny, "布尔型 %1 = %2", args },
        { SETINT, kAny, "赋值整型 %1 = %2", args },
        { SETDOUBLE, kAny, "赋值浮点型 %1 = %2", args },
        { SETBOOL, kAny, "赋值布尔型 %1 = %2", args },
    } };
    return f;
}

using Pre = POS_REACHABLECommand;

const Family<Pre> &reachableFamily()
{
    static const Family<Pre> f{ nullptr, {
        { POS_REACHABLE, kAny, "到达判断 %1 %2 %3",
          { ARG(Pre, c.moveType == 0 ? tr("点到点") : c.moveType == 1 ? tr("直线") : QString()),
            ARG(Pre, txt(c.positionId)), ARG(Pre, txt(c.m_varname)) } },
    } };
    return f;
}

QString propertyWord(int message)
{
    switch (message) {
    case 0: return tr("工具号");
    case 1: return tr("用户坐标号");
    case 2: return tr("坐标系");
    case 3: return tr("姿态角度/弧度");
    case 4: return tr("形态");
    default: return QString();
    }
}

using Rpm = READPOSMSGCommand;

const Family<Rpm> &readPosMsgFamily()
{
    static const Family<Rpm> f{ nullptr, {
        { READPOSMSG, kAny, "读取点位信息 %1 %2 %3",
          { ARG(Rpm, txt(c.positionId)), ARG(Rpm, propertyWord(c.message)), ARG(Rpm, txt(c.varName)) } },
    } };
    return f;
}

// ------------------------------------------------------------ messages, devices, coupling

using Sp = SPRAYCommand;
#define SP(body) ARG(Sp, body)

const Family<Sp> &sprayFamily()
{
    static const Family<Sp> f{ [](const Sp &c) { return c.anaID == 0 ? 0 : 1; }, {
        { SPRAY_ON, 0, "喷涂开始 喷枪=%1 时序=%2 模拟量组号=%3 %4 %5 %6",
          { SP(dec(c.gunID)), SP(dec(c.seqID)), SP(dec(c.anaID)), SP(g6(c.flow)), SP(g6(c.sector)), SP(g6(c.atom)) } },
        { SPRAY_ON, 1, "喷涂开始 喷枪=%1 时序=%2 模拟量组号=%3", { SP(dec(c.gunID)), SP(dec(c.seqID)), SP(dec(c.anaID)) } },
        { SPRAY_OFF, kAny, "喷涂结束 喷枪=%1", { SP(dec(c.gunID)) } },
        { SPRAY_CHANGE, kAny, "喷涂换色 喷枪=%1 时序=%2 颜色=%3", { SP(dec(c.gunID)), SP(dec(c.seqID)), SP(dec(c.colorID)) } },
        { SPRAY_MOVE, kAny, "喷涂轨迹 轨迹组号=%1 速度=%2 平滑=%3 加速度=%4 减速度=%5 %6",
          { SP(dec(c.traID)), SP(operandG6(c.ParaV, tr("%1 毫米/秒"))), SP(operandDec(c.ParaPL)),
            SP(operandG6(c.ParaACC)), SP(operandG6(c.ParaDEC)), SP(operandG6(c.ParaTIME)) } },
        { SPRAY_POSE, kAny, "喷涂姿态 轨迹组号=%1 速度=%2 加速度=%3 减速度=%4 %5",
          { SP(dec(c.traID)), SP(operandG6(c.ParaV, tr("%1 毫米/秒"))), SP(operandG6(c.ParaACC)),
            SP(operandG6(c.ParaDEC)), SP(operandG6(c.ParaTIME)) } },
    } };
    return f;
}

const Family<SENDMSGCommand> &sendMsgFamily()
{
    static const Family<SENDMSGCommand> f{ nullptr, {
        { SENDMSG, kAny, "发送数据 工艺号%1 %2", { ARG(SENDMSGCommand, dec(c.ID)), ARG(SENDMSGCommand, txt(c.sendChar)) } },
    } };
    return f;
}

const Family<PARSEMSGCommand> &parseMsgFamily()
{
    static const Family<PARSEMSGCommand> f{ nullptr, {
        { PARSEMSG, kAny, "解析数据 工艺号%1 %2",
          { ARG(PARSEMSGCommand, dec(c.ID)), ARG(PARSEMSGCommand, txt(c.explainValue)) },
          ARG(PARSEMSGCommand, c.clearCache == 0 ? tr(" 不清除") : c.clearCache == 1 ? tr(" 清除") : QString()) },
    } };
    return f;
}

const Family<PRINTMSGCommand> &printMsgFamily()
{
    static const Family<PRINTMSGCommand> f{ nullptr, {
        { PRINTMSG, kAny, "输出信息 %1", { ARG(PRINTMSGCommand, txt(c.printChar)) } },
    } };
    return f;
}

using Po = POLISHCommand;

const Family<Po> &polishFamily()
{
    static const Family<Po> f{ nullptr, {
        { POLISH_CONTINUE, kAny, "打磨继续 工艺号=%1 次数=%2 角度=%3 %4",
          { ARG(Po, dec(c.polishID)), ARG(Po, dec(c.times)), ARG(Po, dec(c.angle)), ARG(Po, dec(c.time)) } },
        { POLISH_OFF, kAny, "打磨结束 工艺号=%1", { ARG(Po, dec(c.polishID)) } },
    } };
    return f;
}

using Sc = SCREWCommand;

const Family<Sc> &screwFamily()
{
    static const Family<Sc> f{ [](const Sc &c) { return c.screwType; }, {
        { SCREW, 0, "电批 程序号=%1 拧紧 %2", { ARG(Sc, dec(c.screwID)), ARG(Sc, txt(c.varName)) } },
        { SCREW, 1, "电批 程序号=%1 拧松 %2", { ARG(Sc, dec(c.screwID)), ARG(Sc, txt(c.varName)) } },
        { SCREW, 2, "电批 程序号=%1 自由旋转 %2 %3",
          { ARG(Sc, dec(c.screwID)), ARG(Sc, txt(c.varName)), ARG(Sc, g6(c.maxSpinTime)) } },
    } };
    return f;
}

using Ex = EXTMOVCommand;

const Family<Ex> &extMoveFamily()
{
    static const Family<Ex> f{ [](const Ex &c) { return c.movtype == 0 ? 0 : 1; }, {
        { EXTMOV, 0, "外部轴随动 外部轴%1 %2 %3",
          { ARG(Ex, dec(c.extaxle)), ARG(Ex, tr("随动")), ARG(Ex, g6(c.speedproportionfactor)) } },
        { EXTMOV, 1, "外部轴随动 外部轴%1 %2 %3",
          { ARG(Ex, dec(c.extaxle)), ARG(Ex, tr("恒速")), ARG(Ex, c.speedtype == 0 ? g6(c.handvalue) : txt(c.varname)) } },
        { ENDEXTMOV, kAny, "外部轴随动停止", {} },
    } };
    return f;
}

const Family<READLINEARCommand> &readLinearFamily()
{
    static const Family<READLINEARCommand> f{ nullptr, {
        { READLINEAR, kAny, "读取线速度 %1", { ARG(READLINEARCommand, txt(c.varname)) } },
        { ENDREADLINEAR, kAny, "读取线速度停止", {} },
    } };
    return f;
}

using Ge = GEARINCommand;

const Family<Ge> &gearFamily()
{
    static const Family<Ge> f{ nullptr, {
        { GEARIN, kAny, "电子齿轮 主轴J%1 随动轴O%2 %3",
          { ARG(Ge, dec(c.mainAxle)), ARG(Ge, dec(c.followAxle)), ARG(Ge, fixed(c.proportionfactor, 2)) } },
        { ENDGEARIN, kAny, "电子齿轮停止", {} },
    } };
    return f;
}

// ------------------------------------------------------------ press tending

using Np = NEWPUNCHCommand;
#define NP(body) ARG(Np, body)

QString stationWord(int workstation)
{
    if (workstation == 0) return tr("本站");
    if (workstation == 1) return tr("前站");
    return QString();
}

QString punchMoveLabel(int type)
{
    switch (type) {
    case PH_TOPREVSAFEPOS: return tr("前往前站待机点");
    case PH_REPREVSAFEPOS: return tr("回到前站待机点");
    case PH_TOLOCALSAFEPOS: return tr("前往本站待机点");
    case PH_RELOCALSAFEPOS: return tr("回到本站待机点");
    case PH_TOPREVUPPOS: return tr("前往前站上方点");
    case PH_REPREVUPPOS: return tr("回到前站上方点");
    case PH_TOLOCALUPPOS: return tr("前往本站上方点");
    case PH_RELOCALUPPOS: return tr("回到本站上方点");
    case PH_REACHPICKPOS: return tr("到达取料点");
    case PH_REACHDROPPOS: return tr("到达放料点");
    default: return QString();
    }
}

QString punchStepWord(int type)
{
    switch (type) {
    case PH_DEALBEFOREPICK: return tr("取料前检测处理");
    case PH_DEALBEFOREDROP: return tr("放料前检测处理");
    case PH_STARTPUNCH: return tr("开始冲压");
    case PH_WAITPUNCHDONE: return tr("等待冲压完成");
    default: return QString();
    }
}

// Process number and synchronisation appended to a press-tending move.
QString punchMoveTail(const Np &c, const Options &)
{
    QString text;
    if (c.palletOn == 1)
        text += fill1(tr(" 工艺号%1"), dec(c.ID));
    const QString point = txt(c.positionId);
    const bool external = (point.size() == 4 && point.startsWith(QLatin1Char('E')))
                          || (point.size() == 5 && point.startsWith(QLatin1String("GE")));
    if (c.moveType == "MovL" && external)
        text += c.sync == 1 ? tr(" 同步") : tr(" 不同步");
    return text;
}

QString waitInName(const Np &c)
{
    switch (c.waitInValue) {
    case 0: return fill1(tr("前站冲床上死点 冲床编号%1"), dec(c.ID));
    case 1: return fill1(tr("本站冲床上死点 冲床编号%1"), dec(c.ID));
    case 2: return tr("治具检验1");
    case 3: return tr("治具检验2");
    case 4: return tr("前站允许取料");
    case 5: return tr("本站允许放料");
    case 6: return tr("辅助输入1");
    case 7: return tr("辅助输入2 ");
    case 8: return tr("辅助输入3 ");
    case 9: return tr("辅助输入4 ");
    default: return QString();
    }
}

QString outName(int outValue)
{
    switch (outValue) {
    case 0: return tr("治具一动作");
    case 1: return tr("治具二动作");
    case 2: return tr("辅助输出1");
    case 3: return tr("辅助输出2");
    case 4: return tr("辅助输出3 ");
    case 5: return tr("辅助输出4 ");
    default: return QString();
    }
}

QString fixtureName(int fixture)
{
    if (fixture == 1) return tr("治具一");
    if (fixture == 2) return tr("治具二");
    return QString();
}

int punchSelector(const Np &c)
{
    if (c.type >= PH_TOPREVSAFEPOS && c.type <= PH_REACHDROPPOS)
        return c.moveType == "MovJ" ? 0 : c.moveType == "MovL" ? 1 : 2;
    return c.workstation;
}

const Family<Np> &punchFamily()
{
    static const Family<Np> f = [] {
        Family<Np> fam;
        fam.select = punchSelector;
        for (int t = PH_TOPREVSAFEPOS; t <= PH_REACHDROPPOS; ++t) {
            const std::vector<Arg<Np>> args = { NP(punchMoveLabel(c.type)), NP(txt(c.positionId)), NP(g6(c.V)), NP(dec(c.pl)) };
            fam.rows.push_back({ t, 0, "%1 %2 关节 速度%3% 平滑%4", args, punchMoveTail });
            fam.rows.push_back({ t, 1, "%1 %2 直线 速度%3毫米/秒 平滑%4", args, punchMoveTail });
            fam.rows.push_back({ t, 2, nullptr, {}, punchMoveTail });
        }
        for (int t : { PH_DEALBEFOREPICK, PH_DEALBEFOREDROP, PH_STARTPUNCH, PH_WAITPUNCHDONE }) {
            fam.rows.push_back({ t, 0, "%1 本站", { NP(punchStepWord(c.type)) } });
            fam.rows.push_back({ t, 1, "%1 前站", { NP(punchStepWord(c.type)) } });
        }
        const std::vector<Arg<Np>> station = { NP(stationWord(c.workstation)),
                                               NP(c.notice == 0 ? tr("通知") : c.notice == 1 ? tr("不通知") : QString()) };
        fam.rows.push_back({ PH_DEALAFTERPICK, kAny, "取料后检测处理 %1 %2", station });
        fam.rows.push_back({ PH_DEALAFTERDROP, kAny, "放料后检测处理 %1 %2", station });
        fam.rows.push_back({ PH_FIXTUREOPEN, kAny, "治具开启 %1 %2", { NP(fixtureName(c.fixture)), NP(dec(c.time)) } });
        fam.rows.push_back({ PH_FIXTURECLOSE, kAny, "治具关闭 %1 %2", { NP(fixtureName(c.fixture)), NP(dec(c.time)) } });
        fam.rows.push_back({ PH_WAITDIN, kAny, "冲压等待输入 %1 %2", { NP(waitInName(c)), NP(dec(c.waitInState)) } });
        fam.rows.push_back({ PH_DOUT, kAny, "冲压输出 %1 %2", { NP(outName(c.outValue)), NP(dec(c.outState)) } });
        fam.rows.push_back({ PH_MULTIPLEPUNON, kAny, "冲压多重冲压开始 冲床编号%1 %2", { NP(dec(c.ID)), NP(stationWord(c.workstation)) } });
        fam.rows.push_back({ PH_MULTIPLEPUNOFF, kAny, "冲压多重冲压结束 冲床编号%1 %2", { NP(dec(c.ID)), NP(stationWord(c.workstation)) } });
        return fam;
    }();
    return f;
}

using Spm = SETPOSMSGCommand;

const Family<Spm> &setPosMsgFamily()
{
    static const Family<Spm> f{ nullptr, {
        { SETPOSMSG, kAny, "设置点位信息 %1 坐标系%2 角度/弧度%3 形态%4 工具号%5 用户坐标号%6 ",
          { ARG(Spm, txt(c.posidtype == 0 ? c.positionId : c.posidname)), ARG(Spm, txt(c.posData[0])),
            ARG(Spm, txt(c.posData[1])), ARG(Spm, txt(c.posData[2])), ARG(Spm, txt(c.posData[3])),
            ARG(Spm, txt(c.posData[4])) } },
    } };
    return f;
}

// ------------------------------------------------------------ points

QString componentWord(int axis)
{
    if (axis > 7)
        return tr("O") + dec(axis - 7);
    return dec(axis) + tr("轴");
}

// The point of a point instruction: the variable-named point, the direct
// one, or (direct and empty) the current position.
QString pointText(int posidtype, const std::string &positionId, const std::string &posidname, const QString &current)
{
    if (posidtype != 0)
        return txt(posidname);
    return positionId.empty() ? current : txt(positionId);
}

using Rp = READPOSCommand;

const Family<Rp> &readPosFamily()
{
    static const Family<Rp> f{ nullptr, {
        { READPOS, kAny, "读取点位 %1 %2 %3 %4",
          { ARG(Rp, txt(c.varname)), ARG(Rp, pointText(c.posidtype, c.positionId, c.posidname, QStringLiteral("当前位置"))),
            ARG(Rp, coordWord(c.coord)), ARG(Rp, componentWord(c.axis)) } },
    } };
    return f;
}

using Cp = COPYPOSCommand;

int copySelector(const Cp &c)
{
    if ((c.cppostype != 0 && c.cppostype != 1) || (c.cpdpostype != 0 && c.cpdpostype != 1))
        return 2;
    return (c.cppostype == 0 && c.cpposId.empty()) ? 0 : 1;
}

QString copyAxes(const Cp &c, const Options &)
{
    QString text;
    if (c.cpaxletype != 1)
        return text;
    for (int axis : c.cpaxles)
        text += axis > 7 ? tr(" O") + dec(axis - 7) : QStringLiteral(" ") + dec(axis);
    return text;
}

QString copyDestination(const Cp &c, const Options &) { return txt(c.cpdpostype == 0 ? c.cpdposId : c.cpdposname); }

const Family<Cp> &copyPosFamily()
{
    static const Family<Cp> f{ copySelector, {
        { COPYPOS, 0, "复制点位 当前位置 到 %1", { copyDestination }, copyAxes },
        { COPYPOS, 1, "复制点位 %1 到 %2",
          { ARG(Cp, txt(c.cppostype == 0 ? c.cpposId : c.cpposname)), copyDestination }, copyAxes },
        { COPYPOS, 2, nullptr, {}, copyAxes },
    } };
    return f;
}

using St = STRETCHCommand;

const Family<St> &stretchFamily()
{
    static const Family<St> f{ [](const St &c) { return c.stretchType; }, {
        { POS_STRETCH, 1, "点位拉伸 圆弧 %1 %2 %3 起点偏移 %4 终点偏移%5 %6 %7",
          { ARG(St, txt(c.position1Id)), ARG(St, txt(c.position2Id)), ARG(St, txt(c.position3Id)),
            ARG(St, g6(c.stretchL1)), ARG(St, g6(c.stretchL2)), ARG(St, txt(c.position1OutId)),
            ARG(St, txt(c.position2OutId)) } },
        { POS_STRETCH, 0, "点位拉伸 直线 %1 %2 起点偏移 %3 终点偏移%4 %5 %6",
          { ARG(St, txt(c.position1Id)), ARG(St, txt(c.position3Id)), ARG(St, g6(c.stretchL1)),
            ARG(St, g6(c.stretchL2)), ARG(St, txt(c.position1OutId)), ARG(St, txt(c.position2OutId)) } },
    } };
    return f;
}

using To = TOFFSETCommand;

// Entry i of a trajectory offset; entries 4 to 7 are rotations.
QString toffsetValue(const To &c, int i, const Options &o)
{
    return pointValue(c.calData[i], i >= 3 && c.coord != "RF" && c.datatype[i] == 0, o);
}

std::vector<Arg<To>> toffsetValues()
{
    return { ARG(To, toffsetValue(c, 0, o)), ARG(To, toffsetValue(c, 1, o)), ARG(To, toffsetValue(c, 2, o)),
             ARG(To, toffsetValue(c, 3, o)), ARG(To, toffsetValue(c, 4, o)), ARG(To, toffsetValue(c, 5, o)),
             ARG(To, toffsetValue(c, 6, o)) };
}

const Family<To> &toffsetFamily()
{
    static const Family<To> f = [] {
        std::vector<Arg<To>> args{ ARG(To, coordWord(c.coord)) };
        const std::vector<Arg<To>> values = toffsetValues();
        args.insert(args.end(), values.begin(), values.end());
        return Family<To>{ nullptr, {
            { TOFFSETON, kAny, "轨迹偏移开始 %1 %2 %3 %4 %5 %6 %7 %8", args },
            { TOFFSETOFF, kAny, "轨迹偏移结束", {} },
        } };
    }();
    return f;
}

using Pc = POSCALCommand;

QString calWord(int caltype, bool all)
{
    switch (caltype) {
    case 0: return all ? tr("点位全加") : tr("点位加");
    case 1: return all ? tr("点位全减") : tr("点位减");
    case 2: return all ? tr("点位全改") : tr("点位改");
    default: return QString();
    }
}

const Family<Pc> &posCalFamily()
{
    static const Family<Pc> f{ nullptr, {
        { POSCAL, kAny, "%1 %2 %3 %4 %5",
          { ARG(Pc, calWord(c.caltype, false)),
            ARG(Pc, pointText(c.posidtype, c.positionId, c.posidname, QStringLiteral("当前位置"))),
            ARG(Pc, coordWord(c.coord)), ARG(Pc, componentWord(c.axis)),
            ARG(Pc, pointValue(c.desData, c.coord != "RF" && c.axis > 3 && c.datatype == 0, o)) } },
    } };
    return f;
}

using Pca = POSCALALLCommand;

QString posCalAllValue(const Pca &c, int i, const Options &o, bool keyword)
{
    const bool rotation = i >= 3 && i <= 6 && c.coord != "RF" && c.datatype[i] == 0;
    return pointValue(c.calData[i], rotation, o, (!keyword && c.posidtype == 0) ? 4 : -1);
}

template <bool Keyword>
std::vector<Arg<Pca>> posCalAllValues(int count)
{
    static const Arg<Pca> all[14] = {
        ARG(Pca, posCalAllValue(c, 0, o, Keyword)), ARG(Pca, posCalAllValue(c, 1, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 2, o, Keyword)), ARG(Pca, posCalAllValue(c, 3, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 4, o, Keyword)), ARG(Pca, posCalAllValue(c, 5, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 6, o, Keyword)), ARG(Pca, posCalAllValue(c, 7, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 8, o, Keyword)), ARG(Pca, posCalAllValue(c, 9, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 10, o, Keyword)), ARG(Pca, posCalAllValue(c, 11, o, Keyword)),
        ARG(Pca, posCalAllValue(c, 12, o, Keyword)), ARG(Pca, posCalAllValue(c, 13, o, Keyword)),
    };
    return std::vector<Arg<Pca>>(all, all + count);
}

QString posCalAllPoint(const Pca &c) { return pointText(c.posidtype, c.positionId, c.posidname, QStringLiteral("当前位置")); }

const Family<Pca> &posCalAllFamily()
{
    static const Family<Pca> f = [] {
        std::vector<Arg<Pca>> head{ ARG(Pca, calWord(c.caltype, true)), ARG(Pca, posCalAllPoint(c)), ARG(Pca, coordWord(c.coord)) };
        std::vector<Arg<Pca>> fourteen = head, seven = head;
        const std::vector<Arg<Pca>> v14 = posCalAllValues<false>(14), v7 = posCalAllValues<false>(7);
        fourteen.insert(fourteen.end(), v14.begin(), v14.end());
        seven.insert(seven.end(), v7.begin(), v7.end());
        return Family<Pca>{ [](const Pca &c) {
                               if (isExternalPoint(posCalAllPoint(c))) return 0;
                               return c.posidtype != 0 ? 1 : 2;
                           }, {
            { POSCALALL, 0, "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16 %17", fourteen },
            { POSCALALL, 1, "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 ", seven },
            { POSCALALL, 2, "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10", seven },
        } };
    }();
    return f;
}

// ------------------------------------------------------------ waits, loops, arithmetic, frames

const Family<JUMPCommand> &jumpFamily()
{
    using J = JUMPCommand;
    static const Family<J> f{ [](const J &c) { return c.jumpConditionFlag ? 1 : 0; }, {
        { LABEL, kAny, "标签 %1", { ARG(J, txt(c.label)) } },
        { JUMP, 0, "跳转 %1", { ARG(J, txt(c.label)) } },
        { JUMP, 1, "跳转 %1 当 (%2 %3 %4)",
          { ARG(J, txt(c.label)), ARG(J, conditionLeft(c.jumpCondition, false, o)), ARG(J, comparisonText(c.jumpCondition)),
            ARG(J, conditionRight(c.jumpCondition, false, o)) } },
    } };
    return f;
}

const Family<CRAFTLINECommand> &craftLineFamily()
{
    static const Family<CRAFTLINECommand> f{ nullptr, {
        { CRAFTLINE, kAny, "工艺跳行 %1", { ARG(CRAFTLINECommand, dec(c.line)) } },
    } };
    return f;
}

const Family<FORCESETCommand> &forceSetFamily()
{
    static const Family<FORCESETCommand> f{ nullptr, {
        { FORCESET, kAny, "全局变量值写入变量 %1 文件中", { ARG(FORCESETCommand, txt(c.gVarName)) } },
    } };
    return f;
}

const Family<OPCommand> &opFamily()
{
    static const std::vector<Arg<OPCommand>> args = { ARG(OPCommand, txt(c.key)), ARG(OPCommand, txt(c.desValue)) };
    static const Family<OPCommand> f{ nullptr, {
        { ADD, kAny, "%1 加 %2", args }, { SUB, kAny, "%1 减 %2", args }, { MUL, kAny, "%1 乘 %2", args },
        { DIV, kAny, "%1 除以 %2", args }, { MOD, kAny, "%1 模 %2", args }, { SIN, kAny, "正弦 %1 %2", args },
        { COS, kAny, "余弦 %1 %2", args }, { ATAN, kAny, "反正切 %1 %2", args },
    } };
    return f;
}

const Family<READCOMMCommand> &readCommFamily()
{
    using R = READCOMMCommand;
    static const Family<R> f{ nullptr, {
        { READCOMM, kAny, "读取 工艺号%1 %2 到 %3 %4",
          { ARG(R, dec(c.ID)), ARG(R, c.commType == 0 ? tr("以太网") : c.commType == 1 ? tr("Modbus") : QString()),
            ARG(R, txt(c.positionId)), ARG(R, txt(c.m_varname)) } },
    } };
    return f;
}

QString groupNumber(int n) { return n == 0 ? tr("无") : dec(n); }

const Family<COORDCommand> &coordFamily()
{
    using Co = COORDCommand;
    static const Family<Co> f{ nullptr, {
        { SWITCHTOOL, kAny, "切换工具坐标 (%1)", { ARG(Co, c.varType == 0 ? dec(c.coordNum) : txt(c.valueName)) } },
        { SWITCHUSER, kAny, "切换用户坐标 (%1)", { ARG(Co, c.varType == 0 ? dec(c.coordNum) : txt(c.valueName)) } },
        { USERCOORD_TRANS, kAny, "用户坐标转换(%1)(%2)(%3)",
          { ARG(Co, groupNumber(c.CoordA)), ARG(Co, groupNumber(c.CoordB)), ARG(Co, groupNumber(c.CoordC)) } },
    } };
    return f;
}

const Family<SWITCHSYNCCommand> &switchSyncFamily()
{
    static const Family<SWITCHSYNCCommand> f{ nullptr, {
        { SWITCHSYNC, kAny, "切换外部轴 组号 %1", { ARG(SWITCHSYNCCommand, groupNumber(c.syncgroup)) } },
    } };
    return f;
}

const Family<MRESETCommand> &mresetFamily()
{
    static const Family<MRESETCommand> f{ [](const MRESETCommand &c) { return c.exterAxis == 0 ? 0 : 1; }, {
        { MRESET, 0, "复位外部轴多圈转动量 全部轴", {} },
        { MRESET, 1, "复位外部轴多圈转动量 O%1", { ARG(MRESETCommand, dec(c.exterAxis)) } },
    } };
    return f;
}

// The trajectory name without the two-character markers the editor puts
// around it; a name too short to carry both is shown as stored.
QString trackName(const DragCommand &c)
{
    const QString name = txt(c.trackName);
    return name.size() >= 4 ? name.mid(2, name.size() - 4) : name;
}

const Family<DragCommand> &dragFamily()
{
    static const Family<DragCommand> f{ nullptr, {
        { DRAG_TRAJECTORY, kAny, "拖拽轨迹 %1 速率%2", { ARG(DragCommand, trackName(c)), ARG(DragCommand, dec(c.trackSpeed)) } },
    } };
    return f;
}

const Family<CallCommand> &callFamily()
{
    static const Family<CallCommand> f{ nullptr, {
        { CALL, kAny, "调用子程序 %1", { ARG(CallCommand, txt(c.jobName)) } },
    } };
    return f;
}

const Family<SysSettingCommand> &speedFamily()
{
    static const Family<SysSettingCommand> f{ nullptr, {
        { SPEED, kAny, "全局速度%1%", { ARG(SysSettingCommand, g6(c.speed)) } },
    } };
    return f;
}

const Family<PTHREADCommand> &pthreadFamily()
{
    using Pt = PTHREADCommand;
    static const Family<Pt> f{ nullptr, {
        { PTHREAD_START, kAny, "开启线程 %1 %2", { ARG(Pt, txt(c.jobName)), ARG(Pt, scopeWord(c.localOrGlobal)) } },
        { PTHREAD_END, kAny, "退出线程 %1 %2", { ARG(Pt, txt(c.jobName)), ARG(Pt, scopeWord(c.localOrGlobal)) } },
    } };
    return f;
}

const Family<ClkCommand> &clockFamily()
{
    static const Family<ClkCommand> f{ nullptr, {
        { CLKSTART, kAny, "计时开始 序号=%1 %2", { ARG(ClkCommand, dec(c.ID)), ARG(ClkCommand, txt(c.m_varname)) } },
        { CLKSTOP, kAny, "计时结束 序号=%1", { ARG(ClkCommand, dec(c.ID)) } },
        { CLKRESET, kAny, "计时复位 序号=%1", { ARG(ClkCommand, dec(c.ID)) } },
    } };
    return f;
}

// ------------------------------------------------------------ IO

using Io = IOCommand;
#define IO(body) ARG(Io, body)

QString groupWord(const std::string &groupType)
{
    if (groupType == "IN#") return tr("1路输入");
    if (groupType == "IGH#") return tr("4路输入");
    if (groupType == "IG#") return tr("8路输入");
    if (groupType == "OT#") return tr("1路输出");
    if (groupType == "OGH#") return tr("4路输出");
    if (groupType == "OG#") return tr("8路输出");
    return QString();
}

const Family<Io> &ioFamily()
{
    static const Family<Io> f{ nullptr, {
        { DIN, kAny, "IO输入 %1 %2(%3)", { IO(txt(c.varName)), IO(groupWord(c.groupType)), inputPortWord } },
        { READ_DOUT, kAny, "读取输出 %3 %1(%2) ", { IO(groupWord(c.groupType)), outputPortWord, IO(txt(c.varName)) } },
        { DOUT, kAny, "IO输出 %1(%2) %3 时间 %4", { IO(groupWord(c.groupType)), doutPortWord, IO(ioValue(c)), IO(g6(c.time)) } },
        { AOUT, kAny, "模拟输出 %1 %2", { IO(portText(o.ioBoards, c.portId, PortAout)), IO(ioValue(c)) } },
        { AIN, kAny, "模拟输入 %1 %2", { IO(txt(c.varName)), IO(portText(o.ioBoards, c.portId, PortAin)) } },
        { PULSEOUT, kAny, "脉冲输出 频率=%1 个数=%2", { IO(dec(c.rate)), IO(dec(c.sum)) } },
    } };
    return f;
}

// ------------------------------------------------------------ jump, logic, messages

using Lo = LOGICAL_OPCommand;

const Family<Lo> &logicalFamily()
{
    static const Family<Lo> f{ [](const Lo &c) { return c.logicalType; }, {
        { LOGICAL_OP, 0, "逻辑运算 %1 = %2 %3 %4",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)), ARG(Lo, QStringLiteral("与")),
            ARG(Lo, logicalOperand(c.secondType, c.secondName, o)) } },
        { LOGICAL_OP, 1, "逻辑运算 %1 = %2 %3 %4",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)), ARG(Lo, QStringLiteral("或")),
            ARG(Lo, logicalOperand(c.secondType, c.secondName, o)) } },
        { LOGICAL_OP, 2, "逻辑运算 %1 = %2 %3 ",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)), ARG(Lo, QStringLiteral("非")) } },
    } };
    return f;
}

const Family<OPENCLOSEMSGCommand> &openCloseFamily()
{
    static const Family<OPENCLOSEMSGCommand> f{ nullptr, {
        { OPENMSG, kAny, "打开数据 ID=%1", { ARG(OPENCLOSEMSGCommand, dec(c.ID)) } },
        { CLOSEMSG, kAny, "关闭数据 ID=%1", { ARG(OPENCLOSEMSGCommand, dec(c.ID)) } },
    } };
    return f;
}

const Family<MSG_CONN_STCommand> &connStateFamily()
{
    static const Family<MSG_CONN_STCommand> f{ nullptr, {
        { MSG_CONN_ST, kAny, "获取信息连接状态 工艺号%1 %2",
          { ARG(MSG_CONN_STCommand, dec(c.ID)), ARG(MSG_CONN_STCommand, txt(c.m_valueName)) } },
    } };
    return f;
}

using Mc = MOVCOMMCommand;

QString movcommSpeed(const Mc &c, const Options &)
{
    if (!c.ParaV)
        return QString();
    if (c.ParaV->kind != 0)
        return fill1(tr("%1"), txt(c.ParaV->varname));
    if (c.moveType == "MovJ") return fill1(tr("%1%"), g6(c.ParaV->data));
    if (c.moveType == "MovL" || c.moveType == "MovS") return fill1(tr("%1毫米/秒"), g6(c.ParaV->data));
    return QString();
}

const Family<Mc> &movcommFamily()
{
    static const Family<Mc> f{ nullptr, {
        { MOVCOMM, kAny, "外部点 速度%1 平滑%2 加速度%3 减速度%4 %5",
          { movcommSpeed, ARG(Mc, operandDec(c.ParaPL)), ARG(Mc, operandG6(c.ParaACC)), ARG(Mc, operandG6(c.ParaDEC)),
            ARG(Mc, operandG6(c.ParaTIME)) } },
    } };
    return f;
}

// ------------------------------------------------------------ frames

using Uc = UserCommand;

const Family<Uc> &frameFamily()
{
    static const Family<Uc> f{ nullptr, {
        { USERFRAME_SET, kAny, "用户坐标修改 ID=%1 %2 %3%4",
          { ARG(Uc, dec(c.ID)), ARG(Uc, txt(c.coord)), ARG(Uc, txt(c.m_varName)), userFrameValue } },
        { TOOLFRAME_SET, kAny, "工具坐标修改 ID=%1 %2 %3%4",
          { ARG(Uc, dec(c.ID)), ARG(Uc, txt(c.coord)), ARG(Uc, txt(c.m_varName)), toolFrameValue } },
    } };
    return f;
}

Table buildDescriptionTable()
{
    Table t;
    t.add(moveFamily());
    t.add(seamFindFamily());
    t.add(searchFamily());
    t.add(tigFamily());
    t.add(laserFamily());
    t.add(trackFamily());
    t.add(arcTrackFamily());
    t.add(visionFamily());
    t.add(arcBuiltinFamily());
    t.add(arcFamily());
    t.add(pathFamily());
    t.add(timerFamily());
    t.add(callFamily());
    t.add(speedFamily());
    t.add(pthreadFamily());
    t.add(programRunFamily());
    t.add(clockFamily());
    t.add(windowFamily());
    t.add(palFamily());
    t.add(conveyorFamily());
    t.add(ifFamily());
    t.add(untilFamily());
    t.add(whileFamily());
    t.add(waitFamily());
    t.add(varFamily());
    t.add(reachableFamily());
    t.add(readPosMsgFamily());
    t.add(sprayFamily());
    t.add(sendMsgFamily());
    t.add(parseMsgFamily());
    t.add(printMsgFamily());
    t.add(polishFamily());
    t.add(screwFamily());
    t.add(extMoveFamily());
    t.add(readLinearFamily());
    t.add(gearFamily());
    t.add(punchFamily());
    t.add(setPosMsgFamily());
    t.add(readPosFamily());
    t.add(copyPosFamily());
    t.add(stretchFamily());
    t.add(toffsetFamily());
    t.add(posCalFamily());
    t.add(posCalAllFamily());
    t.add(jumpFamily());
    t.add(craftLineFamily());
    t.add(forceSetFamily());
    t.add(opFamily());
    t.add(readCommFamily());
    t.add(coordFamily());
    t.add(switchSyncFamily());
    t.add(mresetFamily());
    t.add(dragFamily());
    t.add(ioFamily());
    t.add(logicalFamily());
    t.add(openCloseFamily());
    t.add(connStateFamily());
    t.add(movcommFamily());
    t.add(frameFamily());
    return t;
}

// ------------------------------------------------------------ keyword form

QString keywordPoint(int posidtype, const std::string &positionId, const std::string &posidname, const char *current)
{
    return pointText(posidtype, positionId, posidname, QString::fromLatin1(current));
}

QString keywordAxis(int axis)
{
    return axis > 7 ? tr("O") + dec(axis - 7) : tr("J") + dec(axis);
}

QString keywordCalWord(int caltype, bool all)
{
    switch (caltype) {
    case 0: return all ? tr("POSADDALL") : tr("POSADD");
    case 1: return all ? tr("POSSUBALL") : tr("POSSUB");
    case 2: return all ? tr("POSSETALL") : tr("POSSET");
    default: return QString();
    }
}

#define COND3(Cls, member, outputs)                                                     \
    ARG(Cls, conditionLeft(c.member, outputs, o)), ARG(Cls, comparisonText(c.member)), \
        ARG(Cls, conditionRight(c.member, outputs, o))

Table buildKeywordTable()
{
    Table t;
    static const Family<If> ifs{ nullptr, {
        { IF, kAny, "IF (%1 %2 %3)", { COND3(If, ifcondition, false) } },
        { ELSEIF, kAny, "ELSEIF (%1 %2 %3)", { COND3(If, ifcondition, false) } },
    } };
    static const Family<Wh> whiles{ nullptr, { { WHILE, kAny, "WHILE (%1 %2 %3)", { COND3(Wh, whileCondition, false) } } } };
    static const Family<Un> untils{ nullptr, { { UNTIL, kAny, "UNTIL (%1 %2 %3)", { COND3(Un, untilCondition, false) } } } };
    static const Family<Wa> waits{ [](const Wa &c) { return c.duration != 0 ? 1 : 0; }, {
        { WAIT, 0, "WAIT (%1 %2 %3) NOW = %4",
          { COND3(Wa, waitCondition, true), WA(c.now != 0 ? QStringLiteral("1") : QStringLiteral("0")) } },
        { WAIT, 1, "WAIT (%1 %2 %3) T = %4 NOW = %5",
          { COND3(Wa, waitCondition, true), WA(g6(c.duration)), WA(c.now != 0 ? QStringLiteral("1") : QStringLiteral("0")) } },
    } };
    using J = JUMPCommand;
    static const Family<J> jumps{ [](const J &c) { return c.jumpConditionFlag ? 1 : 0; }, {
        { JUMP, 0, "JUMP %1", { ARG(J, txt(c.label)) } },
        { JUMP, 1, "JUMP %1 WHEN (%2 %3 %4)", { ARG(J, txt(c.label)), COND3(J, jumpCondition, false) } },
    } };
    static const Family<Io> ios{ nullptr, {
        { DIN, kAny, "DIN %1 %2(%3)", { IO(txt(c.varName)), IO(txt(c.groupType)), inputPortWord } },
        { READ_DOUT, kAny, "READ_DOUT %3 %1(%2) ", { IO(txt(c.groupType)), outputPortWord, IO(txt(c.varName)) } },
        { DOUT, kAny, "DOUT %1(%2) %3 T = %4", { IO(txt(c.groupType)), doutPortWord, IO(ioValue(c)), IO(g6(c.time)) } },
        { AOUT, kAny, "AOUT %1 %2", { IO(portText(o.ioBoards, c.portId, PortAout)), IO(ioValue(c)) } },
        { AIN, kAny, "AIN %1 %2", { IO(txt(c.varName)), IO(portText(o.ioBoards, c.portId, PortAin)) } },
    } };
    static const Family<Lo> logicals{ [](const Lo &c) { return c.logicalType; }, {
        { LOGICAL_OP, 0, "LOGICAL_OP %1 = %2 AND %3",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)),
            ARG(Lo, logicalOperand(c.secondType, c.secondName, o)) } },
        { LOGICAL_OP, 1, "LOGICAL_OP %1 = %2 OR %3",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)),
            ARG(Lo, logicalOperand(c.secondType, c.secondName, o)) } },
        { LOGICAL_OP, 2, "LOGICAL_OP %1 = NOT %2",
          { ARG(Lo, txt(c.answerName)), ARG(Lo, logicalOperand(c.firstType, c.firstName, o)) } },
    } };
    static const Family<Uc> frames{ nullptr, {
        { USERFRAME_SET, kAny, "USERFRAME_SET ID = %1 %2 %3%4",
          { ARG(Uc, dec(c.ID)), ARG(Uc, txt(c.coord)), ARG(Uc, txt(c.m_varName)), userFrameValue } },
        { TOOLFRAME_SET, kAny, "TOOLFRAME_SET ID = %1 %2 %3%4",
          { ARG(Uc, dec(c.ID)), ARG(Uc, txt(c.coord)), ARG(Uc, txt(c.m_varName)), toolFrameValue } },
    } };
    static const Family<Pc> posCals{ nullptr, {
        { POSCAL, kAny, "%1 %2 %3 %4 %5",
          { ARG(Pc, keywordCalWord(c.caltype, false)), ARG(Pc, keywordPoint(c.posidtype, c.positionId, c.posidname, "CurPosition")),
            ARG(Pc, txt(c.coord)), ARG(Pc, keywordAxis(c.axis)),
            ARG(Pc, pointValue(c.desData, c.coord != "RF" && c.axis >= 4 && c.datatype == 0, o)) } },
    } };
    static const Family<Pca> posCalAlls = [] {
        std::vector<Arg<Pca>> head{ ARG(Pca, keywordCalWord(c.caltype, true)),
                                    ARG(Pca, keywordPoint(c.posidtype, c.positionId, c.posidname, "CurPosition")),
                                    ARG(Pca, txt(c.coord)) };
        std::vector<Arg<Pca>> fourteen = head, seven = head;
        const std::vector<Arg<Pca>> v14 = posCalAllValues<true>(14), v7 = posCalAllValues<true>(7);
        fourteen.insert(fourteen.end(), v14.begin(), v14.end());
        seven.insert(seven.end(), v7.begin(), v7.end());
        return Family<Pca>{ [](const Pca &c) {
                               return isExternalPoint(keywordPoint(c.posidtype, c.positionId, c.posidname, "CurPosition")) ? 0 : 1;
                           }, {
            { POSCALALL, 0, "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16 %17", fourteen },
            { POSCALALL, 1, "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10", seven },
        } };
    }();
    static const Family<To> toffsets = [] {
        std::vector<Arg<To>> args{ ARG(To, txt(c.coord)) };
        const std::vector<Arg<To>> values = toffsetValues();
        args.insert(args.end(), values.begin(), values.end());
        return Family<To>{ nullptr, { { TOFFSETON, kAny, "TOFFSETON %1 %2 %3 %4 %5 %6 %7 %8", args } } };
    }();
    static const Family<Ge> gears{ nullptr, {
        { GEARIN, kAny, "GEARIN J%1 O%2 %3", { ARG(Ge, dec(c.mainAxle)), ARG(Ge, dec(c.followAxle)), ARG(Ge, g6(c.proportionfactor)) } },
    } };
    static const Family<Rp> readPoss{ nullptr, {
        { READPOS, kAny, "READPOS %1 %2 %3 %4",
          { ARG(Rp, txt(c.varname)), ARG(Rp, keywordPoint(c.posidtype, c.positionId, c.posidname, "CURPOS")),
            ARG(Rp, txt(c.coord)), ARG(Rp, keywordAxis(c.axis)) } },
    } };
    static const Family<Arc> arcs{ nullptr, {
        { ARCON, kAny, "ARCON ID=%1 G=(", { ARC(dec(c.arcParameterId)) },
          [](const Arc &c, const Options &o) {
              const QString comma = tr(",");
              const QString flags[3] = { dec(c.anamorphismFlag), dec(c.startUpAgainFlag), dec(c.generatingOfArcAgainFlag) };
              return arcValue(c.generatingOfArcCurrent) + comma + arcValue(c.generatingOfArcVoltage) + comma
                     + arcValue(c.generatingOfArcTime) + tr(") W=(") + arcValue(c.weldCurrent) + comma
                     + arcValue(c.weldVoltage) + fill(tr(") %1 %2 %3"), flags, 3) + note(o.weldNote, c.arcParameterId);
          } },
        { ARCOFF, kAny, "ARCOFF ID=%1 Q=(", { ARC(dec(c.arcParameterId)) }, arcoffTail },
    } };
    t.add(ifs);
    t.add(whiles);
    t.add(untils);
    t.add(waits);
    t.add(jumps);
    t.add(ios);
    t.add(logicals);
    t.add(frames);
    t.add(posCals);
    t.add(posCalAlls);
    t.add(toffsets);
    t.add(gears);
    t.add(readPoss);
    t.add(arcs);
    return t;
}

const Table &descriptionTable()
{
    static const Table table = buildDescriptionTable();
    return table;
}

const Table &keywordTable()
{
    static const Table table = buildKeywordTable();
    return table;
}

struct NoteSources {
    std::function<QString(int)> weld;
    std::function<QString(int)> weave;
};

NoteSources &noteSources()
{
    static NoteSources sources;
    return sources;
}

} // namespace

void setInstructionNoteSources(std::function<QString(int)> weldNote, std::function<QString(int)> weaveNote)
{
    noteSources().weld = std::move(weldNote);
    noteSources().weave = std::move(weaveNote);
}

InstructionTextOptions pendantInstructionTextOptions(const QVector<IoBoardConfig> &ioBoards)
{
    InstructionTextOptions options;
    options.degrees = App::isDeg;
    options.ioBoards = ioBoards;
    options.weldNote = noteSources().weld;
    options.weaveNote = noteSources().weave;
    return options;
}

QString instructionJobLineText(const Command &command)
{
    // The job-text writers note lines they cannot write for the job-file
    // writer; showing a line must leave that note as it was.
    const std::string pending = JobText::takeUnwritable();
    const std::string line = command.toJobText();
    JobText::takeUnwritable();
    if (!pending.empty())
        JobText::markUnwritable(pending);
    return txt(line);
}

QString instructionDescriptionText(const Command &command, const InstructionTextOptions &options)
{
    // Only the fixed first and last lines write "NOP" and "END"; every other
    // class writes its own keyword, so the job text is read for them alone.
    const Entry *entry = descriptionTable().find(command.type);
    if (!entry || dynamic_cast<const DummyCommand *>(&command)) {
        const QString line = instructionJobLineText(command);
        if (line == QLatin1String("NOP"))
            return tr("开始");
        if (line == tr("END"))
            return tr("结束");
        if (!entry)
            return line;
    }
    bool handled = false;
    const QString text = entry->run(command, options, entry->family, &handled);
    return handled ? text : instructionJobLineText(command);
}

QString instructionKeywordText(const Command &command, const InstructionTextOptions &options)
{
    const Entry *entry = keywordTable().find(command.type);
    if (!entry)
        return QString();
    bool handled = false;
    const QString text = entry->run(command, options, entry->family, &handled);
    return handled ? text : QString();
}

QString dinPortText(const QVector<IoBoardConfig> &boards, int port) { return portText(boards, port, PortDin); }
QString doutPortText(const QVector<IoBoardConfig> &boards, int port) { return portText(boards, port, PortDout); }
QString ainPortText(const QVector<IoBoardConfig> &boards, int port) { return portText(boards, port, PortAin); }
QString aoutPortText(const QVector<IoBoardConfig> &boards, int port) { return portText(boards, port, PortAout); }

QString fillTemplate(const QString &pattern, const QVector<QString> &args)
{
    return fill(pattern, args.constData(), args.size());
}
