#pragma once
// What goes into and comes out of the action editor: the title bar's text, the binding's action
// (null when the binding has none) and whether "Change Dial Action" may be confirmed.

#include <QString>

#include "config/tabletaction.h"

struct ActionSelectData
{
    QString title;
    TabletActionPtr action;
    bool allowDialSwitch = false;
};
