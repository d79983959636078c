#include "overridefields.h"

#include "editorvalidators.h"
#include "instructioneditor.h"
#include "jsonread.h"

#include <QLineEdit>

const char *const kOverrideNormalStyle =
    "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(0, 0, 0);";
const char *const kOverrideErrorStyle =
    "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;color: rgb(255, 0, 0);"
    "background-color:#ffffff;";

void showOverrides(InstructionEditor &editor, const Json::Value &json, const std::vector<OverrideField> &fields)
{
    for (const OverrideField &f : fields) {
        auto *edit = qobject_cast<QLineEdit *>(editor.formWidget(f.widget));
        if (!edit)
            continue;
        const Json::Value &v = json[f.member];
        edit->setText(overrideText(v.isNumeric() ? JsonRead::toDouble(v) : kUnsetOverride));
    }
}

bool readOverrides(InstructionEditor &editor, Json::Value &json, const std::vector<OverrideField> &fields)
{
    for (const OverrideField &f : fields) {
        auto *edit = qobject_cast<QLineEdit *>(editor.formWidget(f.widget));
        if (!edit)
            continue;
        double value = kUnsetOverride;
        switch (readOverride(edit->text(), f.validator, &value)) {
        case Override::Unset:
            json[f.member] = kUnsetOverride;
            break;
        case Override::Accepted:
            edit->setStyleSheet(QString::fromLatin1(kOverrideNormalStyle));
            json[f.member] = value;
            break;
        case Override::Refused:
            edit->setStyleSheet(QString::fromLatin1(kOverrideErrorStyle));
            return false;
        }
    }
    return true;
}
