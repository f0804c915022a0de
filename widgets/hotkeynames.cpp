/*
 * Turns captured key presses into display text. Two marking functions, one working from virtual
 * keys and one from modifiers, decide whether a key came from the keypad and, if so, return its
 * code repeated in the upper 16 bits. That result is a lookup key of the name table, where
 * hotkeyText finds the marked and the plain key as separate entries. The table is built on first
 * use and only read afterwards.
 */
#include "widgets/hotkeynames.h"

namespace {

// Windows virtual-key codes of the numeric keypad.
constexpr quint32 vkMultiply = 0x6A;
constexpr quint32 vkAdd = 0x6B;
constexpr quint32 vkSubtract = 0x6D;
constexpr quint32 vkDecimal = 0x6E;
constexpr quint32 vkDivide = 0x6F;

bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

// Marked and plain codes never collide here: 7 (0x37) maps to "7", its marked form 0x370037 to
// "Num(7)".
QMap<int, QString> buildKeyNameTable()
{
    QMap<int, QString> table;
    for (int digit = 0; digit <= 9; ++digit) {
        const int key = Qt::Key_0 + digit;
        table.insert(key, QString::number(digit));
        table.insert(keypadKey(key), QStringLiteral("Num(%1)").arg(digit));
    }
    // These codes equal their ASCII characters, so QChar yields the symbol itself. Only the marked
    // forms are added here; the plain codes get their names below, such as "8" for the asterisk
    // and "=" for plus.
    for (int key : {Qt::Key_Slash, Qt::Key_Asterisk, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Period})
        table.insert(keypadKey(key), QStringLiteral("Num(%1)").arg(QChar(key)));
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        table.insert(key, QString(QChar(key)));
    for (int number = 1; number <= 12; ++number)
        table.insert(Qt::Key_F1 + number - 1, QStringLiteral("F%1").arg(number));

    const std::pair<int, const char *> named[] = {
        // The digit keys typed with Shift.
        {Qt::Key_Exclam, "1"},
        {Qt::Key_At, "2"},
        {Qt::Key_NumberSign, "3"},
        {Qt::Key_Dollar, "4"},
        {Qt::Key_Percent, "5"},
        {Qt::Key_AsciiCircum, "6"},
        {Qt::Key_Ampersand, "7"},
        {Qt::Key_Asterisk, "8"},
        {Qt::Key_ParenLeft, "9"},
        {Qt::Key_ParenRight, "0"},
        {Qt::Key_Escape, "Esc"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backtab, "Tab"},
        {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Return, "Reture"},
        {Qt::Key_Enter, "Enter"},
        {Qt::Key_Space, "Space"},
        {Qt::Key_Insert, "Insert"},
        {Qt::Key_Delete, "Del"},
        {Qt::Key_Pause, "Pause"},
        {Qt::Key_Print, "Print"},
        {Qt::Key_Clear, "Clear"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_PageUp, "PgUp"},
        {Qt::Key_PageDown, "PgDn"},
        {Qt::Key_Shift, "Shift"},
        {Qt::Key_Control, "Ctrl"},
        {Qt::Key_Meta, "Meta"},
        {Qt::Key_Alt, "Alt"},
        {Qt::Key_CapsLock, "Caps"},
        {Qt::Key_NumLock, "Num"},
        {Qt::Key_ScrollLock, "Scroll"},
        {Qt::Key_Menu, "Menu"},
        {Qt::Key_Minus, "-"},
        {Qt::Key_Equal, "="},
        {Qt::Key_BracketLeft, "["},
        {Qt::Key_BracketRight, "]"},
        {Qt::Key_Backslash, "\\"},
        {Qt::Key_QuoteLeft, "`"},
        {Qt::Key_Semicolon, "Semicolon"},
        {Qt::Key_Apostrophe, "'"},
        {Qt::Key_Comma, ","},
        {Qt::Key_Period, "."},
        {Qt::Key_Slash, "/"},
        // Punctuation typed with Shift, under the name of its unshifted key.
        {Qt::Key_Underscore, "-"},
        {Qt::Key_Plus, "="},
        {Qt::Key_AsciiTilde, "`"},
        {Qt::Key_BraceLeft, "["},
        {Qt::Key_BraceRight, "]"},
        {Qt::Key_Bar, "\\"},
        {Qt::Key_Colon, "Semicolon"},
        {Qt::Key_QuoteDbl, "'"},
        {Qt::Key_Less, ","},
        {Qt::Key_Greater, "."},
        {Qt::Key_Question, "/"},
    };
    for (const auto &[key, name] : named)
        table.insert(key, QLatin1String(name));
    return table;
}

} // namespace

const QMap<int, QString> &keyNameTable()
{
    // Initialising a local static is thread-safe, and the returned reference stays valid until
    // program exit.
    static const QMap<int, QString> table = buildKeyNameTable();
    return table;
}

int keypadKeyFromVirtualKey(int key, quint32 virtualKey)
{
    // A main-row digit's virtual key equals its character code: 7 gives 0x37 for both. The
    // keypad's 7 arrives with 0x67, and that mismatch marks it.
    if (isDigit(key) && virtualKey != quint32(key))
        return keypadKey(key);
    if ((key == Qt::Key_Minus && virtualKey == vkSubtract) || (key == Qt::Key_Plus && virtualKey == vkAdd))
        return keypadKey(key);
    // The virtual key alone decides here, whatever key code came with it.
    if (virtualKey == vkDivide || virtualKey == vkMultiply || virtualKey == vkDecimal)
        return keypadKey(key);
    return key;
}

int keypadKeyFromModifiers(int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::KeypadModifier))
        return key;
    switch (key) {
    case Qt::Key_Minus:
    case Qt::Key_Plus:
    case Qt::Key_Slash:
    case Qt::Key_Asterisk:
    case Qt::Key_Period:
        return keypadKey(key);
    default:
        // Other keypad keys stay unmarked, such as Home from the 7 key with Num Lock off.
        return isDigit(key) ? keypadKey(key) : key;
    }
}

QString hotkeyText(const CapturedHotkey &hotkey)
{
    QStringList parts;
    if (hotkey.ctrl)
        parts << QStringLiteral("Ctrl");
    if (hotkey.shift)
        parts << QStringLiteral("Shift");
    if (hotkey.alt)
        parts << QStringLiteral("Alt");
    // Win discards the parts collected above: Ctrl, Win and S give "Win+S".
    const QString modifiers = hotkey.win ? QStringLiteral("Win") : parts.join(QLatin1Char('+'));
    // A code missing from the table yields an empty string, so an unnamed key is treated like no
    // key from here on.
    const QString key = hotkey.key == noKey ? QString() : keyNameTable().value(hotkey.key);

    if (modifiers.isEmpty())
        return key;
    // A named key wins over held letters: Ctrl with letter A and key F5 gives "Ctrl+F5".
    if (!key.isEmpty())
        return QStringLiteral("%1+%2").arg(modifiers, key);
    // The second letter shows only when the first is set: Alt with A and B gives "Alt+A+B", with A
    // alone "Alt+A".
    if (hotkey.letter1 != noKey) {
        const QString second = hotkey.letter2 != noKey ? QStringLiteral("+") + QChar(hotkey.letter2) : QString();
        return QStringLiteral("%1+%2%3").arg(modifiers, QString(QChar(hotkey.letter1)), second);
    }
    return modifiers;
}
