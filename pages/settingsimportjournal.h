#pragma once
// The journal of a settings import: a small text file beside the general settings file, written
// (atomically) before an import writes its first new file, again before it moves the first one
// into place, and removed when the import finished or was undone. It names each file the import
// replaces or adds, so that the next start can undo an import a crash cut short
// (recoverSettingsImport, settingspackage.h) before any settings file is read:
//
//   OXTablet settings import 1
//   <phase: "writing" the new files beside their places, or "moving" them in>
//   <replaced: 1 when a file was at its place, else 0> <folder type: 0, 1 or 2> <file name>
//   ...
//   end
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

// Larger than the journal of any package (a line is at most 35 bytes, an entry at least 45).
constexpr qint64 MaxSettingsImportJournalBytes = 16 * 1024 * 1024;

struct SettingsImportJournalEntry
{
    uint32_t folderType = 0;
    QString name;
    bool replaced = false; // a file was at its place before the import
};

// How far the import had come.
enum class SettingsImportPhase {
    Writing, // the new files are being written beside their places: no settings file changed yet
    Moving,  // the old files are being moved to their backup names and the new ones in
};

QByteArray encodeSettingsImportJournal(SettingsImportPhase phase, const QVector<SettingsImportJournalEntry> &entries);

// The phase and entries of a journal; false, with `entries` empty, unless it is exactly what
// encodeSettingsImportJournal writes for entries of the three settings folders with valid names.
bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries);
