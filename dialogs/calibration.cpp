/*
 * Derives pen calibration factors from five tapped marks and recognises the taps.
 * calibrationPenState reduces a pressure to tip up or down, and the tracker turns those states
 * into single taps.
 */
#include "dialogs/calibration.h"

#include <cmath>

std::array<QPoint, 5> calibrationMarks(QSize window)
{
    const auto at = [&](double fx, double fy) { return QPoint(int(fx * window.width()), int(fy * window.height())); };
    return {at(0.1, 0.1), at(0.1, 0.9), at(0.9, 0.1), at(0.9, 0.9), at(0.5, 0.5)};
}

std::optional<CalibrationFactors> calibrationFactors(const std::array<QPoint, 5> &captured, QSize window, int rotation)
{
    const std::array<QPoint, 5> m = calibrationMarks(window);
    const std::array<QPoint, 5> &c = captured;
    // Averages the bottom and top row spans against the expected one: at width 1000 the marks span
    // 800, so two captured spans of 816 give 1.02.
    const double kx = (double(c[3].x() - c[1].x()) + double(c[2].x() - c[0].x())) * 0.5 / double(m[2].x() - m[0].x());
    const double ky = (double(c[3].y() - c[2].y()) + double(c[1].y() - c[0].y())) * 0.5 / double(m[1].y() - m[0].y());
    const double kcx = double(c[4].x()) / double(m[4].x());
    const double kcy = double(c[4].y()) / double(m[4].y());
    CalibrationFactors f;
    // Odd quarter turns swap the axes; 2 - k mirrors a factor about 1, so 1.02 becomes 0.98.
    switch (rotation) {
    case 1:
        f = {ky, kx, kcy, 2 - kcx};
        break;
    case 2:
        f = {kx, ky, 2 - kcx, 2 - kcy};
        break;
    case 3:
        f = {ky, kx, 2 - kcy, kcx};
        break;
    default:
        f = {kx, ky, kcx, kcy};
        break;
    }
    for (double k : {f.kx, f.ky, f.kcx, f.kcy}) {
        // A window without width or height makes the divisions above yield infinity or NaN, which
        // is rejected here.
        if (!std::isfinite(k) || k <= 0.0 || k > kMaximumCalibrationFactor)
            return std::nullopt;
    }
    return f;
}

std::optional<int> calibrationPenState(int reportedPressure, int maximumPressure)
{
    if (maximumPressure <= 0)
        return std::nullopt;
    // Scales to 0..8191: 8000 of 16382 becomes 4000.
    const int scaled = int(double(reportedPressure) * 8191.0 / maximumPressure);
    return scaled > kCalibrationTapPressure ? kCalibrationTipDown : kCalibrationTipUp;
}

bool CalibrationTapTracker::handle(int state, qint64 nowMs, qint64 &lastAcceptMs)
{
    bool tap = false;
    if (previous == kCalibrationTipUp && state == kCalibrationTipDown) {
        const qint64 since = nowMs - lastAcceptMs;
        // Returning before previous is updated keeps it at tip up, so a pen held down is accepted
        // once the interval has passed.
        if (since < kDebounceMs)
            return false;
        lastAcceptMs = nowMs;
        tap = true;
    }
    previous = state;
    return tap;
}
