#include "pages/settingsimportjournal.h"

#include <QCryptographicHash>

#include "config/settingsxml.h"
#include "pages/settingspackage.h"

namespace {

const QByteArray FirstLinePrefix = QByteArrayLiteral("OXTablet settings import ");
const QByteArray LastLine = QByteArrayLiteral("end");
const QByteArray WritingLine = QByteArrayLiteral("writing");
const QByteArray MovingLine = QByteArrayLiteral("moving");
constexpr int DigestBytes = 32;

static_assert(MaxSettingsImportJournalBytes >=
                  64 + MaxSettingsPackageBytes / 45 * (4 + 7 + 1 + 2 * DigestBytes + 1 + MaxSettingsPackageNameBytes + 1),
              "the journal of any package reads");
static_assert(MaxSettingsXmlBytes < 10 * 1000 * 1000, "a size has at most 7 digits");

bool isSettingsFolder(uint32_t folderType)
{
    return folderType == UserFolderType || folderType == AppFolderType || folderType == ConfigFolderType;
}

QByteArray firstLine(int version)
{
    return FirstLinePrefix + QByteArray::number(version);
}

// A size as the encoder writes it: decimal, no sign, no leading zero, 1 to MaxSettingsXmlBytes.
bool parseSize(const QByteArray &text, qint64 &size)
{
    if (text.isEmpty() || text.size() > 7 || text[0] == '0')
        return false;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > MaxSettingsXmlBytes)
        return false;
    size = value;
    return true;
}

// A digest as the encoder writes it: 64 lower-case hexadecimal digits.
bool parseDigest(const QByteArray &text, QByteArray &digest)
{
    if (text.size() != 2 * DigestBytes)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    digest = QByteArray::fromHex(text);
    return true;
}

// "<0|1> <0|1|2> [<size> <sha256> ]<name>", the content only in the current format.
bool parseEntry(const QByteArray &line, int version, SettingsImportJournalEntry &entry)
{
    if (line.size() < 5 || (line[0] != '0' && line[0] != '1') || line[1] != ' ' || line[3] != ' ')
        return false;
    entry.replaced = line[0] == '1';
    entry.folderType = uint32_t(uint8_t(line[2]) - uint8_t('0'));
    int nameAt = 4;
    if (version == SettingsImportJournalVersion) {
        const int sizeEnd = line.indexOf(' ', nameAt);
        if (sizeEnd < 0 || !parseSize(line.mid(nameAt, sizeEnd - nameAt), entry.size))
            return false;
        const int digestEnd = sizeEnd + 1 + 2 * DigestBytes;
        if (line.size() <= digestEnd || line[digestEnd] != ' ' ||
            !parseDigest(line.mid(sizeEnd + 1, 2 * DigestBytes), entry.sha256))
            return false;
        nameAt = digestEnd + 1;
    }
    const QByteArray name = line.mid(nameAt);
    if (!isSettingsFolder(entry.folderType) || !isValidSettingsPackageName(name, entry.folderType))
        return false;
    entry.name = QString::fromUtf8(name);
    return true;
}

} // namespace

SettingsImportJournalEntry settingsImportJournalEntry(uint32_t folderType, const QString &name, bool replaced,
                                                      const QByteArray &data)
{
    SettingsImportJournalEntry entry;
    entry.folderType = folderType;
    entry.name = name;
    entry.replaced = replaced;
    entry.size = data.size();
    entry.sha256 = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    return entry;
}

QByteArray encodeSettingsImportJournal(SettingsImportPhase phase, const QVector<SettingsImportJournalEntry> &entries,
                                       int version)
{
    QByteArray bytes =
        firstLine(version) + '\n' + (phase == SettingsImportPhase::Writing ? WritingLine : MovingLine) + '\n';
    for (const SettingsImportJournalEntry &entry : entries) {
        bytes += entry.replaced ? '1' : '0';
        bytes += ' ';
        bytes += char('0' + entry.folderType);
        bytes += ' ';
        if (version == SettingsImportJournalVersion) {
            Q_ASSERT(entry.knowsContent());
            bytes += QByteArray::number(entry.size);
            bytes += ' ';
            bytes += entry.sha256.toHex();
            bytes += ' ';
        }
        bytes += entry.name.toUtf8();
        bytes += '\n';
    }
    return bytes + LastLine + '\n';
}

bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries, int *version)
{
    entries.clear();
    if (bytes.size() > MaxSettingsImportJournalBytes || !bytes.endsWith('\n'))
        return false;
    QVector<SettingsImportJournalEntry> read;
    int start = 0;
    int lines = 0;
    bool ended = false;
    int readVersion = 0;
    SettingsImportPhase readPhase = SettingsImportPhase::Writing;
    while (start < bytes.size()) {
        const int end = bytes.indexOf('\n', start);
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (ended)
            return false; // something after the last line
        ++lines;
        if (lines == 1) {
            if (line == firstLine(SettingsImportJournalVersion))
                readVersion = SettingsImportJournalVersion;
            else if (line == firstLine(FirstSettingsImportJournalVersion))
                readVersion = FirstSettingsImportJournalVersion;
            else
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
        SettingsImportJournalEntry entry;
        if (!parseEntry(line, readVersion, entry))
            return false;
        read.append(std::move(entry));
    }
    if (!ended)
        return false;
    entries = std::move(read);
    phase = readPhase;
    if (version)
        *version = readVersion;
    return true;
}
