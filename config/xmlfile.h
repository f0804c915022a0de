#pragma once
// Shared conventions of the configuration files: an XML declaration of version "1.0" and encoding
// "utf-8", an indentation of 4, switches written "true"/"false", rectangles written as
// "x,y,w,h". Numbers are read and written in the C locale whatever the system locale is; a number
// that does not convert reads as 0.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFileDevice>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

enum class XmlTrim { No, Yes };

// A new document that starts with the XML declaration.
QDomDocument newXmlDocument();

// Documents are read through the guarded reader of settingsxml.h.

// Why a save of a settings file failed.
enum class SaveFailure {
    TooLarge,      // the file would be larger than the reader takes (MaxSettingsXmlBytes)
    NoRoomForCopy, // the file there did not read, and every name for a copy of it is taken
    NotWritten,    // the file system refused (a full disk, a read-only folder): `detail` says how
};

struct FailedSave
{
    QString path;
    SaveFailure reason;
    QString detail;
};

// Writes the document with an indentation of 4 through QSaveFile: the previous file is replaced
// only when the whole new file was written. False on any failure (the old file is kept), noted
// with its reason for takeFailedSaves. Every attribute value and text is first cleaned with
// cleanXmlText (in the document itself), and the bytes are read back through the guarded reader
// (settingsxml.h) before they are written: a document it would refuse (one above its size limit)
// is not written and gives false.
bool saveXmlDocument(const QDomDocument &document, const QString &path);

// The saves of saveXmlDocument that failed since the last call, in order, so the user is told why.
QList<FailedSave> takeFailedSaves();

// Writes `bytes` to `path` through QSaveFile, flushed before the commit, so that the previous file
// is replaced only by the whole new one. With `permissions` the new file gets exactly those.
// False on any failure (the old file is kept), with the system's reason in `error`. A symbolic
// link to a regular file is followed, as a plain open does: the file it leads to is replaced
// atomically and the link stays. Any other link (dangling, or to a folder, a pipe or a device) is
// replaced by the new file, its target left alone, then with `permissions` or rw-r--r--. A link
// to the folder itself is followed.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
                         QString *error = nullptr);

// A user's settings file that is there but does not read (damaged, too large, not a regular file)
// is not overwritten unseen: the reader notes it, and before anything replaces it a copy of it is
// kept as "<path>.unreadable", or, when that name holds a different copy already,
// "<path>.unreadable.2" up to ".unreadable.<MaxUnreadableCopies>": a copy is never replaced and
// the oldest stays. The copy is written whole under a temporary name first, and the damaged file
// stays until the new file replaces it in one step, so a program stopped at any point leaves
// either the damaged file (copied again at the next start, where an identical copy counts as
// kept) or the new one, never none. Only what holds nothing to copy (a folder, a pipe, a device, a
// dangling link) is moved aside instead. When every name is taken, nothing is copied and the save
// of that file fails (SaveFailure::NoRoomForCopy) until the user moves the copies away. The names
// do not end in ".xml", so no loader takes a copy for a settings file. GUI thread only.
inline const QString UnreadableSuffix = QStringLiteral(".unreadable");
constexpr int MaxUnreadableCopies = 5;

// The name of the `number`th copy (1 to MaxUnreadableCopies) of the file at `path`.
QString unreadableCopyPath(const QString &path, int number);

// The original's path of a copy's path (as unreadableCopyPath makes them), or empty.
QString unreadableOriginalPath(const QString &copy);

// Notes whether the settings file at `path` read (`read`) or, being there, did not.
void noteSettingsFileRead(const QString &path, bool read);

// The files noted unreadable and not yet set aside, sorted.
QStringList unreadableSettingsFiles();

// Keeps a copy of the file at `path` when it was noted unreadable (a non-regular thing is moved
// aside); the note stays, so a later save still makes sure of the copy. True when a copy is kept
// (now, or an identical one before) or nothing had to be done; false, noted for takeFailedSaves,
// when no copy could be made.
bool keepUnreadableCopy(const QString &path);

// keepUnreadableCopy, then the note is dropped: the file may now be replaced. False when it must
// not be replaced.
bool setAsideUnreadableFile(const QString &path);

// The copies made since the last call, so the user is told once.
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
