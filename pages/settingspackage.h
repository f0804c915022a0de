#pragma once
// The settings package: one "*.oxpkg" file that carries every settings file of the user, byte for
// byte: the model files of the `usr` folder, the application profiles of the `app` folder and the
// general file "comm.xml". All integers are unsigned 32-bit little-endian:
//
//   header (20 bytes)      magic "VORAVADE" (no NUL), version 1, total size of the file, entry count
//   entry table            entry count x 44 bytes, in data order
//   data area              the files' bytes one after the other, in entry order
//
//   entry (44 bytes)       folder type (0 usr, 1 app, 2 the configuration folder), size (above 0),
//                          name (UTF-8, at most 30 bytes, NUL-padded to 32), data offset (from the
//                          start of the data area: the running sum of the sizes before it)
//
// A package is read whole or not at all: parseSettingsPackage checks every entry (its name, its
// size against the data left, every settings file with the reader of its folder) before anything
// is written, and sizes are added up in 64 bits, so no count or size in the file can wrap a sum or
// make the reader allocate. Export leaves out what import would refuse, and says which files and
// why, so every package the program writes reads back. An import is all or none across a crash
// too: its journal (settingsimportjournal.h) lets the next start put back or finish what it began.
// GUI thread (the folder functions) for the file functions; the codec itself keeps no state.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "pages/settingsimportjournal.h"

struct SettingsPackageHeader
{
    char magic[8];
    uint32_t version;
    uint32_t totalSize;
    uint32_t entryCount;
};
static_assert(sizeof(SettingsPackageHeader) == 20, "the header is 20 bytes");
static_assert(offsetof(SettingsPackageHeader, version) == 8 && offsetof(SettingsPackageHeader, totalSize) == 12 &&
                  offsetof(SettingsPackageHeader, entryCount) == 16,
              "header fields");

struct SettingsPackageEntry
{
    uint32_t folderType;
    uint32_t size;
    char name[32];
    uint32_t dataOffset;
};
static_assert(sizeof(SettingsPackageEntry) == 44, "an entry is 44 bytes");
static_assert(offsetof(SettingsPackageEntry, size) == 4 && offsetof(SettingsPackageEntry, name) == 8 &&
                  offsetof(SettingsPackageEntry, dataOffset) == 40,
              "entry fields");

// The folder an entry belongs to.
enum SettingsFolderType : uint32_t {
    UserFolderType = 0,   // the model files ("usr")
    AppFolderType = 1,    // the application profiles ("app")
    ConfigFolderType = 2, // the configuration folder itself: "comm.xml"
};

constexpr char SettingsPackageMagic[] = "VORAVADE";
constexpr uint32_t SettingsPackageVersion = 1;
// Bytes of a name, and of a name with its terminating NUL within the 32-byte field.
constexpr int MaxSettingsPackageNameBytes = 30;
// A package above this is refused before it is read (and export never writes one).
constexpr qint64 MaxSettingsPackageBytes = 16 * 1024 * 1024;
// The entry count has no limit of its own: the size limit and the entry table that must fit in the
// file bound it.

// One settings file of a package.
struct SettingsPackageFile
{
    uint32_t folderType = UserFolderType;
    QString name;
    QByteArray data;
};

// Whether `name` (the bytes before the NUL) may name an entry of that folder type: valid UTF-8 of
// 1 to 30 bytes that makes one safe file name (isSafeFileName: no separator, ':', control
// character or device name); types 0 and 1 end in ".xml" (any case), type 2 is "comm.xml".
bool isValidSettingsPackageName(const QByteArray &name, uint32_t folderType);

// Why a settings file cannot travel in a package.
enum class SettingsFileFault {
    None,
    Unreadable, // not a regular file (a link, a pipe), does not open or does not read
    TooLarge,   // above MaxSettingsXmlBytes, the limit of the settings readers
    BadName,    // not a name a package can carry (isValidSettingsPackageName)
    Damaged,    // empty, or refused by the reader of its folder
};

// What keeps a settings file of that type out of a package: its name (isValidSettingsPackageName),
// its size, and for the three settings folders the reader of its folder: a model file must be a
// model configuration that names the model of its file name ("TM09.xml" holds the TM09), "comm.xml"
// the general settings, a profile a profile with its bindings.
SettingsFileFault settingsFileFault(const SettingsPackageFile &file);

// Whether a settings file of that type may travel in a package (settingsFileFault is None).
bool isPackableSettingsFile(const SettingsPackageFile &file);

// The package of the files, in their order; empty when a file cannot be packed
// (isPackableSettingsFile) or the package would exceed MaxSettingsPackageBytes.
QByteArray buildSettingsPackage(const QVector<SettingsPackageFile> &files);

// Reads a package into its files, in table order. False, with `files` empty, when the package is
// invalid: shorter than 64 bytes or above the limit, another magic, a total size other than the
// length, a table that does not fit, an entry of size 0 or larger than the data left, a name
// without NUL in its first 31 bytes or refused by isValidSettingsPackageName, or a settings file
// its folder's reader refuses (settingsFileFault). The version is not checked. Entries of another folder type are
// returned as they are (their names pass the common rules); the importer passes them over.
bool parseSettingsPackage(const QByteArray &bytes, QVector<SettingsPackageFile> &files);

// The three folders a package is collected from and written to.
struct SettingsFolders
{
    QString user;   // model files
    QString app;    // application profiles
    QString config; // "comm.xml"

    // The folder of an entry type; empty for another type.
    QString forType(uint32_t folderType) const;
};

// The folders of the configuration (configfolders.h), created when missing.
SettingsFolders settingsFolders();

// A settings file export left out, and why.
struct SettingsFileLeftOut
{
    uint32_t folderType = UserFolderType;
    QString name;
    SettingsFileFault fault = SettingsFileFault::Damaged;
};

// What export packs: the "*.xml" files of `usr`, then of `app` (sorted by name), then "comm.xml"
// when it is there. A file that cannot be packed (not a regular file: isRegularSettingsFile, which
// follows a link to a file as reading the settings does; does not read: settingsFileFault) is left
// out and, when `leftOut` is given, listed there.
QVector<SettingsPackageFile> collectSettingsFiles(const SettingsFolders &folders,
                                                  QVector<SettingsFileLeftOut> *leftOut = nullptr);

// The path a chosen export path stands for: ".oxpkg" appended unless the path contains it.
QString settingsPackagePath(const QString &chosen);

enum class SettingsExportResult {
    Exported,
    NothingToExport, // no settings file qualifies; nothing is written
    Failed,          // the package could not be written whole; a file already at the path stays
};

// Collects the settings files and writes their package to `path` atomically. The files left out
// go to `leftOut` (also when nothing is exported).
SettingsExportResult exportSettingsFiles(const QString &path, const SettingsFolders &folders,
                                         QVector<SettingsFileLeftOut> *leftOut = nullptr);

// What the start found of an import that a crash cut short.
enum class SettingsImportRecovery {
    None,       // no import was under way
    RolledBack, // the old files are back (but where a file was saved or removed since) and the
                // import's leftovers are gone
    Finished,   // every new file was in place: the import's leftovers are gone
    Failed,     // a file could not be put back (the journal stays for the next start), or the
                // journal was not one the program writes (it is removed)
};

// A settings file the recovery left as it found it, because it was saved or removed after the
// import (whose journal stayed when it could not put every file back), or may have been (a journal
// of the earlier format does not know what the import wrote): the file in place stays, and the
// file from before the import, when there was one, is kept beside it.
struct SettingsFileKept
{
    QString path; // the settings file
    QString copy; // the file from before the import, "<path>.before-import" (or ".2", ...); empty
                  // when the import had added the file
    SettingsFileKeptBecause because = SettingsFileKeptBecause::SavedSince;
};

// A step of the recovery that failed, where, and the system's reason.
struct SettingsImportFailure
{
    QString path;         // the settings file that could not be put back as it was, or the journal
    bool journal = false; // the journal could not be written
    QString reason;
};

// What the recovery did beyond putting the old files back.
struct SettingsImportRecoveryNotes
{
    QVector<SettingsFileKept> kept;
    QVector<SettingsImportFailure> failures;
};

struct SettingsImportResult
{
    bool valid = false;  // the package was read and every entry passed; else nothing was written
    int written = 0;     // settings files replaced or added
    bool failed = false; // a file could not be written or moved in: no settings file changed...
    bool mixed = false;  // ...unless a file could not be put back either: then some are new, some old
    // The recovery of an earlier import whose journal was there (before anything of this one).
    SettingsImportRecovery recovery = SettingsImportRecovery::None;
    SettingsImportRecoveryNotes recoveryNotes;
    bool refused = false; // the earlier import's journal stays after its recovery: nothing was written
    QString journal;      // that journal, when refused
    QString inTheWay;     // a file at one of the backup names: nothing was written

    bool complete() const { return valid && !failed; }
};

// Reads the package at `path` (a regular file of at most MaxSettingsPackageBytes, else not read)
// and replaces the settings files of its entries, all or none. When the journal of an earlier
// import is there (one whose old files could not be put back), its recovery runs first, as at
// start (recoverSettingsImport, in `recovery` and `recoveryNotes`); when its journal stays, the
// import is refused. A file at a backup name (a file from before an earlier import) is never
// replaced: the import does not start. Then every file is first written whole
// under a temporary name beside its target (mode rw-r--r--), then each old file is moved to a
// backup name and the new one moved in; when a write or a move fails, the files already moved in
// are taken out and the old ones put back. Before the first file is written the import's journal
// records what it writes (each new file's name, size and SHA-256) and replaces (and again, with the
// next phase, before the first move), and
// it goes only when the import finished or was undone, so that a crash in between is undone at the
// next start (recoverSettingsImport). No temporary or backup name ends
// in ".xml". Entries of another folder type are passed over; of entries with the same name
// (letter case ignored, as on Windows) the last one counts; files not in the package stay.
SettingsImportResult importSettingsFiles(const QString &path, const SettingsFolders &folders);

// Every move of an import and of its recovery, replaceFile unless a test installs another (which
// may throw to end the import where it stands, as a crash would). Returns the one it replaces.
using SettingsFileMove = std::function<bool(const QString &from, const QString &to)>;
SettingsFileMove setSettingsFileMove(SettingsFileMove move);

// Undoes an import that a crash cut short, after its journal (settingsimportjournal.h): where
// every new file is in place, only the backups go; otherwise each old file comes back from its
// backup name where the file in place is still the one the import wrote (its size and SHA-256 as
// the journal records them), or where the place is empty and the import never moved its file in
// (its temporary is still there); each added file that is still the import's goes, and the
// temporaries go. A file in place that the import did not write was saved since, an empty place
// whose file the import moved in was removed since, and a file in place of an earlier-format
// journal (which does not record what the import wrote) may have been saved since: it stays as it
// is, the old one is moved to a free "<name>.before-import" name beside it (recorded in the journal
// first, so that a start after a recovery cut short still names it), and `notes` lists it. A step
// that fails is listed with its reason, and the journal stays for the next start. The journal's own
// temporaries (settings-import.journal.XXXXXX, from a write of the journal cut short) go in every
// case. Run at start, before any settings file is read, by the one instance that imports, and by an
// import that finds the journal.
SettingsImportRecovery recoverSettingsImport(const SettingsFolders &folders,
                                             SettingsImportRecoveryNotes *notes = nullptr);
