/*
 * Carries a pen packet from tablet coordinates to the pointer driver and the Wintab server.
 * mapPenPacket is the centre: it rotates and maps the point, builds a mouse or digitizer event,
 * reports to Wintab, then sends the event or holds it back. m_lastSent ties the rest together:
 * heldLevel reads from it what is still pressed, leaveCollectionFor lets that go before events
 * move to another kind, and sendHeldButtons repeats it. The last mapped point is kept between
 * packets so that a leave can be sent from where the pen was.
 */
#include "service/pen/penpipeline.h"

#include <utility>

#include "ipc/wintabformats.h"
#include "service/displays/cursorposition.h"
#include "service/injection/ipointerdriverinterface.h"
#include "service/injection/pointerevent.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"

// Either driver may be null: the pipeline then still maps packets and leaves out that output.
PenPipeline::PenPipeline(std::shared_ptr<IPointerDriverInterface> pointer,
                         std::shared_ptr<WintabDriverInterface_Win32> wintab)
    : m_pointer(std::move(pointer)), m_wintab(std::move(wintab)), m_baseTable(basePressureTable())
{
}

// Changes the packet in place. The leading :: is needed, since the plain name would find this
// method and not the free function.
bool PenPipeline::processPenPacket(TabletPenPacket &packet) const
{
    if (!m_settings || !m_device)
        return false;
    ::processPenPacket(packet, m_settings->processing, *m_device, m_baseTable, m_userTable.get());
    return true;
}

void PenPipeline::mapToMonitor(int x, int y, int &outX, int &outY) const
{
    // Without a layout the Wintab point equals the desktop point.
    if (m_monitors) {
        ::mapToMonitor(*m_monitors, x, y, outX, outY);
    } else {
        outX = x;
        outY = y;
    }
}

// The system cursor measured from the virtual screen's top-left corner, the origin of the monitor
// rectangles the mapping works in.
void PenPipeline::cursorFromVirtualScreen(int &x, int &y) const
{
    x = 0;
    y = 0;
    if (m_cursorSource)
        m_cursorSource(x, y);
    else if (!systemCursorPosition(x, y))
        return;
    // With a virtual screen starting at x = -1920, a cursor at -1000 becomes 920.
    if (m_monitors && !m_monitors->monitors.empty()) {
        x -= m_monitors->virtualScreen.x;
        y -= m_monitors->virtualScreen.y;
    }
}

// Null means that this packet moves nothing, which is no error. m_gameState carries the motion
// from packet to packet, so packets must come here in order.
std::shared_ptr<PointerEvent> PenPipeline::buildRelativeMouseEvents(const TabletPenPacket &packet)
{
    if (!m_settings)
        return nullptr;
    RelativeStep step;
    if (!relativeGameStep(m_gameState, packet.x, packet.y, packet.status, m_settings->step, step))
        return nullptr;
    return std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, step.dx, step.dy, PointerButton::Left,
                                               packet.pressure > 0 ? 1 : 0);
}

std::shared_ptr<PointerEvent> PenPipeline::buildRelativeCursorEvents(const TabletPenPacket &packet)
{
    if (!m_settings)
        return nullptr;
    int x = 0;
    int y = 0;
    // Lets the step ask for the real cursor, already moved to the virtual screen's origin.
    const CursorSource cursor = [this](int &cx, int &cy) { cursorFromVirtualScreen(cx, cy); };
    if (!relativeCursorStep(m_cursorState, packet.x, packet.y, packet.status, m_settings->step,
                            m_settings->mapping.desktopWidth, m_settings->mapping.desktopHeight, cursor, x, y))
        return nullptr;
    if (m_settings->ink) {
        // Reading and clearing in one step gives the flag to a single event. Here only a digitizer
        // event uses it up; in the absolute mode a mouse event clears it too.
        const uint8_t first = m_firstEvent.exchange(0);
        return std::make_shared<DigitizerPointerEvent>(x, y, int16_t(packet.pressure), packet.tiltX, packet.tiltY,
                                                       uint8_t(packet.status), first, m_eraser.load());
    }
    return std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, x, y, PointerButton::Left,
                                               packet.pressure > 0 ? 1 : 0);
}

bool PenPipeline::mapPenPacket(const TabletPenPacket &pen, MappedPenPoint *mapped, InjectedPen *injected)
{
    // Taken from the packet before any turning. The caller's injected is written only where
    // something was sent or let go, so otherwise it keeps its earlier value.
    const InjectedPen asSent{pen.status, pen.pressure > 0};
    if (!m_settings || !m_device)
        return false;
    const PenPipelineSettings &settings = *m_settings;

    const PenArea rotated = rotateArea(
        PenArea{pen.x, pen.y, pen.tiltX, pen.tiltY, m_device->maximumX, m_device->maximumY}, settings.mapping.rotation);
    int X = 0;
    int Y = 0;
    // Returns before the last point is touched, so an unmappable packet doesn't disturb a later
    // leave.
    if (normalisePenPoint(rotated, pen.status, settings.mapping, X, Y) != PenPointMapping::Mapped)
        return false;
    // The report that says the pen left carries no position: the pen leaves where it was.
    if (pen.status == PenOutOfRange) {
        // Without an earlier point the leave uses its own mapped position.
        if (m_hasLastPoint) {
            X = m_lastPointX;
            Y = m_lastPointY;
        }
        // Forgetting the point makes a following leaveRange do nothing.
        m_hasLastPoint = false;
    } else {
        // Stored before a relative mode may replace X and Y, so this is the absolute point.
        m_hasLastPoint = true;
        m_lastPointX = X;
        m_lastPointY = Y;
    }

    const std::shared_ptr<IPointerDriverInterface> &pointer = m_pointer;
    std::shared_ptr<PointerEvent> event;
    // The relative modes follow the pen's motion on the rotated area, as the absolute mode does.
    TabletPenPacket turned = pen;
    turned.x = rotated.x;
    turned.y = rotated.y;
    turned.tiltX = int8_t(rotated.tiltX);
    turned.tiltY = int8_t(rotated.tiltY);
    // The game mode ends here and gives Wintab no record. What another kind holds is let go before
    // the step is sent, even when the packet yields no step. Unlike the path below, the result is
    // the driver's answer.
    if (settings.relative && settings.gameSupport) {
        event = buildRelativeMouseEvents(turned);
        leaveCollectionFor(PointerEventKind::MouseRelative);
        if (pointer && event) {
            m_lastSent = event;
            if (injected)
                *injected = asSent;
            return pointer->send(event);
        }
        return false;
    }
    // The collection the pen's events go to now, also when this packet sends none.
    const int targetKind = settings.ink ? PointerEventKind::Digitizer : PointerEventKind::MouseAbsolute;
    // When the step yields no event, X and Y keep the absolute point, and Wintab still gets a
    // record with it.
    if (settings.relative) {
        event = buildRelativeCursorEvents(turned);
        if (event) {
            X = event->x;
            Y = event->y;
        }
    } else {
        const uint8_t first = m_firstEvent.exchange(0);
        if (settings.ink)
            event = std::make_shared<DigitizerPointerEvent>(X, Y, int16_t(pen.pressure), int16_t(rotated.tiltX),
                                                            int16_t(rotated.tiltY), uint8_t(pen.status), first,
                                                            m_eraser.load());
        else
            event = std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, X, Y, PointerButton::Left,
                                                        pen.pressure > 0 ? 1 : 0);
    }

    if (const std::shared_ptr<WintabDriverInterface_Win32> &wintab = m_wintab) {
        int wintabX = X;
        int wintabY = Y;
        // Only the record takes the monitor mapping; X and Y stay as they are for the pointer
        // event and for x0 and y0.
        mapToMonitor(X, Y, wintabX, wintabY);
        WintabPenRecord record;
        record.x = wintabX;
        record.y = wintabY;
        record.pressure = pen.pressure;
        record.tiltX = rotated.tiltX;
        record.tiltY = rotated.tiltY;
        record.side = pen.lowerButton ? 2 : 0;
        record.status = int16_t(pen.status);
        record.eraser = m_eraser.load();
        record.ink = settings.ink ? 1 : 0;
        record.x0 = X;
        record.y0 = Y;
        wintab->onPenPacket(record);
        // For this foreground kind a mouse event replaces the digitizer event even with ink on.
        // Its kind then differs from a held digitizer event, so the release further down lifts
        // that first.
        if (event && wintab->foregroundKind() == WintabDriverInterface_Win32::foregroundKindPhotoshopCS6)
            event = std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, X, Y, PointerButton::Left,
                                                        pen.pressure > 0 ? 1 : 0);
        // A context of the foreground application takes the pen alone, or skips this record: the
        // pointer stays still. What it holds is let go all the same: a lift or a leave goes through
        // where the pointer stands, and when a context takes the pen alone the pen leaves at once.
        if (!wintab->pointerAllowed()) {
            // Only a drop in level passes: from tip down (2) to hovering (1) is sent, while
            // hovering to hovering is held back. Levels of different kinds can't be compared,
            // hence the kind test. A relative event carries a step and not a place, so standing
            // still is 0, 0.
            if (event && m_lastSent && event->kind == m_lastSent->kind && heldLevel(*event) < heldLevel(*m_lastSent)) {
                event->x = event->kind == PointerEventKind::MouseRelative ? 0 : m_lastSent->x;
                event->y = event->kind == PointerEventKind::MouseRelative ? 0 : m_lastSent->y;
                if (pointer)
                    pointer->send(event);
                m_lastSent = event;
                if (injected)
                    *injected = asSent;
            } else if (wintab->pointerTakenAlone()) {
                // -1 stands for no next kind, so whatever is held is let go. injected falls back
                // to its default only when that really happened.
                if (leaveCollectionFor(-1) && injected)
                    *injected = InjectedPen();
            } else {
                // For a skipped record a press of the same kind stays held; only a change of kind
                // releases it.
                leaveCollectionFor(event ? event->kind : targetKind);
            }
            return true;
        }
        if (mapped) {
            mapped->wintabX = wintabX;
            mapped->wintabY = wintabY;
        }
    }

    // Must come before the send: once m_lastSent holds the new event, the old kind's press could
    // no longer be found and would stay down.
    leaveCollectionFor(event ? event->kind : targetKind);
    if (pointer && event) {
        pointer->send(event);
        m_lastSent = event;
        if (injected)
            *injected = asSent;
        m_lastPointerX = event->x;
        m_lastPointerY = event->y;
        m_lastPointerEvent = event;
    }
    if (event && mapped) {
        mapped->x = X;
        mapped->y = Y;
        mapped->eventX = event->x;
        mapped->eventY = event->y;
    }
    return true;
}

// Sends the last event once more so that its buttons or contact stay as they are. m_lastSent
// itself isn't changed, and false comes back when nothing was ever sent or no driver is set.
bool PenPipeline::sendHeldButtons()
{
    const std::shared_ptr<IPointerDriverInterface> &pointer = m_pointer;
    if (!pointer || !m_lastSent)
        return false;
    std::shared_ptr<PointerEvent> again;
    if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(m_lastSent)) {
        auto copy = std::make_shared<MousePointerEvent>(*mouse);
        // Repeating the old step would move the pointer a second time.
        if (copy->kind == PointerEventKind::MouseRelative) {
            copy->x = 0;
            copy->y = 0;
        }
        again = copy;
    } else if (const auto digitizer = std::dynamic_pointer_cast<DigitizerPointerEvent>(m_lastSent)) {
        again = std::make_shared<DigitizerPointerEvent>(*digitizer);
    } else {
        return false;
    }
    // The copy still carries the time of the first sending.
    again->timeStamp = pointerEventClock();
    return pointer->send(again);
}

// Ranks what an event keeps down, so that a lower number than before means a release. A digitizer
// gives 2 for the tip, 1 in range and 0 out of range; a mouse gives 1 or 0.
int PenPipeline::heldLevel(const PointerEvent &event)
{
    if (const auto *digitizer = dynamic_cast<const DigitizerPointerEvent *>(&event))
        return digitizer->status == PenTipDown ? 2 : digitizer->status == PenOutOfRange ? 0 : 1;
    if (const auto *mouse = dynamic_cast<const MousePointerEvent *>(&event)) {
        const bool button = mouse->button == PointerButton::Left || mouse->button == PointerButton::Middle ||
                            mouse->button == PointerButton::Right;
        return button && mouse->pressed ? 1 : 0;
    }
    return 0;
}

// Releases what the last event holds when the next one goes to another kind, and tells whether it
// did. The release becomes m_lastSent with level 0, so a second call does nothing.
bool PenPipeline::leaveCollectionFor(int nextKind)
{
    if (!m_lastSent || heldLevel(*m_lastSent) == 0 || nextKind == m_lastSent->kind)
        return false;
    std::shared_ptr<PointerEvent> away;
    // The release goes out at the old position and with the same eraser state or mouse button, so
    // that it matches the press it ends.
    if (const auto digitizer = std::dynamic_pointer_cast<DigitizerPointerEvent>(m_lastSent))
        away = std::make_shared<DigitizerPointerEvent>(digitizer->x, digitizer->y, 0, 0, 0, uint8_t(PenOutOfRange), 0,
                                                       digitizer->eraser);
    else if (const auto mouse = std::dynamic_pointer_cast<MousePointerEvent>(m_lastSent))
        away = std::make_shared<MousePointerEvent>(
            mouse->kind, mouse->kind == PointerEventKind::MouseRelative ? 0 : mouse->x,
            mouse->kind == PointerEventKind::MouseRelative ? 0 : mouse->y, mouse->button, 0);
    if (!away)
        return false;
    if (m_pointer)
        m_pointer->send(away);
    m_lastSent = away;
    return true;
}

// Makes the pen leave without a report from the tablet. The made-up packet takes the usual path,
// so Wintab hears of it as well as the pointer.
void PenPipeline::leaveRange()
{
    if (!m_hasLastPoint)
        return;
    // Its zero coordinates don't matter in the absolute mode, where the last point replaces them.
    TabletPenPacket away;
    away.kind = TabletPacket::Pen;
    away.status = PenOutOfRange;
    mapPenPacket(away, nullptr);
    // mapPenPacket can return before it clears this, for example without settings, so it is
    // cleared here in every case.
    m_hasLastPoint = false;
}
