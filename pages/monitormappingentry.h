#pragma once
// One monitor of the mapping preview: its record and where it and the whole desktop lie in the
// display panel and in the overlay above it.

#include <QRect>

#include "config/monitorrecord.h"

struct MonitorMappingEntry
{
    MonitorRecord record;
    QRect monitorPreview; // the monitor in display-panel coordinates
    QRect desktopPreview; // the whole desktop in display-panel coordinates (the same in every entry)
    QRect monitorOverlay; // the monitor in the coordinates of the preview's parent (the overlay's)
    QRect desktopOverlay; // the desktop likewise
};
