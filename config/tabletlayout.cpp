/*
 * Turns layout XML into a TabletLayout. Both entry points parse the document and pass it to
 * layoutFromDocument, which walks the root's children: PEN elements go to readPen and TABLET
 * elements to readTablet, which has readComponent build one component per child. Unknown tags are
 * skipped and the root's own tag is not checked, so a document that parses gives a layout even if
 * nothing in it is recognised.
 */
#include "config/tabletlayout.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <cmath>

#include "config/settingsxml.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "config/xmlfile.h"

namespace {

// Elements are matched by their upper-cased tag name, attributes by their exact name.
QString tagOf(const QDomElement &element)
{
    return element.tagName().toUpper();
}

int decimal(const QString &text)
{
    return text.toInt(nullptr, 10); // 0 when it does not convert
}

// Low 16 bits of a hexadecimal number, with or without "0x".
quint16 hexadecimal(const QString &text)
{
    // Parsed as 64 bits and then masked, so "0x1256C" gives 0x256C. Text that does not convert
    // gives 0.
    return quint16(text.toULongLong(nullptr, 16) & 0xFFFFu);
}

// "x,y,w,h" as the rectangle from (x, y) to (x + w - 1, y + h - 1). Anything but four parts, or
// a rectangle whose edges or size do not fit in an int, gives the null rectangle; a part that
// does not convert counts as 0.
QRect rectangle(const QString &text)
{
    QRect rect;
    // For example, "10,20,100,50" gives the corners (10, 20) and (109, 69), which is 100 wide and
    // 50 high.
    return parseXmlRect(text, rect) ? rect : QRect();
}

QRect rectangleAttribute(const QDomElement &element, const QString &name)
{
    return element.hasAttribute(name) ? rectangle(element.attribute(name)) : QRect();
}

// Six numbers, or all zeros when the attribute does not have exactly six parts.
TabletLayoutKey::Radius radius(const QString &text)
{
    TabletLayoutKey::Radius values{};
    const QStringList parts = text.split(QLatin1Char(','));
    // An absent attribute arrives as an empty string, which splits into one part and so also gives
    // zeros.
    if (parts.size() != int(values.size()))
        return values;
    for (int i = 0; i < parts.size(); ++i) {
        const double value = parts.at(i).toDouble();
        values[size_t(i)] = std::isfinite(value) ? value : 0.0;
    }
    return values;
}

void readPen(const QDomElement &pen, TabletLayoutPen &target)
{
    if (pen.hasAttribute(QStringLiteral("model")))
        target.model = pen.attribute(QStringLiteral("model"));
    for (QDomElement button = pen.firstChildElement(); !button.isNull(); button = button.nextSiblingElement()) {
        if (tagOf(button) != QLatin1String("BUTTON"))
            continue;
        const QRect rect = rectangleAttribute(button, QStringLiteral("rect"));
        if (!button.hasAttribute(QStringLiteral("id")))
            continue;
        const int id = decimal(button.attribute(QStringLiteral("id")));
        // The id is the array index, so this test also keeps the write in bounds. An id that does
        // not convert is 0 and is ignored; when an id is repeated, the last button wins.
        if (id == 1 || id == 2)
            target.buttonRects[size_t(id)] = rect;
    }
}

TabletLayoutComponentPtr readComponent(const QDomElement &element)
{
    const QString tag = tagOf(element);
    // These are read before the tag is known. A missing id becomes 0 and a missing rect the null
    // rectangle, so a component is still created without them.
    const int id = decimal(element.attribute(QStringLiteral("id")));
    const QRect rect = rectangleAttribute(element, QStringLiteral("rect"));
    if (tag == QLatin1String("KEY")) {
        // Only "true", in any letter case, marks a virtual key; "1" or an absent attribute does
        // not.
        const bool isVirtual = element.attribute(QStringLiteral("virtual")).toUpper() == QLatin1String("TRUE");
        return std::make_shared<TabletLayoutKey>(id, rect, radius(element.attribute(QStringLiteral("radius"))),
                                                 isVirtual);
    }
    if (tag == QLatin1String("DIAL"))
        return std::make_shared<TabletLayoutDial>(id, rect, decimal(element.attribute(QStringLiteral("r"))));
    if (tag == QLatin1String("TOUCH"))
        return std::make_shared<TabletLayoutTouch>(id, rect, decimal(element.attribute(QStringLiteral("event"))));
    // Null tells readTablet to skip the element.
    return nullptr;
}

void readTablet(const QDomElement &tablet, TabletLayoutBody &target)
{
    // Each attribute is tested first so that an absent one keeps the present value. If a file has
    // a second TABLET element, it overrides only the attributes it names, while its components are
    // added to the earlier ones.
    if (tablet.hasAttribute(QStringLiteral("model")))
        target.model = tablet.attribute(QStringLiteral("model"));
    if (tablet.hasAttribute(QStringLiteral("vid")))
        target.vid = hexadecimal(tablet.attribute(QStringLiteral("vid")));
    if (tablet.hasAttribute(QStringLiteral("pid")))
        target.pid = hexadecimal(tablet.attribute(QStringLiteral("pid")));
    if (tablet.hasAttribute(QStringLiteral("workrect"))) {
        const QString workrect = tablet.attribute(QStringLiteral("workrect"));
        // The parts are counted here because rectangle() would answer "10,20,30" with a null
        // rectangle and wipe the present value. Four parts that do not make a valid rectangle
        // still set it to null.
        if (workrect.split(QLatin1Char(',')).size() == 4)
            target.workrect = rectangle(workrect);
    }
    for (QDomElement child = tablet.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (TabletLayoutComponentPtr component = readComponent(child))
            target.components.append(component);
    }
}

TabletLayoutPtr layoutFromDocument(const QDomDocument &document)
{
    // Filled through a mutable pointer and returned as a pointer to const, so callers can share it
    // but not change it.
    auto layout = std::make_shared<TabletLayout>();
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString tag = tagOf(element);
        if (tag == QLatin1String("PEN"))
            readPen(element, layout->pen);
        else if (tag == QLatin1String("TABLET"))
            readTablet(element, layout->body);
    }
    return layout;
}

} // namespace

TabletLayoutPtr readLayout(const QString &path)
{
    QDomDocument document;
    return loadSettingsXml(path, document) ? layoutFromDocument(document) : nullptr;
}

TabletLayoutPtr layoutFromXml(const QByteArray &bytes)
{
    QDomDocument document;
    return parseSettingsXml(bytes, document) ? layoutFromDocument(document) : nullptr;
}
