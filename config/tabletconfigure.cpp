/*
 * Holds the current settings record in a function-local static pointer and makes deep copies of
 * records. The clone helpers rebuild each binding map through cloneAction, so a copy shares no
 * action object with its source.
 */
#include "config/tabletconfigure.h"

namespace {

TabletConfigurePtr &currentSlot()
{
    static TabletConfigurePtr current = std::make_shared<TabletConfigure>();
    return current;
}

// Created before main runs, like every other static of the program.
const bool currentCreated = (currentSlot(), true);

TabletActionMap cloneMap(const TabletActionMap &source)
{
    TabletActionMap copy;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        // An entry whose clone is null, because it was bound to nothing or its type does not match
        // its class, is left out.
        if (TabletActionPtr action = cloneAction(it.value()))
            copy.insert(it.key(), action);
    }
    return copy;
}

TabletDialMap cloneDials(const TabletDialMap &source)
{
    TabletDialMap copy;
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        TabletDialBinding binding;
        binding.index = it.value().index;
        for (const ActionPair &pair : it.value().pairs) {
            ActionPair clonedPair{cloneAction(pair.first), cloneAction(pair.second)};
            // A mode with one null side is kept, since the other direction still acts; a mode with
            // two null sides is dropped.
            if (clonedPair.first || clonedPair.second)
                binding.pairs.append(clonedPair);
        }
        copy.insert(it.key(), binding);
    }
    return copy;
}

} // namespace

TabletConfigurePtr TabletConfigure::clone() const
{
    auto copy = std::make_shared<TabletConfigure>();
    *copy = *this;
    // The plain assignment must come first: it copies shared action pointers, which these lines
    // then replace.
    copy->pen.buttons = cloneMap(pen.buttons);
    copy->hotkey.keys = cloneMap(hotkey.keys);
    copy->hotkey.virtualKeys = cloneMap(hotkey.virtualKeys);
    copy->hotkey.dials = cloneDials(hotkey.dials);
    copy->hotkey.touches = cloneMap(hotkey.touches);
    return copy;
}

TabletConfigurePtr currentConfigure()
{
    return currentSlot();
}

void setCurrentConfigure(TabletConfigurePtr configure)
{
    // Null is ignored, which keeps currentConfigure() from returning null.
    if (configure)
        currentSlot() = std::move(configure);
}
