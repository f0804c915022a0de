#pragma once
// The physical layout of one tablet model as the settings window draws it: the keys, dials
// and touch areas on the model's picture, the pen's active area, the pen picture and its
// side buttons. Built-in layouts are read once at start-up (resourcecatalogue.h) and shared
// read-only; bindings live in the configuration record under the same ids.

#include <QString>
#include <memory>

#include "config/tabletlayoutbody.h"
#include "config/tabletlayoutpen.h"

struct TabletLayout
{
    TabletLayoutBody body;
    TabletLayoutPen pen;
};

using TabletLayoutPtr = std::shared_ptr<const TabletLayout>;

// Reads a layout file (a resource path or any file). Null when the file does not open or is
// not well-formed XML; otherwise a layout, with defaults for everything the file leaves out or
// gives malformed.
TabletLayoutPtr readLayout(const QString &path);
