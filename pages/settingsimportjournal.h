#pragma once
// The journal of a settings import: a small text file beside the general settings file, written
// (atomically) before an import writes its first new file, again before it moves the first one
// into place, and removed when the import finished or was undone. It names each file the import
// replaces or adds, and what the import writes there, so that the next start can undo an import a
// crash cut short (recoverSettingsImport, settingspackage.h) before any settings file is read,
// without undoing a file the user saved after it:
//
//   OXTablet settings import 3
//   <phase: "writing" the new files beside their places, or "moving" them in>
//   <replaced: 1 when a file was at its place, else 0> <folder type: 0, 1 or 2> <size> <sha256> <file name>
//   ...
//   kept <entry> <copy> <why>
//   ...
//   end
//
// <size> is the new file's length in decimal (1 to MaxSettingsXmlBytes, no leading zero), <sha256>
// its SHA-256 digest in 64 lower-case hexadecimal digits; both are "-" where the journal was taken
// over from the earlier format, which does not record them. The "kept" lines are the recovery's:
// before it moves the file from before the import aside (where it keeps the file in place), it
// records where, so that a start after a recovery cut short still names the copy. <entry> is the
// entry's number among the entries (from 1; one line at most for each, in entry order, only for an
// entry that replaced a file), <copy> the copy's number (1 for "<name>.before-import", n for
// "<name>.before-import.n"; no leading zero), <why> "saved" (saved since the import), "removed"
// (removed since) or "unknown" (the entry does not know what the import wrote: maybe saved since).
//
// The earlier formats are still read: "OXTablet settings import 2" has no "kept" lines (and every
// entry knows its content), "OXTablet settings import 1" neither the lines nor the content
// (<replaced> <folder type> <file name>): such an entry does not know what the import wrote.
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

// The format the importer and the recovery write, and the earliest one still read (all between too).
constexpr int SettingsImportJournalVersion = 3;
constexpr int FirstSettingsImportJournalVersion = 1;

// Why the recovery keeps a file in place that the import had replaced or added.
enum class SettingsFileKeptBecause {
    SavedSince,      // not the file the import wrote: saved after it
    RemovedSince,    // the import moved its file in, and it was removed after it
    MaybeSavedSince, // the journal does not know what the import wrote: maybe saved after it
};

// Larger than the journal of any package: a package of at most 16 MiB has at most 16 MiB / 45
// entries (44 bytes in the table, at least one of data), an entry's line is at most 108 bytes and
// its "kept" line at most 33.
constexpr qint64 MaxSettingsImportJournalBytes = 64 * 1024 * 1024;

struct SettingsImportJournalEntry
{
    uint32_t folderType = 0;
    QString name;
    bool replaced = false; // a file was at its place before the import
    // What the import writes at the place: its length and SHA-256 digest (32 bytes). Unknown (-1,
    // empty) in a journal of the earlier format.
    qint64 size = -1;
    QByteArray sha256;

    // Where the recovery keeps the file from before the import (the copy's number, 0 for none
    // recorded), and why.
    int copyNumber = 0;
    SettingsFileKeptBecause keptBecause = SettingsFileKeptBecause::SavedSince;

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

// The journal in the format `version`. Format 2 needs entries that know their content and have no
// copy recorded, format 1 leaves both out; the current one writes both as they are.
QByteArray encodeSettingsImportJournal(SettingsImportPhase phase, const QVector<SettingsImportJournalEntry> &entries,
                                       int version = SettingsImportJournalVersion);

// The phase and entries of a journal (and its format's version, when asked); false, with `entries`
// empty, unless it is exactly what encodeSettingsImportJournal writes, in any of the formats, for
// entries of the three settings folders with valid names.
bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries, int *version = nullptr);
