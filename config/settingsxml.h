#pragma once
// The one way an XML document reaches a parser: every settings file (the model files, "comm.xml",
// the application profiles), every built-in default and layout, and every file of an imported
// settings package, from disk or from memory. Before a document is built, a streaming scan
// refuses
//   - more than MaxSettingsXmlBytes bytes (1 MiB; no real settings file comes near it),
//   - any document type declaration, so no entity can be declared, let alone expanded,
//   - elements nested deeper than MaxSettingsXmlDepth (the deepest format nests 6),
//   - an element with more than MaxSettingsXmlAttributes attributes (the formats put at most 8 on
//     one element), counted on the raw text before the XML reader parses the tag: the reader
//     compares each attribute with all earlier ones, so an element of 100,000 attributes would
//     take a minute,
//   - anything that is not well-formed XML 1.0: bytes that are not valid in the declared
//     encoding, undeclared entities, a second root.
// Characters that XML 1.0 forbids but the DOM writer puts into files as they are (control
// characters in a description or a typed text, U+FFFE, U+FFFF) are taken out of the raw bytes
// first, with a line in the log, so that every file that writer produced reads.
// A refused input reads as unreadable. The scan is linear in the input and keeps no more than one
// token, and the document built afterwards is bounded by the limits, so no input can take more
// than milliseconds, exhaust the stack or allocate more than a small multiple of its size.
// Any thread; the functions keep no state.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

constexpr int MaxSettingsXmlBytes = 1024 * 1024;
constexpr int MaxSettingsXmlDepth = 16;
constexpr int MaxSettingsXmlAttributes = 64;

// The bytes without the characters that XML 1.0 forbids: C0 control characters other than tab,
// line feed and carriage return are dropped; in UTF-8 text (the declared encoding, or none
// declared) U+FFFE, U+FFFF and encoded surrogates become U+FFFD. Text in UTF-16 or UTF-32 is left
// as it is. `removed` gets the number of characters dropped or replaced. One pass.
QByteArray withoutForbiddenXmlCharacters(const QByteArray &bytes, int *removed = nullptr);

// Builds `document` from the bytes (no namespace processing); false when the scan refuses them
// or they do not parse. On false `document` is left empty. `source` names the bytes in the log
// line that says forbidden characters were taken out.
bool parseSettingsXml(const QByteArray &bytes, QDomDocument &document, const QString &source = QString());

// True when `path` names a regular file (or a resource), also through symbolic links: not a
// folder, a pipe, a device, or a link to one of them or to nothing.
bool isRegularSettingsFile(const QString &path);

// Reads the file at `path` (a resource path or any file) and parses it as parseSettingsXml does;
// false also when it is not a regular file (isRegularSettingsFile: never opened then, so a pipe
// cannot hold the reader), does not open or is larger than the limit (which is found out without
// reading the file).
bool loadSettingsXml(const QString &path, QDomDocument &document);
