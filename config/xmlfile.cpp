#include "config/xmlfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <limits>

QDomDocument newXmlDocument()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    return document;
}

bool loadXmlDocument(const QString &path, QDomDocument &document)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return document.setContent(&file);
}

bool saveXmlDocument(const QDomDocument &document, const QString &path)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toByteArray(4);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    const qint64 right = x + parts.at(2).toInt() - 1;
    const qint64 bottom = y + parts.at(3).toInt() - 1;
    // An edge that no int can hold is as unreadable as a wrong count.
    if (right < std::numeric_limits<int>::min() || right > std::numeric_limits<int>::max() ||
        bottom < std::numeric_limits<int>::min() || bottom > std::numeric_limits<int>::max())
        return false;
    rect = QRect(QPoint(int(x), int(y)), QPoint(int(right), int(bottom)));
    return true;
}

void readXmlRect(const QDomElement &element, const QString &name, QRect &field)
{
    if (element.hasAttribute(name))
        parseXmlRect(element.attribute(name), field);
}
