#include "pages/settingsimportjournal.h"

#include "pages/settingspackage.h"

namespace {

const QByteArray FirstLine = QByteArrayLiteral("OXTablet settings import 1");
const QByteArray LastLine = QByteArrayLiteral("end");
const QByteArray WritingLine = QByteArrayLiteral("writing");
const QByteArray MovingLine = QByteArrayLiteral("moving");

bool isSettingsFolder(uint32_t folderType)
{
    return folderType == UserFolderType || folderType == AppFolderType || folderType == ConfigFolderType;
}

} // namespace

QByteArray encodeSettingsImportJournal(SettingsImportPhase phase, const QVector<SettingsImportJournalEntry> &entries)
{
    QByteArray bytes = FirstLine + '\n' + (phase == SettingsImportPhase::Writing ? WritingLine : MovingLine) + '\n';
    for (const SettingsImportJournalEntry &entry : entries) {
        bytes += entry.replaced ? '1' : '0';
        bytes += ' ';
        bytes += char('0' + entry.folderType);
        bytes += ' ';
        bytes += entry.name.toUtf8();
        bytes += '\n';
    }
    return bytes + LastLine + '\n';
}

bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries)
{
    entries.clear();
    if (bytes.size() > MaxSettingsImportJournalBytes || !bytes.endsWith('\n'))
        return false;
    QVector<SettingsImportJournalEntry> read;
    int start = 0;
    int lines = 0;
    bool ended = false;
    SettingsImportPhase readPhase = SettingsImportPhase::Writing;
    while (start < bytes.size()) {
        const int end = bytes.indexOf('\n', start);
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (ended)
            return false; // something after the last line
        ++lines;
        if (lines == 1) {
            if (line != FirstLine)
                return false;
            continue;
        }
        if (lines == 2) {
            if (line != WritingLine && line != MovingLine)
                return false;
            readPhase = line == WritingLine ? SettingsImportPhase::Writing : SettingsImportPhase::Moving;
            continue;
        }
        if (line == LastLine) {
            ended = true;
            continue;
        }
        // "<0|1> <0|1|2> <name>"
        if (line.size() < 5 || (line[0] != '0' && line[0] != '1') || line[1] != ' ' || line[3] != ' ')
            return false;
        SettingsImportJournalEntry entry;
        entry.replaced = line[0] == '1';
        entry.folderType = uint32_t(uint8_t(line[2]) - uint8_t('0'));
        const QByteArray name = line.mid(4);
        if (!isSettingsFolder(entry.folderType) || !isValidSettingsPackageName(name, entry.folderType))
            return false;
        entry.name = QString::fromUtf8(name);
        read.append(std::move(entry));
    }
    if (!ended)
        return false;
    entries = std::move(read);
    phase = readPhase;
    return true;
}
