#include "config/xmlfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>
#include <QStringList>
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

bool saveXmlDocument(const QDomDocument &document, const QString &path)
{
    if (path.isEmpty())
        return false;
    cleanXmlTree(document);
    // What the guarded reader would refuse (a file above its size limit, say) is not written: the
    // previous file, which does read, stays.
    const QByteArray bytes = document.toByteArray(4);
    QDomDocument check;
    if (!parseSettingsXml(bytes, check) || !setAsideUnreadableFile(path))
        return false;
    return writeFileAtomically(path, bytes);
}

namespace {

bool writeThroughSaveFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (permissions && !file.setPermissions(permissions)) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile buffers small writes and, at commit, does not look at the result of writing them
    // out: a disk that fills up would leave a cut file in place of the old one. Flushed here, the
    // failure is seen and the old file kept.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    if (!QFileInfo(path).isSymLink())
        return writeThroughSaveFile(path, bytes, permissions);
    // QSaveFile would write the link's target, which may be anywhere (or, for a dangling link,
    // create it). The link itself is replaced by a regular file, written whole beside it first
    // under a fresh name that does not end in ".xml".
    QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
    fresh.setAutoRemove(true);
    if (!fresh.open())
        return false;
    const QFileDevice::Permissions mode = permissions ? permissions
                                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!fresh.setPermissions(mode) || fresh.write(bytes) != bytes.size() || !fresh.flush())
        return false;
    fresh.close();
    if (!replaceFile(fresh.fileName(), path))
        return false;
    fresh.setAutoRemove(false);
    return true;
}

void noteSettingsFileRead(const QString &path, bool read)
{
    // A missing file is no loss: only one that is there (in any form) and did not read is kept.
    const QFileInfo info(path);
    if (read || (!info.exists() && !info.isSymLink()))
        unreadableFiles().remove(path);
    else
        unreadableFiles().insert(path);
}

bool setAsideUnreadableFile(const QString &path)
{
    if (!unreadableFiles().contains(path))
        return true;
    const QString aside = path + UnreadableSuffix;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        // One copy per file: an older copy makes room.
        if (!replaceFile(path, aside))
            return false;
        setAsideFiles() << aside;
    }
    unreadableFiles().remove(path);
    return true;
}

QStringList takeSetAsideFiles()
{
    QStringList files;
    files.swap(setAsideFiles());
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
