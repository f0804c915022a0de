#pragma once
#include <QPointF>
#include <array>

#include "config/tabletaction.h"

enum PressureCapacity : quint32 {
    CapacityCurve = 0,    // pressure through the curves
    CapacityFull = 1,     // any contact gives full pressure
    CapacityNone = 2,     // no pressure and no tip
};

struct TabletPenConfigure
{
    // Point 0's x is the threshold, point 1 the control point, point 2's y the level at full pressure.
    std::array<QPointF, 3> curve{QPointF(0, 0), QPointF(0.5, 0.5), QPointF(1, 1)};
    bool curveEnable = false;
    bool app = false;             // pen-button bindings per application
    TabletActionMap buttons;      // 1 lower button, 2 upper button
    bool ink = true;              // digitizer (Windows Ink) rather than absolute mouse
    bool relative = false;
    qint32 step = 5;              // relative-mode speed, 1..9
    bool gamesupport = false;
    quint32 capacity = CapacityCurve;
};
