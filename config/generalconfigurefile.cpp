/*
 * Converts the general settings between a TabletGeneralConfigure and XML, in both directions.
 * Reading goes from a file or raw bytes to a document, then through a check of the root name to
 * readGeneralElement, which overlays what it finds on the caller's record. Saving builds a new
 * document with writeGeneralElement and hands it to saveXmlDocument. Both directions share the
 * element names below and must agree on the attribute names and on which flags are stored
 * inverted.
 */
#include "config/generalconfigurefile.h"

#include "config/configfolders.h"
#include "config/settingsxml.h"
#include "config/tabletlanguage.h"
#include "config/xmlfile.h"

namespace {

// Must stay spelled exactly like this: the reader refuses any other root, so files already saved
// would no longer load.
const QString RootName = QStringLiteral("Genercal");
const QString LanguageElement = QStringLiteral("Language");
const QString PenElement = QStringLiteral("Pen");
const QString TabletElement = QStringLiteral("Tablet");
const QString ApplicationElement = QStringLiteral("Application");

// A wrong root returns false before `general` is touched, so the caller's values survive.
bool generalFromDocument(const QDomDocument &document, TabletGeneralConfigure &general)
{
    const QDomElement root = document.documentElement();
    if (root.tagName() != RootName)
        return false;
    return readGeneralElement(root, general);
}

} // namespace

// The outcome is passed to noteSettingsFileRead on failure as well as on success, so keep that
// call ahead of any return.
bool readGeneralConfigure(TabletGeneralConfigure &general)
{
    QDomDocument document;
    const QString path = generalConfigPath();
    const bool read = loadSettingsXml(path, document) && generalFromDocument(document, general);
    noteSettingsFileRead(path, read);
    return read;
}

bool generalConfigureFromXml(const QByteArray &bytes, TabletGeneralConfigure &general)
{
    QDomDocument document;
    return parseSettingsXml(bytes, document) && generalFromDocument(document, general);
}

// Fill `general` with defaults first: a missing element leaves its fields as they were. Unknown
// elements are skipped, and the result is true even for an empty root.
bool readGeneralElement(const QDomElement &root, TabletGeneralConfigure &general)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == LanguageElement) {
            if (child.hasAttribute(QStringLiteral("id"))) {
                // toUShort gives 0 for text that is not a number or does not fit, so "70000" reads
                // as 0; only a number above Portuguese selects the system language.
                const int id = child.attribute(QStringLiteral("id")).toUShort();
                general.language = id > TabletLanguage::Portuguese ? systemLanguage() : id;
            }
        } else if (name == PenElement) {
            readXmlBool(child, QStringLiteral("tilt"), general.tilt, XmlTrim::Yes);
            // Stored inverted: pressure="false" sets noPressure to true. The hasAttribute test
            // keeps a missing attribute from counting as false and switching noPressure on.
            if (child.hasAttribute(QStringLiteral("pressure")))
                general.noPressure = !xmlBoolValue(child.attribute(QStringLiteral("pressure")), XmlTrim::Yes);
            if (child.hasAttribute(QStringLiteral("click")))
                general.noClick = !xmlBoolValue(child.attribute(QStringLiteral("click")), XmlTrim::Yes);
        } else if (name == TabletElement) {
            readXmlBool(child, QStringLiteral("orientation"), general.orientation, XmlTrim::Yes);
        } else if (name == ApplicationElement) {
            readXmlBool(child, QStringLiteral("message"), general.message, XmlTrim::Yes);
            readXmlBool(child, QStringLiteral("hotkeySync"), general.hotkeySync, XmlTrim::Yes);
            readXmlBool(child, QStringLiteral("log"), general.log, XmlTrim::Yes);
        }
    }
    return true;
}

// Appends without looking for existing elements, so `root` should be fresh; a second call would
// duplicate all four.
void writeGeneralElement(QDomDocument &document, QDomElement &root, const TabletGeneralConfigure &general)
{
    QDomElement language = document.createElement(LanguageElement);
    language.setAttribute(QStringLiteral("id"), QString::number(general.language));
    root.appendChild(language);

    QDomElement pen = document.createElement(PenElement);
    pen.setAttribute(QStringLiteral("tilt"), xmlBoolText(general.tilt));
    // Negated to mirror the reader: noPressure true is written as pressure false.
    pen.setAttribute(QStringLiteral("pressure"), xmlBoolText(!general.noPressure));
    pen.setAttribute(QStringLiteral("click"), xmlBoolText(!general.noClick));
    root.appendChild(pen);

    QDomElement tablet = document.createElement(TabletElement);
    tablet.setAttribute(QStringLiteral("orientation"), xmlBoolText(general.orientation));
    root.appendChild(tablet);

    QDomElement application = document.createElement(ApplicationElement);
    application.setAttribute(QStringLiteral("message"), xmlBoolText(general.message));
    application.setAttribute(QStringLiteral("hotkeySync"), xmlBoolText(general.hotkeySync));
    application.setAttribute(QStringLiteral("log"), xmlBoolText(general.log));
    root.appendChild(application);
}

bool saveGeneralConfigure(const TabletGeneralConfigure &general)
{
    QDomDocument document = newXmlDocument();
    QDomElement root = document.createElement(RootName);
    document.appendChild(root);
    writeGeneralElement(document, root, general);
    return saveXmlDocument(document, generalConfigPath());
}
