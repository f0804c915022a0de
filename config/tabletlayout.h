#pragma once
// The physical layout of one tablet model as the settings window draws it: the keys, dials
// and touch areas on the model's picture, the pen's active area, the pen picture and its
// side buttons. Built-in layouts are read once at start-up (resourcecatalogue.h) and shared
// read-only; bindings live in the configuration record under the same ids.

#include <QByteArray>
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

// Reads a layout file (a resource path or any file). Null when the file does not open or the
// guarded reader refuses it (settingsxml.h: too large, a declaration, too deep, not well-formed
// XML); otherwise a layout, with defaults for everything the file leaves out or gives malformed.
TabletLayoutPtr readLayout(const QString &path);

// The same from the bytes of a layout file.
TabletLayoutPtr layoutFromXml(const QByteArray &bytes);
