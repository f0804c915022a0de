/*
 * Turns a decoded pen packet into the values the mapping works from, changing it in place and
 * keeping no state between packets. The pressure mode comes first because a packet left at
 * pressure 0 skips the curves and the click threshold. In curve mode the base table feeds the user
 * table, if there is one, and the threshold is tested on the result. The position does not depend
 * on pressure and is calibrated last, for devices with the edge flag.
 */
#include "service/pen/penprocessing.h"

#include <algorithm>
#include <cmath>

#include "service/base/checkedconversion.h"

namespace {

constexpr uint16_t kSixteenThousandLevels = 0x3FFF;

} // namespace

double usableCalibrationFactor(double factor)
{
    return std::isfinite(factor) && factor >= kMinimumCalibrationFactor ? factor : 1.0;
}

void calibratePenPoint(int &x, int &y, const PenProcessingSettings &settings, int32_t maximumX, int32_t maximumY)
{
    if (maximumX <= 0 || maximumY <= 0)
        return;
    const double X = maximumX;
    const double Y = maximumY;
    double kx = usableCalibrationFactor(settings.kx);
    double ky = usableCalibrationFactor(settings.ky);
    double kcx = usableCalibrationFactor(settings.kcx);
    double kcy = usableCalibrationFactor(settings.kcy);

    const int xl = truncatedToInt(0.05 * X);
    const int xh = truncatedToInt(0.95 * X);
    const int yl = truncatedToInt(0.1 * Y);
    const int yh = truncatedToInt(0.9 * Y);

    // Near an edge where the factor would push the pen off the area, both factors ease towards 1.0.
    auto ease = [](double &k, double &kc, double f) {
        k = 1.0 + (k - 1.0) * f;
        kc = 1.0 + (kc - 1.0) * f;
    };
    // f falls from 1 at the band's inner border to 0 at the edge, so the correction fades without
    // a jump. With Y = 10000 and y = 9500, f is 500 / 1000 and a kcy of 1.2 becomes 1.1.
    if (y > yh && kcy > 1.0)
        ease(ky, kcy, (Y - y) / (Y - yh));
    if (y < yl && kcy < 1.0)
        ease(ky, kcy, double(y) / yl);
    if (x > xh && kcx > 1.0)
        ease(kx, kcx, (X - x) / (X - xh));
    if (x < xl && kcx < 1.0)
        ease(kx, kcx, double(x) / xl);
    // Easing can bring a factor to 0 at the very edge; such a factor corrects nothing.
    kx = usableCalibrationFactor(kx);
    ky = usableCalibrationFactor(ky);
    kcx = usableCalibrationFactor(kcx);
    kcy = usableCalibrationFactor(kcy);

    // kx scales the distance from the centre and kcx moves the centre: with X = 10000, kx = 1.25
    // and kcx = 1.0, x = 10000 becomes 5000 / 1.25 + 5000 = 9000.
    const double newX = (x - 0.5 * X) / kx + double(maximumX / 2) / kcx;
    const double newY = (y - 0.5 * Y) / ky + double(maximumY / 2) / kcy;
    x = std::clamp(truncatedToInt(std::clamp(newX, -1.0, X + 1.0)), 0, int(maximumX));
    y = std::clamp(truncatedToInt(std::clamp(newY, -1.0, Y + 1.0)), 0, int(maximumY));
}

void processPenPacket(TabletPenPacket &packet, const PenProcessingSettings &settings, const TabletDeviceInfo &device,
                      const PressureTable &baseTable, const PressureTable *userTable)
{
    // Pressure 0 also skips the block below, so the masked status stays as set here.
    if (settings.capacity == PenPressureNone) {
        packet.pressure = 0;
        packet.status &= 0xF0;
    }
    if (!settings.tilt) {
        packet.tiltX = 0;
        packet.tiltY = 0;
    }
    if (packet.pressure != 0) {
        if (settings.capacity == PenPressureFull) {
            packet.pressure = kPressureMaximum;
            packet.status = PenTipDown;
        } else {
            // Halving brings 16383 to 8191, the last index of the table.
            const int q = device.maximumPressure == kSixteenThousandLevels ? packet.pressure / 2 : packet.pressure;
            const uint16_t r = curveLookup(baseTable, q, kPressureMaximum);
            if (r == 0) {
                packet.pressure = 0;
                packet.status = PenHover;
            } else {
                packet.pressure = userTable ? curveLookup(*userTable, r, kPressureMaximum) : r;
            }
            // The processed pressure is on the 0..8191 scale whatever the tablet's own maximum.
            if (settings.clickThreshold > double(packet.pressure) / double(kPressureMaximum)) {
                // With a threshold of 0.1, pressure 819 becomes hover and 820 still clicks; a
                // threshold of 0 lets every touch through.
                packet.pressure = 0;
                packet.status = PenHover;
            }
        }
    }
    if (device.edgeFlag)
        calibratePenPoint(packet.x, packet.y, settings, device.maximumX, device.maximumY);
}
