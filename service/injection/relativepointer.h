#pragma once
// The pen as a mouse (the relative modes): the game mode turns pen motion into relative mouse steps,
// the cursor mode moves an absolute cursor by the pen's motion from where it last stopped. Each mode
// keeps its state across packets; leaving the pen's range ends an anchored stroke. Pure functions.

#include <functional>

// Mouse counts a second of pen travel for a speed setting: 96 per step 1..9, else 500.
int relativeSpeed(int step);
// Tablet units for one count of movement: 5080 / speed.
double relativeUnit(int step);

// The largest step one relative mouse report carries.
constexpr int kRelativeStepLimit = 127;

// A stroke of the pen in range, anchored where the pen came in.
struct RelativeStroke
{
    bool active = false;
    int anchorX = 0;
    int anchorY = 0;
};

struct RelativeGameState
{
    RelativeStroke stroke;
    int lastX = 0; // the offset from the anchor that has been sent, in counts
    int lastY = 0;
    bool started = false; // an anchored stroke has been seen since construction
};

struct RelativeStep
{
    int dx = 0;
    int dy = 0;
};

// One packet in the game mode. False when it yields no event: the first packet of an approach only
// anchors, and an out-of-range packet while no stroke is anchored does nothing. Each step is at most
// 127 counts per axis; the rest follows with the next packets, so fast motion is not lost. The
// packet that leaves the range ends the stroke and moves nothing (its coordinates are not a position).
bool relativeGameStep(RelativeGameState &state, int x, int y, int status, int step, RelativeStep &out);

struct RelativeCursorState
{
    RelativeStroke stroke;
    int cursorX = 0; // where the cursor is kept between strokes, 0..32767; (0, 0): take the system's
    int cursorY = 0;
    int lastX = 0; // the last position of the current stroke
    int lastY = 0;
};

// The system cursor in pixels from the virtual screen's top-left corner.
using CursorSource = std::function<void(int &x, int &y)>;

// One packet in the cursor mode; desktopWidth and desktopHeight are the desktop's size in pixels
// (1920 x 1080 when not positive). False when it yields no event (the first packet of an approach,
// or an out-of-range packet while no stroke is anchored); else the position, 0..32767. The packet
// that leaves the range keeps the stroke's last position, where the next approach continues.
bool relativeCursorStep(RelativeCursorState &state, int x, int y, int status, int step, int desktopWidth,
                        int desktopHeight, const CursorSource &cursor, int &outX, int &outY);
