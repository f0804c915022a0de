/*
 * Turns text into key names and modifier bits in two independent ways. A hotkey text is cut into
 * combinations and each of those into modifiers and at most two keys, while a typed text is walked
 * unit by unit and yields one key for each step. Nothing is kept between calls, and no input is
 * reported as an error: an unknown name is passed on as a key name.
 */
#include "service/actions/hotkeytext.h"

#include <QStringList>

#include "service/injection/keyboardevent.h"

namespace {

int modifierOf(const QString &part)
{
    const QString upper = part.toUpper();
    if (upper == QLatin1String("SHIFT"))
        return KeyModifier::Shift;
    if (upper == QLatin1String("CTRL"))
        return KeyModifier::Ctrl;
    if (upper == QLatin1String("META") || upper == QLatin1String("WIN"))
        return KeyModifier::Win;
    if (upper == QLatin1String("ALT"))
        return KeyModifier::Alt;
    // Zero tells parseCombination that the part is a key, so no modifier may have the value 0.
    return 0;
}

HotkeyCombination parseCombination(const QString &text)
{
    HotkeyCombination combination;
    QStringList keys;
    // The split below discards every plus sign, so the plus key is noted beforehand: "Ctrl++"
    // splits to "Ctrl" alone, yet gives Ctrl with key1 "+".
    if (text.contains(QLatin1String("++")) || text == QLatin1String("+"))
        keys << QStringLiteral("+");
    for (const QString &part : text.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        // Modifiers may stand anywhere and repeat: "A+Ctrl+Ctrl" equals "Ctrl+A".
        if (const int modifier = modifierOf(name))
            combination.modifiers |= modifier;
        else
            keys << name;
    }
    if (!keys.isEmpty())
        combination.key1 = keys.at(0);
    if (keys.size() > 1)
        combination.key2 = keys.at(1);
    return combination;
}

// The unshifted key of a symbol typed with Shift; null when the character is none of them.
QChar unshiftedKey(QChar symbol)
{
    static const char shifted[] = "!@#$%^&*()_+~{}|:\"<>?";
    // Must stay parallel to the table above, index by index: "@" at 1 gives "2", "|" at 15 gives
    // the backslash.
    static const char unshifted[] = "1234567890-=`[]\\;',./";
    for (int i = 0; shifted[i]; ++i)
        if (symbol == QLatin1Char(shifted[i]))
            return QLatin1Char(unshifted[i]);
    return QChar();
}

} // namespace

QVector<HotkeyCombination> parseHotkeyText(const QString &text)
{
    QString keys = text;
    // Has to precede the splitting, which would otherwise cut "Num(+)" into "Num(" and ")".
    keys.replace(QLatin1String("Num(+)"), QLatin1String("Num(Plus)"), Qt::CaseInsensitive);
    QVector<HotkeyCombination> combinations;
    // A part of blanks only is not empty, so it still adds a combination without modifiers or
    // keys.
    for (const QString &part : keys.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        combinations.append(parseCombination(part));
    return combinations;
}

QVector<TypedKey> typedKeys(const QString &text)
{
    QVector<TypedKey> keys;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        TypedKey key;
        key.character = c;
        if (const QChar base = unshiftedKey(c); !base.isNull()) {
            key.modifiers = KeyModifier::Shift;
            key.name = base;
        } else if (c == QLatin1Char(' ')) {
            key.name = QStringLiteral("SPACE");
            key.character = QChar();
        } else if (c == QLatin1Char('\t')) {
            key.name = QStringLiteral("TAB");
            key.character = QChar();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Steps over the line feed of a pair, so "a\r\nb" gives three keys; "\n\r" still gives
            // two RETURNs.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            key.name = QStringLiteral("RETURN");
            key.character = QChar();
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            key.modifiers = KeyModifier::Shift;
            key.name = c;
        } else {
            // "a" becomes name "A" without Shift and keeps "a" as its character; the halves of a
            // surrogate pair arrive here separately, as two keys.
            key.name = QString(c).toUpper();
        }
        keys.append(key);
    }
    return keys;
}
