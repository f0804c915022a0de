/*
 * Implements the action base class and the deep copy of an action. cloneAction picks the concrete
 * class by the type code, confirms it with a dynamic cast, default-constructs a fresh object and
 * fills it in two steps: copyBase for the shared fields, then the fields of that class. A field
 * added to an action class needs its own line here, or clones lose it.
 */
#include "config/tabletaction.h"

#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"

TabletAction::TabletAction(int type, const QString &typeName, const QString &tip)
    : type(type), typeName(typeName), tip(tip)
{
}

TabletAction::~TabletAction() = default;

QString TabletAction::displayText() const
{
    return typeName;
}

namespace {

// Assigns field by field because actions have no copy constructor. The type has to go along: a
// default-constructed action has type 0, and cloning such a clone again would give null.
void copyBase(const TabletAction &from, TabletAction &to)
{
    to.type = from.type;
    to.typeName = from.typeName;
    to.tip = from.tip;
}

} // namespace

TabletActionPtr cloneAction(TabletActionPtr action)
{
    if (!action)
        return nullptr;

    switch (action->type) {
    case ActionKeyboard: {
        auto from = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
        if (!from)
            return nullptr;
        auto to = std::make_shared<TabletKeyboardAction>();
        copyBase(*from, *to);
        to->keys = from->keys;
        to->mode = from->mode;
        return to;
    }
    case ActionMouse: {
        auto from = std::dynamic_pointer_cast<TabletMouseAction>(action);
        if (!from)
            return nullptr;
        auto to = std::make_shared<TabletMouseAction>();
        copyBase(*from, *to);
        to->event = from->event;
        return to;
    }
    case ActionMisc: {
        auto from = std::dynamic_pointer_cast<TabletMiscAction>(action);
        if (!from)
            return nullptr;
        auto to = std::make_shared<TabletMiscAction>();
        copyBase(*from, *to);
        to->event = from->event;
        to->tools = from->tools;
        // An atomic cannot be assigned from another atomic, so the value is loaded and stored.
        // Relaxed order is enough for the number alone; it orders no access to other fields.
        to->toolIndex.store(from->toolIndex.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return to;
    }
    case ActionExec: {
        auto from = std::dynamic_pointer_cast<TabletExecAction>(action);
        if (!from)
            return nullptr;
        auto to = std::make_shared<TabletExecAction>();
        copyBase(*from, *to);
        to->path = from->path;
        return to;
    }
    case ActionMedia: {
        auto from = std::dynamic_pointer_cast<TabletMediaAction>(action);
        if (!from)
            return nullptr;
        auto to = std::make_shared<TabletMediaAction>();
        copyBase(*from, *to);
        to->event = from->event;
        return to;
    }
    default:
        return nullptr;
    }
}
