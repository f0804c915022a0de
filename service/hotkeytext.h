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

// The combinations of a hotkey text, in order. "Num(+)" is read as "Num(Plus)"; the text is split at
// ";" and each combination at "+", empty parts dropped and each part trimmed. "Shift", "Ctrl",
// "Meta" or "Win" and "Alt" (any letter case) are modifiers; the first other part is key 1, the
// second key 2, further parts are ignored. In a combination that contains "++" or is "+" itself,
// the plus key is key 1 and the first other part key 2.
QVector<HotkeyCombination> parseHotkeyText(const QString &text);

// One key that typing a character presses.
struct TypedKey
{
    int modifiers = 0; // KeyModifier::Shift or 0
    QString name;      // a key name for the keyboard driver
};

inline bool operator==(const TypedKey &a, const TypedKey &b)
{
    return a.modifiers == b.modifiers && a.name == b.name;
}

// The keys that type a text, one per character: a shifted symbol ("!", "@", ... "?") is its
// unshifted key with Shift; a blank, a tab and a line break ("\r\n" counts once) are "SPACE", "TAB"
// and "RETURN"; a capital letter A..Z is its key with Shift; any other character is its upper-case
// form without Shift (a name that no key has is skipped by the sender).
QVector<TypedKey> typedKeys(const QString &text);
