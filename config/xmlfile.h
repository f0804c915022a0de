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

enum class XmlTrim { No, Yes };

// A new document that starts with the XML declaration.
QDomDocument newXmlDocument();

// Documents are read through the guarded reader of settingsxml.h.

// Writes the document with an indentation of 4 through QSaveFile: the previous file is replaced
// only when the whole new file was written. False on any failure (the old file is kept). Every
// attribute value and text is first cleaned with cleanXmlText (in the document itself), so a
// written file always reads back.
bool saveXmlDocument(const QDomDocument &document, const QString &path);

// Writes `bytes` to `path` through QSaveFile, flushed before the commit, so that the previous file
// is replaced only by the whole new one. With `permissions` the new file gets exactly those.
// False on any failure (the old file is kept).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {});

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
