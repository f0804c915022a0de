#pragma once
// The first half of the pen pipeline: pressure mode, pressure curves, click threshold, tilt switch and
// the edge calibration of pen displays, applied to one decoded pen packet in place. Pure functions.

#include <cstdint>

#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/pressurecurve.h"
#include "service/pen/tabletpacket.h"

enum PenPressureMode : uint32_t {
    PenPressureCurve = 0, // through the base and the user curve
    PenPressureFull = 1,  // any contact gives full pressure
    PenPressureNone = 2,  // no pressure and no tip
};

// What processing takes from the configuration.
struct PenProcessingSettings
{
    uint32_t capacity = PenPressureCurve;
    bool tilt = true;
    double clickThreshold = 0.0; // x of the curve's first point: lighter touches do not click
    double kx = 1.0;             // pen-display calibration factors; 1.0 = no correction
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;
};

// Calibration factors below this count as no correction: dividing by a tiny factor (a denormal
// read from a file) would send the point to infinity.
constexpr double kMinimumCalibrationFactor = 0.001;

// A calibration factor as the pipeline uses it: values below kMinimumCalibrationFactor (0 among
// them) and non-finite values count as 1.0.
double usableCalibrationFactor(double factor);

// Processes the packet in place. The pressure leaves on the 0..8191 scale; `userTable` may be null
// (the base curve alone).
void processPenPacket(TabletPenPacket &packet, const PenProcessingSettings &settings, const TabletDeviceInfo &device,
                      const PressureTable &baseTable, const PressureTable *userTable);

// The edge calibration alone: the point moved by the factors, eased towards 1.0 near the edges
// where the factor would push the pen off the screen, and kept inside 0..maximum.
void calibratePenPoint(int &x, int &y, const PenProcessingSettings &settings, int32_t maximumX, int32_t maximumY);
