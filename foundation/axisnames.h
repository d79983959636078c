#pragma once
// Axis labels put in front of position values: seven per coordinate system
// and robot size (slots beyond the robot's axes hold the filler "X"; in the
// Cartesian lists the first "X" is the X axis itself), and the build's date
// and time for the version text.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

namespace AxisNames {
inline QStringList fromLiteral(const char *literal)
{
    return QString::fromLatin1(literal).split(QLatin1Char(','));
}

// Parses a __DATE__ text ("Mar  5 2024" or "Mar 15 2024").
inline QDate parseBuildDate(const char *text)
{
    QString date = QString::fromLatin1(text);
    date.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    return QLocale(QLocale::English).toDate(date, QStringLiteral("MMM dd yyyy"));
}
} // namespace AxisNames

inline const QStringList joint7AxisNames = AxisNames::fromLiteral("J1,J2,J3,J4,J5,J6,J7");
inline const QStringList base7AxisNames = AxisNames::fromLiteral("X,Y,Z,A,B,C,D");
inline const QStringList tool7AxisNames = AxisNames::fromLiteral("TX,TY,TZ,TA,TB,TC,TD");
inline const QStringList user7AxisNames = AxisNames::fromLiteral("UX,UY,UZ,UA,UB,UC,UD");
inline const QStringList externalAxisNames = AxisNames::fromLiteral("O1,O2,O3,O4,O5,X,X");
inline const QStringList joint6AxisNames = AxisNames::fromLiteral("J1,J2,J3,J4,J5,J6,X");
inline const QStringList base6AxisNames = AxisNames::fromLiteral("X,Y,Z,A,B,C,X");
inline const QStringList tool6AxisNames = AxisNames::fromLiteral("TX,TY,TZ,TA,TB,TC,X");
inline const QStringList user6AxisNames = AxisNames::fromLiteral("UX,UY,UZ,UA,UB,UC,X");
inline const QStringList joint3AxisNames = AxisNames::fromLiteral("J1,J2,J3,X,X,X,X");
inline const QStringList base3AxisNames = AxisNames::fromLiteral("X,Y,Z,X,X,X,X");
inline const QStringList tool3AxisNames = AxisNames::fromLiteral("TX,TY,TZ,X,X,X,X");
inline const QStringList user3AxisNames = AxisNames::fromLiteral("UX,UY,UZ,X,X,X,X");
inline const QStringList joint4AxisNames = AxisNames::fromLiteral("J1,J2,J3,J4,X,X,X");
inline const QStringList base4AxisNames = AxisNames::fromLiteral("X,Y,Z,U,X,X,X");
inline const QStringList tool4AxisNames = AxisNames::fromLiteral("TX,TY,TZ,TU,X,X,X");
inline const QStringList user4AxisNames = AxisNames::fromLiteral("UX,UY,UZ,UU,X,X,X");
inline const QStringList joint1AxisNames = AxisNames::fromLiteral("J1,X,X,X,X,X,X");
inline const QStringList joint5AxisNames = AxisNames::fromLiteral("J1,J2,J3,J4,J5,X,X");
inline const QStringList base5AxisNames = AxisNames::fromLiteral("X,Y,Z,A,B,C,X");
inline const QStringList tool5AxisNames = AxisNames::fromLiteral("TX,TY,TZ,TA,TB,TC,X");
inline const QStringList user5AxisNames = AxisNames::fromLiteral("UX,UY,UZ,UA,UB,UC,X");

inline const QDate buildDate = AxisNames::parseBuildDate(__DATE__);
inline const QTime buildTime = QTime::fromString(QStringLiteral(__TIME__), QStringLiteral("hh:mm:ss"));
