/*
 * Translates bound actions to XML elements and back. Reading picks the action class from the type
 * attribute and takes only the attributes that class uses, while writing switches on the action's
 * own type and fills in the matching ones. No state is kept between calls, and placing a written
 * element in the tree is left to the caller.
 */
#include "config/actionelement.h"

#include <QStringList>

#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"

namespace {

const QString AttrType = QStringLiteral("type");
const QString AttrTip = QStringLiteral("tip");
const QString AttrMode = QStringLiteral("mode");
const QString AttrEvent = QStringLiteral("event");
const QString AttrTool = QStringLiteral("tool");
const QString AttrPath = QStringLiteral("path");

// The `event` attribute: 0 when absent, unreadable or not below `limit`.
int readEvent(const QDomElement &element, int limit)
{
    if (!element.hasAttribute(AttrEvent))
        return 0;
    // toUShort gives 0 for text that is no number, is negative or exceeds 65535, so bad text and a
    // high value end alike: with limit 9, "8" stays 8 and "9" becomes 0.
    const int event = element.attribute(AttrEvent).toUShort();
    return event < limit ? event : 0;
}

void replaceFirst(QString &text, QLatin1String from, const QString &to)
{
    const int index = text.indexOf(from);
    if (index >= 0)
        text.replace(index, from.size(), to);
}

// Key combinations written with Mac key names use the names of the Windows keys.
QString normalizeHotkey(QString keys)
{
    replaceFirst(keys, QLatin1String("Command"), QStringLiteral("Ctrl"));
    replaceFirst(keys, QLatin1String("Option"), QStringLiteral("Alt"));
    // Each call changes one occurrence, so this second pass turns "Command+Command+Z" into
    // "Ctrl+Ctrl+Z".
    replaceFirst(keys, QLatin1String("Command"), QStringLiteral("Ctrl"));
    return keys;
}

} // namespace

TabletActionPtr readAction(const QDomElement &element)
{
    if (!element.hasAttribute(AttrType))
        return nullptr;
    const QString type = element.attribute(AttrType).toLower();
    const QString tip = element.attribute(AttrTip);

    if (type == QLatin1String("keyboard") || type == QLatin1String("key")) {
        // Only the exact value "text" selects typed text; a missing or different mode reads as a
        // hotkey.
        const int mode = element.attribute(AttrMode) == QLatin1String("text") ? KeyboardText : KeyboardHotkey;
        QString keys = element.text().trimmed();
        // Text to type stays exactly as the user wrote it.
        if (mode == KeyboardHotkey)
            keys = normalizeHotkey(keys);
        return std::make_shared<TabletKeyboardAction>(tip, keys, mode);
    }
    // The limit passed to readEvent is one above the highest event accepted: 8 for mouse, 4 for
    // misc and 10 for media.
    if (type == QLatin1String("mouse"))
        return std::make_shared<TabletMouseAction>(tip, readEvent(element, 9));
    if (type == QLatin1String("misc")) {
        auto action = std::make_shared<TabletMiscAction>(tip, readEvent(element, 5));
        // The tool list counts only for the custom tool event. Empty parts are skipped, so "B;;E;"
        // gives the two tools B and E.
        if (element.hasAttribute(AttrTool) && action->event == MiscCustomTool) {
            const QStringList parts = element.attribute(AttrTool).split(QLatin1Char(';'));
            for (const QString &part : parts) {
                if (!part.isEmpty())
                    action->tools.append(part);
            }
        }
        return action;
    }
    if (type == QLatin1String("exec"))
        return std::make_shared<TabletExecAction>(tip, element.attribute(AttrPath).trimmed());
    if (type == QLatin1String("media"))
        return std::make_shared<TabletMediaAction>(tip, readEvent(element, 11));
    return nullptr;
}

bool writeAction(QDomDocument &document, const TabletActionPtr &action, QDomElement &element)
{
    if (!action)
        return false;
    element = document.createElement(QStringLiteral("Action"));
    element.setAttribute(AttrType, action->typeName);
    element.setAttribute(AttrTip, action->tip);

    // The type chooses the case and the cast then confirms the class. If the two disagree, or the
    // type has no case, the element still goes out with its type and tip, and the result is true.
    switch (action->type) {
    case ActionKeyboard:
        if (auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action)) {
            element.setAttribute(AttrMode,
                                 keyboard->mode == KeyboardText ? QStringLiteral("text") : QStringLiteral("hotkey"));
            // As a text node the keys may hold characters such as < and &, which Qt escapes when
            // the document is turned into bytes.
            element.appendChild(document.createTextNode(keyboard->keys));
        }
        break;
    case ActionMouse:
        if (auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action))
            element.setAttribute(AttrEvent, QString::number(mouse->event));
        break;
    case ActionMisc:
        if (auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action)) {
            element.setAttribute(AttrEvent, QString::number(misc->event));
            if (misc->event == MiscCustomTool) {
                QString tools;
                for (const QString &tool : misc->tools) {
                    // The separator is added only once there is text before it, so B and E give
                    // "B;E".
                    if (!tools.isEmpty())
                        tools += QLatin1Char(';');
                    tools += tool;
                }
                element.setAttribute(AttrTool, tools);
            }
        }
        break;
    case ActionExec:
        if (auto exec = std::dynamic_pointer_cast<TabletExecAction>(action))
            element.setAttribute(AttrPath, exec->path);
        break;
    case ActionMedia:
        if (auto media = std::dynamic_pointer_cast<TabletMediaAction>(action))
            element.setAttribute(AttrEvent, QString::number(media->event));
        break;
    default:
        break;
    }
    return true;
}
