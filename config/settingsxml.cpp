#include "config/settingsxml.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

namespace {

// False when a start tag of the raw text carries more than MaxSettingsXmlAttributes attributes.
// One pass over the bytes: in a well-formed document every '=' inside a tag and outside its quoted
// values starts an attribute's value; comments, character data sections, processing instructions
// and declarations are passed over whole. Whatever this pass misreads in a malformed text is
// refused by the XML reader afterwards.
bool attributesWithinLimit(const QByteArray &bytes)
{
    const char *at = bytes.constData();
    const char *const end = at + bytes.size();
    const auto skipPast = [&](const char *terminator) {
        const size_t length = std::strlen(terminator);
        const char *const found = std::search(at, end, terminator, terminator + length);
        at = found == end ? end : found + length;
    };
    while (at < end) {
        at = static_cast<const char *>(std::memchr(at, '<', size_t(end - at)));
        if (!at)
            return true;
        ++at;
        if (at == end)
            return true;
        if (end - at >= 3 && std::memcmp(at, "!--", 3) == 0) {
            at += 3;
            skipPast("-->");
        } else if (end - at >= 8 && std::memcmp(at, "![CDATA[", 8) == 0) {
            at += 8;
            skipPast("]]>");
        } else if (*at == '?') {
            skipPast("?>");
        } else if (*at == '!' || *at == '/') {
            skipPast(">");
        } else {
            // A start tag: count the values up to its end.
            int attributes = 0;
            char quote = 0;
            for (; at < end; ++at) {
                const char c = *at;
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++attributes > MaxSettingsXmlAttributes)
                        return false;
                } else if (c == '>') {
                    ++at;
                    break;
                }
            }
        }
    }
    return true;
}

// True when the bytes are small, shallow, free of declarations and well-formed.
bool passesScan(const QByteArray &bytes)
{
    if (bytes.size() > MaxSettingsXmlBytes || !attributesWithinLimit(bytes))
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

bool isRegularSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

bool loadSettingsXml(const QString &path, QDomDocument &document)
{
    document = QDomDocument();
    if (path.isEmpty())
        return false;
    // A link, a pipe (whose open would wait for a writer) or a device is not opened.
    if (!isRegularSettingsFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSettingsXmlBytes)
        return false;
    // One byte more than the limit: a file that grows, or reports no size, is still caught.
    return parseSettingsXml(file.read(MaxSettingsXmlBytes + 1), document);
}
