// libFuzzer target: random bytes as the journal of a settings import, which the program reads at
// start. A journal that reads, in any of its formats, holds only valid names of the three settings
// folders; in format 2 the size and SHA-256 of each new file, in format 3 both or neither, in
// format 1 neither; copies recorded only in format 3 and only for files the import replaced. It is
// exactly what the importer and the recovery write for its entries in that format.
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
    if (version < FirstSettingsImportJournalVersion || version > SettingsImportJournalVersion)
        __builtin_trap();
    for (const SettingsImportJournalEntry &entry : entries) {
        if (entry.folderType > ConfigFolderType || !isValidSettingsPackageName(entry.name.toUtf8(), entry.folderType))
            __builtin_trap();
        const bool content = entry.size >= 1 && entry.size <= MaxSettingsXmlBytes && entry.sha256.size() == 32;
        const bool none = entry.size == -1 && entry.sha256.isEmpty();
        if (version == 1 ? !none : version == 2 ? !content : !(content || none))
            __builtin_trap();
        if (entry.copyNumber < 0 ||
            (entry.copyNumber > 0 && (version < 3 || !entry.replaced || phase != SettingsImportPhase::Moving)))
            __builtin_trap();
    }
    if (encodeSettingsImportJournal(phase, entries, version) != bytes)
        __builtin_trap();
    return 0;
}
