// libFuzzer target: random bytes as the journal of a settings import, which the program reads at
// start. A journal that reads holds only valid names of the three settings folders and is exactly
// what the importer writes for its entries.
#include <cstddef>
#include <cstdint>

#include "pages/settingsimportjournal.h"
#include "pages/settingspackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    SettingsImportPhase phase = SettingsImportPhase::Writing;
    QVector<SettingsImportJournalEntry> entries;
    if (!parseSettingsImportJournal(bytes, phase, entries)) {
        if (!entries.isEmpty())
            __builtin_trap();
        return 0;
    }
    for (const SettingsImportJournalEntry &entry : entries) {
        if (entry.folderType > ConfigFolderType || !isValidSettingsPackageName(entry.name.toUtf8(), entry.folderType))
            __builtin_trap();
    }
    if (encodeSettingsImportJournal(phase, entries) != bytes)
        __builtin_trap();
    return 0;
}
