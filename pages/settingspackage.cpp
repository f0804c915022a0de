#include "pages/settingspackage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>

#include "config/configfolders.h"
#include "config/fileplatform.h"
#include "config/safefilename.h"
#include "config/settingsxml.h"
#include "config/xmlfile.h"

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

bool isSettingsFolderType(uint32_t folderType)
{
    return folderType == UserFolderType || folderType == AppFolderType || folderType == ConfigFolderType;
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

void collectFolder(const QString &folder, uint32_t folderType, QVector<SettingsPackageFile> &files)
{
    // Hidden files too: Windows has no dot files, and a profile named ".name" is loaded like any other.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        SettingsPackageFile file;
        file.folderType = folderType;
        file.name = entry.fileName();
        if (isRegularSettingsFile(entry.absoluteFilePath()) && readLimited(entry.absoluteFilePath(), MaxSettingsXmlBytes, file.data) && isPackableSettingsFile(file))
            files.append(std::move(file));
    }
}

// The size of the package of the files; -1 when they are more than MaxSettingsPackageEntries or the
// package would exceed MaxSettingsPackageBytes.
qint64 packageBytes(const QVector<SettingsPackageFile> &files)
{
    if (files.size() > MaxSettingsPackageEntries)
        return -1;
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

bool isPackableSettingsFile(const SettingsPackageFile &file)
{
    if (file.data.isEmpty() || !isValidSettingsPackageName(file.name.toUtf8(), file.folderType))
        return false;
    QDomDocument document;
    return !isSettingsFolderType(file.folderType) || parseSettingsXml(file.data, document);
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
    if (count > MaxSettingsPackageEntries || count > (length - HeaderBytes) / EntryBytes)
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

QVector<SettingsPackageFile> collectSettingsFiles(const SettingsFolders &folders)
{
    QVector<SettingsPackageFile> files;
    collectFolder(folders.user, UserFolderType, files);
    collectFolder(folders.app, AppFolderType, files);
    SettingsPackageFile general;
    general.folderType = ConfigFolderType;
    general.name = GeneralFileName;
    const QString generalPath = folders.config + QLatin1Char('/') + GeneralFileName;
    if (isRegularSettingsFile(generalPath) && readLimited(generalPath, MaxSettingsXmlBytes, general.data) &&
        isPackableSettingsFile(general))
        files.append(std::move(general));
    return files;
}

QString settingsPackagePath(const QString &chosen)
{
    const QString suffix = QStringLiteral(".oxpkg");
    return chosen.contains(suffix) ? chosen : chosen + suffix;
}

SettingsExportResult exportSettingsFiles(const QString &path, const SettingsFolders &folders)
{
    const QVector<SettingsPackageFile> files = collectSettingsFiles(folders);
    if (files.isEmpty())
        return SettingsExportResult::NothingToExport;
    // Empty when the files together pass the limit that import keeps: such a package would not
    // read back, and leaving a file out would lose it from the backup unseen. Collecting checked
    // each file already.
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

struct ImportTarget
{
    QString path;
    const QByteArray *data = nullptr;
    bool hadFile = false; // an old file was moved to the backup name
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
            if (replaceFile(target.path + BackupSuffix, target.path))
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

} // namespace

SettingsImportResult importSettingsFiles(const QString &path, const SettingsFolders &folders)
{
    SettingsImportResult result;
    QByteArray bytes;
    QVector<SettingsPackageFile> files;
    if (!readLimited(path, MaxSettingsPackageBytes, bytes) || !parseSettingsPackage(bytes, files))
        return result;
    result.valid = true;

    // One target per file name: the last entry of a name counts, the first's place is kept.
    QVector<ImportTarget> targets;
    QHash<QString, int> byKey;
    for (const SettingsPackageFile &file : qAsConst(files)) {
        const QString folder = folders.forType(file.folderType);
        if (folder.isEmpty())
            continue; // another type: passed over
        const QString target = folder + QLatin1Char('/') + file.name;
        const QString key = QString::number(file.folderType) + QLatin1Char('/') + file.name.toCaseFolded();
        const auto found = byKey.constFind(key);
        if (found != byKey.cend()) {
            targets[*found] = {target, &file.data};
        } else {
            byKey.insert(key, targets.size());
            targets.append({target, &file.data});
        }
    }

    // Every new file whole under its temporary name first.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto removeTemporaries = [&targets] {
        for (const ImportTarget &target : qAsConst(targets))
            QFile::remove(target.path + ImportingSuffix);
    };
    for (const ImportTarget &target : qAsConst(targets)) {
        if (!writeFileAtomically(target.path + ImportingSuffix, *target.data, permissions)) {
            removeTemporaries();
            result.failed = true;
            return result;
        }
    }

    // Then each into place, the old file kept under its backup name until all are in.
    for (ImportTarget &target : targets) {
        const QString backup = target.path + BackupSuffix;
        const QFileInfo old(target.path);
        if (old.isDir() && !old.isSymLink())
            break; // a folder is no settings file: it is not replaced
        if (occupied(target.path)) {
            target.hadFile = replaceFile(target.path, backup);
            if (!target.hadFile)
                break;
        }
        target.movedIn = replaceFile(target.path + ImportingSuffix, target.path);
        if (!target.movedIn)
            break;
    }
    const bool allIn = std::all_of(targets.cbegin(), targets.cend(), [](const ImportTarget &t) { return t.movedIn; });
    if (!allIn) {
        result.mixed = !putBack(targets);
        removeTemporaries();
        result.failed = true;
        return result;
    }
    for (const ImportTarget &target : qAsConst(targets)) {
        if (target.hadFile)
            QFile::remove(target.path + BackupSuffix);
    }
    result.written = targets.size();
    return result;
}
