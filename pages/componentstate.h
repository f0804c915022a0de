#pragma once
// The tablet component the user presses, as the hotkey page hands it to the layout view.

#include <QtGlobal>

struct ComponentState
{
    enum Kind : int { Nothing = 0, Key = 1, Dial = 2, Touch = 3 };

    int kind = Nothing;
    // Key number (key), dial number (dial) or strip number (touch); compared with a component's id.
    quint16 number = 0;
    // Dial: 0 centre press, 1 or 2 a turn. Touch: the touch event 1..8.
    quint16 value = 0;
    // Key: true for an express key (group 0), false for a virtual key (group 1).
    bool mainGroup = false;
    // Key: the key packet's pressed byte.
    quint8 pressed = 0;
};

static_assert(sizeof(ComponentState) == 12, "ComponentState is a 12-byte record");
