#include "ioconfiguration.h"

#include "app.h"
#include "jsonread.h"
#include "robot.h"

#include <QtGlobal>

namespace {

IoBoardConfig placeholderBoard()
{
    IoBoardConfig b;
    b.type = 0;
    b.digitalPortCounts = {0, 0};
    b.analogPortCounts = {0, 0};
    return b;
}

} // namespace

bool readIoConfiguration(const QByteArray &json, const QString &kindOfHuatai, IoConfiguration *out)
{
    using namespace JsonRead;
    Json::Value v;
    if (!object(json, v) || !out)
        return false;
    IoConfiguration c;
    const int num = has(v, "num") ? toInt(v["num"]) : 0;
    c.boardCount = qBound(0, num, 4);
    if (c.boardCount == 0) {
        for (int i = 0; i < 4; ++i)
            c.boards << placeholderBoard();
    } else if (has(v, "portNum")) {
        const Json::Value &rows = v["portNum"];
        for (int i = 0; i < c.boardCount; ++i) {
            const Json::Value row = rows.isArray() && Json::ArrayIndex(i) < rows.size() ? rows[Json::ArrayIndex(i)]
                                                                                       : Json::Value();
            auto count = [&row](int k) {
                return row.isArray() && Json::ArrayIndex(k) < row.size() ? qMax(0, toInt(row[Json::ArrayIndex(k)])) : 0;
            };
            IoBoardConfig b;
            b.type = 0;
            b.digitalPortCounts = {count(0), count(1)};
            b.analogPortCounts = {count(2), count(3)};
            c.boards << b;
        }
        while (c.boards.size() < 4)
            c.boards << placeholderBoard();
    }
    const Json::Value &types = v["type"];
    if (types.isArray()) {
        for (Json::ArrayIndex i = 0; i < types.size(); ++i)
            c.models << toText(types[i]);
    }
    if (c.boardCount == 0) {
        c.kind = 0;
    } else {
        for (int i = 0; i < c.models.size(); ++i) {
            const int kind = c.models.at(i) == kindOfHuatai ? 2 : 1;
            c.kind = kind;
            if (i < c.boards.size())
                c.boards[i].type = kind;
        }
    }
    *out = c;
    return true;
}

void applyIoConfiguration(const IoConfiguration &configuration)
{
    Robot::getInstance()->ioBoards = configuration.boards;
    App::ioBoardCount = configuration.boardCount;
    if (configuration.kind >= 0)
        App::ioBoardKind = configuration.kind;
}
