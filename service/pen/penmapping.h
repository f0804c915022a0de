#pragma once
// The second half of the pen pipeline's arithmetic: rotation of the tablet area, the work part and
// screen area that bring a tablet point to the desktop range 0..32767, and the monitor mapping of that
// point for Wintab. Pure functions.

#include <vector>

constexpr int kDesktopRange = 32767;

// A rectangle with inclusive corners: the right edge is x + width - 1.
struct MappingRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A tablet point with its tilt and the size of the area it lies in.
struct PenArea
{
    int x = 0;
    int y = 0;
    int tiltX = 0;
    int tiltY = 0;
    int width = 0;  // maximum x
    int height = 0; // maximum y
};

// Quarter turns of the area (1, 2, 3); any other value leaves it unchanged.
PenArea rotateArea(const PenArea &area, int rotation);

// What the mapping takes from the configuration.
struct PenMappingSettings
{
    int rotation = 0;
    double workLeft = 0; // used part of the tablet area, in percent
    double workTop = 0;
    double workWidth = 100;
    double workHeight = 100;
    MappingRect screenPart; // mapped part of the target monitor, relative to its top-left corner
    MappingRect absRect;    // target monitor in device pixels on the desktop
    int desktopWidth = 0;
    int desktopHeight = 0;
    bool relative = false; // the pen moves the pointer like a mouse: no work-part test
};

enum class PenPointMapping {
    Mapped,
    NoArea, // an empty desktop, work part, monitor or screen part: nothing can be mapped
};

// The rotated point on the desktop, 0..32767 inside the screen part. In the absolute mode an
// in-range point outside the used part is taken to the nearest point of its edge, so a stroke that
// leaves the part ends there with its tip-up; an out-of-range packet (status 0xC0) is mapped
// wherever it lies, so the pen's leaving is always seen. Otherwise not clamped.
PenPointMapping normalisePenPoint(const PenArea &rotated, int status, const PenMappingSettings &settings, int &outX,
                                  int &outY);

// The monitors as the Wintab mapping sees them.
struct MonitorGeometry
{
    MappingRect modeRect;           // the mode, the desktop box starting at 0, 0
    MappingRect shiftedMonitorRect; // the monitor rectangle moved by the virtual screen's origin
};

struct MonitorLayout
{
    MappingRect desktopBox;    // the box of all modes, at 0, 0 (the first monitor's)
    MappingRect virtualScreen; // the virtual screen, unmoved (the first monitor's)
    std::vector<MonitorGeometry> monitors;
};

// A desktop point (0..32767 over the box of all modes) mapped onto the monitor under it, in the
// virtual screen's coordinates (0..32767). Unchanged without monitors or when no monitor holds it.
void mapToMonitor(const MonitorLayout &layout, int x, int y, int &outX, int &outY);
