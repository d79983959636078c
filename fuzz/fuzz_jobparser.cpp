// Feeds arbitrary text to the job-language parser. It must never crash, leak
// or hang; whatever parses must write back to text that parses again to the
// same text.
#include "jobprogram.h"

#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<JobProgram> program(parseJobText(reinterpret_cast<const char *>(data), size));
    if (!program)
        return 0;
    std::string text, error;
    if (!program->toFileText(text, "2021.10.11 09:05:07", &error))
        return 0;   // refused: nothing unreadable is ever written
    std::unique_ptr<JobProgram> again(parseJobText(text.data(), text.size()));
    if (!again)
        std::abort();
    std::string second;
    if (!again->toFileText(second, "2021.10.11 09:05:07", &error) || second != text)
        std::abort();
    return 0;
}
