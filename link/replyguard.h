#pragma once
// The guard around every handler of a controller reply. Handlers read replies
// through the lenient reader (jsonread.h) and so never throw; should one throw
// all the same, the reply is dropped for that handler alone: the code and the
// first 200 bytes of the payload are logged under "velmo.link" as a warning
// and the dispatch goes on with the next handler. An exception never leaves a
// slot, where it would end the program.
#include <QByteArray>
#include <QLoggingCategory>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace ReplyGuard {

// Logs a reply that a handler failed on.
void dropped(quint16 code, const QByteArray &payload, const char *what);

// Runs `handler`; false when it threw (logged, swallowed).
template <typename F>
bool call(quint16 code, const QByteArray &payload, F &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        dropped(code, payload, e.what());
    } catch (...) {
        dropped(code, payload, "unknown exception");
    }
    return false;
}

} // namespace ReplyGuard
