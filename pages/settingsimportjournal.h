#pragma once
// The journal of a settings import: a small text file beside the general settings file, written
// (atomically) before an import writes its first new file, again before it moves the first one
// into place, and removed when the import finished or was undone. It names each file the import
// replaces or adds, and what the import writes there, so that the next start can undo an import a
// crash cut short (recoverSettingsImport, settingspackage.h) before any settings file is read,
// without undoing a file the user saved after it:
//
//   OXTablet settings import 2
//   <phase: "writing" the new files beside their places, or "moving" them in>
//   <replaced: 1 when a file was at its place, else 0> <folder type: 0, 1 or 2> <size> <sha256> <file name>
//   ...
//   end
//
// <size> is the new file's length in decimal (1 to MaxSettingsXmlBytes, no leading zero), <sha256>
// its SHA-256 digest in 64 lower-case hexadecimal digits. The earlier format, "OXTablet settings
// import 1", has lines without the two (<replaced> <folder type> <file name>); such a journal,
// left by the previous version, is still read, and its entries do not know what the import wrote.
//
// Names are file names within their folder (isValidSettingsPackageName), never paths, so a journal
// can only name the settings files of the three settings folders. The journal is read at start, so
// it is read like any outside file: limited in size, linear, every line checked. Any thread; no state.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

// The journal's file name in the configuration folder (it does not end in ".xml").
inline const char SettingsImportJournalName[] = "settings-import.journal";

// The format the importer writes, and the earlier one it still reads.
constexpr int SettingsImportJournalVersion = 2;
constexpr int FirstSettingsImportJournalVersion = 1;

// Larger than the journal of any package: a package of at most 16 MiB has at most 16 MiB / 45
// entries (44 bytes in the table, at least one of data), and a line is at most 108 bytes.
constexpr qint64 MaxSettingsImportJournalBytes = 40 * 1024 * 1024;

struct SettingsImportJournalEntry
{
    uint32_t folderType = 0;
    QString name;
    bool replaced = false; // a file was at its place before the import
    // What the import writes at the place: its length and SHA-256 digest (32 bytes). Unknown (-1,
    // empty) in a journal of the earlier format.
    qint64 size = -1;
    QByteArray sha256;

    bool knowsContent() const { return size >= 0; }
};

// An entry that records `data` as the file the import writes at the place.
SettingsImportJournalEntry settingsImportJournalEntry(uint32_t folderType, const QString &name, bool replaced,
                                                      const QByteArray &data);

// How far the import had come.
enum class SettingsImportPhase {
    Writing, // the new files are being written beside their places: no settings file changed yet
    Moving,  // the old files are being moved to their backup names and the new ones in
};

// The journal in the format `version`. In the current one every entry must know its content (the
// importer's do); the earlier one leaves it out.
QByteArray encodeSettingsImportJournal(SettingsImportPhase phase, const QVector<SettingsImportJournalEntry> &entries,
                                       int version = SettingsImportJournalVersion);

// The phase and entries of a journal (and its format's version, when asked); false, with `entries`
// empty, unless it is exactly what encodeSettingsImportJournal writes, in either format, for
// entries of the three settings folders with valid names.
bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries, int *version = nullptr);
