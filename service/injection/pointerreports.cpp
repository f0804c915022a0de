/*
 * Turns one pointer event and the buttons held at that moment into a mouse, relative mouse or pen
 * report. Both mouse builders take their buttons and wheel from mouseButtonState and differ in how
 * they fit the coordinates, while the pen builder maps held buttons to pen flags itself and knows
 * no swap. Nothing is kept between calls, so the caller passes the full set of held buttons with
 * each event.
 */
#include "service/injection/pointerreports.h"

#include <algorithm>

namespace {

int32_t clampTo(int32_t value, int32_t low, int32_t high)
{
    return std::min(std::max(value, low), high);
}

uint16_t absoluteCoordinate(int32_t value)
{
    return uint16_t(clampTo(value, 0, absoluteCoordinateMax));
}

int8_t signedByteField(int32_t value)
{
    // The clamp comes before the cast: a step of 300 is sent as 127, where the bare cast would
    // give 44.
    return int8_t(clampTo(value, -signedByteFieldMax, signedByteFieldMax));
}

} // namespace

uint8_t heldButtonBit(int button)
{
    switch (button) {
    case PointerButton::Left:
        return HeldLeft;
    case PointerButton::Right:
        return HeldRight;
    case PointerButton::Middle:
        return HeldMiddle;
    default:
        return 0;
    }
}

MouseButtonState mouseButtonState(const MousePointerEvent &event, uint8_t heldButtons, bool buttonsSwapped)
{
    MouseButtonState state;
    // Starting from the held buttons means that an event releasing left still reports left while
    // heldButtons contains it.
    uint8_t buttons = heldButtons & (HeldLeft | HeldRight | HeldMiddle);
    if (event.pressed == 1) {
        buttons |= heldButtonBit(event.button);
        if (event.button == PointerButton::WheelUp)
            state.wheel = 1;
        else if (event.button == PointerButton::WheelDown)
            state.wheel = -1;
    }
    // Swapped last, so the held buttons and the event's own trade places alike: left with middle,
    // 0x05, becomes 0x06.
    if (buttonsSwapped) {
        const bool left = (buttons & HeldLeft) != 0;
        const bool right = (buttons & HeldRight) != 0;
        buttons = uint8_t((buttons & HeldMiddle) | (left ? HeldRight : 0) | (right ? HeldLeft : 0));
    }
    state.buttons = buttons;
    return state;
}

VirtualMouseReport buildMouseReport(const MousePointerEvent &event, uint8_t heldButtons, bool buttonsSwapped)
{
    const MouseButtonState state = mouseButtonState(event, heldButtons, buttonsSwapped);
    VirtualMouseReport report = {};
    report.reportId = VirtualMouseReportId;
    report.buttons = state.buttons;
    report.x = absoluteCoordinate(event.x);
    report.y = absoluteCoordinate(event.y);
    report.wheel = state.wheel;
    return report;
}

VirtualRelativeMouseReport buildRelativeMouseReport(const MousePointerEvent &event, uint8_t heldButtons,
                                                    bool buttonsSwapped)
{
    const MouseButtonState state = mouseButtonState(event, heldButtons, buttonsSwapped);
    VirtualRelativeMouseReport report = {};
    report.reportId = VirtualRelativeMouseReportId;
    report.buttons = state.buttons;
    report.x = signedByteField(event.x);
    report.y = signedByteField(event.y);
    report.wheel = state.wheel;
    return report;
}

VirtualPenReport buildPenReport(const DigitizerPointerEvent &event, uint8_t heldButtons)
{
    VirtualPenReport report = {};
    report.reportId = VirtualPenReportId;
    report.x = absoluteCoordinate(event.x);
    report.y = absoluteCoordinate(event.y);
    // Returns before the held buttons are looked at, so none of them can set the tip here; x and y
    // are still sent.
    if (event.status == 0xC0 || event.firstEvent) {
        report.flags = PenFlagsOutOfRange;
        return report;
    }
    const uint16_t pressure = uint16_t(clampTo(event.pressure, 0, penPressureMax));
    // Of the status only the tip bit is taken: 0xA1 gives 0x21 and 0xA0 gives 0x20.
    uint8_t flags = uint8_t((event.status & PenFlagTip) | PenFlagInRange);
    if (event.eraser) {
        flags |= PenFlagInvert;
        if (pressure != 0)
            flags |= PenFlagEraser;
    }
    report.pressure = pressure;
    report.tiltX = signedByteField(event.tiltX);
    report.tiltY = signedByteField(event.tiltY);
    // A held left button sets the tip, a held right button the tip and the barrel, with full pressure.
    if (heldButtons & (HeldLeft | HeldRight)) {
        flags |= PenFlagTip;
        if (heldButtons & HeldRight)
            flags |= PenFlagBarrel;
        // Replaces the pen's own pressure: a pen hovering at 0xA0 with the right button held sends
        // flags 0x23 and 8191.
        report.pressure = uint16_t(penPressureMax);
    }
    report.flags = flags;
    return report;
}
