/*
 * Turns actions, binding maps and dials into plain strings, so that a test can compare whole
 * configurations with one QCOMPARE and see the differing field in the failure message. mapText and
 * dialText put a prefix and an id before each entry and leave the action itself to actionText, so
 * a null action shows up as "null" instead of crashing the comparison.
 */
#pragma once
// One-line descriptions of actions and binding maps that tests compare.

#include <QStringList>

#include "config/tabletdialbinding.h"
#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"

// "null", or the type name, the tip and the class's fields joined by "|".
inline QString actionText(const TabletActionPtr &action)
{
    if (!action)
        return QStringLiteral("null");
    QStringList parts{action->typeName, action->tip};
    // The class of the object picks the fields, not its type code; only an object of none of these
    // classes falls through to the last branch, which prints the code.
    if (auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action))
        parts << (keyboard->mode == KeyboardText ? "text" : "hotkey") << keyboard->keys;
    else if (auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action))
        parts << QString::number(mouse->event);
    else if (auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action))
        parts << QString::number(misc->event) << QStringList(misc->tools.toList()).join(';')
              << "index " + QString::number(misc->toolIndex.load());
    else if (auto exec = std::dynamic_pointer_cast<TabletExecAction>(action))
        parts << exec->path;
    else if (auto media = std::dynamic_pointer_cast<TabletMediaAction>(action))
        parts << QString::number(media->event);
    else
        parts << "type " + QString::number(action->type);
    // A right click with its tip gives "mouse|Right Click|3"; a misc action without tools keeps
    // the empty field, as in "misc||4||index 0".
    return parts.join('|');
}

// "<prefix> <id>=<action>" per entry, in id order.
inline QStringList mapText(const QString &prefix, const TabletActionMap &map)
{
    QStringList lines;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        lines << prefix + " " + QString::number(it.key()) + "=" + actionText(it.value());
    return lines;
}

// "dial <id> index <n>", then "dial <id> pair <i>=<first> / <second>" per pair.
inline QStringList dialText(const TabletDialMap &dials)
{
    QStringList lines;
    for (auto it = dials.cbegin(); it != dials.cend(); ++it) {
        const QString dial = "dial " + QString::number(it.key());
        // Written before the pairs, so a dial without pairs still leaves a line.
        lines << dial + " index " + QString::number(it.value().index);
        for (int i = 0; i < it.value().pairs.size(); ++i) {
            const ActionPair &pair = it.value().pairs.at(i);
            lines << dial + " pair " + QString::number(i) + "=" + actionText(pair.first) + " / " +
                         actionText(pair.second);
        }
    }
    return lines;
}
