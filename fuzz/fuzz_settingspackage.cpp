// libFuzzer target: random bytes as a settings package ("*.oxpkg"). A package that reads must hold
// only entries that the importer may write, and build back into the same bytes when it carries
// nothing but settings files and no bytes after them.
#include <cstddef>
#include <cstdint>

#include "pages/settingspackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QVector<SettingsPackageFile> files;
    if (!parseSettingsPackage(bytes, files))
        return 0;
    qint64 total = 20 + 44 * qint64(files.size());
    bool onlySettingsFiles = true;
    for (const SettingsPackageFile &file : files) {
        if (file.data.isEmpty() || file.name.toUtf8().size() > MaxSettingsPackageNameBytes)
            __builtin_trap();
        onlySettingsFiles &= file.folderType <= ConfigFolderType;
        total += file.data.size();
    }
    if (total > bytes.size())
        __builtin_trap();
    if (onlySettingsFiles && total == bytes.size()) {
        // The version field and the bytes after a name's NUL are not kept.
        const QByteArray rebuilt = buildSettingsPackage(files);
        if (rebuilt.size() != bytes.size() || rebuilt.mid(20 + 44 * files.size()) != bytes.mid(20 + 44 * files.size()))
            __builtin_trap();
    }
    return 0;
}
