#include "pages/settingspackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/fileplatform.h"
#include "config/generalconfigurefile.h"
#include "config/safefilename.h"
#include "config/settingsxml.h"
#include "config/xmlfile.h"
#include "pages/settingsimportjournal.h"

namespace {

constexpr qint64 HeaderBytes = sizeof(SettingsPackageHeader);
constexpr qint64 EntryBytes = sizeof(SettingsPackageEntry);
constexpr int NameFieldBytes = sizeof(SettingsPackageEntry::name);
constexpr int MagicBytes = sizeof(SettingsPackageHeader::magic);
// The smallest file that is a package at all.
constexpr qint64 MinimumPackageBytes = 64;

const QString GeneralFileName = QStringLiteral("comm.xml");

void appendUint32(QByteArray &bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

uint32_t readUint32(const QByteArray &bytes, qint64 offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes.at(int(offset) + i));
    return value;
}

// The name field's bytes before its NUL; false when there is none within the first 31 bytes.
bool nameFromField(const char *field, QByteArray &name)
{
    const void *nul = std::memchr(field, '\0', MaxSettingsPackageNameBytes + 1);
    if (!nul)
        return false;
    name = QByteArray(field, int(static_cast<const char *>(nul) - field));
    return true;
}

// The whole file when it is a file (not a pipe or device, whose open or read could wait forever),
// opens and holds at most `limit` bytes; false otherwise (without reading a larger one).
bool readLimited(const QString &path, qint64 limit, QByteArray &bytes)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return false;
    bytes = file.read(limit + 1);
    return bytes.size() <= limit && file.error() == QFileDevice::NoError;
}

// Reads a settings file for a package: its fault when it is not a regular file, does not open or
// read, or is larger than the readers take (found out without reading it).
SettingsFileFault readSettingsFile(const QString &path, QByteArray &bytes)
{
    if (!isRegularSettingsFile(path))
        return SettingsFileFault::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SettingsFileFault::Unreadable;
    if (file.size() > MaxSettingsXmlBytes)
        return SettingsFileFault::TooLarge;
    bytes = file.read(MaxSettingsXmlBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return SettingsFileFault::Unreadable;
    return bytes.size() > MaxSettingsXmlBytes ? SettingsFileFault::TooLarge : SettingsFileFault::None;
}

// Adds the file at `path` to `files`, or to `leftOut` with the reason it cannot travel.
void collectFile(const QString &path, SettingsPackageFile file, QVector<SettingsPackageFile> &files,
                 QVector<SettingsFileLeftOut> *leftOut)
{
    SettingsFileFault fault = readSettingsFile(path, file.data);
    if (fault == SettingsFileFault::None)
        fault = settingsFileFault(file);
    if (fault == SettingsFileFault::None)
        files.append(std::move(file));
    else if (leftOut)
        leftOut->append({file.folderType, file.name, fault});
}

void collectFolder(const QString &folder, uint32_t folderType, QVector<SettingsPackageFile> &files,
                   QVector<SettingsFileLeftOut> *leftOut)
{
    // Hidden files too: Windows has no dot files, and a profile named ".name" is loaded like any
    // other. Unreadable ones too, so that they are said to be left out.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        SettingsPackageFile file;
        file.folderType = folderType;
        file.name = entry.fileName();
        collectFile(entry.absoluteFilePath(), std::move(file), files, leftOut);
    }
}

// The size of the package of the files; -1 when it would exceed MaxSettingsPackageBytes.
qint64 packageBytes(const QVector<SettingsPackageFile> &files)
{
    qint64 total = HeaderBytes + EntryBytes * files.size();
    for (const SettingsPackageFile &file : files)
        total += file.data.size();
    return total > MaxSettingsPackageBytes ? -1 : total;
}

// The package of files that are each packable (isPackableSettingsFile); empty past the limits.
QByteArray packFiles(const QVector<SettingsPackageFile> &files)
{
    const qint64 total = packageBytes(files);
    if (total < 0)
        return {};
    QByteArray package;
    package.reserve(int(total));
    package.append(SettingsPackageMagic, MagicBytes);
    appendUint32(package, SettingsPackageVersion);
    appendUint32(package, uint32_t(total));
    appendUint32(package, uint32_t(files.size()));
    uint32_t offset = 0;
    for (const SettingsPackageFile &file : files) {
        const QByteArray name = file.name.toUtf8();
        appendUint32(package, file.folderType);
        appendUint32(package, uint32_t(file.data.size()));
        package.append(name);
        package.append(NameFieldBytes - name.size(), '\0');
        appendUint32(package, offset);
        offset += uint32_t(file.data.size());
    }
    for (const SettingsPackageFile &file : files)
        package.append(file.data);
    return package;
}

} // namespace

bool isValidSettingsPackageName(const QByteArray &name, uint32_t folderType)
{
    if (name.isEmpty() || name.size() > MaxSettingsPackageNameBytes || name.contains('\0'))
        return false;
    const QString text = QString::fromUtf8(name);
    if (text.toUtf8() != name) // not valid UTF-8
        return false;
    if (!isSafeFileName(text))
        return false;
    switch (folderType) {
    case UserFolderType:
    case AppFolderType:
        return text.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    case ConfigFolderType:
        return text == GeneralFileName;
    default:
        return true;
    }
}

SettingsFileFault settingsFileFault(const SettingsPackageFile &file)
{
    if (!isValidSettingsPackageName(file.name.toUtf8(), file.folderType))
        return SettingsFileFault::BadName;
    if (file.data.size() > MaxSettingsXmlBytes)
        return SettingsFileFault::TooLarge;
    if (file.data.isEmpty())
        return SettingsFileFault::Damaged;
    bool read = true;
    switch (file.folderType) {
    case UserFolderType: {
        // The model it names is the file it is saved to: another (or none) would send the saves
        // of this model elsewhere (or nowhere).
        const TabletConfigurePtr configure = configureFromXml(file.data);
        const QString model = file.name.left(file.name.size() - int(sizeof(".xml") - 1));
        read = configure && !configure->model.isEmpty() && configure->model == model;
        break;
    }
    case AppFolderType: {
        TabletAppConfigure profile;
        read = appConfigureFromXml(file.data, profile);
        break;
    }
    case ConfigFolderType: {
        TabletGeneralConfigure general;
        read = generalConfigureFromXml(file.data, general);
        break;
    }
    default:
        break; // passed over by import: not read
    }
    return read ? SettingsFileFault::None : SettingsFileFault::Damaged;
}

bool isPackableSettingsFile(const SettingsPackageFile &file)
{
    return settingsFileFault(file) == SettingsFileFault::None;
}

QByteArray buildSettingsPackage(const QVector<SettingsPackageFile> &files)
{
    // The limits first: they cost nothing, where checking a file parses it.
    if (packageBytes(files) < 0)
        return {};
    for (const SettingsPackageFile &file : files) {
        if (!isPackableSettingsFile(file))
            return {};
    }
    return packFiles(files);
}

bool parseSettingsPackage(const QByteArray &bytes, QVector<SettingsPackageFile> &files)
{
    files.clear();
    const qint64 length = bytes.size();
    if (length < MinimumPackageBytes || length > MaxSettingsPackageBytes)
        return false;
    if (std::memcmp(bytes.constData(), SettingsPackageMagic, MagicBytes) != 0)
        return false;
    if (readUint32(bytes, 12) != uint64_t(length))
        return false;
    // In 64 bits, and against the length before anything is reserved: no count can wrap the
    // table's size or make the reader allocate.
    const qint64 count = readUint32(bytes, 16);
    if (count > (length - HeaderBytes) / EntryBytes)
        return false;

    QVector<SettingsPackageFile> read;
    read.reserve(int(count));
    qint64 dataPosition = HeaderBytes + EntryBytes * count;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = HeaderBytes + EntryBytes * i;
        SettingsPackageFile file;
        file.folderType = readUint32(bytes, entry);
        const qint64 size = readUint32(bytes, entry + 4);
        // Each size against the data still left: the sum can neither wrap nor pass the end.
        if (size == 0 || size > length - dataPosition)
            return false;
        QByteArray name;
        if (!nameFromField(bytes.constData() + entry + 8, name) || !isValidSettingsPackageName(name, file.folderType))
            return false;
        file.name = QString::fromUtf8(name);
        file.data = bytes.mid(int(dataPosition), int(size));
        dataPosition += size;
        if (!isPackableSettingsFile(file))
            return false;
        read.append(std::move(file));
    }
    files = std::move(read);
    return true;
}

QString SettingsFolders::forType(uint32_t folderType) const
{
    switch (folderType) {
    case UserFolderType:
        return user;
    case AppFolderType:
        return app;
    case ConfigFolderType:
        return config;
    default:
        return {};
    }
}

SettingsFolders settingsFolders()
{
    return {userConfigDirectory(), appConfigDirectory(), configDirectory()};
}

QVector<SettingsPackageFile> collectSettingsFiles(const SettingsFolders &folders, QVector<SettingsFileLeftOut> *leftOut)
{
    QVector<SettingsPackageFile> files;
    collectFolder(folders.user, UserFolderType, files, leftOut);
    collectFolder(folders.app, AppFolderType, files, leftOut);
    const QString generalPath = folders.config + QLatin1Char('/') + GeneralFileName;
    const QFileInfo generalInfo(generalPath);
    if (generalInfo.exists() || generalInfo.isSymLink()) {
        SettingsPackageFile general;
        general.folderType = ConfigFolderType;
        general.name = GeneralFileName;
        collectFile(generalPath, std::move(general), files, leftOut);
    }
    return files;
}

QString settingsPackagePath(const QString &chosen)
{
    const QString suffix = QStringLiteral(".oxpkg");
    return chosen.contains(suffix) ? chosen : chosen + suffix;
}

SettingsExportResult exportSettingsFiles(const QString &path, const SettingsFolders &folders,
                                         QVector<SettingsFileLeftOut> *leftOut)
{
    if (leftOut)
        leftOut->clear();
    const QVector<SettingsPackageFile> files = collectSettingsFiles(folders, leftOut);
    if (files.isEmpty())
        return SettingsExportResult::NothingToExport;
    // Empty when the files together pass the limit that import keeps: such a package would not
    // read back. Collecting checked each file already.
    const QByteArray package = packFiles(files);
    if (package.isEmpty() || !writeFileAtomically(path, package))
        return SettingsExportResult::Failed;
    return SettingsExportResult::Exported;
}

namespace {

// The names of an import beside each target: none ends in ".xml", so no loader takes them for a
// settings file, whatever happens to the program meanwhile.
const QString ImportingSuffix = QStringLiteral(".importing");
const QString BackupSuffix = QStringLiteral(".backup");
// Where the recovery keeps a file from before the import when a later one is in its place.
const QString BeforeImportSuffix = QStringLiteral(".before-import");

SettingsFileMove &fileMove()
{
    static SettingsFileMove move;
    return move;
}

bool moveFile(const QString &from, const QString &to, QString *error = nullptr)
{
    const SettingsFileMove &move = fileMove();
    if (!move)
        return replaceFile(from, to, error);
    const bool moved = move(from, to);
    if (!moved && error)
        *error = lastFileErrorText();
    return moved;
}

// Removes the file at `path`; false, with the reason in `error`, when it stays.
bool removeFile(const QString &path, QString *error)
{
    QFile file(path);
    if (file.remove())
        return true;
    *error = file.errorString();
    return false;
}

struct ImportTarget
{
    uint32_t folderType = UserFolderType;
    QString name;
    QString path;
    const QByteArray *data = nullptr;
    bool replaces = false; // a file is at the path before the import
    bool hadFile = false;  // the old file was moved to the backup name
    bool movedIn = false;
};

bool occupied(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Takes the moved-in files out again and puts the old ones back, last first; false when one could
// not be restored.
bool putBack(QVector<ImportTarget> &targets)
{
    bool restored = true;
    for (int i = targets.size() - 1; i >= 0; --i) {
        ImportTarget &target = targets[i];
        if (target.hadFile) {
            if (moveFile(target.path + BackupSuffix, target.path))
                target.hadFile = false;
            else
                restored = false;
        } else if (target.movedIn && !QFile::remove(target.path)) {
            restored = false;
        }
        target.movedIn = false;
    }
    return restored;
}

QString journalPath(const SettingsFolders &folders)
{
    return folders.config + QLatin1Char('/') + SettingsImportJournalName;
}

// Whether the file at `path` is still the one the import wrote there, after the journal's entry:
// a regular file (the import moves files, never links) of its size and SHA-256 digest. An entry of
// the earlier journal format does not know what was written: never.
bool holdsImportedFile(const QString &path, const SettingsImportJournalEntry &entry)
{
    const QFileInfo info(path);
    if (!entry.knowsContent() || info.isSymLink() || !info.isFile() || info.size() != entry.size)
        return false;
    QByteArray bytes;
    return readLimited(path, MaxSettingsXmlBytes, bytes) &&
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == entry.sha256;
}

// The copy of that number: "<path>.before-import" for 1, "<path>.before-import.<n>" after it.
QString beforeImportCopyPath(const QString &path, int number)
{
    return number == 1 ? path + BeforeImportSuffix
                       : QStringLiteral("%1%2.%3").arg(path, BeforeImportSuffix).arg(number);
}

// The number of the first free copy name: a copy is never replaced.
int freeBeforeImportCopy(const QString &path)
{
    int number = 1;
    while (occupied(beforeImportCopyPath(path, number)))
        ++number;
    return number;
}

// Whether `name` is one of the temporary names under which the journal is written: its name, a dot
// and the six letters or digits that the atomic write puts there ("settings-import.journal.aBc12Z").
bool isJournalTemporaryName(const QString &name)
{
    const QString prefix = QLatin1String(SettingsImportJournalName) + QLatin1Char('.');
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    return std::all_of(name.cbegin() + prefix.size(), name.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    });
}

// Removes the journal's temporaries from the configuration folder: regular files only, of exactly
// those names.
void removeJournalTemporaries(const SettingsFolders &folders)
{
    const QDir folder(folders.config);
    const QStringList names =
        folder.entryList({QLatin1String(SettingsImportJournalName) + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isJournalTemporaryName(name))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

SettingsFileMove setSettingsFileMove(SettingsFileMove move)
{
    std::swap(fileMove(), move);
    return move;
}

SettingsImportResult importSettingsFiles(const QString &path, const SettingsFolders &folders)
{
    SettingsImportResult result;
    QByteArray bytes;
    QVector<SettingsPackageFile> files;
    if (!readLimited(path, MaxSettingsPackageBytes, bytes) || !parseSettingsPackage(bytes, files))
        return result;
    result.valid = true;

    // An earlier import whose old files could not all be put back left its journal: its recovery
    // first, or this import's journal would replace it and its moves would take the backups' names,
    // which hold the files from before that import.
    const QString journalFile = journalPath(folders);
    if (occupied(journalFile)) {
        result.recovery = recoverSettingsImport(folders, &result.recoveryNotes);
        if (occupied(journalFile)) {
            result.refused = true;
            result.journal = journalFile;
            result.failed = true;
            return result;
        }
    }

    // One target per file name: the last entry of a name counts, the first's place is kept.
    QVector<ImportTarget> targets;
    QHash<QString, int> byKey;
    for (const SettingsPackageFile &file : qAsConst(files)) {
        const QString folder = folders.forType(file.folderType);
        if (folder.isEmpty())
            continue; // another type: passed over
        const ImportTarget target{file.folderType, file.name, folder + QLatin1Char('/') + file.name, &file.data};
        const QString key = QString::number(file.folderType) + QLatin1Char('/') + file.name.toCaseFolded();
        const auto found = byKey.constFind(key);
        if (found != byKey.cend()) {
            targets[*found] = target;
        } else {
            byKey.insert(key, targets.size());
            targets.append(target);
        }
    }

    // A file at a backup name is a file from before an earlier import (its recovery kept it
    // there, or its removal failed): it is never replaced, so the import does not start.
    for (const ImportTarget &target : qAsConst(targets)) {
        if (occupied(target.path + BackupSuffix)) {
            result.inTheWay = target.path + BackupSuffix;
            result.failed = true;
            return result;
        }
    }

    // The journal first: what the import writes and replaces, before anything is written.
    QVector<SettingsImportJournalEntry> journal;
    journal.reserve(targets.size());
    for (ImportTarget &target : targets) {
        target.replaces = occupied(target.path);
        journal.append(settingsImportJournalEntry(target.folderType, target.name, target.replaces, *target.data));
    }
    if (!writeFileAtomically(journalFile, encodeSettingsImportJournal(SettingsImportPhase::Writing, journal))) {
        result.failed = true;
        return result;
    }

    // Then every new file whole under its temporary name, and the journal's next phase: without
    // it nothing is moved.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto removeTemporaries = [&targets] {
        for (const ImportTarget &target : qAsConst(targets))
            QFile::remove(target.path + ImportingSuffix);
    };
    const bool written = std::all_of(targets.cbegin(), targets.cend(), [&permissions](const ImportTarget &target) {
        return writeFileAtomically(target.path + ImportingSuffix, *target.data, permissions);
    });
    if (!written ||
        !writeFileAtomically(journalFile, encodeSettingsImportJournal(SettingsImportPhase::Moving, journal))) {
        removeTemporaries();
        QFile::remove(journalFile);
        result.failed = true;
        return result;
    }

    // Then each into place, the old file kept under its backup name until all are in.
    for (ImportTarget &target : targets) {
        const QString backup = target.path + BackupSuffix;
        const QFileInfo old(target.path);
        if (old.isDir() && !old.isSymLink())
            break; // a folder is no settings file: it is not replaced
        if (target.replaces) {
            if (occupied(backup))
                break; // never onto a file from before an import
            target.hadFile = moveFile(target.path, backup);
            if (!target.hadFile)
                break;
        }
        target.movedIn = moveFile(target.path + ImportingSuffix, target.path);
        if (!target.movedIn)
            break;
    }
    const bool allIn = std::all_of(targets.cbegin(), targets.cend(), [](const ImportTarget &t) { return t.movedIn; });
    if (!allIn) {
        result.mixed = !putBack(targets);
        // While files are mixed the journal stays, and with it the temporary of the file that did
        // not move in: the next start sees an import not finished and tries again to put the old
        // files back. Otherwise the journal goes first, so that none stays without its temporaries.
        if (!result.mixed && QFile::remove(journalFile))
            removeTemporaries();
        result.failed = true;
        return result;
    }
    for (const ImportTarget &target : qAsConst(targets)) {
        if (target.hadFile)
            QFile::remove(target.path + BackupSuffix);
    }
    QFile::remove(journalFile);
    result.written = targets.size();
    return result;
}

SettingsImportRecovery recoverSettingsImport(const SettingsFolders &folders, SettingsImportRecoveryNotes *notes)
{
    SettingsImportRecoveryNotes said;
    const auto finish = [&said, notes](SettingsImportRecovery recovery) {
        if (notes)
            *notes = said;
        return recovery;
    };
    // The journal's own temporaries first: a write of the journal cut short leaves one, with or
    // without a journal.
    removeJournalTemporaries(folders);
    const QString journalFile = journalPath(folders);
    if (!occupied(journalFile))
        return finish(SettingsImportRecovery::None);
    QByteArray bytes;
    SettingsImportPhase phase = SettingsImportPhase::Writing;
    QVector<SettingsImportJournalEntry> entries;
    if (!readLimited(journalFile, MaxSettingsImportJournalBytes, bytes) ||
        !parseSettingsImportJournal(bytes, phase, entries)) {
        // Not one this program wrote (it writes whole journals only): nothing to go by.
        QFile::remove(journalFile);
        return finish(SettingsImportRecovery::Failed);
    }
    const auto pathOf = [&folders](const SettingsImportJournalEntry &entry) {
        return folders.forType(entry.folderType) + QLatin1Char('/') + entry.name;
    };
    const auto removeTemporaries = [&entries, &pathOf] {
        for (const SettingsImportJournalEntry &entry : qAsConst(entries))
            QFile::remove(pathOf(entry) + ImportingSuffix);
    };

    // Cut while the new files were written: no settings file changed, only those go.
    if (phase == SettingsImportPhase::Writing) {
        removeTemporaries();
        QFile::remove(journalFile);
        return finish(SettingsImportRecovery::RolledBack);
    }

    // Every new file in place, and no recovery began: only the backups were still to go.
    const bool allIn =
        std::none_of(entries.cbegin(), entries.cend(), [&pathOf](const SettingsImportJournalEntry &entry) {
            return entry.copyNumber > 0 || occupied(pathOf(entry) + ImportingSuffix);
        });
    if (allIn) {
        for (const SettingsImportJournalEntry &entry : qAsConst(entries)) {
            if (entry.replaced)
                QFile::remove(pathOf(entry) + BackupSuffix);
        }
        QFile::remove(journalFile);
        return finish(SettingsImportRecovery::Finished);
    }

    // Otherwise back to the old files, last first. A file whose new one is still under its
    // temporary name was not replaced: its old file is in place, or under the backup name when the
    // move stopped between the two steps (the place is then empty, unless saved since). The old
    // file comes back where the import's file is still in place, or where the place is empty and
    // the import never moved its file in. Otherwise the file in place, or its removal, is the
    // user's (saved or removed after the import, whose journal stayed when it could not put every
    // file back), or may be (a journal of the earlier format does not know what the import
    // wrote): it stays, and the old one is kept beside it, recorded in the journal before it moves.
    bool restored = true;
    const auto failed = [&said, &restored](const QString &path, const QString &reason, bool journal = false) {
        said.failures.append({path, journal, reason});
        restored = false;
    };
    for (int i = entries.size() - 1; i >= 0; --i) {
        SettingsImportJournalEntry &entry = entries[i];
        const QString target = pathOf(entry);
        const QString backup = target + BackupSuffix;
        const bool movedIn = !occupied(target + ImportingSuffix);
        const bool inPlace = occupied(target);
        const bool imported = movedIn && inPlace && holdsImportedFile(target, entry);
        const SettingsFileKeptBecause because = !inPlace ? SettingsFileKeptBecause::RemovedSince
                                                : movedIn && !entry.knowsContent()
                                                    ? SettingsFileKeptBecause::MaybeSavedSince
                                                    : SettingsFileKeptBecause::SavedSince;
        QString reason;
        if (!entry.replaced) {
            if (imported) {
                if (!removeFile(target, &reason))
                    failed(target, reason);
            } else if (inPlace) {
                said.kept.append({target, QString(), because});
            }
            continue;
        }
        if (!occupied(backup)) {
            // The old file never left, or is back, or a recovery cut short kept it aside already.
            const QString copy = entry.copyNumber > 0 ? beforeImportCopyPath(target, entry.copyNumber) : QString();
            if (!copy.isEmpty() && occupied(copy))
                said.kept.append({target, copy, entry.keptBecause});
            continue;
        }
        if (imported || (!inPlace && !movedIn)) {
            if (!moveFile(backup, target, &reason))
                failed(target, reason);
            continue;
        }
        // Recorded first (again when the recorded name was taken since): a start after a cut here
        // still finds the copy.
        if (entry.copyNumber <= 0 || occupied(beforeImportCopyPath(target, entry.copyNumber)) ||
            entry.keptBecause != because) {
            entry.copyNumber = freeBeforeImportCopy(target);
            entry.keptBecause = because;
            if (!writeFileAtomically(journalFile, encodeSettingsImportJournal(phase, entries), {}, &reason)) {
                entry.copyNumber = 0;
                failed(journalFile, reason, true);
                continue;
            }
        }
        const QString copy = beforeImportCopyPath(target, entry.copyNumber);
        if (moveFile(backup, copy, &reason))
            said.kept.append({target, copy, because});
        else
            failed(target, reason);
    }
    // The kept files in the order of the journal, as the user imported them.
    std::reverse(said.kept.begin(), said.kept.end());
    // The temporaries stay with the journal until every file is back, so that the next start, which
    // tries again, still knows which new files had not moved in.
    if (!restored)
        return finish(SettingsImportRecovery::Failed);
    if (QFile::remove(journalFile))
        removeTemporaries();
    return finish(SettingsImportRecovery::RolledBack);
}
