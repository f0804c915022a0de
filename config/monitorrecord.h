#pragma once
// One monitor as the display enumeration reports it.

#include <QPixmap>
#include <QRect>
#include <string>

struct MonitorRecord
{
    int index = 0;            // position in the enumeration, 0-based
    std::string adapterName;  // display adapter's device name, e.g. \\.\DISPLAY1 (ANSI code page)
    std::string pnpId;        // the monitor's PnP id, e.g. OXL1234
    QRect modeRect;           // adapter's current mode, moved so that the desktop box starts at 0, 0
    QRect monitorRect;        // monitor rectangle in virtual-desktop coordinates, unmoved
    QRect desktopBox;         // box of all monitors' mode rectangles, moved to 0, 0 (same in every record)
    QRect shiftedMonitorRect; // monitorRect moved by the absolute values of the virtual screen's origin
    QRect virtualScreen;      // the virtual screen, unmoved
    double scale = 1.0;       // mode width / monitor rectangle width
    int orientation = 0;      // 0..3, as the display settings report it
    QPixmap thumbnail;        // one-third-size picture of the monitor; null unless asked for
    bool penDisplay = false;  // the PnP id contains one of the pen-display ids
    bool primary = false;     // the primary monitor
};
