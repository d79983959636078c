#pragma once
// Optional overrides of a welding parameter file's values (the arc-start and
// arc-end pages): each field shows the unset marker 99999 as "N"; on OK a
// field whose text reads as no number stays unset, a number must pass the
// field's named check (editorvalidators.h). Fields are read in table order;
// an accepted field gets the normal style, the first refused one the error
// style, and reading stops there.
#include <QString>

#include <json/json.h>

#include <string>
#include <vector>

class InstructionEditor;

struct OverrideField
{
    QString widget;      // the line edit
    std::string member;  // the instruction's member
    QString validator;   // the check of a typed number
};

extern const char *const kOverrideNormalStyle;
extern const char *const kOverrideErrorStyle;

void showOverrides(InstructionEditor &editor, const Json::Value &json, const std::vector<OverrideField> &fields);
// Writes every field into `json` (99999 when unset); false at the first
// refused field, which is marked.
bool readOverrides(InstructionEditor &editor, Json::Value &json, const std::vector<OverrideField> &fields);
