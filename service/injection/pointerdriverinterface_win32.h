#pragma once
// The pointer driver: writes each pointer event as an input report of the virtual HID device.
//
// Threads: init on the GUI thread before the worker starts; send, setButtonMode and releaseButtons
// under AppLogic's processing lock only (its worker, a read thread on the one-hop road, or stop);
// sessionsChanged on the listener thread; hasUnshownState on any thread. The driver's own lock guards
// what it holds and its writes; it pauses nowhere.
//
// A write that fails (the virtual device completes a write only into a read the HID class has
// waiting: in a burst there may be none) leaves its collection's state unshown. Windows would then
// keep a button or the pen's tip down that nothing holds any more (a drag, a selection that never
// ends), so the state is written again: before the next event of another collection (the next of
// its own shows a newer state), and by showUnshownState (the input core's idle turn, the end of a
// backlog, and a few times at stop) until a write succeeds. What is written again is the
// collection's state now: only the buttons that the holders who pressed them still hold, and, once
// a newer state of another collection was shown (all of them move the one system cursor), only
// when it still lets go of something the collection shows, at the newest point, so the cursor never
// goes back; otherwise it is dropped. A holder that lets go (a bound click's release) leaves no
// collection showing its button: each collection that shows it is written again without it. The
// driver owns its handle of the device, so it shares none with the keyboard driver.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "service/hid/usbdevice_win32.h"
#include "service/injection/ipointerdriverinterface.h"

class PointerDriverInterface_Win32 : public IPointerDriverInterface
{
public:
    PointerDriverInterface_Win32() = default;
    ~PointerDriverInterface_Win32() override;
    PointerDriverInterface_Win32(const PointerDriverInterface_Win32 &) = delete;
    PointerDriverInterface_Win32 &operator=(const PointerDriverInterface_Win32 &) = delete;

    // Finds the virtual device's vendor collection and opens it; false when there is none or it
    // does not open (every later send then fails at the write).
    bool init() override;
    // False while another user's session is at the console: the event is not written, but whatever
    // the device still holds from earlier events (the pen in range, a button down) goes up once, at
    // its last point, since a release is no new input. Else the event
    // becomes the absolute mouse, relative mouse or pen report by its kind, and the result is the
    // write's. An unknown kind, or an event whose type does not match its kind, gives false.
    bool send(const std::shared_ptr<PointerEvent> &event) override;
    void setButtonMode(int holder, int button) override;
    bool releaseButtons() override;
    void sessionsChanged() override;
    bool hasUnshownState() const override { return m_anyUnshown.load(); }
    bool showUnshownState() override;
    // The buttons of every holder (HeldButton bits).
    uint8_t heldButtons() const;

private:
    // A collection's state that a failed write left unshown (its motion and wheel step taken out):
    // the holders' buttons written with it, and the order of the event it comes from.
    struct Unshown
    {
        std::shared_ptr<PointerEvent> state;
        uint8_t buttons = 0;
        uint64_t order = 0;
    };

    // Writes the event's report with the buttons; remembers what it leaves the collection showing
    // (the state of the event with the order given), or, when the write fails, that the collection
    // does not show that state.
    bool write(const PointerEvent &event, uint8_t buttons, uint64_t order);
    bool writeReport(const PointerEvent &event, uint8_t buttons);
    // Lets go of everything the written reports hold: each collection's all-up report. A collection
    // whose write fails keeps what it holds, so the next try lets go of it again.
    void releaseWritten();
    // Under the lock: the collections (but the one of `except`, a PointerEventKind, or -1) that a failed
    // write or a holder's release left unshown get their state now written, the oldest first; false
    // when a write still fails.
    bool showUnshown(int except);
    // Under the lock: each collection that shows a button no holder holds now is to be written again.
    void unshowButtonsLetGo();
    // Under the lock: the order of the newest state any collection shows.
    uint64_t newestShown() const;
    // Under the lock: whether the state with the buttons lets go of something the collection shows.
    bool letsGo(int kind, const PointerEvent &state, uint8_t buttons) const;

    UsbDevice_Win32Private m_device;
    mutable std::mutex m_lock;                  // the members below and the writes
    std::shared_ptr<PointerEvent> m_holding[3]; // by kind: the last event written while it holds something
    uint8_t m_shownButtons[3] = {};             // by kind: the holders' buttons written with it
    uint64_t m_shownOrder[3] = {};              // by kind: the order of the state last shown
    Unshown m_unshown[3];                       // by kind: written again until a write succeeds
    std::atomic<bool> m_anyUnshown{false};      // any of m_unshown is set; read without the lock
    std::map<int, int> m_heldButtons;           // holder -> PointerButton
    uint64_t m_order = 0;                       // of the last event sent
    // Where the newest state of an absolute collection put the cursor, and its order.
    int m_pointX = 0;
    int m_pointY = 0;
    uint64_t m_pointOrder = 0;
    bool m_pointKnown = false;
};
