#pragma once
#include "config/tabletlayoutcomponent.h"

// A dial: the ring between the ellipse inscribed in `rect` and the circle of radius `r`
// about the centre of `rect`.
class TabletLayoutDial : public TabletLayoutComponent
{
public:
    TabletLayoutDial(int id, const QRect &rect, int r) : TabletLayoutComponent(LayoutDial, id, rect), r(r) {}

    const int r;
};
