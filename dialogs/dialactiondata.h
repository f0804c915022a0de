#pragma once
// What goes into and comes out of the dial action editor: the title bar's text and the dial's
// modes (one pair of actions per mode, left then right) with the mode in use.

#include <QString>

#include "config/tabletdialbinding.h"

struct DialActionData
{
    QString title;
    TabletDialBinding binding;
};
