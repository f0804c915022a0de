/*
 * Turns pen packets into mouse motion, as relative steps or as an absolute cursor position. In
 * both modes the first packet in range sets an anchor through startStroke, later packets are
 * measured from that anchor rather than from the packet before, so rounding does not add up, and
 * an out-of-range packet clears the stroke. The caller keeps one state per mode and passes the
 * packets in order.
 */
#include "service/injection/relativepointer.h"

#include <algorithm>
#include <cmath>

#include "service/base/checkedconversion.h"

namespace {

constexpr int kOutOfRange = 0xC0;
constexpr int kDesktopRange = 32767;

// A packet while no stroke is anchored: one in range anchors a stroke. True when the packet did that
// (or, out of range, nothing): it yields no event.
bool startStroke(RelativeStroke &stroke, int x, int y, int status)
{
    if (stroke.active)
        return false;
    if (status != kOutOfRange)
        stroke = RelativeStroke{true, x, y};
    return true;
}

} // namespace

int relativeSpeed(int step)
{
    return step >= 1 && step <= 9 ? step * 96 : 500;
}

double relativeUnit(int step)
{
    // Step 5 gives 480 counts, so about 10.58 tablet units make one count.
    return 5080.0 / relativeSpeed(step);
}

bool relativeGameStep(RelativeGameState &state, int x, int y, int status, int step, RelativeStep &out)
{
    if (startStroke(state.stroke, x, y, status))
        return false;
    if (status == kOutOfRange) {
        state.stroke = RelativeStroke{};
        state.lastX = state.lastY = 0;
        out = RelativeStep{};
        return true;
    }
    const double unit = relativeUnit(step);
    const int ox = truncatedToInt((x - state.stroke.anchorX) / unit);
    const int oy = truncatedToInt((y - state.stroke.anchorY) / unit);
    // Runs once per state: the offset reached by then counts as already sent, so this packet
    // yields a zero step. Later strokes start from the zeros set when the pen left.
    if (!state.started) {
        state.started = true;
        state.lastX = ox;
        state.lastY = oy;
    }
    out.dx = std::clamp(ox - state.lastX, -kRelativeStepLimit, kRelativeStepLimit);
    out.dy = std::clamp(oy - state.lastY, -kRelativeStepLimit, kRelativeStepLimit);
    // Advances by what was sent, not to ox: an offset of 300 goes out as 127, 127 and 46 while the
    // pen rests.
    state.lastX += out.dx;
    state.lastY += out.dy;
    return true;
}

bool relativeCursorStep(RelativeCursorState &state, int x, int y, int status, int step, int desktopWidth,
                        int desktopHeight, const CursorSource &cursor, int &outX, int &outY)
{
    const double unit = relativeUnit(step);
    const bool sized = desktopWidth > 0 && desktopHeight > 0;
    const double px = (sized ? desktopWidth : 1920) / double(kDesktopRange);
    const double py = (sized ? desktopHeight : 1080) / double(kDesktopRange);

    if (startStroke(state.stroke, x, y, status)) {
        // startStroke also returns true for an out-of-range packet with no stroke, which must not
        // touch the cursor.
        if (!state.stroke.active)
            return false;
        if (state.cursorX == 0 && state.cursorY == 0) {
            int cx = 0;
            int cy = 0;
            if (cursor)
                cursor(cx, cy);
            state.cursorX = std::clamp(truncatedToInt(cx / px), 0, kDesktopRange);
            state.cursorY = std::clamp(truncatedToInt(cy / py), 0, kDesktopRange);
        }
        // A pen that leaves right after anchoring then reports this position, not the one of an
        // earlier stroke.
        state.lastX = state.cursorX;
        state.lastY = state.cursorY;
        return false;
    }
    if (status == kOutOfRange) {
        state.stroke = RelativeStroke{};
        state.cursorX = state.lastX;
        state.cursorY = state.lastY;
        outX = state.lastX;
        outY = state.lastY;
        return true;
    }
    auto position = [](int value) { return value < 1 ? 0 : (value > kDesktopRange - 1 ? kDesktopRange : value); };
    // Tablet units become pixels, then parts of 32767: at step 5, 1270 units are 120 pixels, about
    // 2048 on a desktop 1920 wide.
    outX = position(truncatedToInt((x - state.stroke.anchorX) / unit / px + state.cursorX));
    outY = position(truncatedToInt((y - state.stroke.anchorY) / unit / py + state.cursorY));
    state.lastX = outX;
    state.lastY = outY;
    return true;
}
