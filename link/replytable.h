#pragma once
// The reply codes the link hands on under a signal of their own.
#include <QVector>

namespace ReplyTable {

// Every code of the reply table (a named signal of the link), ascending,
// with the codes handled before the table (0x2703, 0x2A03, 0x5535).
QVector<quint16> namedCodes();

} // namespace ReplyTable
