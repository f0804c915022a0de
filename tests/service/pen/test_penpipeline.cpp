// The pen pipeline's arithmetic: the pressure tables, processing, rotation, the desktop and monitor
// mapping, the relative modes, and the pipeline's events with a recording pointer driver.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "service/base/checkedconversion.h"
#include "service/injection/ipointerdriverinterface.h"
#include "service/injection/pointerevent.h"
#include "service/injection/relativepointer.h"
#include "service/pen/penmapping.h"
#include "service/pen/penpipeline.h"
#include "service/pen/penprocessing.h"
#include "service/pen/pressurecurve.h"

namespace {

// Builds only what the arithmetic needs: the maxima set the scales, and the edge flag decides
// whether edge calibration runs at all.
TabletDeviceInfo device(int32_t maximumX, int32_t maximumY, uint16_t maximumPressure, bool edge)
{
    TabletDeviceInfo info;
    info.maximumX = maximumX;
    info.maximumY = maximumY;
    info.maximumPressure = maximumPressure;
    info.coordinateWidth = 2;
    info.edgeFlag = edge;
    return info;
}

// The two devices differ in scale as well as in the edge flag. Pressure from the 8191-level device
// indexes the tables directly, while the 16383-level one has to be halved first to stay within
// their 8192 entries.
const TabletDeviceInfo tablet8k = device(50800, 31750, 8191, false);
const TabletDeviceInfo display16k = device(95250, 53580, 16383, true);

// The status values used here are 0xA0 for a pen in range without its tip, 0xA1 with the tip down
// and 0xC0 for a pen out of range.
TabletPenPacket pen(int status, int x, int y, uint16_t pressure, int8_t tiltX = 0, int8_t tiltY = 0)
{
    return TabletPenPacket(status, x, y, pressure, tiltX, tiltY, 0, 0, 0);
}

// ---- pressure tables

TEST(PressureTable, EntriesFollowTheCurveFormula)
{
    // With t = i / 8191 the expected entries fit 8191 * (2 * (1 - a) * t * (1 - t) + b * t * t),
    // cut to an integer and kept within 1 to 8191. So b sets the top of the curve: 0.8 ends at
    // 6552, and 1.5 would give about 8197 at entry 6000, which is capped at 8191.
    struct Case
    {
        double a, b;
        std::vector<std::pair<int, uint16_t>> entries;
    };
    const Case cases[] = {
        // The base table: 8191 * (0.6t + 0.4t^2), at least 1.
        {0.7, 1.0, {{0, 1}, {1, 1}, {100, 60}, {800, 511}, {2000, 1395}, {4096, 3276}, {8190, 8189}, {8191, 8191}}},
        {0.5, 1.0, {{0, 1}, {100, 99}, {2048, 2047}, {4096, 4096}, {8191, 8191}}},
        {0.3, 0.8, {{100, 139}, {2048, 2559}, {6000, 5762}, {8191, 6552}}},
        // c below 0 clamps to full pressure; c above 1 to the least entry, 1.
        {0.5, 1.5, {{4096, 5120}, {6000, 8191}, {8191, 8191}}},
        {1.5, 1.0, {{100, 1}, {4096, 1}, {6000, 2790}}},
    };
    for (const Case &c : cases) {
        // Starts zeroed, so an entry the builder did not write would stay 0, a value that no row
        // expects.
        PressureTable table{};
        buildPressureCurve(c.a, c.b, table);
        for (const auto &entry : c.entries)
            EXPECT_EQ(table[size_t(entry.first)], entry.second) << "a " << c.a << " b " << c.b << " i " << entry.first;
    }
    // The shared base table is the a = 0.7, b = 1.0 curve of the first row, so the two have to
    // agree at entry 4096.
    const PressureTable &base = basePressureTable();
    EXPECT_EQ(base[4096], 3276);
}

TEST(PressureTable, LookupStaysOnTheTablesScale)
{
    const PressureTable &base = basePressureTable();
    // The index is held to the table and the result to the maximum, as two separate limits. With a
    // maximum of 4000 the result is capped; capping the index instead would read entry 4000, about
    // 3181.
    EXPECT_EQ(curveLookup(base, 8191, 8191), 8191);
    EXPECT_EQ(curveLookup(base, 12000, 8191), 8191); // beyond the table: its last entry
    EXPECT_EQ(curveLookup(base, -3, 8191), 1);
    EXPECT_EQ(curveLookup(base, 8191, 4000), 4000); // at most the maximum
}

// ---- processing

struct ProcessingCase
{
    const char *name;
    // A reference is enough here because the rows name tablet8k and display16k, which outlive the
    // table.
    const TabletDeviceInfo &device;
    uint32_t capacity;
    // A fraction of the pressure range, not a level: 0.1 is about 819 of 8191.
    double threshold;
    bool tilt;
    TabletPenPacket in;
    int status;
    uint16_t pressure;
    int8_t tiltX;
};

// Follows one packet through the pressure mode, both curves, the click threshold and the tilt
// switch. The status matters as much as the pressure, since processing may take the tip away
// (pressure off, or below the threshold) or add it (full pressure while hovering).
TEST(PenProcessing, PressureModesCurvesThresholdAndTilt)
{
    // Being only close to the identity, this curve may lose one level to truncation, so some
    // expected values are one below the base curve's.
    PressureTable identity{}; // a = 0.5, b = 1.0 is close to the identity; use it as the user curve
    buildPressureCurve(0.5, 1.0, identity);
    // Traced: 100 of 16383 halves to 50, the base curve gives 30 and the user curve 29; 2000 of
    // 8191 gives 1395 and then 1394. The 0.6 threshold shows why pressure and threshold must share
    // a scale: 0.6 of 16383 is 9829, which a halved pressure of at most 8191 could never reach.
    // Full pressure skips the curves and is not held back by a threshold of 0.9.
    const ProcessingCase cases[] = {
        {"no pressure keeps the status", tablet8k, PenPressureCurve, 0.5, true, pen(0xA0, 10, 10, 0, 12), 0xA0, 0, 12},
        {"tilt switched off", tablet8k, PenPressureCurve, 0, false, pen(0xA0, 10, 10, 0, 12, -7), 0xA0, 0, 0},
        {"pressure off: no tip", tablet8k, PenPressureNone, 0, true, pen(0xA1, 10, 10, 5000), 0xA0, 0, 0},
        {"full pressure on the digitizer's scale", display16k, PenPressureFull, 0.9, true, pen(0xA1, 10, 10, 100), 0xA1,
         8191, 0},
        {"full pressure while hovering", tablet8k, PenPressureFull, 0, true, pen(0xA0, 10, 10, 50), 0xA1, 8191, 0},
        {"16383 levels look up entry 8191", display16k, PenPressureCurve, 0, true, pen(0xA1, 10, 10, 16383), 0xA1, 8191,
         0},
        {"16383 levels halve", display16k, PenPressureCurve, 0, true, pen(0xA1, 10, 10, 100), 0xA1, 29, 0},
        {"8191 levels at the top", tablet8k, PenPressureCurve, 0, true, pen(0xA1, 10, 10, 8191), 0xA1, 8191, 0},
        {"beyond the device's maximum", tablet8k, PenPressureCurve, 0, true, pen(0xA1, 10, 10, 12000), 0xA1, 8191, 0},
        {"below the click threshold: hover", tablet8k, PenPressureCurve, 0.1, true, pen(0xA1, 10, 10, 800), 0xA0, 0, 0},
        {"above the click threshold", tablet8k, PenPressureCurve, 0.1, true, pen(0xA1, 10, 10, 2000), 0xA1, 1394, 0},
        {"a high threshold is reachable on 16383 levels", display16k, PenPressureCurve, 0.6, true,
         pen(0xA1, 10, 10, 16383), 0xA1, 8191, 0},
    };
    for (const ProcessingCase &c : cases) {
        // Fresh settings for each row, so that fields the row does not name keep their defaults.
        PenProcessingSettings settings;
        settings.capacity = c.capacity;
        settings.clickThreshold = c.threshold;
        settings.tilt = c.tilt;
        // Processing changes the packet in place, so it gets a copy and the row's input stays as
        // written.
        TabletPenPacket packet = c.in;
        processPenPacket(packet, settings, c.device, basePressureTable(), &identity);
        EXPECT_EQ(packet.status, c.status) << c.name;
        EXPECT_EQ(packet.pressure, c.pressure) << c.name;
        EXPECT_EQ(packet.tiltX, c.tiltX) << c.name;
    }
}

// The default settings leave the pressure curve in force, so the two lookups can be checked
// without setting a mode.
TEST(PenProcessing, UserCurveFollowsTheBaseCurve)
{
    PressureTable user{};
    buildPressureCurve(0.3, 0.8, user);
    TabletPenPacket packet = pen(0xA1, 10, 10, 2000);
    processPenPacket(packet, PenProcessingSettings(), tablet8k, basePressureTable(), &user);
    EXPECT_EQ(packet.pressure, 1810); // user[base[2000]] = user[1395]
    // The first call has overwritten the pressure with 1810, so the second needs a new packet to
    // start from 2000 again.
    packet = pen(0xA1, 10, 10, 2000);
    // A null user curve is allowed and means that the base curve alone applies.
    processPenPacket(packet, PenProcessingSettings(), tablet8k, basePressureTable(), nullptr);
    EXPECT_EQ(packet.pressure, 1395);
}

// A factor divides the distance from the centre: with kx = 1.25, x = 60000 lies 12375 right of
// 47625, and 12375 / 1.25 = 9900 gives 57525. Results are then held to the device's area, so kx =
// 0.001 ends at 95250. Factors below 0.001, negative or not finite count as 1, which keeps the
// division from blowing up.
TEST(PenProcessing, EdgeCalibration)
{
    // NaN compares false with any number, so a plain lower bound would not catch it, and infinity
    // would pass such a bound. Both therefore need rows of their own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        // Held by value, because one row builds its own device with odd maxima.
        TabletDeviceInfo device;
        double kx, ky, kcx, kcy;
        int x, y, expectedX, expectedY;
    };
    // In the row for both axes the point is the centre itself, so kx and ky have no distance to
    // scale and kcx and kcy alone decide: 47625 / 1.05 = 45357 and 26790 / 0.95 = 28200. Odd
    // maxima lose one unit even with factors of 1, as their half is not a whole number.
    const Case cases[] = {
        {"no edge flag: unchanged", tablet8k, 1.25, 1.25, 1.1, 1.1, 30000, 20000, 30000, 20000},
        {"factors 1, even maxima", display16k, 1, 1, 1, 1, 60000, 20000, 60000, 20000},
        {"factors 1, odd maxima", device(95251, 53581, 16383, true), 1, 1, 1, 1, 500, 30000, 499, 29999},
        {"factors 0 act as 1", display16k, 0, 0, 0, 0, 60000, 20000, 60000, 20000},
        {"non-finite factors act as 1", display16k, nan, inf, -inf, nan, 60000, 20000, 60000, 20000},
        {"tiny and negative factors act as 1", display16k, 1e-10, 0.0009, -0.5, 1e-300, 60000, 20000, 60000, 20000},
        {"denormal factors act as 1", display16k, 4.9e-324, 4.9e-324, 4.9e-324, 4.9e-324, 30000, 20000, 30000, 20000},
        {"a factor at the bound counts", display16k, 0.001, 1, 1, 1, 60000, 20000, 95250, 20000},
        {"a factor scales about the centre", display16k, 1.25, 1, 1, 1, 60000, 20000, 57525, 20000},
        {"eased towards the right edge", display16k, 1.1, 1, 1.1, 1, 95000, 20000, 94503, 20000},
        {"eased towards the top left", display16k, 0.9, 0.9, 0.9, 0.9, 1000, 2000, 1021, 2077},
        {"factors on both axes", display16k, 1.1, 1.2, 1.05, 0.95, 47625, 26790, 45357, 28200},
        {"kept inside the area", display16k, 0.5, 0.5, 1, 1, 95000, 53000, 95250, 53580},
    };
    for (const Case &c : cases) {
        PenProcessingSettings settings;
        settings.kx = c.kx;
        settings.ky = c.ky;
        settings.kcx = c.kcx;
        settings.kcy = c.kcy;
        // Hovering without pressure keeps the curves and the threshold out of the way, so only the
        // position can change.
        TabletPenPacket packet = pen(0xA0, c.x, c.y, 0);
        processPenPacket(packet, settings, c.device, basePressureTable(), nullptr);
        EXPECT_EQ(packet.x, c.expectedX) << c.name;
        EXPECT_EQ(packet.y, c.expectedY) << c.name;
    }
}

// ---- rotation and mapping

TEST(PenMapping, DoubleToIntConversionIsChecked)
{
    const double inf = std::numeric_limits<double>::infinity();
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    // Casting a NaN or an out-of-range double to int is undefined behaviour in C++, so the
    // conversion returns 0 for NaN and the nearest limit for the rest. In range it cuts towards
    // zero: -2.9 becomes -2. The last row lies just inside the upper limit and must still be cut,
    // not raised to it.
    const std::pair<double, int> cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {std::nan(""), 0},
        {inf, highest},
        {-inf, lowest},
        {3e9, highest},
        {-3e9, lowest},
        {2147483647.0, highest},
        {-2147483648.0, lowest},
        {2147483646.5, 2147483646},
    };
    for (const auto &c : cases)
        EXPECT_EQ(truncatedToInt(c.first), c.second) << c.first;
}

// Compares exactly, without a tolerance, so a chain of turns has to return to the very same
// values.
bool sameArea(const PenArea &a, const PenArea &b)
{
    return a.x == b.x && a.y == b.y && a.tiltX == b.tiltX && a.tiltY == b.tiltY && a.width == b.width &&
           a.height == b.height;
}

TEST(PenMapping, RotationAlgebra)
{
    // One turn takes x from height - y (50 - 5 = 45) and y from the old x (10). The tilt turns
    // along, so tiltX becomes -tiltY = 30 and tiltY becomes the old tiltX, and width and height
    // change places.
    const PenArea turned = rotateArea(PenArea{10, 5, 20, -30, 100, 50}, 1);
    EXPECT_TRUE(sameArea(turned, PenArea{45, 10, 30, 20, 50, 100}));

    // None of the areas is square, so forgetting to swap width and height would show. The last two
    // put the point on opposite corners of the tablet, the limits of the subtraction.
    const PenArea areas[] = {
        {10, 5, 20, -30, 100, 50}, {0, 0, -60, 60, 50800, 31750}, {50800, 31750, 1, 0, 50800, 31750}};
    for (const PenArea &area : areas) {
        PenArea fourTurns = area;
        for (int i = 0; i < 4; ++i)
            fourTurns = rotateArea(fourTurns, 1);
        EXPECT_TRUE(sameArea(fourTurns, area));
        EXPECT_TRUE(sameArea(rotateArea(rotateArea(area, 2), 2), area));
        EXPECT_TRUE(sameArea(rotateArea(rotateArea(area, 1), 3), area));
        EXPECT_TRUE(sameArea(rotateArea(rotateArea(area, 1), 1), rotateArea(area, 2)));
        // A turn count of 7 is not reduced to 3 quarter turns; it leaves the area as it was.
        EXPECT_TRUE(sameArea(rotateArea(area, 7), area));
    }
}

// The used part of the tablet keeps its default, the whole surface, so a tablet point maps to the
// same fraction of the desktop on both axes.
PenMappingSettings wholeDesktop(int width, int height)
{
    PenMappingSettings settings;
    settings.absRect = MappingRect{0, 0, width, height};
    settings.screenPart = MappingRect{0, 0, width, height};
    settings.desktopWidth = width;
    settings.desktopHeight = height;
    return settings;
}

TEST(PenMapping, TabletPointToDesktop)
{
    const PenArea area{0, 0, 0, 0, 1000, 500};
    auto at = [&](int x, int y) {
        PenArea point = area;
        point.x = x;
        point.y = y;
        return point;
    };
    // -1 is not a result of the full-tablet mappings, so an output that was not written would be
    // noticed.
    int X = -1;
    int Y = -1;
    const PenMappingSettings whole = wholeDesktop(1920, 1080);
    ASSERT_EQ(normalisePenPoint(at(1000, 500), 0xA0, whole, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 32767);
    EXPECT_EQ(Y, 32767);
    // Half of 32767 is 16383.5, and the fraction is cut, not rounded.
    ASSERT_EQ(normalisePenPoint(at(500, 0), 0xA0, whole, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 16383);
    EXPECT_EQ(Y, 0);

    // The used part of the tablet: the right half. In range outside it, the pen stays on its edge;
    // out of range (and in the relative modes) the point is where it lies.
    PenMappingSettings half = whole;
    // The work part is given in percent: 50 and 50 of a width of 1000 cover x from 500 to 1000. So
    // 499 is taken to 500 and gives 0, while 750 is halfway through and gives 16383. y = 600 lies
    // past the tablet's height and ends at 32767.
    half.workLeft = 50;
    half.workWidth = 50;
    ASSERT_EQ(normalisePenPoint(at(499, 100), 0xA0, half, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 0);
    ASSERT_EQ(normalisePenPoint(at(750, 600), 0xA1, half, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 16383);
    EXPECT_EQ(Y, 32767);
    // Out of range the point is not taken to the edge: 499 is one unit left of the work part and
    // comes out slightly negative.
    ASSERT_EQ(normalisePenPoint(at(499, 100), 0xC0, half, X, Y), PenPointMapping::Mapped);
    EXPECT_LT(X, 0);
    // The relative modes need true distances between points. Holding the pen to the edge would
    // swallow movement outside the work part.
    half.relative = true;
    ASSERT_EQ(normalisePenPoint(at(100, 100), 0xA1, half, X, Y), PenPointMapping::Mapped);
    EXPECT_LT(X, 0);

    // The right monitor of two: its offset on the desktop is added.
    PenMappingSettings right = wholeDesktop(1920, 1080);
    // The desktop is now wider than the monitor. The monitor's left edge lies at 1280 / 3200 = 0.4
    // of it, so 0.4 * 32767 gives 13106, and its right edge is the desktop's right edge.
    right.desktopWidth = 3200;
    right.absRect = MappingRect{1280, 0, 1920, 1080};
    ASSERT_EQ(normalisePenPoint(at(0, 0), 0xA0, right, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 13106);
    ASSERT_EQ(normalisePenPoint(at(1000, 0), 0xA0, right, X, Y), PenPointMapping::Mapped);
    EXPECT_EQ(X, 32767);

    // Nothing to map onto.
    PenMappingSettings empty = whole;
    // Sizes of zero would be divisors, so the mapping has to report NoArea instead of calculating.
    empty.desktopWidth = empty.desktopHeight = 0;
    EXPECT_EQ(normalisePenPoint(at(10, 10), 0xA0, empty, X, Y), PenPointMapping::NoArea);
    PenMappingSettings noWork = whole;
    noWork.workWidth = 0;
    EXPECT_EQ(normalisePenPoint(at(0, 10), 0xA0, noWork, X, Y), PenPointMapping::NoArea);
    // A work part far beyond the tablet (a rectangle from a file): the point is taken to its edge
    // without an int overflow (the sanitizers watch the arithmetic).
    PenMappingSettings far = whole;
    // As a percentage of 1000 units this is 20000000000, far more than a 32-bit int can hold.
    far.workLeft = 2000000000;
    far.workTop = -2000000000;
    EXPECT_EQ(normalisePenPoint(at(10, 10), 0xA0, far, X, Y), PenPointMapping::Mapped);
}

TEST(PenMapping, DesktopPointOntoScaledMonitor)
{
    // Two monitors, the second left of the primary and scaled 150 %: its mode is 1920 x 1200 pixels,
    // its monitor rectangle 1280 x 800 in the virtual screen.
    MonitorLayout layout;
    // Two coordinate systems meet here: the desktop box counts mode pixels, 3840 wide, and the
    // virtual screen counts scaled ones, 3200 wide. Each monitor has a rectangle in both, and the
    // second one is measured from the virtual screen's left edge, which is why the primary starts
    // at 1280 and not at 0.
    layout.desktopBox = MappingRect{0, 0, 3840, 1200};
    layout.virtualScreen = MappingRect{-1280, 0, 3200, 1080};
    layout.monitors.push_back(MonitorGeometry{MappingRect{1920, 0, 1920, 1080}, MappingRect{1280, 0, 1920, 1080}});
    layout.monitors.push_back(MonitorGeometry{MappingRect{0, 0, 1920, 1200}, MappingRect{0, 0, 1280, 800}});

    int x = -1;
    int y = -1;
    // For y, half of 1200 mode pixels is 600, which is 400 on the scaled monitor, and 400 / 1080
    // of 32767 is 12135.
    mapToMonitor(layout, 16383, 16383, x, y); // h = 1919.97: the middle of the scaled monitor's right edge
    EXPECT_EQ(x, 13106);
    EXPECT_EQ(y, 12135);
    // 32000 is pixel 3750 of 3840, so 1830 into the primary. The primary is not scaled, so this
    // becomes 1280 + 1830 = 3110 of 3200, or 31846.
    mapToMonitor(layout, 32000, 0, x, y); // near the primary's top-right corner
    EXPECT_EQ(x, 31846);
    EXPECT_EQ(y, 0);
    // y = 32000 is row 1171 of 1200, below the primary's 1080. A point on no monitor comes back
    // unchanged, and so does one in a layout without monitors.
    mapToMonitor(layout, 32000, 32000, x, y); // below the primary: on no monitor
    EXPECT_EQ(x, 32000);
    EXPECT_EQ(y, 32000);
    mapToMonitor(MonitorLayout(), 123, 456, x, y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 456);
}

// ---- relative modes

TEST(RelativePointer, SpeedSetting)
{
    // Settings 1 to 9 give 96 counts per step. 0 and 10 lie outside that range and give 500.
    EXPECT_EQ(relativeSpeed(0), 500);
    EXPECT_EQ(relativeSpeed(10), 500);
    EXPECT_EQ(relativeSpeed(1), 96);
    EXPECT_EQ(relativeSpeed(9), 864);
    EXPECT_DOUBLE_EQ(relativeUnit(5), 5080.0 / 480.0);
}

TEST(RelativePointer, GameModeScript)
{
    // Step 5: one count every 5080 / 480 = 10.58 tablet units.
    struct Step
    {
        int status, x, y;
        bool event;
        int dx, dy;
    };
    // Counts are taken from the anchor and what was already sent is subtracted, so rounding does
    // not add up. At x = 4212 the distance is 3212 units or 303 counts; 20 are accounted for,
    // which leaves 283, sent as 127, 127 and 29 while the pen rests. The third row accounts for
    // its 10 counts but sends 0.
    const Step script[] = {
        {0xC0, 0, 0, false, 0, 0},         // out of range while no stroke: nothing, no anchor
        {0xA0, 1000, 1000, false, 0, 0},   // approach: anchors
        {0xA0, 1106, 1000, true, 0, 0},    // the first offset ever starts the count
        {0xA1, 1212, 978, true, 10, -2},   //
        {0xA1, 4212, 978, true, 127, 0},   // fast: 283 counts in all, 127 at a time ...
        {0xA1, 4212, 978, true, 127, 0},   // ... the rest follows
        {0xA1, 4212, 978, true, 29, 0},    //
        {0xA1, 4212, 978, true, 0, 0},     //
        {0xC0, 0, 0, true, 0, 0},          // leaving: releases, moves nothing
        {0xA0, 5000, 5000, false, 0, 0},   // the next approach anchors again
        {0xA0, 5106, 4894, true, 10, -10}, //
    };
    // One state runs through the whole script, so the order of the rows matters.
    RelativeGameState state;
    for (size_t i = 0; i < sizeof script / sizeof script[0]; ++i) {
        const Step &s = script[i];
        RelativeStep step;
        EXPECT_EQ(relativeGameStep(state, s.x, s.y, s.status, 5, step), s.event) << i;
        // A step without an event has no movement to compare.
        if (s.event) {
            EXPECT_EQ(step.dx, s.dx) << i;
            EXPECT_EQ(step.dy, s.dy) << i;
        }
    }
}

TEST(RelativePointer, CursorModeScript)
{
    // 1920 x 1080 desktop; the cursor starts in the middle of the screen.
    int cursorCalls = 0;
    // Counts its calls, because the cursor may be asked for only once per state; later approaches
    // go on from the last position.
    const CursorSource cursor = [&](int &x, int &y) {
        ++cursorCalls;
        x = 960;
        y = 540;
    };
    RelativeCursorState state;
    int x = -1;
    int y = -1;
    // The approach only sets the anchor and reads the cursor, so there is nothing to send yet. The
    // next step at the same point gives the cursor's own place, 960 of 1920.
    EXPECT_FALSE(relativeCursorStep(state, 5000, 5000, 0xA0, 5, 1920, 1080, cursor, x, y));
    EXPECT_EQ(cursorCalls, 1);
    ASSERT_TRUE(relativeCursorStep(state, 5000, 5000, 0xA1, 5, 1920, 1080, cursor, x, y));
    EXPECT_EQ(x, 16383);
    EXPECT_EQ(y, 16383);
    ASSERT_TRUE(relativeCursorStep(state, 5000 + 1058, 5000, 0xA1, 5, 1920, 1080, cursor, x, y));
    EXPECT_EQ(x, 16383 + 1706); // 100 counts: 100 pixels of 1920
    // The coordinates of a leaving report carry no position; using its 0, 0 would make the pointer
    // jump.
    ASSERT_TRUE(relativeCursorStep(state, 0, 0, 0xC0, 5, 1920, 1080, cursor, x, y));
    EXPECT_EQ(x, 16383 + 1706); // leaves where it was
    // The next approach continues from there without asking for the cursor.
    EXPECT_FALSE(relativeCursorStep(state, 20000, 20000, 0xA0, 5, 1920, 1080, cursor, x, y));
    // About 9400 pixels to the left, far past the edge, so x is held at 0. y did not move and
    // keeps its value.
    ASSERT_TRUE(relativeCursorStep(state, 20000 - 100000, 20000, 0xA0, 5, 1920, 1080, cursor, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 16383);
    EXPECT_EQ(cursorCalls, 1);
    // A desktop of no size scales by 1920 x 1080.
    RelativeCursorState fresh;
    EXPECT_FALSE(relativeCursorStep(fresh, 0, 0, 0xA0, 5, 0, 0, cursor, x, y));
    ASSERT_TRUE(relativeCursorStep(fresh, 1058, 0, 0xA0, 5, 0, 0, cursor, x, y));
    EXPECT_EQ(x, 16383 + 1706);
}

// ---- the pipeline's events

class RecordingPointer : public IPointerDriverInterface
{
public:
    bool init() override { return true; }
    bool send(const std::shared_ptr<PointerEvent> &event) override
    {
        // Keeps the shared pointer and makes no copy, so a test can check that lastPointerEvent()
        // is the very object that was sent.
        events.push_back(event);
        return true;
    }
    void setButtonMode(int, int) override {}
    bool releaseButtons() override { return false; }
    std::vector<std::shared_ptr<PointerEvent>> events;
};

class Pipeline : public testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are only prepared here. A test changes them first and hands them over with
        // use(); without that call the pipeline has a device but no settings.
        settings = std::make_shared<PenPipelineSettings>();
        settings->mapping = wholeDesktop(1920, 1080);
        // The small round maxima make fractions easy to read: x = 250 is a quarter of the width.
        pipeline.setDevice(std::make_shared<const TabletDeviceInfo>(device(1000, 500, 8191, false)));
    }
    void use() { pipeline.setSettings(settings); }
    // Runs the two stages in their required order on one copy of the packet, since mapping works
    // on what processing has left in it. False means that one of the stages stopped the packet.
    bool run(TabletPenPacket packet)
    {
        if (!pipeline.processPenPacket(packet))
            return false;
        return pipeline.mapPenPacket(packet, &mapped);
    }
    const DigitizerPointerEvent &digitizer(size_t i) const
    {
        // The cast to a reference throws for an event of another type and at() throws past the
        // end, so either mistake fails the test instead of reading a wrong object.
        return dynamic_cast<const DigitizerPointerEvent &>(*pointer->events.at(i));
    }
    const MousePointerEvent &mouse(size_t i) const
    {
        return dynamic_cast<const MousePointerEvent &>(*pointer->events.at(i));
    }

    // Has to be declared before the pipeline: members are initialised in this order, and the
    // pipeline takes the pointer in its initialiser.
    std::shared_ptr<RecordingPointer> pointer = std::make_shared<RecordingPointer>();
    PenPipeline pipeline{pointer, nullptr};
    std::shared_ptr<PenPipelineSettings> settings;
    MappedPenPoint mapped;
};

TEST_F(Pipeline, NothingWithoutConfiguration)
{
    EXPECT_FALSE(run(pen(0xA1, 500, 250, 4000)));
    EXPECT_TRUE(pointer->events.empty());
}

TEST_F(Pipeline, DigitizerEventsOfAStroke)
{
    // Two quarter turns: x = 250 becomes 1000 - 250 = 750 and y = 125 becomes 375 of 500, both
    // three quarters of 32767. Both tilts change sign.
    settings->mapping.rotation = 2;
    use();
    pipeline.setEraser(true);
    // The mark goes out with one event and is then cleared, so the second event carries 0.
    pipeline.setFirstEvent(true);
    ASSERT_TRUE(run(pen(0xA0, 250, 125, 0, 20, -10)));
    ASSERT_TRUE(run(pen(0xA1, 500, 250, 8191, 20, -10)));
    // Turned half round, the report's 0, 0 would be the far corner at 32767. The event has to
    // repeat the last position instead.
    ASSERT_TRUE(run(pen(0xC0, 0, 0, 0)));
    ASSERT_EQ(pointer->events.size(), 3u);
    EXPECT_EQ(digitizer(0).x, 24575); // turned half round: 750 of 1000
    EXPECT_EQ(digitizer(0).y, 24575);
    EXPECT_EQ(digitizer(0).tiltX, -20);
    EXPECT_EQ(digitizer(0).tiltY, 10);
    EXPECT_EQ(digitizer(0).firstEvent, 1);
    EXPECT_EQ(digitizer(0).eraser, 1);
    EXPECT_FALSE(pipeline.firstEvent());
    EXPECT_EQ(digitizer(1).status, 0xA1);
    EXPECT_EQ(digitizer(1).pressure, 8191);
    EXPECT_EQ(digitizer(1).firstEvent, 0);
    EXPECT_EQ(digitizer(2).status, 0xC0);
    EXPECT_EQ(digitizer(2).x, 16383); // the pen leaves where it was
    EXPECT_EQ(mapped.x, 16383);
    EXPECT_EQ(mapped.eventX, 16383);
    EXPECT_EQ(pipeline.lastPointerEvent(), pointer->events.back());
    EXPECT_EQ(pipeline.lastPointerX(), 16383);
}

TEST_F(Pipeline, AbsoluteMouseWithoutInk)
{
    // Without ink the pen drives an absolute mouse: the tip becomes the left button, pressed by
    // 0xA1 and released by the 0xA0 that follows.
    settings->ink = false;
    use();
    pipeline.setFirstEvent(true);
    ASSERT_TRUE(run(pen(0xA1, 1000, 0, 3000)));
    ASSERT_TRUE(run(pen(0xA0, 1000, 0, 0)));
    EXPECT_EQ(mouse(0).kind, PointerEventKind::MouseAbsolute);
    EXPECT_EQ(mouse(0).x, 32767);
    EXPECT_EQ(mouse(0).button, PointerButton::Left);
    EXPECT_EQ(mouse(0).pressed, 1);
    EXPECT_EQ(mouse(1).pressed, 0);
    EXPECT_FALSE(pipeline.firstEvent()); // consumed by the mouse event too
}

TEST_F(Pipeline, GameModeSendsRelativeSteps)
{
    settings->relative = true;
    settings->gameSupport = true;
    use();
    EXPECT_FALSE(run(pen(0xA0, 100, 100, 0))); // anchors, nothing sent
    // The first offset after the anchor sends an event without movement, so two of the three
    // packets reach the driver.
    EXPECT_TRUE(run(pen(0xA0, 100, 100, 0)));
    EXPECT_TRUE(run(pen(0xA1, 500, 100, 2000)));
    ASSERT_EQ(pointer->events.size(), 2u);
    EXPECT_EQ(mouse(1).kind, PointerEventKind::MouseRelative);
    // 400 units at 10.58 units per count are 37.8, cut to 37.
    EXPECT_EQ(mouse(1).x, 37);
    EXPECT_EQ(mouse(1).pressed, 1);
    EXPECT_EQ(mapped.x, 0); // no mapped point in the game mode
    EXPECT_EQ(pipeline.lastPointerEvent(), nullptr);
}

TEST_F(Pipeline, CursorModeStartsAtTheCursorOnTheVirtualScreen)
{
    // The primary (1920 x 1080) at 0, 0 and a monitor of 1280 x 1024 left of it: the desktop's
    // 0..32767 starts at the virtual screen's left edge, x = -1280.
    auto monitors = std::make_shared<MonitorLayout>();
    // Both monitors are unscaled and have equal rectangles, so mapping to a monitor leaves the
    // point where it is and only the cursor's offset is under test.
    monitors->desktopBox = MappingRect{0, 0, 3200, 1080};
    monitors->virtualScreen = MappingRect{-1280, 0, 3200, 1080};
    monitors->monitors.push_back(MonitorGeometry{MappingRect{1280, 0, 1920, 1080}, MappingRect{1280, 0, 1920, 1080}});
    monitors->monitors.push_back(MonitorGeometry{MappingRect{0, 0, 1280, 1024}, MappingRect{0, 0, 1280, 1024}});
    pipeline.setMonitors(monitors);
    // The source answers in virtual screen coordinates, where x may be negative. The left edge has
    // to be subtracted first: 320 + 1280 = 1600 of 3200, the middle of the desktop.
    pipeline.setCursorSource([](int &x, int &y) {
        x = 320; // on the primary, a third of the desktop's width from its left edge
        y = 540;
    });
    settings->mapping = wholeDesktop(3200, 1080);
    settings->relative = true;
    use();
    // Unlike the game mode, the approach reports success here although it only anchors and sends
    // nothing.
    EXPECT_TRUE(run(pen(0xA0, 100, 100, 0)));
    EXPECT_TRUE(pointer->events.empty());
    EXPECT_TRUE(run(pen(0xA0, 100, 100, 0)));
    ASSERT_EQ(pointer->events.size(), 1u);
    EXPECT_EQ(digitizer(0).x, 16383);
    EXPECT_EQ(digitizer(0).y, 16383);
}

} // namespace
