/*
 * Brings a tablet point to desktop units in steps that keep no state between calls. The caller
 * turns the area with rotateArea first, so the work part percentages in normalisePenPoint apply to
 * the turned width and height, not to the tablet's own. mapToMonitor then takes such a 0..32767
 * point and rescales it for the monitor beneath it.
 */
#include "service/pen/penmapping.h"

#include <algorithm>
#include <cmath>

#include "service/base/checkedconversion.h"

namespace {

constexpr int kOutOfRange = 0xC0;

} // namespace

PenArea rotateArea(const PenArea &a, int rotation)
{
    // Width and height swap on odd turns, and the tilt turns with the point. In a 100 by 50 area
    // the point (10, 20) becomes (30, 10) for 1, (90, 30) for 2 and (20, 90) for 3.
    switch (rotation) {
    case 1:
        return PenArea{a.height - a.y, a.x, -a.tiltY, a.tiltX, a.height, a.width};
    case 2:
        return PenArea{a.width - a.x, a.height - a.y, -a.tiltX, -a.tiltY, a.width, a.height};
    case 3:
        return PenArea{a.y, a.width - a.x, a.tiltY, -a.tiltX, a.height, a.width};
    default:
        return a;
    }
}

PenPointMapping normalisePenPoint(const PenArea &rotated, int status, const PenMappingSettings &s, int &outX, int &outY)
{
    const double W = rotated.width;
    const double H = rotated.height;
    const double wx = s.workLeft / 100.0 * W;
    const double wy = s.workTop / 100.0 * H;
    const double ww = s.workWidth / 100.0 * W;
    const double wh = s.workHeight / 100.0 * H;

    int x = rotated.x;
    int y = rotated.y;
    // With a width of 1000, workLeft 10 and workWidth 50 the edges are 100 and 600, so x = 700
    // becomes 600.
    if (!s.relative && status != kOutOfRange) {
        const int left = truncatedToInt(wx);
        const int top = truncatedToInt(wy);
        const double right = double(left) + truncatedToInt(ww); // no int overflow for a far work part
        const double bottom = double(top) + truncatedToInt(wh);
        x = truncatedToInt(std::min(std::max(double(x), double(left)), right));
        y = truncatedToInt(std::min(std::max(double(y), double(top)), bottom));
    }

    // These sizes divide or scale below, so none may be zero; the negated tests also turn away a
    // NaN. outX and outY stay unwritten here.
    if (s.desktopWidth <= 0 || s.desktopHeight <= 0 || !(ww > 0) || !(wh > 0) || s.absRect.width <= 0 ||
        s.absRect.height <= 0 || s.screenPart.width <= 0 || s.screenPart.height <= 0)
        return PenPointMapping::NoArea;

    // A target as large as the desktop is taken to start at 0, 0, whatever origin absRect carries.
    const bool wholeDesktop = s.absRect.width == s.desktopWidth && s.absRect.height == s.desktopHeight;
    const double ax = wholeDesktop ? 0.0 : s.absRect.x;
    const double ay = wholeDesktop ? 0.0 : s.absRect.y;
    // Tablet to screen part, then to the monitor's place, then to the desktop range: x = 500 of
    // 1000 on a full 1920 wide part at ax = 1920 of a 3840 desktop gives 32767 * 2880 / 3840, cut
    // to 24575.
    outX = truncatedToInt(double(kDesktopRange) * ((x - wx) * s.screenPart.width / ww + s.screenPart.x + ax) /
                          s.desktopWidth);
    outY = truncatedToInt(double(kDesktopRange) * ((y - wy) * s.screenPart.height / wh + s.screenPart.y + ay) /
                          s.desktopHeight);
    return PenPointMapping::Mapped;
}

void mapToMonitor(const MonitorLayout &layout, int x, int y, int &outX, int &outY)
{
    outX = x;
    outY = y;
    const MappingRect &box = layout.desktopBox;
    const MappingRect &screen = layout.virtualScreen;
    if (layout.monitors.empty() || screen.width <= 0 || screen.height <= 0)
        return;
    const double h = double(x) / kDesktopRange * box.width;
    const double k = double(y) / kDesktopRange * box.height;
    for (const MonitorGeometry &monitor : layout.monitors) {
        const MappingRect &R = monitor.modeRect;
        if (R.width <= 0 || R.height <= 0 || !R.contains(truncatedToInt(h), truncatedToInt(k)))
            continue;
        const MappingRect &M = monitor.shiftedMonitorRect;
        // h and k keep their fractions here; only the hit test above uses whole pixels.
        outX = truncatedToInt(double(kDesktopRange) * (M.x + M.width * (h - R.x) / R.width) / screen.width);
        outY = truncatedToInt(double(kDesktopRange) * (M.y + M.height * (k - R.y) / R.height) / screen.height);
        return;
    }
}
