#include "config/settingsxml.h"

#include <QFile>
#include <QFileInfo>
#include <QDebug>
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

bool isForbiddenControl(unsigned char c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

enum class TextEncoding { Utf8, OtherSingleByte, Wide };

// The encoding as far as it matters here: UTF-16 or UTF-32 (a byte-order mark, or a leading "<"
// of two or four bytes), UTF-8 (an XML declaration that names no encoding or "utf-8", or none),
// or another encoding of single bytes.
TextEncoding encodingOf(const QByteArray &bytes)
{
    if (bytes.size() >= 2) {
        const unsigned char a = uchar(bytes.at(0));
        const unsigned char b = uchar(bytes.at(1));
        if ((a == 0xFE && b == 0xFF) || (a == 0xFF && b == 0xFE) || a == 0 || b == 0)
            return TextEncoding::Wide;
    }
    const int at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(at, 5) != "<?xml")
        return TextEncoding::Utf8;
    const int end = bytes.indexOf("?>", at);
    const QByteArray declaration = bytes.mid(at, end < 0 ? -1 : end - at);
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return TextEncoding::Utf8;
    QByteArray value = declaration.mid(encoding + 8).trimmed();
    if (!value.startsWith('='))
        return TextEncoding::Utf8;
    value = value.mid(1).trimmed();
    const int close = value.isEmpty() ? -1 : value.indexOf(value.at(0), 1);
    if (close < 0)
        return TextEncoding::Utf8;
    const QByteArray name = value.mid(1, close - 1).toLower();
    return name == "utf-8" || name == "utf8" ? TextEncoding::Utf8 : TextEncoding::OtherSingleByte;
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

QByteArray withoutForbiddenXmlCharacters(const QByteArray &bytes, int *removed)
{
    int count = 0;
    const TextEncoding encoding = encodingOf(bytes);
    QByteArray clean;
    const int size = encoding == TextEncoding::Wide ? 0 : bytes.size();
    const auto at = [&](int i) { return uchar(bytes.at(i)); };
    for (int i = 0; i < size; ++i) {
        const unsigned char c = at(i);
        // Control bytes are single characters in UTF-8 and in every other single-byte encoding.
        const bool control = isForbiddenControl(c);
        // U+FFFE, U+FFFF, and surrogates (which UTF-8 cannot carry), each three bytes.
        const bool replaced = encoding == TextEncoding::Utf8 && i + 2 < size &&
                              ((c == 0xEF && at(i + 1) == 0xBF && (at(i + 2) == 0xBE || at(i + 2) == 0xBF)) ||
                               (c == 0xED && at(i + 1) >= 0xA0 && at(i + 1) <= 0xBF && (at(i + 2) & 0xC0) == 0x80));
        if (!control && !replaced) {
            if (count > 0)
                clean += char(c);
            continue;
        }
        if (count++ == 0) {
            clean.reserve(size);
            clean = bytes.left(i);
        }
        if (replaced) {
            clean += "\xEF\xBF\xBD";
            i += 2;
        }
    }
    if (removed)
        *removed = count;
    return count == 0 ? bytes : clean;
}

bool parseSettingsXml(const QByteArray &raw, QDomDocument &document, const QString &source)
{
    document = QDomDocument();
    if (raw.size() > MaxSettingsXmlBytes)
        return false;
    int removed = 0;
    const QByteArray bytes = withoutForbiddenXmlCharacters(raw, &removed);
    if (removed > 0)
        qInfo().noquote() << QStringLiteral("%1: %2 characters that XML does not allow were left out")
                                 .arg(source.isEmpty() ? QStringLiteral("settings document") : source)
                                 .arg(removed);
    if (!passesScan(bytes))
        return false;
    if (document.setContent(bytes, false))
        return true;
    document = QDomDocument();
    return false;
}

bool isRegularSettingsFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool loadSettingsXml(const QString &path, QDomDocument &document)
{
    document = QDomDocument();
    if (path.isEmpty())
        return false;
    // A pipe (whose open would wait for a writer), a device or a folder is not opened; a link to a
    // regular file is followed, as a plain open does.
    if (!isRegularSettingsFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSettingsXmlBytes)
        return false;
    // One byte more than the limit: a file that grows, or reports no size, is still caught.
    return parseSettingsXml(file.read(MaxSettingsXmlBytes + 1), document, path);
}
