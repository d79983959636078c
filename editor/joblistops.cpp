#include "joblistops.h"

#include "program/command.h"
#include "program/commands.h"

#include <algorithm>

namespace JobListOps {

namespace {

bool isFixedLine(const std::vector<Command *> &list, int row)
{
    return row <= 0 || row >= int(list.size()) - 1;
}

bool contiguous(const QVector<int> &rows)
{
    for (int i = 1; i < rows.size(); ++i) {
        if (rows.at(i) - rows.at(i - 1) != 1)
            return false;
    }
    return true;
}

} // namespace

QVector<int> CopyBuffer::rows() const
{
    QVector<int> out;
    out.reserve(lines.size());
    for (const CopiedLine &l : lines)
        out << l.row;
    return out;
}

CopyResult copyLines(const std::vector<Command *> &list, QVector<int> rows)
{
    CopyResult result;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        if (isFixedLine(list, row)) {
            result.buffer.clear();
            result.buffer.valid = false;
            result.labelRows.clear();
            result.fixedLine = true;
            return result;
        }
    }
    for (int row : qAsConst(rows)) {
        const Command *c = list[size_t(row)];
        if (!c)
            continue;
        if (c->type == LABEL) {
            result.labelRows << row;
            continue;
        }
        CopiedLine line;
        line.row = row;
        line.type = c->type;
        line.json = c->toJson();
        result.buffer.lines << line;
    }
    return result;
}

bool isCopyableType(int type)
{
    switch (type) {
    case AITOON: case AITOOFF: case CILEXT_BEGIN: case CILEXT_MOVE: case PALLET: case USERDEFINE:
        return false;
    default:
        break;
    }
    if (type >= PUNCH && type <= PUNCH_LAYPOS)
        return false;
    return isFactoryType(type);
}

QVector<int> uncopyableRows(const CopyBuffer &buffer)
{
    QVector<int> out;
    for (const CopiedLine &l : buffer.lines) {
        if (!isCopyableType(l.type))
            out << l.row;
    }
    return out;
}

bool isConveyorType(int type)
{
    return (type >= CONVEYOR_ON && type <= CONVEYOR_CHECKEND) || type == CONVEYOR_POS;
}

std::unique_ptr<Command> makeCopy(const CopiedLine &line, JobProgram *program)
{
    if (!isCopyableType(line.type))
        return nullptr;
    if (line.type == ENDIF)
        return std::unique_ptr<Command>(createCommandOfType(ENDIF));
    std::unique_ptr<Command> copy(createCommandFromJson(line.json, program));
    if (copy && copy->type != line.type)
        return nullptr;
    return copy;
}

std::unique_ptr<Command> cloneCommand(const Command &source, JobProgram *program)
{
    CopiedLine line;
    line.row = 0;
    line.type = source.type;
    line.json = source.toJson();
    return makeCopy(line, program);
}

// ---------------------------------------------------------------------------

BlockMovePlan planBlockMove(const QVector<int> &rows, int lineAfter)
{
    BlockMovePlan plan;
    if (rows.isEmpty())
        return plan;
    const int n = rows.size();
    const int first = rows.first();
    const int last = rows.last();
    if (lineAfter >= first - 1 && lineAfter <= last)
        return plan;        // the block would land where it is
    for (int k = 0; k < n; ++k)
        plan.insertRows << lineAfter + 1 + k;
    if (lineAfter < first - 1) {
        plan.kind = MoveKind::Up;
        for (int j = n - 1; j >= 0; --j)
            plan.deleteRows << rows.at(j) + n;
        plan.lastMovedRow = lineAfter + n;
    } else {
        plan.kind = MoveKind::Down;
        for (int j = n - 1; j >= 0; --j)
            plan.deleteRows << rows.at(j);
        plan.lastMovedRow = lineAfter;
    }
    return plan;
}

QVector<QString> applyBlockMove(const QVector<QString> &lines, const QVector<int> &rows, const BlockMovePlan &plan)
{
    QVector<QString> out = lines;
    if (plan.kind == MoveKind::None)
        return out;
    QVector<QString> block;
    for (int r : rows)
        block << lines.value(r);
    for (int k = 0; k < plan.insertRows.size(); ++k)
        out.insert(plan.insertRows.at(k), block.value(k));
    for (int r : plan.deleteRows)
        out.remove(r);
    return out;
}

BlockCheck checkCut(const QVector<int> &rows, int rowCount)
{
    if (rows.isEmpty())
        return BlockCheck::Empty;
    for (int r : rows) {
        if (r == 0)
            return BlockCheck::HasNop;
        if (r == rowCount - 1)
            return BlockCheck::HasEnd;
    }
    return contiguous(rows) ? BlockCheck::Ok : BlockCheck::NotContiguous;
}

BlockCheck checkMoveBlockUp(const QVector<int> &rows, int rowCount)
{
    if (rows.isEmpty())
        return BlockCheck::Empty;
    if (rows.first() == 1)
        return BlockCheck::AtTop;
    return checkCut(rows, rowCount);
}

BlockCheck checkMoveBlockDown(const QVector<int> &rows, int rowCount)
{
    if (rows.isEmpty())
        return BlockCheck::Empty;
    for (int r : rows) {
        if (r == 0)
            return BlockCheck::HasNop;
        if (r == rowCount - 1)
            return BlockCheck::HasEnd;
    }
    if (rows.last() == rowCount - 2)
        return BlockCheck::AtBottom;
    return contiguous(rows) ? BlockCheck::Ok : BlockCheck::NotContiguous;
}

bool canMoveLineUp(int row, int rowCount)
{
    return row >= 2 && row < rowCount - 1;
}

bool canMoveLineDown(int row, int rowCount)
{
    return row >= 1 && row < rowCount - 2;
}

QVector<int> deleteOrder(QVector<int> rows, int rowCount)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int r : qAsConst(rows)) {
        if (r <= 0 || r >= rowCount - 1)
            return {};
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

QString bareLabelName(const QString &stored)
{
    if (stored.startsWith(QLatin1String("[$")) && stored.endsWith(QLatin1String("$]")) && stored.size() >= 4)
        return stored.mid(2, stored.size() - 4);
    return stored.mid(1);
}

// ---------------------------------------------------------------------------

MotionGroup motionGroupOf(int type)
{
    switch (type) {
    case MOVJ: case MOVL: case MOVC: case MOVCA: case IMOV: case MOVS: case CIL: case MOVJEXT: case MOVLEXT:
    case MOVCEXT: case SAMOV: case LASER_CIRCLE: case LASER_RECTANGLE: case LASER_MIDDLEHOLE: case LASER_HEX:
    case POLISH_EDGE:
        return MotionGroup::Motion;
    case MOVJDOUBLE: case MOVLDOUBLE: case MOVCDOUBLE: case MOVCADOUBLE:
        return MotionGroup::DualMotion;
    case PALENTER: case PALSHIFT: case PALREAL:
        return MotionGroup::PalletMotion;
    case MOVCOMM:
        return MotionGroup::MovComm;
    default:
        return MotionGroup::None;
    }
}

namespace {

template <typename Op, typename T>
void setOperand(Op *&slot, T value)
{
    if (!slot)
        slot = new Op;      // a missing operand becomes a constant
    slot->data = value;
}

// The speed operand: motion kinds get a new constant of the same unit;
// the others keep their operand's form and only its value changes.
void changeSpeed(ParaVCommand *&speed, const MotionChange &change, bool replace)
{
    if (!speed)
        return;             // nothing to change the speed of
    const int unit = speed->m_vUnit;
    double value = 0;
    if (unit == 2 && change.vj)
        value = change.vjValue;
    else if (unit == 1 && change.v)
        value = change.vValue;
    else
        return;
    if (replace) {
        auto *fresh = new ParaVCommand;
        fresh->m_vUnit = unit;
        fresh->data = value;
        delete speed;
        speed = fresh;
    } else {
        speed->data = value;
    }
}

template <typename C>
void applyOperands(C *c, const MotionChange &change, bool replaceSpeed)
{
    if (change.acc)
        setOperand(c->ParaACC, change.accValue);
    if (change.pl)
        setOperand(c->ParaPL, int(change.plValue));
    if (change.dec)
        setOperand(c->ParaDEC, change.decValue);
    changeSpeed(c->ParaV, change, replaceSpeed);
}

} // namespace

bool applyMotionChange(Command *command, const MotionChange &change)
{
    if (!command)
        return false;
    const MotionGroup group = motionGroupOf(command->type);
    switch (group) {
    case MotionGroup::None:
        return false;
    case MotionGroup::Motion:
    case MotionGroup::DualMotion:
        if (auto *m = dynamic_cast<MoveCommand *>(command))
            applyOperands(m, change, group == MotionGroup::Motion);
        return true;
    case MotionGroup::PalletMotion:
        if (auto *p = dynamic_cast<PALCommand *>(command))
            applyOperands(p, change, false);
        return true;
    case MotionGroup::MovComm:
        if (auto *m = dynamic_cast<MOVCOMMCommand *>(command))
            applyOperands(m, change, false);
        return true;
    }
    return false;
}

namespace {

struct ProcessKind {
    const char *kind;
    std::vector<int> types;
    const char *key;
};

const std::vector<ProcessKind> &processKindTable()
{
    static const std::vector<ProcessKind> table = {
        {"网络通信类", {SENDMSG, PARSEMSG, READCOMM, OPENMSG, CLOSEMSG, MSG_CONN_ST}, "ID"},
        {"码垛控制类", {PALON, PALGRIPPER, PALENTER, PALSHIFT, PALREAL, PALCLEAR, PALOFF}, "ID"},
        {"视觉命令类", {VISION_RUN, VISION_TRG, VISION_POSNUM, VISION_POS, VISION_CLEAR, VISION_END}, "ID"},
        {"激光类", {LASER_ON}, "ID"},
        {"传送带类", {CONVEYOR_ON, CONVEYOR_OFF, CONVEYOR_CHECKPOS, CONVEYOR_CHECKEND, CONVEYOR_POS}, "ID"},
        {"打磨工艺类", {POLISH_CONTINUE, POLISH_OFF, POLISH_EDGE}, "polishID"},
        {"焊接参数", {ARCON, ARCOFF}, "arcParameterId"},
        {"摆焊参数", {WVON}, "arcParameterId"},
        {"相贯线", {CIL}, "para"},
        {"寻位文件号", {SEARCH_START, SEARCH_STATIC, SEARCH_DYNAMIC, SEARCH_END}, "ID"},
        {"寻位文件号",
         {SEARCH_INITIALIZE, SEARCH_MEASURE, SEARCH_CORR, SEARCH_CANCELCORR, SEARCH_CALBR, SEARCH_OFF},
         "m_searchNetID"},
        {"跟踪文件号", {LASERTRACK_ON, LASERTRACK_OFF, ARCTRACKON, ARCTRACKOFF}, "ID"},
    };
    return table;
}

} // namespace

QVector<QString> processNumberKinds()
{
    return {QStringLiteral("网络通信类"), QStringLiteral("码垛控制类"), QStringLiteral("视觉命令类"),
            QStringLiteral("激光类"),     QStringLiteral("传送带类"),   QStringLiteral("打磨工艺类"),
            QStringLiteral("焊接参数"),   QStringLiteral("摆焊参数"),   QStringLiteral("相贯线"),
            QStringLiteral("寻位文件号"), QStringLiteral("跟踪文件号")};
}

bool applyProcessNumber(Command *command, const QString &kind, int number, JobProgram *program)
{
    if (!command)
        return false;
    for (const ProcessKind &k : processKindTable()) {
        if (kind != QString::fromUtf8(k.kind))
            continue;
        if (std::find(k.types.begin(), k.types.end(), command->type) == k.types.end())
            continue;
        // Through the instruction's own JSON form, so every class keeps its
        // other members exactly.
        Json::Value json = command->toJson();
        json[k.key] = number;
        command->fromJson(json, program);
        return true;
    }
    return false;
}

QVector<QPair<int, int>> batchModifyMessages(const QVector<int> &changedRows)
{
    QVector<QPair<int, int>> out;
    for (int row : changedRows)
        out << qMakePair(row, 1);
    if (!changedRows.isEmpty())
        out << qMakePair(changedRows.last(), 2);
    return out;
}

bool craftLinesInOrder(const QVector<int> &numbers)
{
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers.at(i) != i + 1)
            return false;
    }
    return true;
}

} // namespace JobListOps
