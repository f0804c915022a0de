/*
 * Pairs pointer events with the bytes they must turn into, in one table that any test can loop
 * over. The small builder functions create the events, and pointerCases() joins each one with the
 * held button and swap setting that apply while it is converted. An expected report thus depends
 * on the event and on that outside state together. Nothing is kept between calls: each call builds
 * new events and a new table.
 */
#pragma once
// The pointer events and the exact input reports they become, shared by the tests of the report
// builders (both systems) and the end-to-end tests through the virtual device (Linux).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "service/injection/pointerevent.h"

// The table fills this struct by position, so a field added or moved before the report shifts the
// values in every row.
struct PointerCase
{
    std::string name;
    std::shared_ptr<PointerEvent> event;
    int buttonMode = 0; // the PointerButton a bound click holds
    // Exchanges left and right for the event's own button and for a held one; middle keeps its bit
    // 0x04.
    bool buttonsSwapped = false;
    // The length follows from the id: 7 bytes for 1, 5 for 3 and 10 for 2.
    std::vector<uint8_t> report; // the input report, report id first
};

// Coordinates stay int up to the event, so that values such as -5 and 40000 reach the clamping,
// which turns them into 0 and 32767.
inline std::shared_ptr<PointerEvent> absoluteMouse(int x, int y, int button = PointerButton::None, int pressed = 0)
{
    return std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, x, y, button, uint8_t(pressed));
}

// Here x and y are steps, limited to -127..127 in the report: -300 becomes 0x81 and 128 becomes
// 0x7F.
inline std::shared_ptr<PointerEvent> relativeMouse(int x, int y, int button = PointerButton::None, int pressed = 0)
{
    return std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, x, y, button, uint8_t(pressed));
}

// The eraser flag comes last, so a row that sets it must also spell out the tilts and firstEvent.
// Pressure and tilts are narrowed to 16 bits, which still holds the out-of-range values used
// below, such as 8192 and -200.
inline std::shared_ptr<PointerEvent> pen(int x, int y, int pressure, int status, int tiltX = 0, int tiltY = 0,
                                         int firstEvent = 0, int eraser = 0)
{
    return std::make_shared<DigitizerPointerEvent>(x, y, int16_t(pressure), int16_t(tiltX), int16_t(tiltY),
                                                   uint8_t(status), uint8_t(firstEvent), uint8_t(eraser));
}

inline std::vector<PointerCase> pointerCases()
{
    using B = PointerButton;
    // In the pen rows, status 0xA1 gives flags 0x21 and 0xA0 gives 0x20. The eraser adds 0x04, and
    // 0x08 more once pressure is above 0, hence 0x25 and 0x2D. A held left or right button forces
    // full pressure, 0x1FFF = 8191, and right also adds 0x02, so hovering with it held gives 0x23.
    // Status 0xC0 or a first event overrides all of this: flags are 0xC0, pressure and tilts are
    // 0, and only the position survives.
    return {
        // Absolute mouse: 01, buttons, x, y (little-endian), wheel.
        {"move", absoluteMouse(0x4000, 0x2000), 0, false, {1, 0x00, 0x00, 0x40, 0x00, 0x20, 0x00}},
        {"left press", absoluteMouse(100, 200, B::Left, 1), 0, false, {1, 0x01, 100, 0, 200, 0, 0}},
        {"left press swapped", absoluteMouse(100, 200, B::Left, 1), 0, true, {1, 0x02, 100, 0, 200, 0, 0}},
        {"right press", absoluteMouse(1, 2, B::Right, 1), 0, false, {1, 0x02, 1, 0, 2, 0, 0}},
        {"right press swapped", absoluteMouse(1, 2, B::Right, 1), 0, true, {1, 0x01, 1, 0, 2, 0, 0}},
        {"middle press", absoluteMouse(1, 2, B::Middle, 1), 0, true, {1, 0x04, 1, 0, 2, 0, 0}},
        {"released left, nothing held", absoluteMouse(1, 2, B::Left, 0), 0, false, {1, 0x00, 1, 0, 2, 0, 0}},
        {"held right", absoluteMouse(1, 2), B::Right, false, {1, 0x02, 1, 0, 2, 0, 0}},
        // The event's own button and wheel step come with the held button, never in place of it.
        {"pressed button with a held one", absoluteMouse(1, 2, B::Middle, 1), B::Left, false, {1, 0x05, 1, 0, 2, 0, 0}},
        {"wheel step with a held button", absoluteMouse(1, 2, B::WheelUp, 1), B::Right, true, {1, 0x01, 1, 0, 2, 0, 1}},
        {"wheel up", absoluteMouse(5, 6, B::WheelUp, 1), 0, false, {1, 0x00, 5, 0, 6, 0, 0x01}},
        {"wheel down", absoluteMouse(5, 6, B::WheelDown, 1), 0, false, {1, 0x00, 5, 0, 6, 0, 0xFF}},
        {"unknown button", absoluteMouse(5, 6, 9, 1), 0, false, {1, 0x00, 5, 0, 6, 0, 0}},
        {"absolute clamped", absoluteMouse(-5, 40000), 0, false, {1, 0x00, 0x00, 0x00, 0xFF, 0x7F, 0}},
        {"absolute edge", absoluteMouse(32767, 0), 0, false, {1, 0x00, 0xFF, 0x7F, 0x00, 0x00, 0}},
        // Relative mouse: 03, buttons, x, y, wheel (signed bytes).
        {"relative step", relativeMouse(-3, 5), 0, false, {3, 0x00, 0xFD, 0x05, 0x00}},
        {"relative clamped", relativeMouse(-300, 128), 0, false, {3, 0x00, 0x81, 0x7F, 0x00}},
        {"relative left press swapped", relativeMouse(0, 0, B::Left, 1), 0, true, {3, 0x02, 0, 0, 0}},
        {"relative held left", relativeMouse(1, -1), B::Left, false, {3, 0x01, 0x01, 0xFF, 0}},
        {"relative wheel down", relativeMouse(0, 0, B::WheelDown, 1), 0, false, {3, 0x00, 0, 0, 0xFF}},
        // Pen: 02, flags, x, y, pressure (little-endian), tilt x, tilt y.
        {"tip down",
         pen(0x1234, 0x0567, 100, 0xA1, 10, -20),
         0,
         false,
         {2, 0x21, 0x34, 0x12, 0x67, 0x05, 100, 0, 0x0A, 0xEC}},
        {"hover", pen(10, 20, 0, 0xA0, -1, 1), 0, false, {2, 0x20, 10, 0, 20, 0, 0, 0, 0xFF, 0x01}},
        {"eraser touching nothing", pen(1, 1, 0, 0xA1, 0, 0, 0, 1), 0, false, {2, 0x25, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"eraser pressing", pen(1, 1, 100, 0xA1, 0, 0, 0, 1), 0, false, {2, 0x2D, 1, 0, 1, 0, 100, 0, 0, 0}},
        {"eraser hovering", pen(1, 1, 0, 0xA0, 0, 0, 0, 1), 0, false, {2, 0x24, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"out of range", pen(300, 400, 900, 0xC0, 5, 5), 0, false, {2, 0xC0, 0x2C, 0x01, 0x90, 0x01, 0, 0, 0, 0}},
        {"first event after a switch",
         pen(300, 400, 900, 0xA1, 5, 5, 1, 1),
         0,
         false,
         {2, 0xC0, 0x2C, 0x01, 0x90, 0x01, 0, 0, 0, 0}},
        {"held right in range", pen(1, 1, 0, 0xA0), B::Right, false, {2, 0x23, 1, 0, 1, 0, 0xFF, 0x1F, 0, 0}},
        {"held left while pressing", pen(1, 1, 50, 0xA1), B::Left, false, {2, 0x21, 1, 0, 1, 0, 0xFF, 0x1F, 0, 0}},
        {"held middle leaves the pen", pen(1, 1, 50, 0xA1), B::Middle, false, {2, 0x21, 1, 0, 1, 0, 50, 0, 0, 0}},
        {"held left out of range", pen(1, 1, 0, 0xC0), B::Left, false, {2, 0xC0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"held right on the first event",
         pen(1, 1, 10, 0xA1, 0, 0, 1),
         B::Right,
         false,
         {2, 0xC0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"pressure above the range", pen(1, 1, 8192, 0xA1), 0, false, {2, 0x21, 1, 0, 1, 0, 0xFF, 0x1F, 0, 0}},
        {"negative pressure", pen(1, 1, -5, 0xA1, 0, 0, 0, 1), 0, false, {2, 0x25, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"tilts clamped", pen(1, 1, 8191, 0xA1, 200, -200), 0, false, {2, 0x21, 1, 0, 1, 0, 0xFF, 0x1F, 0x7F, 0x81}},
        {"pen position clamped", pen(-1, 70000, 1, 0xA1), 0, false, {2, 0x21, 0, 0, 0xFF, 0x7F, 1, 0, 0, 0}},
    };
}
