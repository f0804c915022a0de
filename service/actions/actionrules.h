#pragma once
// service/actions/: the rules of the bound actions: which binding answers, the rules of execution and
// the hotkey texts. Pure functions, on any thread; AppLogic (at the top of service/) runs the
// actions. Includes injection/, displays/, apps/ and config/.
//
// The rules of action execution that need neither a thread nor a driver. Pure functions.

#include <QPoint>
#include <cstdint>
#include <vector>

#include "config/monitorrecord.h"
#include "service/apps/thirdappcode.h"

// ---- pen side buttons

// One change of a side button: its binding id (1 lower, 2 upper) and its new state.
struct PenButtonEdge
{
    int id = 0;
    bool pressed = false;
};

// The changes between the last seen states and a packet's, releases first, then by id: when both
// buttons change in one packet both edges run, and a button let go never stays held behind the other.
std::vector<PenButtonEdge> penButtonEdges(bool lastLower, bool lastUpper, bool lower, bool upper);

// ---- dial steps

// Drops the steps that follow a step in the same direction within 100 ms (a dial reports a quick
// turn as a burst). Shared by all dials.
class DialStepFilter
{
public:
    static constexpr int64_t intervalMs = 100;

    // Whether a step of the value (1 or 2) at the time (milliseconds) runs; an accepted step
    // becomes the last one.
    bool accept(int value, int64_t nowMs);

private:
    int m_lastValue = 0;
    int64_t m_lastTimeMs = 0;
};

// ---- media actions

struct MediaKey
{
    const char *name = nullptr;   // a key name for the keyboard driver
    int modifiers = 0;            // KeyModifier bits
    bool virtualKeyboard = false; // may go through the virtual keyboard (else SendInput on every layout)
};

// The key of a media action event (1..10); false for any other event.
bool mediaKeyOf(int event, MediaKey &key);

// ---- pen/eraser

// Whether the pen/eraser switch sends no tool key to the foreground application: the applications
// that switch by themselves when the pen's eraser state changes, and, while the pen is a Windows Ink
// digitizer, any program that is no known drawing application.
bool penEraserKeysSuppressed(ThirdAppCode code, bool ink);

// ---- cursor

// The cursor position (virtual-desktop pixels) as a desktop point 0..32767 of the pen mapping:
// (-1, -1) without monitors, (0, 0) when no monitor contains it. The cursor is brought into the
// monitor rectangles' space (the virtual screen's origin at 0, 0) before it is compared with them.
QPoint cursorToTabletPoint(const std::vector<MonitorRecord> &monitors, int cursorX, int cursorY);
