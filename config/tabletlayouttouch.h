#pragma once
#include "config/tabletlayoutcomponent.h"

// One area of a touch pad. Its binding is found in the touch map under `event`, not `id`.
class TabletLayoutTouch : public TabletLayoutComponent
{
public:
    TabletLayoutTouch(int id, const QRect &rect, int event) : TabletLayoutComponent(LayoutTouch, id, rect), event(event)
    {
    }

    const int event; // the touch event (gesture) the area stands for
};
