#pragma once
// The pointer driver: writes each pointer event as an input report of the virtual HID device.
//
// Threads: init on the GUI thread before the worker starts; send, setButtonMode and releaseButtons
// under AppLogic's processing lock only (its worker, a read thread on the one-hop road, or stop);
// sessionsChanged on the listener thread; hasUnshownState on any thread. The driver's own lock guards
// what it holds and its writes; it pauses nowhere.
//
// A write that fails (the virtual device completes a write only into a read the HID class has
// waiting: in a burst there may be none) leaves its collection's state unshown: that state is
// written again with the next event of another collection (the next of its own shows a newer
// state), and by showUnshownState (the input core's idle turn and the end of a backlog) until a
// write succeeds, so a lift, a leave or a button's release is never lost. The driver owns its
// handle of the device, so it shares none with the keyboard driver.

#include <atomic>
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
    // Writes the event's report with the buttons; remembers what it leaves the collection holding,
    // or, when the write fails, that the collection does not show the event's state.
    bool write(const PointerEvent &event, uint8_t buttons);
    bool writeReport(const PointerEvent &event, uint8_t buttons);
    // Lets go of everything the written reports hold: each collection's all-up report. A collection
    // whose write fails keeps what it holds, so the next try lets go of it again.
    void releaseWritten();
    // Under the lock: the collections (but the one of `except`, a PointerEventKind, or -1) that a failed
    // write left unshown get their state written again; false when a write still fails.
    bool showUnshown(int except);

    UsbDevice_Win32Private m_device;
    mutable std::mutex m_lock;                  // the members below and the writes
    std::shared_ptr<PointerEvent> m_holding[3]; // by kind: the last event written while it holds something
    // By kind: the state of an event whose write failed (its motion and wheel step taken out), which no
    // later write of its collection has shown; written again until one succeeds.
    std::shared_ptr<PointerEvent> m_unshown[3];
    std::atomic<bool> m_anyUnshown{false}; // any of m_unshown is set; read without the lock
    std::map<int, int> m_heldButtons;      // holder -> PointerButton
};
