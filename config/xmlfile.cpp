#include "config/xmlfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <limits>

#include "config/fileplatform.h"
#include "config/settingsxml.h"

QDomDocument newXmlDocument()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    return document;
}

namespace {

bool isXmlCharacter(char16_t c)
{
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == 0x09 || c == 0x0A || c == 0x0D;
}

// Cleans every attribute value and every text of the tree below `root`, in document order.
void cleanXmlTree(const QDomNode &root)
{
    for (QDomNode node = root.firstChild(); !node.isNull();) {
        if (node.isElement()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                QDomAttr attribute = attributes.item(i).toAttr();
                const QString value = attribute.value();
                const QString clean = cleanXmlText(value);
                if (clean.size() != value.size())
                    attribute.setValue(clean);
            }
        } else if (node.isCharacterData()) {
            QDomCharacterData text = node.toCharacterData();
            const QString value = text.data();
            const QString clean = cleanXmlText(value);
            if (clean.size() != value.size())
                text.setData(clean);
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (node.nextSibling().isNull() && node.parentNode() != root)
            node = node.parentNode();
        node = node.nextSibling();
    }
}

} // namespace

QString cleanXmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            clean += c;
        }
    }
    return clean.size() == text.size() ? text : clean;
}

namespace {

QList<FailedSave> &failedSaves()
{
    static QList<FailedSave> saves;
    return saves;
}

void noteFailedSave(const QString &path, SaveFailure reason, const QString &detail = QString())
{
    failedSaves().append(FailedSave{path, reason, detail});
}

} // namespace

bool saveXmlDocument(const QDomDocument &document, const QString &path)
{
    if (path.isEmpty())
        return false;
    cleanXmlTree(document);
    // What the guarded reader would refuse (a file above its size limit, say) is not written: the
    // previous file, which does read, stays.
    const QByteArray bytes = document.toByteArray(4);
    QDomDocument check;
    if (bytes.size() > MaxSettingsXmlBytes || !parseSettingsXml(bytes, check)) {
        noteFailedSave(path, SaveFailure::TooLarge);
        return false;
    }
    if (!setAsideUnreadableFile(path))
        return false;
    QString error;
    if (!writeFileAtomically(path, bytes, {}, &error)) {
        noteFailedSave(path, SaveFailure::NotWritten, error);
        return false;
    }
    return true;
}

QList<FailedSave> takeFailedSaves()
{
    QList<FailedSave> saves;
    saves.swap(failedSaves());
    return saves;
}

namespace {

bool writeThroughSaveFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                          QString *error)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (permissions && !file.setPermissions(permissions))
        return fail();
    // QSaveFile buffers small writes and, at commit, does not look at the result of writing them
    // out: a disk that fills up would leave a cut file in place of the old one. Flushed here, the
    // failure is seen and the old file kept.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Settings files that were there but did not read (GUI thread only), and the copies made of them.
QSet<QString> &unreadableFiles()
{
    static QSet<QString> files;
    return files;
}

QStringList &setAsideFiles()
{
    static QStringList files;
    return files;
}

// The copies the user was told of (takeSetAsideFiles) in this run.
QSet<QString> &toldCopies()
{
    static QSet<QString> copies;
    return copies;
}

// A copy of an unreadable file, to be told of unless it was already.
void noteCopy(const QString &copy)
{
    if (!toldCopies().contains(copy) && !setAsideFiles().contains(copy))
        setAsideFiles() << copy;
}

bool isThere(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

// True when both regular files hold the same bytes; read in pieces, whatever their size.
bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Piece = 64 * 1024;
    while (!first.atEnd()) {
        const QByteArray x = first.read(Piece);
        if (x.isEmpty() || x != second.read(Piece))
            return false;
    }
    return second.atEnd();
}

// Copies the regular file `from` to the new name `to` (which must not exist): written whole under
// a temporary name beside it, then moved into place.
bool copyWhole(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX"));
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    if (!copy.open()) {
        *error = copy.errorString();
        return false;
    }
    constexpr qint64 Piece = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        if (piece.isEmpty() || copy.write(piece) != piece.size()) {
            *error = piece.isEmpty() ? source.errorString() : copy.errorString();
            return false;
        }
    }
    if (!copy.flush()) {
        *error = copy.errorString();
        return false;
    }
    copy.close();
    // The name was free a moment ago; one that is taken now is left as it is.
    if (isThere(QFileInfo(to))) {
        *error = QString::fromLocal8Bit(std::strerror(EEXIST));
        return false;
    }
    if (!replaceFile(copy.fileName(), to, error))
        return false;
    copy.setAutoRemove(false);
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                         QString *error)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return writeThroughSaveFile(path, bytes, permissions, error);
    // A link to a regular file is followed, as a plain open does: its final target is replaced
    // atomically and the link stays.
    if (info.isFile()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return writeThroughSaveFile(target, bytes, permissions, error);
    }
    // A dangling link or one to something that is not a file: QSaveFile would write (or create)
    // its target, which may be anywhere. The link itself is replaced by a regular file, written
    // whole beside it first under a fresh name that does not end in ".xml".
    QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
    fresh.setAutoRemove(true);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!fresh.open())
        return fail(fresh.errorString());
    const QFileDevice::Permissions mode = permissions ? permissions
                                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!fresh.setPermissions(mode) || fresh.write(bytes) != bytes.size() || !fresh.flush())
        return fail(fresh.errorString());
    fresh.close();
    QString reason;
    if (!replaceFile(fresh.fileName(), path, &reason))
        return fail(reason);
    fresh.setAutoRemove(false);
    return true;
}

QString unreadableCopyPath(const QString &path, int number)
{
    return number <= 1 ? path + UnreadableSuffix : QStringLiteral("%1%2.%3").arg(path, UnreadableSuffix).arg(number);
}

QString unreadableOriginalPath(const QString &copy)
{
    const int at = copy.lastIndexOf(UnreadableSuffix);
    if (at <= 0)
        return QString();
    const QString original = copy.left(at);
    for (int number = 1; number <= MaxUnreadableCopies; ++number) {
        if (unreadableCopyPath(original, number) == copy)
            return original;
    }
    return QString();
}

void noteSettingsFileRead(const QString &path, bool read)
{
    // A missing file is no loss: only one that is there (in any form) and did not read is kept.
    if (read || !isThere(QFileInfo(path)))
        unreadableFiles().remove(path);
    else
        unreadableFiles().insert(path);
}

QStringList unreadableSettingsFiles()
{
    QStringList files(unreadableFiles().cbegin(), unreadableFiles().cend());
    files.sort();
    return files;
}

bool keepUnreadableCopy(const QString &path)
{
    if (!unreadableFiles().contains(path))
        return true;
    const QFileInfo info(path);
    if (!isThere(info))
        return true;
    // A regular file (also behind a link) is copied, and an identical copy counts as kept; what
    // holds nothing to copy is moved aside.
    const bool regular = info.isFile();
    QString error;
    for (int number = 1; number <= MaxUnreadableCopies; ++number) {
        const QString aside = unreadableCopyPath(path, number);
        const QFileInfo copy(aside);
        if (isThere(copy)) {
            if (regular && copy.isFile() && !copy.isSymLink() && sameContent(path, aside)) {
                noteCopy(aside); // kept at an earlier start: this run has not said so yet
                return true;
            }
            continue;
        }
        if (regular ? !copyWhole(path, aside, &error) : !replaceFile(path, aside, &error)) {
            noteFailedSave(path, SaveFailure::NotWritten, error);
            return false;
        }
        noteCopy(aside);
        return true;
    }
    noteFailedSave(path, SaveFailure::NoRoomForCopy);
    return false;
}

bool setAsideUnreadableFile(const QString &path)
{
    if (!keepUnreadableCopy(path))
        return false;
    unreadableFiles().remove(path);
    return true;
}

QStringList takeSetAsideFiles()
{
    QStringList files;
    files.swap(setAsideFiles());
    for (const QString &file : qAsConst(files))
        toldCopies().insert(file);
    return files;
}

QString xmlBoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool xmlBoolValue(const QString &value, XmlTrim trim)
{
    const QString text = trim == XmlTrim::Yes ? value.trimmed() : value;
    return text.toLower() == QLatin1String("true");
}

void readXmlBool(const QDomElement &element, const QString &name, bool &field, XmlTrim trim)
{
    if (element.hasAttribute(name))
        field = xmlBoolValue(element.attribute(name), trim);
}

QString xmlRectText(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool parseXmlRect(const QString &text, QRect &rect)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    const qint64 x = parts.at(0).toInt();
    const qint64 y = parts.at(1).toInt();
    const qint64 width = parts.at(2).toInt();
    const qint64 height = parts.at(3).toInt();
    // Edges, and the differences QRect computes its width and height from, must fit in an int.
    const auto fits = [](qint64 value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    if (!fits(x + width - 1) || !fits(y + height - 1) || !fits(width - 1) || !fits(height - 1))
        return false;
    rect = QRect(QPoint(int(x), int(y)), QPoint(int(x + width - 1), int(y + height - 1)));
    return true;
}

void readXmlRect(const QDomElement &element, const QString &name, QRect &field)
{
    if (element.hasAttribute(name))
        parseXmlRect(element.attribute(name), field);
}
