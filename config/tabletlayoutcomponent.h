#pragma once
// One component of a tablet layout: an express key, a dial or a touch area, placed on the
// model's tablet picture. Components are created by readLayout, held by shared pointers to
// const and never changed; tell them apart by `type`, then std::dynamic_pointer_cast.

#include <QRect>
#include <memory>

enum TabletLayoutComponentType : int {
    LayoutKey = 1,
    LayoutDial = 2,
    LayoutTouch = 3,
};

class TabletLayoutComponent
{
public:
    TabletLayoutComponent(int type, int id, const QRect &rect);
    TabletLayoutComponent(const TabletLayoutComponent &) = delete;
    TabletLayoutComponent &operator=(const TabletLayoutComponent &) = delete;
    virtual ~TabletLayoutComponent();

    const int type;
    const int id;     // the id the tablet reports (key, virtual key or dial number; 1 for touch areas)
    const QRect rect; // pixels of the tablet picture; null when the picture shows nothing
};

using TabletLayoutComponentPtr = std::shared_ptr<const TabletLayoutComponent>;
