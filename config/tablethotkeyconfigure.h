#pragma once
#include "config/tabletaction.h"
#include "config/tabletdialbinding.h"

struct TabletHotkeyConfigure
{
    TabletActionMap keys;          // express key id to action
    TabletActionMap virtualKeys;   // virtual key id to action
    TabletDialMap dials;           // dial id to its modes
    TabletActionMap touches;       // touch event number to action
    bool app = false;              // key, dial and touch bindings per application
    bool featureKey = false;
    bool featureDial = false;
    bool dialSensitivity = true;
    bool featureTouch = false;
};
