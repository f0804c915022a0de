#pragma once
// The arithmetic of the pen-display calibration: the five marks of the overlay, the factors that
// the five tapped cursor positions give, and which pen packets count as a tap.

#include <QPoint>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <optional>

struct CalibrationFactors
{
    double kx = 1.0;
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;
};

// The largest factor the model file keeps (it reads a larger one as this); a factor must also be
// above 0.
constexpr double kMaximumCalibrationFactor = 1.2;

// The pen states the overlay tells apart.
constexpr int kCalibrationTipUp = 0xA0;
constexpr int kCalibrationTipDown = 0xA1;
// A tap presses harder than this on the 0..8191 scale.
constexpr int kCalibrationTapPressure = 1500;

// The marks of a window of the given size, in tapping order: top left, bottom left, top right,
// bottom right, centre (at 10 %, 90 % and 50 % of each side, truncated).
std::array<QPoint, 5> calibrationMarks(QSize window);

// The factors of five tapped positions (window coordinates, in mark order), in the tablet's own
// axes, which the pen's correction works in before the rotation turns the point onto the screen.
// With (Kx, Ky, Kcx, Kcy) measured along the screen's axes: a quarter turn swaps the axes, and an
// axis the rotation reverses keeps its scale but mirrors its centre factor. Rotation 1 gives
// (Ky, Kx, Kcy, 2 - Kcx), 2 gives (Kx, Ky, 2 - Kcx, 2 - Kcy), 3 gives (Ky, Kx, 2 - Kcy, Kcx), any
// other value (Kx, Ky, Kcx, Kcy). Empty when a factor is one the model file cannot hold: not
// finite, not above 0 or above kMaximumCalibrationFactor (taps out of order or far off the marks, a
// window too small to tell the marks apart).
std::optional<CalibrationFactors> calibrationFactors(const std::array<QPoint, 5> &captured, QSize window, int rotation);

// The state of a pen packet: tip down when its reported pressure, scaled from 0..maximum to
// 0..8191, is above kCalibrationTapPressure. Empty for a maximum that is not positive.
std::optional<int> calibrationPenState(int reportedPressure, int maximumPressure);

// Tells the taps from the pen states of successive packets: a tap is a state going from tip up to
// tip down, at least kDebounceMs after the previous tap. A tip held down during the pause counts
// on the first packet after it.
class CalibrationTapTracker
{
public:
    static constexpr qint64 kDebounceMs = 500;

    // True for a tap; then lastAcceptMs := nowMs. A state within the pause is not remembered.
    bool handle(int state, qint64 nowMs, qint64 &lastAcceptMs);
    int lastState() const { return previous; }

private:
    int previous = 0;
};
