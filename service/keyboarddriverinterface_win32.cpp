/*
 * Turns key names into events and events into input, along one of two paths. makeKeyEvent picks
 * the path from the foreground layout and stores it in the event with key codes looked up for that
 * path. sendKey follows the stored choice instead of asking the layout again, so codes and path
 * still match if the foreground window has changed. The virtual path writes one report per event
 * and tracks held modifiers in m_stickyModifiers; the other sends one input per key. Neither sends
 * anything when mayInjectInSession refuses.
 */
#include "service/keyboarddriverinterface_win32.h"

#include "service/delay.h"
#include "service/injectionsystem.h"
#include "service/keyboardevent.h"
#include "service/keyboardreports.h"
#include "service/keytables.h"
#include "service/virtualdevice.h"

namespace {

// The pause after each input on the SendInput path.
constexpr unsigned sendInputPauseMs = 5;

} // namespace

KeyboardDriverInterface_Win32::~KeyboardDriverInterface_Win32()
{
    m_device.close();
}

bool KeyboardDriverInterface_Win32::init()
{
    virtualKeyTable();
    hidUsageKeyTable();
    return openVirtualDevice(m_device);
}

bool KeyboardDriverInterface_Win32::usesVirtualKeyboard(bool allowVirtualKeyboard)
{
    // The flag is tested first, so the layout is not queried when the virtual keyboard is already
    // ruled out.
    return allowVirtualKeyboard && isHidKeyboardLayout(foregroundKeyboardLanguage());
}

bool KeyboardDriverInterface_Win32::keyCodeFromName(const std::string &name, int &code, bool allowVirtualKeyboard)
{
    code = keyCodeForName(name, usesVirtualKeyboard(allowVirtualKeyboard));
    return code != -1;
}

std::shared_ptr<KeyboardEvent> KeyboardDriverInterface_Win32::makeKeyEvent(int modifiers, const std::string &key1,
                                                                           const std::string &key2, bool pressed,
                                                                           bool allowVirtualKeyboard)
{
    // One such key moves the whole event to SendInput, because an event has a single path for both
    // its keys.
    const bool sendInputOnly = isSendInputOnlyKey(key1) || isSendInputOnlyKey(key2);
    const bool virtualKeyboard = usesVirtualKeyboard(allowVirtualKeyboard && !sendInputOnly);
    const auto code = [virtualKeyboard](const std::string &name) {
        // An empty name becomes -1, the absent key; two of them make a modifier-only event, which
        // changes the sticky modifiers.
        return name.empty() ? -1 : keyCodeForName(name, virtualKeyboard);
    };
    return std::make_shared<KeyboardEvent>(modifiers, code(key1), code(key2), uint8_t(pressed ? 1 : 0),
                                           uint8_t(virtualKeyboard ? 1 : 0));
}

bool KeyboardDriverInterface_Win32::sendKey(const std::shared_ptr<KeyboardEvent> &event, int pause)
{
    if (!event)
        return false;
    if (event->virtualKeyboard)
        return sendVirtualKeyboard(*event, pause);
    return sendInputs(*event);
}

bool KeyboardDriverInterface_Win32::sendVirtualKeyboard(const KeyboardEvent &event, int pause)
{
    // What the bindings hold changes even when nothing may be sent, so a later release is right.
    m_stickyModifiers = updateStickyModifiers(event, m_stickyModifiers);
    if (!mayInjectInSession())
        return false;
    const bool written = writeInjectionReport(m_device, buildKeyboardReport(event, m_stickyModifiers));
    // The pause follows a failed write too. A negative value counts as 0, as the cast would turn
    // it into a huge wait.
    delayMs(pause > 0 ? unsigned(pause) : 0);
    return written;
}

bool KeyboardDriverInterface_Win32::sendInputs(const KeyboardEvent &event)
{
    if (!mayInjectInSession())
        return false;
    bool sent = true;
    for (const KeyInput &input : buildKeyInputs(event, virtualKeyScanCode)) {
        // Every input is tried, so a release that SendInput refuses in part still lets go of the rest.
        if (!sendKeyInput(input))
            sent = false;
        delayMs(sendInputPauseMs);
    }
    return sent;
}
