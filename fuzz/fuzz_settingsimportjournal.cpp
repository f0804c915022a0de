// libFuzzer target: random bytes as the journal of a settings import, which the program reads at
// start. A journal that reads, in either format, holds only valid names of the three settings
// folders, and in the current format the size and SHA-256 of each new file; it is exactly what the
// importer writes for its entries in that format.
#include <cstddef>
#include <cstdint>

#include "config/settingsxml.h"
#include "pages/settingsimportjournal.h"
#include "pages/settingspackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    SettingsImportPhase phase = SettingsImportPhase::Writing;
    QVector<SettingsImportJournalEntry> entries;
    int version = 0;
    if (!parseSettingsImportJournal(bytes, phase, entries, &version)) {
        if (!entries.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (version != SettingsImportJournalVersion && version != FirstSettingsImportJournalVersion)
        __builtin_trap();
    for (const SettingsImportJournalEntry &entry : entries) {
        if (entry.folderType > ConfigFolderType || !isValidSettingsPackageName(entry.name.toUtf8(), entry.folderType))
            __builtin_trap();
        const bool content = entry.size >= 1 && entry.size <= MaxSettingsXmlBytes && entry.sha256.size() == 32;
        const bool none = entry.size == -1 && entry.sha256.isEmpty();
        if (version == SettingsImportJournalVersion ? !content : !none)
            __builtin_trap();
    }
    if (encodeSettingsImportJournal(phase, entries, version) != bytes)
        __builtin_trap();
    return 0;
}
