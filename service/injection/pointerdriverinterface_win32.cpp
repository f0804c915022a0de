#include "service/injection/pointerdriverinterface_win32.h"

#include <algorithm>
#include <iterator>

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
    // What another collection still has to show goes first, in the order it happened; this event
    // shows its own collection's state anew.
    if (m_anyUnshown.load(std::memory_order_relaxed))
        showUnshown(event->kind);
    return write(*event, heldButtons(), ++m_order);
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

// What a report of the event with the holders' buttons shows held: a mouse's button bits; the
// pen in range, its tip and its barrel button.
uint8_t shownHeld(const PointerEvent &event, uint8_t buttons)
{
    constexpr uint8_t penInRange = 0x10;
    constexpr uint8_t penTip = 0x01;
    constexpr uint8_t penBarrel = 0x02;
    if (const auto *mouse = dynamic_cast<const MousePointerEvent *>(&event))
        return uint8_t(buttons | (mouse->pressed ? heldButtonBit(mouse->button) : 0));
    if (const auto *pen = dynamic_cast<const DigitizerPointerEvent *>(&event)) {
        if (pen->status == PenOutOfRangeStatus || pen->firstEvent)
            return 0;
        uint8_t held = penInRange;
        if ((pen->status & 1) || (buttons & (HeldLeft | HeldRight)))
            held |= penTip;
        if (buttons & HeldRight)
            held |= penBarrel;
        return held;
    }
    return 0;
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
                m_unshown[kind] = Unshown();
        }
    } else {
        // The oldest state first, as it happened.
        int kinds[3] = {0, 1, 2};
        std::sort(std::begin(kinds), std::end(kinds),
                  [this](int a, int b) { return m_unshown[a].order < m_unshown[b].order; });
        const uint8_t held = heldButtons();
        for (const int kind : kinds) {
            if (kind == except || !m_unshown[kind].state)
                continue;
            const Unshown unshown = m_unshown[kind];
            // Only what its holders still hold: a button pressed since goes with the pen's events.
            const uint8_t buttons = unshown.buttons & held;
            const std::shared_ptr<PointerEvent> again = stateOf(*unshown.state);
            if (newestShown() > unshown.order) {
                // A newer state moved the cursor since: this one only lets go, where the cursor is.
                if (!letsGo(kind, *again, buttons)) {
                    m_unshown[kind] = Unshown();
                    continue;
                }
                if (kind != PointerEventKind::MouseRelative && m_pointKnown) {
                    again->x = m_pointX;
                    again->y = m_pointY;
                }
            }
            again->timeStamp = pointerEventClock();
            shown = write(*again, buttons, unshown.order) && shown;
        }
    }
    bool any = false;
    for (const Unshown &unshown : m_unshown)
        any = any || unshown.state != nullptr;
    m_anyUnshown.store(any);
    return shown;
}

uint64_t PointerDriverInterface_Win32::newestShown() const
{
    // A collection's shown order only grows: a state written again keeps the order of the event it
    // comes from, which is newer than what its collection showed before.
    return std::max({m_shownOrder[0], m_shownOrder[1], m_shownOrder[2]});
}

bool PointerDriverInterface_Win32::letsGo(int kind, const PointerEvent &state, uint8_t buttons) const
{
    const std::shared_ptr<PointerEvent> &holding = m_holding[kind];
    if (!holding)
        return false;
    const uint8_t shows = shownHeld(*holding, m_shownButtons[kind]);
    return (shows & ~shownHeld(state, buttons)) != 0;
}

void PointerDriverInterface_Win32::unshowButtonsLetGo()
{
    const uint8_t held = heldButtons();
    for (int kind = 0; kind < 3; ++kind) {
        if (!m_holding[kind] || (m_shownButtons[kind] & ~held) == 0 || m_unshown[kind].state)
            continue;
        // A state already unshown keeps only the buttons still held when it is written.
        m_unshown[kind] = Unshown{stateOf(*m_holding[kind]), uint8_t(m_shownButtons[kind] & held), m_shownOrder[kind]};
        m_anyUnshown.store(true);
    }
}

bool PointerDriverInterface_Win32::write(const PointerEvent &event, uint8_t buttons, uint64_t order)
{
    const bool written = writeReport(event, buttons);
    const int kind = event.kind;
    if (written) {
        m_unshown[kind] = Unshown();
        m_shownButtons[kind] = buttons;
        m_shownOrder[kind] = order;
        if (kind != PointerEventKind::MouseRelative && order >= m_pointOrder) {
            m_pointX = event.x;
            m_pointY = event.y;
            m_pointOrder = order;
            m_pointKnown = true;
        }
    } else if (m_device.isOpen()) {
        // Without a device nothing is shown at all, and nothing is tried again.
        if (std::shared_ptr<PointerEvent> state = stateOf(event)) {
            m_unshown[kind] = Unshown{std::move(state), buttons, order};
            m_anyUnshown.store(true);
        }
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
        written =
            event.kind == PointerEventKind::MouseAbsolute
                ? writeInjectionReport(m_device, buildMouseReport(*mouse, buttons, mouseButtonsSwapped()))
                : writeInjectionReport(m_device, buildRelativeMouseReport(*mouse, buttons, mouseButtonsSwapped()));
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
    for (int kind = 0; kind < 3; ++kind) {
        // A copy: the write below changes the slot.
        const std::shared_ptr<PointerEvent> holding = m_holding[kind];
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
            write(*up, 0, m_shownOrder[kind]);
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
    unshowButtonsLetGo();
}

bool PointerDriverInterface_Win32::releaseButtons()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const bool held = !m_heldButtons.empty();
    m_heldButtons.clear();
    unshowButtonsLetGo();
    return held;
}

uint8_t PointerDriverInterface_Win32::heldButtons() const
{
    uint8_t buttons = 0;
    for (const auto &held : m_heldButtons)
        buttons |= heldButtonBit(held.second);
    return buttons;
}
