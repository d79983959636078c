// Feeds arbitrary JSON to the conversion from JSON to an instruction, and
// arbitrary job text to the parser whose instructions then take the same way.
// No value may crash it or convert with undefined behaviour: every JSON value
// gives an instruction or a refusal. An instruction that was built gives its
// JSON form and job text, and rebuilding it from that JSON form gives the same
// JSON and the same job text again.
#include "command.h"
#include "jobprogram.h"
#include "jobtext.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void roundTrip(const Json::Value &value, JobProgram *program)
{
    std::unique_ptr<Command> command(createCommandFromJson(value, program));
    if (!command)
        return;
    const Json::Value json = command->toJson();
    const std::string text = command->toJobText();
    JobText::takeUnwritable();
    std::unique_ptr<Command> again(createCommandFromJson(json, program));
    if (!again) {
        std::fprintf(stderr, "the JSON form of an instruction was refused\n");
        std::abort();
    }
    if (again->toJson() != json) {
        std::fprintf(stderr, "JSON form changed:\n%s\n%s\n", json.toStyledString().c_str(),
                     again->toJson().toStyledString().c_str());
        std::abort();
    }
    if (again->toJobText() != text) {
        std::fprintf(stderr, "job text changed:\n%s\n%s\n", text.c_str(), again->toJobText().c_str());
        std::abort();
    }
    JobText::takeUnwritable();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *begin = reinterpret_cast<const char *>(data);
    std::unique_ptr<JobProgram> program;
    if (size > 0 && (data[0] == '{' || data[0] == '[')) {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value value;
        std::string errors;
        if (!reader->parse(begin, begin + size, &value, &errors))
            return 0;
        program.reset(new JobProgram);
        // An array stands for several instructions in one job.
        if (value.isArray()) {
            for (Json::ArrayIndex i = 0; i < value.size(); ++i)
                roundTrip(value[i], program.get());
        } else {
            roundTrip(value, program.get());
        }
        return 0;
    }
    program.reset(parseJobText(begin, size));
    if (!program)
        return 0;
    for (int i = 0; i < program->commandCount(); ++i)
        if (const Command *c = program->commandAt(i))
            roundTrip(c->toJson(), program.get());
    return 0;
}
