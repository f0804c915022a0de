#pragma once
// What the calibration overlay covers and how the tablet is turned.

#include <QMetaType>
#include <QRect>

struct CalibrationTarget
{
    QRect geometry;   // the monitor in desktop coordinates; the overlay's window geometry
    int rotation = 0; // the mapping's rotation, 0..3 (other values count as 0)
};

Q_DECLARE_METATYPE(CalibrationTarget)
