/*
 * Writes and reads the line-based record of an import; both directions use the same constants and
 * words, so that they agree. The encoder puts out the version line, the phase, the entries, the
 * "kept" lines and the end line. The parser walks the same order, passes lines to parseEntry or
 * parseKept, and refuses the whole text at the first one that deviates. It gathers its results in
 * local variables and hands them over at the end, so a refused journal leaves no partial entries.
 */
#include "pages/settingsimportjournal.h"

#include <QCryptographicHash>
#include <QList>

#include "config/settingsxml.h"
#include "pages/settingspackage.h"

namespace {

const QByteArray FirstLinePrefix = QByteArrayLiteral("OXTablet settings import ");
const QByteArray LastLine = QByteArrayLiteral("end");
const QByteArray WritingLine = QByteArrayLiteral("writing");
const QByteArray MovingLine = QByteArrayLiteral("moving");
const QByteArray KeptPrefix = QByteArrayLiteral("kept ");
const QByteArray Unknown = QByteArrayLiteral("-");
constexpr int DigestBytes = 32;
// The most digits of an entry's or a copy's number in a "kept" line.
constexpr int MaxNumberDigits = 9;

// The 64 bytes cover the version, phase and end lines. The first bracket is the longest entry
// line: flags with their spaces, size, digest, name and line break. The second is the longest
// "kept" line. At 16 MiB the division gives 372827 entries, so 7 digits are enough for an entry's
// number. Whoever lengthens a line has to extend this sum, or the encoder could write a journal
// that the parser refuses for its size.
static_assert(MaxSettingsImportJournalBytes >=
                  64 + MaxSettingsPackageBytes / 45 *
                           ((4 + 7 + 1 + 2 * DigestBytes + 1 + MaxSettingsPackageNameBytes + 1) +
                            (5 + 7 + 1 + MaxNumberDigits + 1 + 7 + 1)),
              "the journal of any package reads");
// parseSize and the sum above both rely on this digit count.
static_assert(MaxSettingsXmlBytes < 10 * 1000 * 1000, "a size has at most 7 digits");

// The encoder writes these words and parseKept compares with them. The references stay valid
// because the arrays are static.
const QByteArray &keptWord(SettingsFileKeptBecause because)
{
    static const QByteArray saved = QByteArrayLiteral("saved");
    static const QByteArray removed = QByteArrayLiteral("removed");
    static const QByteArray unknown = QByteArrayLiteral("unknown");
    switch (because) {
    case SettingsFileKeptBecause::RemovedSince:
        return removed;
    case SettingsFileKeptBecause::MaybeSavedSince:
        return unknown;
    case SettingsFileKeptBecause::SavedSince:
        break;
    }
    return saved;
}

// A number as the encoder writes it: decimal, no sign, no leading zero, 1 to `digits` digits.
bool parseNumber(const QByteArray &text, int digits, qint64 &number)
{
    // The test for a leading '0' refuses "0" itself as well, so a parsed number is at least 1. The
    // callers allow at most 9 digits, which keeps the value far from overflow and lets it fit an
    // int. "120" builds up as 1, 12, 120; `number` is set only on success.
    if (text.isEmpty() || text.size() > digits || text[0] == '0')
        return false;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    number = value;
    return true;
}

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
    qint64 value = 0;
    if (!parseNumber(text, 7, value) || value > MaxSettingsXmlBytes)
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
    // The digits are checked beforehand because fromHex skips characters that are not hexadecimal
    // and accepts upper case, so it would not report a malformed digest.
    digest = QByteArray::fromHex(text);
    return true;
}

// "<0|1> <0|1|2> [<size> <sha256> ]<name>": the content in format 2, in format 3 the content or
// "- -", in format 1 nothing.
bool parseEntry(const QByteArray &line, int version, SettingsImportJournalEntry &entry)
{
    // Five bytes are the shortest entry, as in "0 1 x"; the length test also makes the fixed
    // positions below valid to read.
    if (line.size() < 5 || (line[0] != '0' && line[0] != '1') || line[1] != ' ' || line[3] != ' ')
        return false;
    entry.replaced = line[0] == '1';
    // A character below '0' wraps around to a huge number ('/' gives 4294967295), which
    // isSettingsFolder refuses along with the other unknown types.
    entry.folderType = uint32_t(uint8_t(line[2]) - uint8_t('0'));
    int nameAt = 4;
    // Both dashes have to be there: a size with an unknown digest, or the reverse, falls into the
    // next branch and fails. The entry keeps its defaults, so knowsContent() stays false.
    if (version >= 3 && line.mid(nameAt, 4) == Unknown + ' ' + Unknown + ' ') {
        nameAt += 4;
    } else if (version >= 2) {
        const int sizeEnd = line.indexOf(' ', nameAt);
        if (sizeEnd < 0 || !parseSize(line.mid(nameAt, sizeEnd - nameAt), entry.size))
            return false;
        // In "1 0 120 <64 digits> a.xml" the size starts at 4, sizeEnd is 7, digestEnd is 72 and
        // the name starts at 73. The length is compared before line[digestEnd] is read.
        const int digestEnd = sizeEnd + 1 + 2 * DigestBytes;
        if (line.size() <= digestEnd || line[digestEnd] != ' ' ||
            !parseDigest(line.mid(sizeEnd + 1, 2 * DigestBytes), entry.sha256))
            return false;
        nameAt = digestEnd + 1;
    }
    // The name is the whole rest of the line, so spaces in it do not split it.
    const QByteArray name = line.mid(nameAt);
    if (!isSettingsFolder(entry.folderType) || !isValidSettingsPackageName(name, entry.folderType))
        return false;
    entry.name = QString::fromUtf8(name);
    return true;
}

// "kept <entry> <copy> <why>" for an entry after `after` (the number of the last entry with a
// copy, 0 for none) that replaced a file: false unless it is exactly what the encoder writes.
bool parseKept(const QByteArray &line, QVector<SettingsImportJournalEntry> &entries, qint64 &after)
{
    if (!line.startsWith(KeptPrefix))
        return false;
    // split keeps empty parts, so a doubled space gives more than three fields and is refused.
    // Since the number must exceed `after`, the entries come in rising order and none gets two
    // copies.
    const QList<QByteArray> fields = line.mid(KeptPrefix.size()).split(' ');
    qint64 number = 0;
    qint64 copy = 0;
    if (fields.size() != 3 || !parseNumber(fields[0], MaxNumberDigits, number) || number <= after ||
        number > entries.size() || !parseNumber(fields[1], MaxNumberDigits, copy))
        return false;
    // Entry numbers count from 1, the vector from 0. The entry is changed in place, even if a
    // later check fails; the caller then drops the whole vector.
    SettingsImportJournalEntry &entry = entries[int(number - 1)];
    if (!entry.replaced)
        return false;
    bool known = false;
    for (const SettingsFileKeptBecause because :
         {SettingsFileKeptBecause::SavedSince, SettingsFileKeptBecause::RemovedSince,
          SettingsFileKeptBecause::MaybeSavedSince}) {
        if (fields[2] == keptWord(because)) {
            entry.keptBecause = because;
            known = true;
        }
    }
    if (!known)
        return false;
    entry.copyNumber = int(copy);
    after = number;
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
    // The data should hold at least one byte: the parser accepts no size below 1.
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
        if (version >= 2) {
            // Format 2 has no way to write unknown content. The assertion acts in debug builds
            // only, so callers must keep to this themselves.
            Q_ASSERT(version >= 3 || entry.knowsContent());
            bytes += entry.knowsContent() ? QByteArray::number(entry.size) : Unknown;
            bytes += ' ';
            bytes += entry.knowsContent() ? entry.sha256.toHex() : Unknown;
            bytes += ' ';
        }
        bytes += entry.name.toUtf8();
        bytes += '\n';
    }
    if (version >= 3) {
        for (int i = 0; i < entries.size(); ++i) {
            const SettingsImportJournalEntry &entry = entries.at(i);
            // A copy number of 0 means that no copy is recorded, and such an entry gets no line.
            // The parser takes these lines in the Moving phase only.
            if (entry.copyNumber <= 0)
                continue;
            Q_ASSERT(entry.replaced);
            bytes += KeptPrefix + QByteArray::number(i + 1) + ' ' + QByteArray::number(entry.copyNumber) + ' ' +
                     keptWord(entry.keptBecause) + '\n';
        }
    }
    return bytes + LastLine + '\n';
}

bool parseSettingsImportJournal(const QByteArray &bytes, SettingsImportPhase &phase,
                                QVector<SettingsImportJournalEntry> &entries, int *version)
{
    entries.clear();
    // The final line break guarantees that indexOf finds an end for each line in the loop. Empty
    // input fails here too.
    if (bytes.size() > MaxSettingsImportJournalBytes || !bytes.endsWith('\n'))
        return false;
    QVector<SettingsImportJournalEntry> read;
    int start = 0;
    int lines = 0;
    bool ended = false;
    int readVersion = 0;
    qint64 lastKept = -1; // the number of the entry of the last "kept" line; -1 before the first
    SettingsImportPhase readPhase = SettingsImportPhase::Writing;
    while (start < bytes.size()) {
        const int end = bytes.indexOf('\n', start);
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (ended)
            return false; // something after the last line
        ++lines;
        if (lines == 1) {
            // Whole lines are compared, so a version with a leading zero or trailing text matches
            // no known format.
            for (int known = FirstSettingsImportJournalVersion; known <= SettingsImportJournalVersion; ++known) {
                if (line == firstLine(known))
                    readVersion = known;
            }
            if (readVersion == 0)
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
        // Once lastKept has left -1, the check further down refuses any entry. In an older format
        // or in the Writing phase a "kept" line reaches parseEntry instead, which fails on its
        // first letter.
        if (readVersion >= 3 && readPhase == SettingsImportPhase::Moving && line.startsWith(KeptPrefix)) {
            // After the entries (no entry follows), and only while moving: the recovery's.
            if (lastKept < 0)
                lastKept = 0;
            if (!parseKept(line, read, lastKept))
                return false;
            continue;
        }
        SettingsImportJournalEntry entry;
        if (lastKept >= 0 || !parseEntry(line, readVersion, entry))
            return false;
        read.append(std::move(entry));
    }
    // Without the end line the text was cut off, even if each line so far was valid.
    if (!ended)
        return false;
    entries = std::move(read);
    phase = readPhase;
    if (version)
        *version = readVersion;
    return true;
}
