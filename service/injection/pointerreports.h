#pragma once
// The input reports of the virtual device that pointer events become. Pure functions: the same
// event, held buttons and button swap give the same bytes.
//
// Every field is clamped to the logical range that the device's report descriptor declares for it,
// so a value outside the range is sent as the nearest edge and never wraps around.

#include <cstdint>

#include "driver/injectionreport.h"
#include "service/injection/pointerevent.h"

// Logical ranges of the report descriptor.
constexpr int32_t absoluteCoordinateMax = 32767;
constexpr int32_t penPressureMax = 8191;
constexpr int32_t signedByteFieldMax = 127; // tilts, relative moves and the wheel: -127..127

// Pen report flag bits.
enum PenReportFlag : uint8_t {
    PenFlagTip = 0x01,
    PenFlagBarrel = 0x02,
    PenFlagInvert = 0x04,
    PenFlagEraser = 0x08,
    PenFlagInRange = 0x20,
    // The flags of a pen out of range: in-range clear (the two top bits are constant padding).
    PenFlagsOutOfRange = 0xC0,
};

// The button bits and wheel step of a mouse report.
struct MouseButtonState
{
    uint8_t buttons = 0; // buttons 1..5 in bits 0..4
    int8_t wheel = 0;    // +1, -1 or 0
};

// The buttons that the bound clicks hold, as bits: left 0x01, right 0x02, middle 0x04 (the mouse
// report's bits before any swap).
enum HeldButton : uint8_t {
    HeldLeft = 0x01,
    HeldRight = 0x02,
    HeldMiddle = 0x04,
};

// The held-button bit of a PointerButton (0 for the wheel codes and none).
uint8_t heldButtonBit(int button);

// The event's button while it is pressed together with every held button, and the event's wheel
// step; with the system's buttons swapped, left and right trade their bits.
MouseButtonState mouseButtonState(const MousePointerEvent &event, uint8_t heldButtons, bool buttonsSwapped);

// Report 1: buttons, x and y clamped to 0..32767, wheel.
VirtualMouseReport buildMouseReport(const MousePointerEvent &event, uint8_t heldButtons, bool buttonsSwapped);

// Report 3: buttons, x and y clamped to -127..127, wheel.
VirtualRelativeMouseReport buildRelativeMouseReport(const MousePointerEvent &event, uint8_t heldButtons,
                                                    bool buttonsSwapped);

// Report 2. Out of range (status 0xC0) and the first event after a pen/eraser switch: flags 0xC0
// with pressure and tilts 0, so the first event after a switch takes the pen out of range once.
// Otherwise the tip bit from the status, in range, invert while the eraser is on (and eraser while
// it also presses), pressure clamped to 0..8191, tilts to -127..127. A held left button adds the
// tip, a held right button the tip and the barrel, with full pressure while the pen is in range.
VirtualPenReport buildPenReport(const DigitizerPointerEvent &event, uint8_t heldButtons);
