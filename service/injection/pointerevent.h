#pragma once
// The pointer events that the pen pipeline and the mouse actions hand to the pointer driver.

#include <chrono>
#include <cstdint>

struct PointerEventKind
{
    enum Value : int32_t { MouseAbsolute = 0, MouseRelative = 1, Digitizer = 2 };
};

struct PointerButton
{
    enum Value : int32_t { None = 0, Left = 1, Middle = 2, Right = 3, WheelUp = 4, WheelDown = 5 };
};

// Steady-clock milliseconds, the time base of every event.
inline int64_t pointerEventClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class PointerEvent
{
public:
    virtual ~PointerEvent() = default;

    int32_t x = 0; // 0..32767 for the absolute kinds; a signed step for the relative kind
    int32_t y = 0;
    int32_t kind = PointerEventKind::MouseAbsolute;
    int64_t timeStamp = 0; // steady-clock milliseconds at construction

protected:
    PointerEvent(int32_t kind, int32_t x, int32_t y) : x(x), y(y), kind(kind), timeStamp(pointerEventClock()) {}
};

// A mouse event, absolute (kind MouseAbsolute) or relative (kind MouseRelative).
class MousePointerEvent : public PointerEvent
{
public:
    MousePointerEvent(int32_t kind, int32_t x, int32_t y, int32_t button, uint8_t pressed)
        : PointerEvent(kind, x, y), button(button), pressed(pressed)
    {
    }

    int32_t button = PointerButton::None;
    uint8_t pressed = 0; // 1: the button is down (for the wheel codes: one wheel step)
};

// A pen event of the digitizer.
class DigitizerPointerEvent : public PointerEvent
{
public:
    DigitizerPointerEvent(int32_t x, int32_t y, int16_t pressure, int16_t tiltX, int16_t tiltY, uint8_t status,
                          uint8_t firstEvent, uint8_t eraser)
        : PointerEvent(PointerEventKind::Digitizer, x, y), pressure(pressure), tiltX(tiltX), tiltY(tiltY),
          status(status), firstEvent(firstEvent), eraser(eraser)
    {
    }

    int16_t pressure = 0; // 0..8191
    int16_t tiltX = 0;    // degrees, signed
    int16_t tiltY = 0;
    uint8_t status = 0;     // the pen packet's status: 0xA1 tip down, 0xA0 in range, 0xC0 out of range
    uint8_t firstEvent = 0; // 1 for the first event after a pen/eraser switch
    uint8_t eraser = 0;     // 1 while the tip acts as an eraser
};
