/*
 * Judges and repairs single file-name components, and shortens them to a length limit. One
 * per-position test serves both the check and the repair, so the two agree on which characters are
 * forbidden. The repair passes its result through the check again before returning it. Shortening
 * is separate: it keeps surrogate pairs whole and trims the end, but does not look for forbidden
 * characters or device names.
 */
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
    // Only the part before the first dot counts, and spaces before that dot are dropped, so "nul
    // .tar.gz" gives "NUL".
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

// A surrogate that is not part of a pair.
bool isUnpairedSurrogate(const QString &name, int i)
{
    const QChar c = name.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= name.size() || !name.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !name.at(i - 1).isHighSurrogate();
    return false;
}

bool isForbiddenAt(const QString &name, int i)
{
    return isForbiddenCharacter(name.at(i)) || isUnpairedSurrogate(name, i);
}

} // namespace

bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (int i = 0; i < name.size(); ++i) {
        if (isForbiddenAt(name, i))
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
    // Each forbidden unit is replaced one for one, so positions in both strings stay equal. The
    // tests read the unchanged name, so a replacement cannot alter how a neighbouring surrogate is
    // judged.
    for (int i = 0; i < name.size(); ++i) {
        if (isForbiddenAt(name, i))
            safe[i] = QLatin1Char('_');
    }
    while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
        safe.chop(1);
    if (!safe.isEmpty() && isReservedDeviceName(safe))
        safe.prepend(QLatin1Char('_'));
    // A name made only of dots and spaces is empty by now and yields the fallback; "nul.xml"
    // arrives as "_nul.xml" and passes.
    return isSafeFileName(safe) ? safe : fallback;
}

int fileNameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return name.toUtf8().size();
#endif
}

namespace {

template <typename Length> QString truncatedName(const QString &name, int limit, Length length)
{
    int end = 0;
    int total = 0;
    while (end < name.size()) {
        // A surrogate pair is measured and taken as one step, so it is kept or dropped whole. With
        // a limit of 4 UTF-8 bytes, "aéé" counts 1, then 3, and stops because 5 is too long,
        // leaving "aé".
        const int step =
            name.at(end).isHighSurrogate() && end + 1 < name.size() && name.at(end + 1).isLowSurrogate() ? 2 : 1;
        const int units = length(name.mid(end, step));
        if (total + units > limit)
            break;
        total += units;
        end += step;
    }
    QString result = name.left(end);
    // Trimming only shortens, so the limit still holds; the result can be empty.
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

} // namespace

QString truncatedFileName(const QString &name, int limit)
{
    return truncatedName(name, limit, fileNameLength);
}

QString truncatedUtf8FileName(const QString &name, int bytes)
{
    return truncatedName(name, bytes, [](const QString &part) { return int(part.toUtf8().size()); });
}
