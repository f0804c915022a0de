#pragma once
#include <QRect>
#include <QString>
#include <QVector>

#include "config/tabletlayoutcomponent.h"

// The tablet part of a layout. Coordinates are pixels of the model's tablet picture
// (620 x 350 for every built-in model). A copy shares the (immutable) components.
struct TabletLayoutBody
{
    quint16 vid = 0;
    quint16 pid = 0;
    QString model;
    QRect workrect;                               // the pen's active area
    QVector<TabletLayoutComponentPtr> components; // in file order; the first is selected first
};
