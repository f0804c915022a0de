#pragma once
// Texts that come from the user (descriptions, typed text, names of programs): cut without
// splitting a character, limited while they are typed, and shown literally.

#include <QString>

class QLineEdit;

// The text cut to at most `units` UTF-16 units; a surrogate pair that the cut would split is left
// out whole.
QString cutUserText(const QString &text, int units);

// The text an edit keeps when the user's change turned `before` into `after` with `limit` units at
// most: a change that does not make the text longer, or leaves it within the limit, is kept; else
// only as much of the inserted text as fits is kept (never half a surrogate pair). `cursor` gets
// the position after the kept insertion.
QString limitEditedText(const QString &before, const QString &after, int limit, int *cursor = nullptr);

// What a settings file can keep of a text the user typed or pasted.
enum class UserTextKind {
    Attribute, // a description or a name: kept as written, line ends and tabs too
    TypedText, // the text of a typed-text action: its line ends come back as line feeds
};

// The text without what its settings file cannot keep: the characters XML 1.0 does not allow
// (control characters other than tab, line feed and carriage return, unpaired surrogates, U+FFFE,
// U+FFFF) and, in a typed text, carriage returns. The outer white space of a typed text, which
// its reader trims, goes where the edit ends (OK in ZActionSelectDlg), not here.
QString storableUserText(const QString &text, UserTextKind kind);

// Makes the line edit stop the user's typing and pasting at `limit` UTF-16 units and leave out
// what a settings file cannot keep (storableUserText, UserTextKind::Attribute). Texts set by the
// program (setText) are kept whole, whatever their length.
void limitTypedText(QLineEdit *edit, int limit);

// The text for a widget that reads "&" as a mnemonic mark (buttons, menu entries): every "&" doubled.
QString literalMnemonicText(const QString &text);
