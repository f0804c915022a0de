#pragma once
// service/pen/: what a tablet's input report becomes: decoding, the packets and their Qt wrappers,
// the pressure curve, processing, mapping, the pipeline and the settings it takes from a
// configuration. Includes base/, hid/, injection/, wintabserver/, displays/, ipc/ and config/.
//
// The pen pipeline: what one decoded pen packet becomes. Processing (pressure mode, curves, click
// threshold, tilt switch, edge calibration) changes the packet in place; mapping rotates it, brings
// it onto the desktop (0..32767), hands a record to the Wintab server and, unless a context of the
// foreground application takes the pen alone, injects one pointer event: a pen of the digitizer, an
// absolute mouse, or in the relative modes a mouse that moves by the pen's motion.
//
// Threads: everything under AppLogic's processing lock (its worker, or a read thread on the one-hop
// road), except the eraser and first-event flags, which the actions and the tests may change from
// anywhere.

#include <atomic>
#include <cstdint>
#include <memory>

#include "service/hid/tabletdeviceinfo.h"
#include "service/injection/relativepointer.h"
#include "service/pen/mappedpenpoint.h"
#include "service/pen/penmapping.h"
#include "service/pen/penprocessing.h"
#include "service/pen/pressurecurve.h"
#include "service/pen/tabletpacket.h"

class IPointerDriverInterface;
class PointerEvent;
class WintabDriverInterface_Win32;

// What the pipeline takes from a configuration.
struct PenPipelineSettings
{
    PenProcessingSettings processing;
    PenMappingSettings mapping;
    bool ink = true;          // the digitizer; off: the absolute mouse
    bool relative = false;    // the relative modes
    bool gameSupport = false; // of the relative modes, the game mode (relative mouse steps)
    int step = 5;             // relative speed, 1..9
};

class PenPipeline
{
public:
    // The outputs (either may be null): the driver set's pointer driver and Wintab server.
    PenPipeline(std::shared_ptr<IPointerDriverInterface> pointer, std::shared_ptr<WintabDriverInterface_Win32> wintab);
    PenPipeline(const PenPipeline &) = delete;
    PenPipeline &operator=(const PenPipeline &) = delete;

    // The packet's surroundings, set by the worker before each packet. Null settings: no
    // configuration was handed in yet, and nothing is processed or mapped.
    void setSettings(std::shared_ptr<const PenPipelineSettings> settings) { m_settings = std::move(settings); }
    void setDevice(std::shared_ptr<const TabletDeviceInfo> device) { m_device = std::move(device); }
    void setUserTable(std::shared_ptr<const PressureTable> table) { m_userTable = std::move(table); }
    void setMonitors(std::shared_ptr<const MonitorLayout> monitors) { m_monitors = std::move(monitors); }
    // Where the relative cursor mode finds the system cursor (default: the system's).
    void setCursorSource(CursorSource source) { m_cursorSource = std::move(source); }

    // Processes the packet in place; false (the packet untouched) without settings or device.
    bool processPenPacket(TabletPenPacket &packet) const;
    // The pen as its injected events show it: the status (the tip after the click threshold, in
    // range, out of range) and whether it presses (pressure above 0).
    struct InjectedPen
    {
        int status = PenOutOfRange;
        bool pressing = false;
        bool operator==(const InjectedPen &other) const { return status == other.status && pressing == other.pressing; }
        bool operator!=(const InjectedPen &other) const { return !(*this == other); }
    };

    // Maps, hands to Wintab and injects the processed packet; false when nothing was mapped (in the
    // relative game mode: the result of the send). When the packet injected anything, `injected`
    // (if given) becomes the pen as injected: the packet's, or out of range when a Wintab context
    // took the pen alone and it left; a packet that injects nothing (a relative stroke's anchor,
    // the pen kept by Wintab, a point outside the mapping) leaves it as it was.
    bool mapPenPacket(const TabletPenPacket &packet, MappedPenPoint *mapped, InjectedPen *injected = nullptr);
    // A desktop point (0..32767) on the monitor under it, for Wintab.
    void mapToMonitor(int x, int y, int &outX, int &outY) const;
    std::shared_ptr<PointerEvent> buildRelativeMouseEvents(const TabletPenPacket &packet);
    std::shared_ptr<PointerEvent> buildRelativeCursorEvents(const TabletPenPacket &packet);

    // The tip acts as an eraser; the pen/eraser action toggles it.
    bool eraser() const { return m_eraser.load() != 0; }
    void setEraser(bool eraser) { m_eraser.store(eraser ? 1 : 0); }
    // Inverts the eraser flag atomically; the new state.
    bool toggleEraser() { return (m_eraser.fetch_xor(1) ^ 1) != 0; }
    // The next digitizer event takes the pen out of range once (after a pen/eraser switch).
    bool firstEvent() const { return m_firstEvent.load() != 0; }
    void setFirstEvent(bool first) { m_firstEvent.store(first ? 1 : 0); }

    // The last event that was sent, and its coordinates (the mouse actions use them).
    const std::shared_ptr<PointerEvent> &lastPointerEvent() const { return m_lastPointerEvent; }
    int lastPointerX() const { return m_lastPointerX; }
    int lastPointerY() const { return m_lastPointerY; }

    // Sends the pen's last event again where it was (a relative one without its motion), so that a
    // change of the buttons the bound clicks hold reaches the system while the pen is still or away.
    // False when the pen has sent nothing yet.
    bool sendHeldButtons();
    // Takes the pen out of range at its last point, as a report of the pen leaving would (the
    // digitizer out of range, a mouse without its button, Wintab told); nothing when it is not in
    // range. For a tablet that goes away or is replaced while the pen is on it.
    void leaveRange();

private:
    void cursorFromVirtualScreen(int &x, int &y) const;
    // What an event leaves its collection holding: 0 nothing; a mouse 1 with a button down; the
    // digitizer 1 in range, 2 with the tip down.
    static int heldLevel(const PointerEvent &event);
    // Before the pen's events go to another collection than the last event sent (a PointerEventKind;
    // -1: to none): that collection gets its out-of-range report at the last point, its button up.
    // True when it did.
    bool leaveCollectionFor(int nextKind);

    const std::shared_ptr<IPointerDriverInterface> m_pointer;
    const std::shared_ptr<WintabDriverInterface_Win32> m_wintab;
    std::shared_ptr<const PenPipelineSettings> m_settings;
    std::shared_ptr<const TabletDeviceInfo> m_device;
    std::shared_ptr<const PressureTable> m_userTable;
    std::shared_ptr<const MonitorLayout> m_monitors;
    CursorSource m_cursorSource;
    const PressureTable &m_baseTable;

    std::atomic<uint8_t> m_eraser{0};
    std::atomic<uint8_t> m_firstEvent{0};

    int m_lastPointerX = 0;
    int m_lastPointerY = 0;
    std::shared_ptr<PointerEvent> m_lastPointerEvent;
    std::shared_ptr<PointerEvent> m_lastSent; // the last event sent in any mode
    bool m_hasLastPoint = false;              // a point in range was mapped; the pen leaves from there
    int m_lastPointX = 0;
    int m_lastPointY = 0;
    RelativeGameState m_gameState;
    RelativeCursorState m_cursorState;
};
