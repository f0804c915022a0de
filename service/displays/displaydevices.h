#pragma once
// The display devices as the system reports them, before they become MonitorRecords, and the
// few calls into the system's display configuration. The platform files (displaydevices_win32.cpp,
// displaydevices_linux.cpp) fill and apply these records; everything else is shared logic.

#include <QRect>
#include <string>
#include <vector>

class QPixmap;

// An adapter's display mode in device pixels.
struct DisplayMode
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int orientation = 0;         // 0..3
    bool hasOrientation = false; // the mode carries an orientation (DM_DISPLAYORIENTATION)
};

// One display adapter (\\.\DISPLAYn) with its current mode and its first monitor.
struct DisplayAdapter
{
    std::string deviceName; // \\.\DISPLAY1
    bool hasMode = false;   // the adapter has a current mode (it is attached to the desktop)
    DisplayMode mode;
    std::string monitorName;     // first monitor's device name, \\.\DISPLAY1\Monitor0; empty when none
    std::string monitorDeviceId; // first monitor's device id, MONITOR\OXL1234\{...}\0001
};

// One monitor handle of the desktop.
struct DisplayMonitor
{
    std::string deviceName; // the adapter device name the monitor belongs to (szDevice)
    QRect monitorRect;      // in virtual-desktop coordinates
    bool primary = false;
};

struct DisplaySnapshot
{
    std::vector<DisplayAdapter> adapters; // in the system's adapter order
    std::vector<DisplayMonitor> monitors; // at most kMaxMonitorHandles
    QRect virtualScreen;
};

constexpr int kMaxMonitorHandles = 8;

// Reads adapters, their modes and first monitors, the monitor handles and the virtual screen.
DisplaySnapshot readDisplaySnapshot();

// The position of that adapter's monitor handle among the desktop's monitor handles (the order in
// which DDC/CI's open counts them), or -1 when no handle belongs to the adapter.
int monitorHandleNumber(const std::string &adapterName);

// Reads the current mode of one adapter; false when the adapter has none.
bool readDisplayMode(const std::string &adapterName, DisplayMode &mode);

// Sets position, size and orientation of an adapter's mode, stored in the registry; true on success.
bool writeDisplayMode(const std::string &adapterName, const DisplayMode &mode);

// Grabs an area of the desktop through the primary screen; false without a primary screen.
// A width or height of -1 reaches up to the screen's edge.
bool grabDesktopArea(QPixmap &out, int x, int y, int width, int height);
