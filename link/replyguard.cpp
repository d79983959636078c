#include "replyguard.h"

#include <QString>

Q_LOGGING_CATEGORY(lcLink, "velmo.link")

namespace ReplyGuard {

void dropped(quint16 code, const QByteArray &payload, const char *what)
{
    // Nothing here may throw in turn: QString building allocates only.
    qCWarning(lcLink).noquote() << QStringLiteral("reply 0x%1 dropped by a handler (%2): %3")
                                       .arg(code, 4, 16, QLatin1Char('0'))
                                       .arg(QString::fromUtf8(what ? what : ""),
                                            QString::fromUtf8(payload.left(200)));
}

} // namespace ReplyGuard
