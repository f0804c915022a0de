#pragma once
// The texts of keyboard actions and the keys they press. Pure functions.
//
// A hotkey text names one combination ("Ctrl+Shift+F5", "Alt+A+B", "Num(7)", "Ctrl++" for Ctrl with
// the plus key) or a sequence of them separated by ";" ("Ctrl+C;Ctrl+X"). A typed text is sent
// character by character.

#include <QString>
#include <QVector>

struct HotkeyCombination
{
    int modifiers = 0; // KeyModifier bits
    QString key1;      // a key name for the keyboard driver; empty: none
    QString key2;
};

inline bool operator==(const HotkeyCombination &a, const HotkeyCombination &b)
{
    return a.modifiers == b.modifiers && a.key1 == b.key1 && a.key2 == b.key2;
}

// The combinations of a hotkey text, in order. "Num(+)" (any letter case) is read as "Num(Plus)"; the
// text is split at
// ";" and each combination at "+", empty parts dropped and each part trimmed. "Shift", "Ctrl",
// "Meta" or "Win" and "Alt" (any letter case) are modifiers; the first other part is key 1, the
// second key 2, further parts are ignored. In a combination that contains "++" or is "+" itself,
// the plus key is key 1 and the first other part key 2.
QVector<HotkeyCombination> parseHotkeyText(const QString &text);

// One character of a typed text and the key that types it on a United States keyboard.
struct TypedKey
{
    int modifiers = 0; // KeyModifier::Shift or 0
    QString name;      // a key name for the keyboard driver
    QChar character;   // the character (a UTF-16 unit); null for a blank, a tab and a line break
};

inline bool operator==(const TypedKey &a, const TypedKey &b)
{
    return a.modifiers == b.modifiers && a.name == b.name && a.character == b.character;
}

// The characters of a text with their United States keys, one per UTF-16 unit: a shifted symbol
// ("!", "@", ... "?") is its unshifted key with Shift; a capital letter A..Z is its key with Shift;
// any other character is its upper-case form without Shift (a name no key has: the character is
// sent as such). A blank, a tab and a line break ("\r\n" counts once) are the keys "SPACE", "TAB"
// and "RETURN" without a character, which every layout has in the same place.
QVector<TypedKey> typedKeys(const QString &text);
