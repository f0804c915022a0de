#pragma once
// Which binding answers a pen button, a tablet key, a dial or a touch area: the configuration's,
// or the per-application profile's of the program in the foreground. Pure functions.

#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"

enum class BindingGroup {
    PenButtons,  // the pen part's buttons: 1 lower, 2 upper
    ExpressKeys, // the hotkey part's keys
    VirtualKeys, // the hotkey part's virtual keys
    Dials,       // the hotkey part's dials
    Touches,     // the hotkey part's touch events
};

// Whether the foreground program's profile is to be asked for the group: the pen part's
// per-application switch for the pen buttons, the hotkey part's for the keys, dials and touches.
bool profileAnswers(const TabletConfigure &configure, BindingGroup group);

// The map of the group (not for Dials): the profile's when one is given, else the configuration's.
const TabletActionMap &bindingMap(const TabletConfigure &configure, const TabletAppConfigure *profile,
                                  BindingGroup group);
// The dial map: the profile's when one is given, else the configuration's.
const TabletDialMap &dialMap(const TabletConfigure &configure, const TabletAppConfigure *profile);

// The action of a dial step: value 1 runs the first action of the binding's current pair, value 2
// its second; null for another value or an index outside the pairs.
TabletActionPtr dialStepAction(const TabletDialBinding &binding, int value);
