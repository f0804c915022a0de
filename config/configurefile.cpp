/*
 * Turns a tablet model's configuration into an XML document and back. Reading passes the guarded
 * loader's document to configureFromDocument, which hands each section to its own reader; writing
 * builds the same tree with one writer per section. The button, key, dial and touch helpers work
 * on plain maps and elements, so application profiles use them too. Saving starts from the current
 * configuration, puts in the held factors while that configuration is under calibration, and
 * writes the model file before the general file.
 */
#include "config/configurefile.h"

#include <QStringList>
#include <cmath>

#include "config/actionelement.h"
#include "config/configfolders.h"
#include "config/generalconfigurefile.h"
#include "config/settingsxml.h"
#include "config/xmlfile.h"

namespace {

const QString AttrId = QStringLiteral("id");
const QString AttrApp = QStringLiteral("app");
const QString AttrPart = QStringLiteral("part");
const QString AttrOrientation = QStringLiteral("orientation");
const QString Left = QStringLiteral("left");
const QString Right = QStringLiteral("right");

constexpr double MaxFactor = 1.2;

// A calibration factor: 1.0 when absent or not a finite number, else clamped to 0..1.2.
double readFactor(const QDomElement &element, const QString &name)
{
    if (!element.hasAttribute(name))
        return 1.0;
    const double value = element.attribute(name).toDouble();
    // Qt reads the texts "nan" and "inf" as those values. The check has to come before the clamp,
    // because a NaN fails both comparisons below and would be returned as it is. Finite values are
    // clamped: 1.35 becomes 1.2 and -0.2 becomes 0.
    if (!std::isfinite(value))
        return 1.0;
    if (value < 0)
        return 0;
    if (value >= MaxFactor)
        return MaxFactor;
    return value;
}

// Reads four of the curve's six coordinates: "0.1,0.3,0.7,0.9" sets the x of curve[0] to 0.1,
// curve[1] to (0.3, 0.7) and the y of curve[2] to 0.9. The other two coordinates keep their
// values. A missing attribute splits into one empty part, fails the count of four and changes
// nothing.
void readCurve(const QDomElement &element, TabletPenConfigure &pen)
{
    const QStringList parts = element.attribute(QStringLiteral("param")).split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    // The numbers are collected here first, so that one that is not finite leaves the whole curve
    // as it was instead of half changed.
    float numbers[4];
    for (int i = 0; i < 4; ++i) {
        numbers[i] = parts.at(i).toFloat();
        if (!std::isfinite(numbers[i]))
            return;
    }
    pen.curve[0].setX(numbers[0]);
    pen.curve[1] = QPointF(numbers[1], numbers[2]);
    pen.curve[2].setY(numbers[3]);
}

void readPenButtons(const QDomElement &element, TabletPenConfigure &pen)
{
    readXmlBool(element, AttrApp, pen.app, XmlTrim::Yes);
    for (QDomElement button = element.firstChildElement(QStringLiteral("Button")); !button.isNull();
         button = button.nextSiblingElement(QStringLiteral("Button")))
        readButtonElement(button, pen.buttons);
}

void readPointer(const QDomElement &element, TabletPenConfigure &pen)
{
    readXmlBool(element, QStringLiteral("ink"), pen.ink, XmlTrim::Yes);
    readXmlBool(element, QStringLiteral("gamesupport"), pen.gamesupport, XmlTrim::Yes);
    readXmlBool(element, QStringLiteral("relative"), pen.relative, XmlTrim::Yes);
    // The step ends up within 1 to 9: "0" or unreadable text gives 1, and "12" gives 9. An absent
    // attribute keeps the value the pen already has.
    if (element.hasAttribute(QStringLiteral("step")))
        pen.step = qBound(1, int(element.attribute(QStringLiteral("step")).toUShort()), 9);
    if (element.hasAttribute(QStringLiteral("capacity"))) {
        const quint32 capacity = element.attribute(QStringLiteral("capacity")).toUInt();
        // Values above CapacityNone are replaced by CapacityCurve, so a number outside the known
        // range never reaches the pen settings.
        pen.capacity = capacity > CapacityNone ? CapacityCurve : capacity;
    }
}

void readIdentify(const QDomElement &element, TabletMappingConfigure &mapping)
{
    if (element.hasAttribute(QStringLiteral("flag")))
        mapping.identifyFlag = element.attribute(QStringLiteral("flag")).toUInt();
    if (element.hasAttribute(QStringLiteral("code"))) {
        const QStringList parts = element.attribute(QStringLiteral("code")).split(QLatin1Char('-'));
        // The code is taken only when it has as many parts as the array has bytes, seven;
        // otherwise the old code stays. Each part is read as hexadecimal and cut to its low byte,
        // so "0a" gives 10 and "1ff" gives 255.
        if (parts.size() == int(mapping.identifyCode.size())) {
            for (int i = 0; i < parts.size(); ++i)
                mapping.identifyCode[size_t(i)] = quint8(parts.at(i).toUInt(nullptr, 16) & 0xFF);
        }
    }
    if (element.hasAttribute(AttrId))
        mapping.identifyId = element.attribute(AttrId).toUInt();
}

// The screen index and the four factors are set on each call: absent ones become 0 and 1.0 and do
// not keep what `mapping` held before.
void readScreen(const QDomElement &element, TabletMappingConfigure &mapping)
{
    mapping.screenIndex = 0;
    if (element.hasAttribute(QStringLiteral("index")))
        mapping.screenIndex = element.attribute(QStringLiteral("index")).toUShort();
    readXmlRect(element, AttrPart, mapping.screenPart);
    mapping.kx = readFactor(element, QStringLiteral("kx"));
    mapping.ky = readFactor(element, QStringLiteral("ky"));
    mapping.kcx = readFactor(element, QStringLiteral("kcx"));
    mapping.kcy = readFactor(element, QStringLiteral("kcy"));
    // The first child is taken as the identify element whatever its tag, so the writer has to put
    // Identify ahead of any other child of Screen.
    const QDomElement identify = element.firstChildElement();
    if (!identify.isNull())
        readIdentify(identify, mapping);
}

QString hex4(quint16 value)
{
    // Pads with zeros to four digits, so 86 becomes "0x0056". The reader parses these values in
    // base 16, which accepts the prefix.
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}

// Two digits for each byte, in the form readIdentify splits again: a code that starts with 10 and
// 255 starts with "0a-ff".
QString identifyCodeText(const std::array<quint8, 7> &code)
{
    QStringList parts;
    for (quint8 byte : code)
        parts << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char('-'));
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1,%2").arg(width).arg(height);
}

// Appends `parent` <- <name id=...>; then the action, when there is one.
QDomElement appendBinding(QDomDocument &document, QDomElement &parent, const QString &name,
                          const TabletActionPtr &action)
{
    QDomElement binding = document.createElement(name);
    parent.appendChild(binding);
    QDomElement actionElement;
    // Without an action the binding element stays in the document, empty. Read back, such a key is
    // stored with a null action, while a button or touch without an action is not stored at all.
    if (writeAction(document, action, actionElement))
        binding.appendChild(actionElement);
    // A QDomElement is a handle to a shared node, so callers can still set attributes on the
    // returned binding although it is already in the tree.
    return binding;
}

// Sections are appended first and filled afterwards, which works because the element variables
// refer to the nodes in the tree. Hotkey and Mapping go inside Tablet, the only place where
// configureFromDocument looks for them. The general settings are not part of this document;
// saveConfigureFiles writes them separately.
QDomDocument configureDocument(const TabletConfigure &configure)
{
    QDomDocument document = newXmlDocument();
    QDomElement root = document.createElement(QStringLiteral("Configure"));
    // The version written is fixed and does not come from `configure.version`, so a configuration
    // read with another version is saved as "3".
    root.setAttribute(QStringLiteral("version"), QStringLiteral("3"));
    document.appendChild(root);

    QDomElement pen = document.createElement(QStringLiteral("Pen"));
    root.appendChild(pen);
    writePenElement(document, pen, configure.pen);

    QDomElement tablet = document.createElement(QStringLiteral("Tablet"));
    tablet.setAttribute(QStringLiteral("model"), configure.model);
    tablet.setAttribute(QStringLiteral("vid"), hex4(configure.vid));
    tablet.setAttribute(QStringLiteral("pid"), hex4(configure.pid));
    root.appendChild(tablet);

    QDomElement hotkey = document.createElement(QStringLiteral("Hotkey"));
    tablet.appendChild(hotkey);
    writeHotkeyElement(document, hotkey, configure.hotkey);

    QDomElement mapping = document.createElement(QStringLiteral("Mapping"));
    tablet.appendChild(mapping);
    writeMappingElement(document, mapping, configure.mapping);
    return document;
}

TabletConfigurePtr configureFromDocument(const QDomDocument &document)
{
    const QDomElement root = document.documentElement();
    // A document with another root gives null, which readConfigure treats just like a file that
    // could not be loaded.
    if (root.tagName() != QLatin1String("Configure"))
        return nullptr;

    auto configure = std::make_shared<TabletConfigure>();
    // The version is read in base 16, as the vendor and product ids are: "10" gives 16, and both
    // "0x1234" and "1234" give 4660.
    if (root.hasAttribute(QStringLiteral("version")))
        configure->version = root.attribute(QStringLiteral("version")).toUShort(nullptr, 16);

    // Sections may come in any order and unknown tags are skipped. A repeated section is read into
    // the same object, on top of what the earlier one set.
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Pen")) {
            readPenElement(child, configure->pen);
        } else if (child.tagName() == QLatin1String("Tablet")) {
            if (child.hasAttribute(QStringLiteral("model")))
                configure->model = child.attribute(QStringLiteral("model"));
            if (child.hasAttribute(QStringLiteral("vid")))
                configure->vid = child.attribute(QStringLiteral("vid")).toUShort(nullptr, 16);
            if (child.hasAttribute(QStringLiteral("pid")))
                configure->pid = child.attribute(QStringLiteral("pid")).toUShort(nullptr, 16);
            readXmlBool(child, QStringLiteral("display"), configure->display, XmlTrim::No);
            for (QDomElement part = child.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
                if (part.tagName() == QLatin1String("Hotkey"))
                    readHotkeyElement(part, configure->hotkey);
                else if (part.tagName() == QLatin1String("Mapping"))
                    readMappingElement(part, configure->mapping);
            }
        }
    }
    return configure;
}

} // namespace

TabletConfigurePtr readConfigure(const QString &path, const QString &generalPath)
{
    QDomDocument document;
    TabletConfigurePtr configure = loadSettingsXml(path, document) ? configureFromDocument(document) : nullptr;
    if (!path.startsWith(QLatin1Char(':'))) // a user's file, not a built-in default
        noteSettingsFileRead(path, configure != nullptr);
    // Only whether `generalPath` is empty matters here: it decides if the general settings are
    // read, and the path itself is not passed on. They are read only after the model file was
    // accepted.
    if (configure && !generalPath.isEmpty())
        readGeneralConfigure(configure->general);
    return configure;
}

// Unlike readConfigure, this neither notes a failed read nor fills in the general settings, as the
// bytes need not come from a settings file on disk.
TabletConfigurePtr configureFromXml(const QByteArray &bytes)
{
    QDomDocument document;
    return parseSettingsXml(bytes, document) ? configureFromDocument(document) : nullptr;
}

void readPenElement(const QDomElement &element, TabletPenConfigure &pen)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("Hotkey")) {
            readPenButtons(child, pen);
        } else if (name == QLatin1String("Curve")) {
            readCurve(child, pen);
            // The switch is read separately from the points, so it takes effect even when
            // readCurve turned the points down.
            readXmlBool(child, QStringLiteral("enable"), pen.curveEnable, XmlTrim::Yes);
        } else if (name == QLatin1String("Pointer")) {
            readPointer(child, pen);
        }
    }
}

void readHotkeyElement(const QDomElement &element, TabletHotkeyConfigure &hotkey)
{
    if (element.hasAttribute(QStringLiteral("feature"))) {
        const QString feature = element.attribute(QStringLiteral("feature"));
        // When the attribute is present it decides all three flags by searching for each word:
        // "key,touch" turns keys and touch on and the dial off. When it is absent, all three keep
        // their values.
        hotkey.featureKey = feature.contains(QLatin1String("key"));
        hotkey.featureDial = feature.contains(QLatin1String("dial"));
        hotkey.featureTouch = feature.contains(QLatin1String("touch"));
    }
    readXmlBool(element, AttrApp, hotkey.app, XmlTrim::Yes);
    readXmlBool(element, QStringLiteral("dial-sensitivity"), hotkey.dialSensitivity, XmlTrim::No);

    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (name == QLatin1String("Key")) {
            if (!child.hasAttribute(AttrId))
                continue;
            const quint16 id = child.attribute(AttrId).toUShort();
            bool isVirtual = false;
            readXmlBool(child, QStringLiteral("virtual"), isVirtual, XmlTrim::No);
            TabletActionMap &map = isVirtual ? hotkey.virtualKeys : hotkey.keys;
            const QDomElement action = child.firstChildElement();
            // The id is entered even when the action is null, whether the element is empty or its
            // type is unknown. A later Key with the same id and the same virtual flag replaces the
            // earlier one, whereas for buttons the first one wins.
            map.insert(id, action.isNull() ? nullptr : readAction(action));
        } else if (name == QLatin1String("Dial")) {
            if (!child.hasAttribute(AttrId))
                continue;
            hotkey.dials.insert(child.attribute(AttrId).toUShort(), readDialElement(child));
        } else if (name == QLatin1String("Touch")) {
            readTouchElement(child, hotkey.touches);
        }
    }
}

void readButtonElement(const QDomElement &button, TabletActionMap &buttons)
{
    if (!button.hasAttribute(AttrId))
        return;
    const quint16 id = button.attribute(AttrId).toUShort();
    // An entry already in the map wins, whether it came from an earlier element or was there
    // before the call. An element without a usable action is not stored, so a later one with the
    // same id can still fill the place.
    if (buttons.contains(id))
        return;
    if (TabletActionPtr action = readAction(button.firstChildElement()))
        buttons.insert(id, action);
}

// Touches are stored by their event number. The id only has to be present; its value is not used,
// so two touches with the same event share one entry and the later one stays.
void readTouchElement(const QDomElement &touch, TabletActionMap &touches)
{
    if (!touch.hasAttribute(AttrId) || !touch.hasAttribute(QStringLiteral("event")))
        return;
    const QDomElement action = touch.firstChildElement();
    if (!action.isNull())
        touches.insert(touch.attribute(QStringLiteral("event")).toUShort(), readAction(action));
}

TabletDialBinding readDialElement(const QDomElement &dial)
{
    TabletDialBinding binding;
    if (dial.hasAttribute(QStringLiteral("index")))
        binding.index = dial.attribute(QStringLiteral("index")).toUShort();
    for (QDomElement pairElement = dial.firstChildElement(); !pairElement.isNull();
         pairElement = pairElement.nextSiblingElement()) {
        ActionPair pair;
        const QDomElement a = pairElement.firstChildElement();
        if (!a.isNull()) {
            (a.attribute(AttrOrientation) == Right ? pair.second : pair.first) = readAction(a);
            const QDomElement b = a.nextSiblingElement();
            if (!b.isNull())
                (b.attribute(AttrOrientation) == Left ? pair.first : pair.second) = readAction(b);
        }
        // A pair without actions is appended too, so that the pairs after it keep their positions
        // in the list.
        binding.pairs.append(pair);
    }
    return binding;
}

void readMappingElement(const QDomElement &element, TabletMappingConfigure &mapping)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Screen")) {
            readScreen(child, mapping);
        } else if (child.tagName() == QLatin1String("Work")) {
            readXmlRect(child, AttrPart, mapping.workPart);
            if (child.hasAttribute(QStringLiteral("rotation")))
                mapping.rotation = child.attribute(QStringLiteral("rotation")).toInt();
        }
    }
}

namespace {

// The configuration under calibration and the factors its saves write (GUI thread only).
std::weak_ptr<TabletConfigure> heldConfigure;
// Only the four calibration factors of this object are used, and only while heldConfigure still
// refers to the current configuration.
TabletMappingConfigure heldFactors;

// The configuration as a save writes it.
TabletConfigurePtr configureToSave()
{
    TabletConfigurePtr configure = currentConfigure();
    // A hold whose configuration is gone locks to null and matches nothing. If another
    // configuration became current in the meantime, it is saved with its own factors and not with
    // those held for the earlier one.
    if (!configure || heldConfigure.lock() != configure)
        return configure;
    // The held factors go into a clone, so the configuration in use keeps the factors being tried
    // out while the file gets the held ones.
    TabletConfigurePtr saved = configure->clone();
    saved->mapping.kx = heldFactors.kx;
    saved->mapping.ky = heldFactors.ky;
    saved->mapping.kcx = heldFactors.kcx;
    saved->mapping.kcy = heldFactors.kcy;
    return saved;
}

} // namespace

// From here until endSavedCalibration, saves of this configuration write the given factors: with
// 1.0 held for kx, the file says "1.00000" even while the live value is 1.1. The weak pointer does
// not keep the configuration alive, and a second call replaces the first hold.
void holdSavedCalibration(const TabletConfigurePtr &configure, double kx, double ky, double kcx, double kcy)
{
    heldConfigure = configure;
    heldFactors.kx = kx;
    heldFactors.ky = ky;
    heldFactors.kcx = kcx;
    heldFactors.kcy = kcy;
}

void endSavedCalibration()
{
    // Clearing the pointer is enough: the factors left behind are not used without a matching
    // configuration.
    heldConfigure.reset();
}

unsigned saveConfigureFiles()
{
    const TabletConfigurePtr configure = configureToSave();
    const QString path = configure->model.isEmpty() ? QString() : userConfigPath(configure->model);
    // An empty model or an unsafe model name gives an empty path. Here, as after a failed write,
    // the general file is not tried, so both flags are returned; a failure further down returns
    // only the flag of the general file.
    if (path.isEmpty() || !saveXmlDocument(configureDocument(*configure), path))
        return UnsavedModelFile | UnsavedGeneralFile;
    return saveGeneralConfigure(configure->general) ? 0u : unsigned(UnsavedGeneralFile);
}

// Works on the configuration it is given, so factors held for a calibration do not appear in these
// bytes, unlike in the file saveConfigureFiles writes.
QByteArray configureFileBytes(const TabletConfigure &configure)
{
    return configureDocument(configure).toByteArray(4);
}

bool saveConfigure()
{
    return saveConfigureFiles() == 0;
}

void writePenElement(QDomDocument &document, QDomElement &element, const TabletPenConfigure &pen)
{
    QDomElement hotkey = document.createElement(QStringLiteral("Hotkey"));
    hotkey.setAttribute(AttrApp, xmlBoolText(pen.app));
    element.appendChild(hotkey);
    writeButtonElements(document, hotkey, pen.buttons);

    QDomElement curve = document.createElement(QStringLiteral("Curve"));
    // The order is the one readCurve expects, with three decimals: 0.12345 becomes "0.123". With
    // these placeholders arg() writes a point as the decimal sign in every locale, which matters
    // because the comma separates the numbers.
    curve.setAttribute(QStringLiteral("param"), QStringLiteral("%1,%2,%3,%4")
                                                    .arg(pen.curve[0].x(), 0, 'f', 3)
                                                    .arg(pen.curve[1].x(), 0, 'f', 3)
                                                    .arg(pen.curve[1].y(), 0, 'f', 3)
                                                    .arg(pen.curve[2].y(), 0, 'f', 3));
    curve.setAttribute(QStringLiteral("enable"), xmlBoolText(pen.curveEnable));
    element.appendChild(curve);

    QDomElement pointer = document.createElement(QStringLiteral("Pointer"));
    pointer.setAttribute(QStringLiteral("ink"), xmlBoolText(pen.ink));
    pointer.setAttribute(QStringLiteral("relative"), xmlBoolText(pen.relative));
    pointer.setAttribute(QStringLiteral("step"), QString::number(pen.step));
    pointer.setAttribute(QStringLiteral("gamesupport"), xmlBoolText(pen.gamesupport));
    pointer.setAttribute(QStringLiteral("capacity"), QString::number(pen.capacity));
    element.appendChild(pointer);
}

void writeHotkeyElement(QDomDocument &document, QDomElement &element, const TabletHotkeyConfigure &hotkey)
{
    QStringList features;
    if (hotkey.featureKey)
        features << QStringLiteral("key");
    if (hotkey.featureDial)
        features << QStringLiteral("dial");
    if (hotkey.featureTouch)
        features << QStringLiteral("touch");
    // The attribute is written even when no feature is on. Reading an empty value turns all three
    // flags off, while leaving the attribute out would keep the reader's defaults.
    element.setAttribute(QStringLiteral("feature"), features.join(QLatin1Char(',')));
    element.setAttribute(AttrApp, xmlBoolText(hotkey.app));
    element.setAttribute(QStringLiteral("dial-sensitivity"), xmlBoolText(hotkey.dialSensitivity));

    writeBindingElements(document, element, hotkey.keys, hotkey.virtualKeys, hotkey.dials, hotkey.touches);
}

void writeButtonElements(QDomDocument &document, QDomElement &parent, const TabletActionMap &buttons)
{
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        appendBinding(document, parent, QStringLiteral("Button"), it.value()).setAttribute(AttrId, it.key());
}

void writeBindingElements(QDomDocument &document, QDomElement &parent, const TabletActionMap &keys,
                          const TabletActionMap &virtualKeys, const TabletDialMap &dials,
                          const TabletActionMap &touches)
{
    // Physical and virtual keys share one tag and may use the same ids, so the "virtual" attribute
    // is what sends each of them back to its own map.
    const auto appendKeys = [&](const TabletActionMap &map, bool isVirtual) {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            QDomElement key = appendBinding(document, parent, QStringLiteral("Key"), it.value());
            key.setAttribute(AttrId, it.key());
            key.setAttribute(QStringLiteral("virtual"), xmlBoolText(isVirtual));
        }
    };
    appendKeys(keys, false);
    appendKeys(virtualKeys, true);

    for (auto it = dials.cbegin(); it != dials.cend(); ++it) {
        QDomElement dial = document.createElement(QStringLiteral("Dial"));
        dial.setAttribute(AttrId, it.key());
        dial.setAttribute(QStringLiteral("index"), it.value().index);
        parent.appendChild(dial);
        writeDialElement(document, dial, it.value());
    }

    for (auto it = touches.cbegin(); it != touches.cend(); ++it) {
        QDomElement touch = appendBinding(document, parent, QStringLiteral("Touch"), it.value());
        // The reader skips a touch without an id, so a fixed one is written; the event carries the
        // map's key.
        touch.setAttribute(AttrId, QStringLiteral("1"));
        touch.setAttribute(QStringLiteral("event"), it.key());
    }
}

void writeDialElement(QDomDocument &document, QDomElement &dial, const TabletDialBinding &binding)
{
    for (const ActionPair &pair : binding.pairs) {
        QDomElement pairElement = document.createElement(QStringLiteral("ActionPair"));
        // The pair element is appended even if both actions are null, so readDialElement finds as
        // many pairs as were saved.
        dial.appendChild(pairElement);
        QDomElement action;
        if (writeAction(document, pair.first, action)) {
            action.setAttribute(AttrOrientation, Left);
            pairElement.appendChild(action);
        }
        // The variable can be reused because writeAction assigns it a newly created element; the
        // left action already in the tree is not affected. The orientation has to be written so
        // that a right action standing alone is not read back as the left one.
        if (writeAction(document, pair.second, action)) {
            action.setAttribute(AttrOrientation, Right);
            pairElement.appendChild(action);
        }
    }
}

void writeMappingElement(QDomDocument &document, QDomElement &element, const TabletMappingConfigure &mapping)
{
    QDomElement screen = document.createElement(QStringLiteral("Screen"));
    screen.setAttribute(QStringLiteral("index"), QString::number(quint32(mapping.screenIndex)));
    screen.setAttribute(AttrPart, xmlRectText(mapping.screenPart));
    // Fixed notation with five decimals: 1 becomes "1.00000" and 0.123456 becomes "0.12346", so a
    // factor may change slightly on its first save.
    screen.setAttribute(QStringLiteral("kx"), QString::number(mapping.kx, 'f', 5));
    screen.setAttribute(QStringLiteral("ky"), QString::number(mapping.ky, 'f', 5));
    screen.setAttribute(QStringLiteral("kcx"), QString::number(mapping.kcx, 'f', 5));
    screen.setAttribute(QStringLiteral("kcy"), QString::number(mapping.kcy, 'f', 5));
    element.appendChild(screen);

    QDomElement identify = document.createElement(QStringLiteral("Identify"));
    identify.setAttribute(QStringLiteral("flag"), QString::number(mapping.identifyFlag));
    identify.setAttribute(QStringLiteral("code"), identifyCodeText(mapping.identifyCode));
    identify.setAttribute(AttrId, QString::number(mapping.identifyId));
    // Identify has to be appended before Addition, since readScreen looks only at the first child
    // of Screen.
    screen.appendChild(identify);

    QDomElement addition = document.createElement(QStringLiteral("Addition"));
    addition.setAttribute(QStringLiteral("absrect"), xmlRectText(mapping.absrect));
    addition.setAttribute(QStringLiteral("desktopsize"),
                          sizeText(mapping.desktopSize.width(), mapping.desktopSize.height()));
    addition.setAttribute(QStringLiteral("dpirect"), xmlRectText(mapping.dpiRect));
    // Only the width and height are stored here, not a position.
    addition.setAttribute(QStringLiteral("dpidesktopsize"),
                          sizeText(mapping.dpiDesktopRect.width(), mapping.dpiDesktopRect.height()));
    screen.appendChild(addition);

    QDomElement work = document.createElement(QStringLiteral("Work"));
    work.setAttribute(AttrPart, xmlRectText(mapping.workPart));
    work.setAttribute(QStringLiteral("rotation"), QString::number(mapping.rotation));
    element.appendChild(work);
}
