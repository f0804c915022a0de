#pragma once
// The keyboard driver. On the keyboard layouts of the listed languages it writes the virtual
// keyboard's reports (the keys arrive as a physical keyboard's); on every other layout, and for the
// keys the virtual keyboard cannot carry, it calls SendInput with virtual keys, so that the layout's
// own mapping applies.
//
// Threads: init on the GUI thread before the worker starts; everything else on AppLogic's worker
// only. The key tables are read-only once built. The driver owns its handle of the device.

#include <memory>
#include <string>

#include "service/ikeyboarddriverinterface.h"
#include "service/usbdevice_win32.h"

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
    // False, with nothing sent, while another user's session is at the console. The virtual keyboard
    // (the event's byte is 1): the held modifiers are updated, the report is written and the pause
    // waited; the write's result. SendInput (0): each input followed by 5 ms; false when SendInput
    // refused any of them.
    bool sendKey(const std::shared_ptr<KeyboardEvent> &event, int pause) override;
    bool usesVirtualKeyboard(bool allowVirtualKeyboard) override;
    std::shared_ptr<KeyboardEvent> makeKeyEvent(int modifiers, const std::string &key1, const std::string &key2,
                                                bool pressed, bool allowVirtualKeyboard) override;

    // The report's modifier bits that modifier-only presses hold on the virtual keyboard.
    int stickyModifiers() const { return m_stickyModifiers; }

private:
    bool sendVirtualKeyboard(const KeyboardEvent &event, int pause);
    bool sendInputs(const KeyboardEvent &event);

    UsbDevice_Win32Private m_device;
    int m_stickyModifiers = 0;
};
