#pragma once
// The key names of the shortcut capture edit and the rules that mark a numeric-keypad key.
// Pure functions.
//
// Key codes are the framework's (Qt::Key). A keypad key is marked by repeating its character code
// in the upper 16 bits, so keypad 7 and the main row's 7 have names of their own.

#include <QMap>
#include <QString>
#include <Qt>

// The framework's code of no key: the empty value of a captured letter or key.
constexpr int noKey = Qt::Key_unknown;

constexpr int keypadKey(int key)
{
    return key | key << 16;
}

// The 123 names a captured key can show: digits, keypad digits and operators ("Num(7)",
// "Num(+)"), letters, F1..F12, the shifted digits and punctuation under their unshifted key's
// name, the named keys ("Esc", "Reture", "PgUp", ...) and the modifiers. Built once.
const QMap<int, QString> &keyNameTable();

// Windows: the event's virtual-key code tells a keypad key from its twin on the main keyboard.
int keypadKeyFromVirtualKey(int key, quint32 virtualKey);
// X11 and the offscreen platform: their key events carry no Windows virtual key; the keypad
// modifier marks the keypad's digits and its - + / * . keys.
int keypadKeyFromModifiers(int key, Qt::KeyboardModifiers modifiers);

// What the capture edit has recorded.
struct CapturedHotkey
{
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool win = false;
    int letter1 = noKey; // letters held with a modifier, in the order pressed
    int letter2 = noKey;
    int key = noKey; // the last other key
};

// The text of a capture: "Ctrl+Shift+F5", "Alt+A+B", "Win+S", "Num(7)". The Windows key replaces
// the other modifiers; letters count only with a modifier; a key without a name leaves the
// modifiers alone, or nothing.
QString hotkeyText(const CapturedHotkey &hotkey);
