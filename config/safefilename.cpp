#include "config/safefilename.h"

#include <QStringList>

namespace {

bool isForbiddenCharacter(QChar c)
{
    if (c.category() == QChar::Other_Control)
        return true;
    switch (c.unicode()) {
    case '/':
    case '\\':
    case ':':
    case '<':
    case '>':
    case '"':
    case '|':
    case '?':
    case '*':
        return true;
    default:
        return false;
    }
}

// Windows opens a device instead of a file for these names, whatever extension follows.
bool isReservedDeviceName(const QString &name)
{
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();

    static const QStringList fixed{QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (fixed.contains(base))
        return true;
    if (base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))) {
        const QChar digit = base.at(3);
        // COM1..COM9, LPT1..LPT9 and the superscript forms COM¹, COM², COM³.
        return (digit >= QLatin1Char('1') && digit <= QLatin1Char('9')) || digit == QChar(0x00B9) ||
               digit == QChar(0x00B2) || digit == QChar(0x00B3);
    }
    return false;
}

} // namespace

bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (isForbiddenCharacter(c))
            return false;
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    return !isReservedDeviceName(name);
}

QString makeSafeFileName(const QString &name, const QString &fallback)
{
    if (isSafeFileName(name))
        return name;
    QString safe = name;
    for (QChar &c : safe) {
        if (isForbiddenCharacter(c))
            c = QLatin1Char('_');
    }
    while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
        safe.chop(1);
    if (!safe.isEmpty() && isReservedDeviceName(safe))
        safe.prepend(QLatin1Char('_'));
    return isSafeFileName(safe) ? safe : fallback;
}
