#pragma once
// The keyboard driver. On the keyboard layouts of the listed languages it writes the virtual
// keyboard's reports (the keys arrive as a physical keyboard's); on every other layout, without the
// virtual keyboard, and for the keys the virtual keyboard cannot carry, it calls SendInput with
// virtual keys, so that the layout's own mapping applies. On each path it keeps what the bindings
// hold down, so that one binding never lets go of what another still holds.
//
// Threads: init on the GUI thread before the worker starts; everything else under AppLogic's
// processing lock only (its worker, or stop once the worker ended), except sessionsChanged (the
// listener thread) and hasUnshownState (any thread). The driver's own lock guards the virtual
// keyboard's held keys and its writes; no pause runs under it. A report is the whole state of the
// keyboard, so a write that fails (the virtual device completes a write only into a read the HID
// class has waiting) is made good by the next one: the next event, the end of a backlog
// (showHeldKeysAgain), the input core's idle turn or its few tries at stop (showUnshownState)
// write what is held again, so a refused release does not leave a key down in the system while the
// service runs. On the SendInput path a refused input is
// reported (sendKey false), not tried again. The key tables are read-only once built. The driver
// owns its handle of the device.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "service/hid/usbdevice_win32.h"
#include "service/injection/ikeyboarddriverinterface.h"
#include "service/injection/keyboardreports.h"

class KeyboardDriverInterface_Win32 : public IKeyboardDriverInterface
{
public:
    KeyboardDriverInterface_Win32() = default;
    ~KeyboardDriverInterface_Win32() override;
    KeyboardDriverInterface_Win32(const KeyboardDriverInterface_Win32 &) = delete;
    KeyboardDriverInterface_Win32 &operator=(const KeyboardDriverInterface_Win32 &) = delete;

    // Builds the key tables (once per process), then opens the virtual device.
    bool init() override;
    bool keyCodeFromName(const std::string &name, int &code, bool allowVirtualKeyboard) override;
    // False while another user's session is at the console: nothing new is sent (what is held still
    // changes, so a later release is right), but releases are no new input: the virtual keyboard
    // lets go once of what its last report showed, and SendInput's releases go. The virtual keyboard (the event's byte
    // is 1): the report of everything held is written and the pause waited; the write's result. SendInput (0): the
    // modifiers and keys that went down or up with the event, each followed by 5 ms; false when
    // SendInput refused any of them.
    bool sendKey(const std::shared_ptr<KeyboardEvent> &event, int pause) override;
    bool usesVirtualKeyboard(bool allowVirtualKeyboard) override;
    std::shared_ptr<KeyboardEvent> makeKeyEvent(int modifiers, const std::string &key1, const std::string &key2,
                                                bool pressed, bool allowVirtualKeyboard) override;
    std::shared_ptr<KeyboardEvent> makeCharacterEvent(char16_t character, int usModifiers,
                                                      const std::string &usKey) override;
    bool releaseAllKeys() override;
    bool clearVirtualKeyboard() override;
    void sessionsChanged() override;
    void showHeldKeysAgain() override;
    bool hasUnshownState() const override { return m_unshownFlag.load(); }
    bool showUnshownState() override;

private:
    bool usesVirtualKeyboard(bool allowVirtualKeyboard, uintptr_t layout) const;
    bool sendVirtualKeyboard(const KeyboardEvent &event, int pause);
    // Writes the virtual keyboard's report of the keys; remembers whether it shows any, or that the
    // write failed and the device does not show what is held.
    bool writeVirtualKeyboard(const HeldKeys &held);
    // Under the lock: after a failed write, the report of what is held (all up while this session
    // may not inject, when the device still shows a key); false when the write fails again.
    bool showUnshown();
    bool sendInputs(const KeyboardEvent &event);
    bool sendKeyInputs(const std::vector<KeyInput> &inputs);

    UsbDevice_Win32Private m_device;
    std::mutex m_virtualKeyboardLock;       // the four members below and the virtual keyboard's writes
    HeldKeys m_virtualKeyboardHeld;         // HID usages
    bool m_virtualKeyboardWritten = false;  // a report was written since the last showHeldKeysAgain
    bool m_virtualKeyboardShows = false;    // the last report written holds a key or a modifier
    bool m_virtualKeyboardUnshown = false;  // the last write failed: the device may not show what is held
    std::atomic<bool> m_unshownFlag{false}; // a copy of m_virtualKeyboardUnshown, read without the lock
    HeldKeys m_sendInputHeld;               // virtual keys
    uintptr_t m_sendInputLayout = 0;        // the layout of the last keys sent through SendInput
};
