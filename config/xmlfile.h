#pragma once
// Shared conventions of the configuration files: an XML declaration of version "1.0" and encoding
// "utf-8", an indentation of 4, switches written "true"/"false", rectangles written as
// "x,y,w,h". Numbers are read and written in the C locale whatever the system locale is; a number
// that does not convert reads as 0.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFileDevice>
#include <QRect>
#include <QString>
#include <QStringList>

enum class XmlTrim { No, Yes };

// A new document that starts with the XML declaration.
QDomDocument newXmlDocument();

// Documents are read through the guarded reader of settingsxml.h.

// Writes the document with an indentation of 4 through QSaveFile: the previous file is replaced
// only when the whole new file was written. False on any failure (the old file is kept). Every
// attribute value and text is first cleaned with cleanXmlText (in the document itself), and the
// bytes are read back through the guarded reader (settingsxml.h) before they are written: a
// document it would refuse (one above its size limit) is not written and gives false.
bool saveXmlDocument(const QDomDocument &document, const QString &path);

// Writes `bytes` to `path` through QSaveFile, flushed before the commit, so that the previous file
// is replaced only by the whole new one. With `permissions` the new file gets exactly those.
// False on any failure (the old file is kept). A settings file is a regular file: a symbolic link
// at `path` is replaced by the new file (its target is left alone, a dangling link is not
// followed), then with `permissions` or rw-r--r--. A link to the folder itself is followed.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

// A user's settings file that is there but does not read (damaged, too large, not a regular file)
// is not overwritten unseen: the reader notes it, and the first save of that path through
// saveXmlDocument moves it aside to "<path>.unreadable" (replacing an older copy of that file, so
// there is one per file; the name does not end in ".xml", so no loader takes it for a settings
// file). GUI thread only.
inline const QString UnreadableSuffix = QStringLiteral(".unreadable");

// Notes whether the settings file at `path` read (`read`) or, being there, did not.
void noteSettingsFileRead(const QString &path, bool read);

// Moves the file at `path` aside when it was noted unreadable; true when it was moved or nothing
// had to be done, false when it is still there (then it must not be replaced).
bool setAsideUnreadableFile(const QString &path);

// The copies made by setAsideUnreadableFile since the last call, so the user is told once.
QStringList takeSetAsideFiles();

// `text` without the characters that XML 1.0 does not allow in a document: control characters
// other than tab, line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF.
QString cleanXmlText(const QString &text);

QString xmlBoolText(bool value);

// True exactly when the value (trimmed when asked), lower-cased, is "true".
bool xmlBoolValue(const QString &value, XmlTrim trim);

// Reads a switch attribute into `field`; an absent attribute leaves the field unchanged.
void readXmlBool(const QDomElement &element, const QString &name, bool &field, XmlTrim trim);

// "x,y,w,h" of an inclusive rectangle (the null rectangle gives "0,0,0,0").
QString xmlRectText(const QRect &rect);

// Parses "x,y,w,h"; false (and `rect` untouched) unless there are exactly four parts and the
// rectangle's edges, width and height (as QRect computes them) all fit in an int.
bool parseXmlRect(const QString &text, QRect &rect);

// Reads a rectangle attribute into `field` when present and made of four parts.
void readXmlRect(const QDomElement &element, const QString &name, QRect &field);
