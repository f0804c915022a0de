/*
 * Builds the mouse, relative mouse and pen reports from pointer events. Each builder starts from a
 * zeroed report, sets its id and clamps values to the field's range before narrowing them. The two
 * mouse builders share one button decision, while the pen builder merges the held button into its
 * flags last.
 */
#include "service/pointerreports.h"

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
    // Clamping comes before the cast, so a fast move is cut short instead of changing direction: a
    // bare cast would turn 200 into -56.
    return int8_t(clampTo(value, -signedByteFieldMax, signedByteFieldMax));
}

} // namespace

MouseButtonState mouseButtonState(const MousePointerEvent &event, int heldButtonMode, bool buttonsSwapped)
{
    // The event's own press wins; a move or a release falls back to the held button, so a release
    // still reports that one as down.
    const int code = event.pressed == 1 ? event.button : heldButtonMode;
    MouseButtonState state;
    switch (code) {
    case PointerButton::Left:
        // With swapped buttons the system exchanges the two bits again, so sending the opposite
        // one keeps Left acting as left.
        state.buttons = buttonsSwapped ? 0x02 : 0x01;
        break;
    case PointerButton::Middle:
        state.buttons = 0x04;
        break;
    case PointerButton::Right:
        state.buttons = buttonsSwapped ? 0x01 : 0x02;
        break;
    case PointerButton::WheelUp:
        state.wheel = 1;
        break;
    case PointerButton::WheelDown:
        state.wheel = -1;
        break;
    default:
        break;
    }
    return state;
}

VirtualMouseReport buildMouseReport(const MousePointerEvent &event, int heldButtonMode, bool buttonsSwapped)
{
    const MouseButtonState state = mouseButtonState(event, heldButtonMode, buttonsSwapped);
    VirtualMouseReport report = {};
    report.reportId = VirtualMouseReportId;
    report.buttons = state.buttons;
    report.x = absoluteCoordinate(event.x);
    report.y = absoluteCoordinate(event.y);
    report.wheel = state.wheel;
    return report;
}

VirtualRelativeMouseReport buildRelativeMouseReport(const MousePointerEvent &event, int heldButtonMode,
                                                    bool buttonsSwapped)
{
    const MouseButtonState state = mouseButtonState(event, heldButtonMode, buttonsSwapped);
    VirtualRelativeMouseReport report = {};
    report.reportId = VirtualRelativeMouseReportId;
    report.buttons = state.buttons;
    report.x = signedByteField(event.x);
    report.y = signedByteField(event.y);
    report.wheel = state.wheel;
    return report;
}

VirtualPenReport buildPenReport(const DigitizerPointerEvent &event, int heldButtonMode)
{
    VirtualPenReport report = {};
    report.reportId = VirtualPenReportId;
    report.x = absoluteCoordinate(event.x);
    report.y = absoluteCoordinate(event.y);
    if (event.status == 0xC0 || event.firstEvent) {
        // Only the position goes along; pressure and tilt stay zero, and a held button is not
        // applied.
        report.flags = PenFlagsOutOfRange;
        return report;
    }
    const uint16_t pressure = uint16_t(clampTo(event.pressure, 0, penPressureMax));
    // Status 0xA1 keeps the tip bit, while 0xA0 leaves only in-range.
    uint8_t flags = uint8_t((event.status & PenFlagTip) | PenFlagInRange);
    if (event.eraser) {
        flags |= PenFlagInvert;
        if (pressure != 0)
            flags |= PenFlagEraser;
    }
    report.pressure = pressure;
    report.tiltX = signedByteField(event.tiltX);
    report.tiltY = signedByteField(event.tiltY);
    // A held left or right button: 1 sets the tip, 3 the tip and the barrel, with full pressure.
    if (heldButtonMode == PointerButton::Left || heldButtonMode == PointerButton::Right) {
        // The button's number is used directly as flag bits, so renumbering PointerButton would
        // change the report.
        report.flags = uint8_t(flags | heldButtonMode);
        report.pressure = uint16_t(penPressureMax);
    } else {
        report.flags = flags;
    }
    return report;
}
