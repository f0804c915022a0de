/*
 * Chooses between two parallel sets of bindings, the configuration's and a profile's, and never
 * merges them: once a profile is passed, its map answers alone, even when it is empty. A null
 * profile selects the configuration. The maps come back as references into the object that was
 * passed in, so that object must outlive their use.
 */
#include "service/actions/actionbindings.h"

bool profileAnswers(const TabletConfigure &configure, BindingGroup group)
{
    return group == BindingGroup::PenButtons ? configure.pen.app : configure.hotkey.app;
}

const TabletActionMap &bindingMap(const TabletConfigure &configure, const TabletAppConfigure *profile,
                                  BindingGroup group)
{
    switch (group) {
    case BindingGroup::PenButtons:
        return profile ? profile->buttons : configure.pen.buttons;
    case BindingGroup::VirtualKeys:
        return profile ? profile->virtualKeys : configure.hotkey.virtualKeys;
    case BindingGroup::Touches:
        return profile ? profile->touches : configure.hotkey.touches;
    case BindingGroup::ExpressKeys:
    case BindingGroup::Dials:
        break;
    }
    return profile ? profile->keys : configure.hotkey.keys;
}

const TabletDialMap &dialMap(const TabletConfigure &configure, const TabletAppConfigure *profile)
{
    return profile ? profile->dials : configure.hotkey.dials;
}

TabletActionPtr dialStepAction(const TabletDialBinding &binding, int value)
{
    // With no pairs even index 0 ends here, so at() is not reached with it.
    if (binding.index >= binding.pairs.size())
        return nullptr;
    const ActionPair &pair = binding.pairs.at(binding.index);
    if (value == 1)
        return pair.first;
    if (value == 2)
        return pair.second;
    return nullptr;
}
