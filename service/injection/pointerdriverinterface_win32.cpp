#include "service/injection/pointerdriverinterface_win32.h"

#include "service/injection/crashrelease.h"
#include "service/injection/injectionsystem.h"
#include "service/injection/pointerevent.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"

namespace {

constexpr uint8_t PenOutOfRangeStatus = 0xC0;

} // namespace

PointerDriverInterface_Win32::~PointerDriverInterface_Win32()
{
    unregisterCrashReleaseDevice(&m_device);
    m_device.close();
}

bool PointerDriverInterface_Win32::init()
{
    if (!openVirtualDevice(m_device))
        return false;
    registerCrashReleaseDevice(&m_device);
    return true;
}

bool PointerDriverInterface_Win32::send(const std::shared_ptr<PointerEvent> &event)
{
    if (!event)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    if (!mayInjectInSession()) {
        // A release is no new input: what the device still holds from before goes up, once.
        showUnshown(-1);
        return false;
    }
    // What a failed write left unshown in another collection goes first, in the order it happened;
    // this event shows its own collection's state anew.
    if (m_anyUnshown.load(std::memory_order_relaxed))
        showUnshown(event->kind);
    return write(*event, heldButtons());
}

namespace {

// The state an event leaves its collection in, to be written again: a relative mouse without its
// motion, a mouse without its wheel step.
std::shared_ptr<PointerEvent> stateOf(const PointerEvent &event)
{
    const auto *mouse = dynamic_cast<const MousePointerEvent *>(&event);
    if (mouse && (event.kind == PointerEventKind::MouseAbsolute || event.kind == PointerEventKind::MouseRelative)) {
        auto state = std::make_shared<MousePointerEvent>(*mouse);
        if (state->kind == PointerEventKind::MouseRelative) {
            state->x = 0;
            state->y = 0;
        }
        if (state->button == PointerButton::WheelUp || state->button == PointerButton::WheelDown) {
            state->button = PointerButton::None;
            state->pressed = 0;
        }
        return state;
    }
    const auto *pen = dynamic_cast<const DigitizerPointerEvent *>(&event);
    if (pen && event.kind == PointerEventKind::Digitizer)
        return std::make_shared<DigitizerPointerEvent>(*pen);
    return nullptr;
}

} // namespace

bool PointerDriverInterface_Win32::showUnshownState()
{
    if (!m_anyUnshown.load())
        return true;
    std::lock_guard<std::mutex> guard(m_lock);
    return showUnshown(-1);
}

bool PointerDriverInterface_Win32::showUnshown(int except)
{
    bool shown = true;
    if (!mayInjectInSession()) {
        // Only releases go: what the device still holds goes up; what the bindings hold shows again
        // with the next event once this session may inject.
        releaseWritten();
        for (int kind = 0; kind < 3; ++kind) {
            if (m_holding[kind])
                shown = false;
            else
                m_unshown[kind].reset();
        }
    } else {
        for (int kind = 0; kind < 3; ++kind) {
            if (kind == except || !m_unshown[kind])
                continue;
            const std::shared_ptr<PointerEvent> again = m_unshown[kind];
            again->timeStamp = pointerEventClock();
            shown = write(*again, heldButtons()) && shown;
        }
    }
    bool any = false;
    for (const std::shared_ptr<PointerEvent> &unshown : m_unshown)
        any = any || unshown != nullptr;
    m_anyUnshown.store(any);
    return shown;
}

bool PointerDriverInterface_Win32::write(const PointerEvent &event, uint8_t buttons)
{
    const bool written = writeReport(event, buttons);
    std::shared_ptr<PointerEvent> state = written ? nullptr : stateOf(event);
    if (written) {
        m_unshown[event.kind].reset();
    } else if (state && m_device.isOpen()) {
        // Without a device nothing is shown at all, and nothing is tried again.
        m_unshown[event.kind] = std::move(state);
        m_anyUnshown.store(true);
    }
    return written;
}

bool PointerDriverInterface_Win32::writeReport(const PointerEvent &event, uint8_t buttons)
{
    bool written = false;
    bool holds = buttons != 0;
    switch (event.kind) {
    case PointerEventKind::MouseAbsolute:
    case PointerEventKind::MouseRelative: {
        const auto *mouse = dynamic_cast<const MousePointerEvent *>(&event);
        if (!mouse)
            return false;
        written = event.kind == PointerEventKind::MouseAbsolute
                      ? writeInjectionReport(m_device, buildMouseReport(*mouse, buttons, mouseButtonsSwapped()))
                      : writeInjectionReport(m_device,
                                             buildRelativeMouseReport(*mouse, buttons, mouseButtonsSwapped()));
        holds = holds || (mouse->pressed && heldButtonBit(mouse->button) != 0);
        if (written && event.kind == PointerEventKind::MouseAbsolute)
            noteCrashReleaseMousePoint(mouse->x, mouse->y);
        if (written)
            m_holding[event.kind] = holds ? std::make_shared<MousePointerEvent>(*mouse) : nullptr;
        return written;
    }
    case PointerEventKind::Digitizer: {
        const auto *pen = dynamic_cast<const DigitizerPointerEvent *>(&event);
        if (!pen)
            return false;
        written = writeInjectionReport(m_device, buildPenReport(*pen, buttons));
        holds = holds || pen->status != PenOutOfRangeStatus;
        if (written)
            noteCrashReleasePenPoint(pen->x, pen->y);
        if (written)
            m_holding[event.kind] = holds ? std::make_shared<DigitizerPointerEvent>(*pen) : nullptr;
        return written;
    }
    default:
        return false;
    }
}

void PointerDriverInterface_Win32::releaseWritten()
{
    for (const std::shared_ptr<PointerEvent> &held : m_holding) {
        // A copy: the write below changes the slot.
        const std::shared_ptr<PointerEvent> holding = held;
        if (!holding)
            continue;
        std::shared_ptr<PointerEvent> up;
        if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(holding)) {
            const bool relative = mouse->kind == PointerEventKind::MouseRelative;
            up = std::make_shared<MousePointerEvent>(mouse->kind, relative ? 0 : mouse->x, relative ? 0 : mouse->y,
                                                     PointerButton::None, 0);
        } else if (const auto pen = std::dynamic_pointer_cast<DigitizerPointerEvent>(holding)) {
            up = std::make_shared<DigitizerPointerEvent>(pen->x, pen->y, 0, 0, 0, PenOutOfRangeStatus, 0, pen->eraser);
        }
        // The slot empties once the all-up report is written; a write that fails keeps it.
        if (up)
            write(*up, 0);
    }
}

void PointerDriverInterface_Win32::sessionsChanged()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!mayInjectInSession())
        releaseWritten();
}

void PointerDriverInterface_Win32::setButtonMode(int holder, int button)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (heldButtonBit(button))
        m_heldButtons[holder] = button;
    else
        m_heldButtons.erase(holder);
}

bool PointerDriverInterface_Win32::releaseButtons()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const bool held = !m_heldButtons.empty();
    m_heldButtons.clear();
    return held;
}

uint8_t PointerDriverInterface_Win32::heldButtons() const
{
    uint8_t buttons = 0;
    for (const auto &held : m_heldButtons)
        buttons |= heldButtonBit(held.second);
    return buttons;
}
