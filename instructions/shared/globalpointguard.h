#pragma once
// Overwriting a global point touches every job that names it: the point
// pages ask before they write one. The operator needs technician level (the
// usual refusal toast otherwise) and answers the shared "continue modifying
// the point?" question; only a yes runs the write.
#include <QObject>
#include <QString>

#include <functional>

namespace GlobalPointGuard {

// Checks the level and asks. `write` runs once, on the yes, while `page`
// still exists and is shown. False when the level refused (nothing asked).
// A later question replaces an unanswered one; a question closed without
// a yes is dropped.
bool askBeforeWrite(QWidget *page, std::function<void()> write);

} // namespace GlobalPointGuard
