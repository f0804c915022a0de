#pragma once
#include <array>

#include "config/tabletlayoutcomponent.h"

// An express key, or a key of the virtual-key group (printed on the tablet's surface).
class TabletLayoutKey : public TabletLayoutComponent
{
public:
    // Corner flags top-left, top-right, bottom-right, bottom-left (non-zero: rounded), then the
    // x and y radius of the rounded corners in pixels.
    using Radius = std::array<double, 6>;

    TabletLayoutKey(int id, const QRect &rect, const Radius &radius, bool isVirtual)
        : TabletLayoutComponent(LayoutKey, id, rect), radius(radius), isVirtual(isVirtual)
    {
    }

    const Radius radius;
    // Virtual keys find their binding in the virtual-key map, the others in the key map.
    const bool isVirtual;
};
