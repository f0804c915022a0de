#pragma once
// service/displays/: monitors and display changes: the display devices, the monitor records and their
// layout, the display manager and its debounce, DDC/CI and the cursor's position. The GUI thread,
// except the cursor (any thread) and the colour dialog's DDC worker. Includes base/ and config/; the
// *_linux.cpp stand-ins also simulation/.
//
// The monitor list and the two things done to monitors: grabbing the desktop and turning a
// pen display. All of it runs on the GUI thread; nothing is cached between calls.

#include <vector>

#include "config/monitorrecord.h"

class QPixmap;

// One record per active monitor, in adapter order; with thumbnails when asked for.
std::vector<MonitorRecord> enumerateMonitors(bool thumbnails);

// out = the primary screen's grab of the area; a width or height of 0 or less reaches up to the
// screen's edge. True when the grab is not null; false without a primary screen.
bool grabPrimaryScreen(QPixmap &out, int x, int y, int width, int height);

// The number under which DDC/CI (IDDCInterface::open) reaches the record's monitor: the position of
// its adapter's monitor handle, or -1 when the monitor has none (any more).
int ddcMonitorNumber(const MonitorRecord &record);

// Turns a pen display to an orientation 0..3 and stores it. False for a monitor that is not a pen
// display, an orientation above 3, an adapter whose mode has no orientation, or a refused change;
// true when the display is already in that orientation.
bool rotateDisplay(const MonitorRecord &record, unsigned orientation);
