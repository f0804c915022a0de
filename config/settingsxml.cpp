#include "config/settingsxml.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// True when the bytes are small, shallow, free of declarations and well-formed.
bool passesScan(const QByteArray &bytes)
{
    if (bytes.size() > MaxSettingsXmlBytes)
        return false;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false); // as the document is built
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > MaxSettingsXmlDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

} // namespace

bool parseSettingsXml(const QByteArray &bytes, QDomDocument &document)
{
    document = QDomDocument();
    if (!passesScan(bytes))
        return false;
    if (document.setContent(bytes, false))
        return true;
    document = QDomDocument();
    return false;
}

bool loadSettingsXml(const QString &path, QDomDocument &document)
{
    document = QDomDocument();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSettingsXmlBytes)
        return false;
    // One byte more than the limit: a file that grows, or reports no size, is still caught.
    return parseSettingsXml(file.read(MaxSettingsXmlBytes + 1), document);
}
