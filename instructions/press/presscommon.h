#pragma once
// Small pieces the press-tending, SETPOSMSG and WINDOW declarations share.
#include "instructioneditor.h"

#include "command.h"
#include "helpers.h"
#include "jsonread.h"

#include <QComboBox>
#include <QPoint>

#include <json/json.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A preset of a new instruction (loading runs later and wins).
inline void setPresetIndex(InstructionEditor &e, const char *combo, int index)
{
    if (auto *box = qobject_cast<QComboBox *>(e.formWidget(QString::fromLatin1(combo))))
        box->setCurrentIndex(index < box->count() ? index : -1);
}

// A place of the standard layout on the page as it is shown (the large
// layout scales every widget by 1.28).
inline QPoint scaledPoint(const QPoint &p)
{
    return screenMode == 1 ? QPoint(int(p.x() * 1.28), int(p.y() * 1.28)) : p;
}

// The last look at an instruction that the page builds afresh: the class
// defaults of the kind, with only the page's operands, the kind and the
// disabled mark taken from what the rows wrote.
inline std::function<bool(InstructionEditor &, Json::Value &)> freshPunch(std::vector<std::string> members)
{
    return [members](InstructionEditor &, Json::Value &json) {
        std::unique_ptr<Command> fresh(createCommandOfType(JsonRead::intOf(json, "type")));
        if (!fresh)
            return false;
        Json::Value built = fresh->toJson();
        for (const std::string &m : members)
            built[m] = json[m];
        built["type"] = json["type"];
        built["logout"] = json["logout"];
        json = built;
        return true;
    };
}

void declarePressPositionEditor(); // PH_TOPREVSAFEPOS .. PH_REACHDROPPOS
void declareSetPosMsgEditor();     // SETPOSMSG
void declareWindowEditor();        // WINDOW
