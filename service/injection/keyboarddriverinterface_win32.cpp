#include "service/injection/keyboarddriverinterface_win32.h"

#include "service/base/delay.h"
#include "service/injection/crashrelease.h"
#include "service/injection/injectionsystem.h"
#include "service/injection/keyboardevent.h"
#include "service/injection/keytables.h"
#include "service/injection/virtualdevice.h"

namespace {

// The pause after each input on the SendInput path.
constexpr unsigned sendInputPauseMs = 5;

} // namespace

KeyboardDriverInterface_Win32::~KeyboardDriverInterface_Win32()
{
    unregisterCrashReleaseDevice(&m_device);
    m_device.close();
}

bool KeyboardDriverInterface_Win32::init()
{
    virtualKeyTable();
    hidUsageKeyTable();
    if (!openVirtualDevice(m_device))
        return false;
    registerCrashReleaseDevice(&m_device);
    return true;
}

bool KeyboardDriverInterface_Win32::usesVirtualKeyboard(bool allowVirtualKeyboard)
{
    return usesVirtualKeyboard(allowVirtualKeyboard, foregroundKeyboardLayout());
}

bool KeyboardDriverInterface_Win32::usesVirtualKeyboard(bool allowVirtualKeyboard, uintptr_t layout) const
{
    // Without the virtual keyboard every key takes SendInput, whatever the layout.
    return allowVirtualKeyboard && m_device.isOpen() && isHidKeyboardLayout(keyboardLanguage(layout));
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
    const uintptr_t layout = foregroundKeyboardLayout();
    const bool sendInputOnly = isSendInputOnlyKey(key1) || isSendInputOnlyKey(key2);
    const bool virtualKeyboard = usesVirtualKeyboard(allowVirtualKeyboard && !sendInputOnly, layout);
    const auto code = [virtualKeyboard](const std::string &name) {
        return name.empty() ? -1 : keyCodeForName(name, virtualKeyboard);
    };
    auto event = std::make_shared<KeyboardEvent>(modifiers, code(key1), code(key2), uint8_t(pressed ? 1 : 0),
                                                 uint8_t(virtualKeyboard ? 1 : 0));
    event->layout = layout;
    return event;
}

std::shared_ptr<KeyboardEvent> KeyboardDriverInterface_Win32::makeCharacterEvent(char16_t character, int usModifiers,
                                                                                 const std::string &usKey)
{
    if (!character)
        return makeKeyEvent(usModifiers, usKey, std::string(), true, true);
    const uintptr_t layout = foregroundKeyboardLayout();
    if (usesVirtualKeyboard(true, layout) && !usKey.empty()) {
        // The virtual keyboard presses a place, not a character: only where the layout has the
        // character at the United States keyboard's place, with the same shift state.
        const int usage = keyCodeForName(usKey, true);
        uint16_t scanCode = 0;
        int shiftState = 0;
        const int usShift = (usModifiers & KeyModifier::Shift) ? CharacterShiftKey : 0;
        if (usage > 0 && characterKey(character, layout, scanCode, shiftState) && shiftState == usShift &&
            scanCode == hidUsageScanCode(usage)) {
            auto event = std::make_shared<KeyboardEvent>(usModifiers, usage, -1, uint8_t(1), uint8_t(1));
            event->layout = layout;
            return event;
        }
    }
    auto event = std::make_shared<KeyboardEvent>(0, -1, -1, uint8_t(1), uint8_t(0));
    event->character = uint16_t(character);
    event->layout = layout;
    return event;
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
    bool written = false;
    {
        std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
        // What the bindings hold changes even when nothing may be sent, so a later release is right.
        m_virtualKeyboardHeld.apply(event);
        if (!mayInjectInSession()) {
            // A release is no new input: what the device still shows from before goes up, once.
            if (m_virtualKeyboardShows)
                writeVirtualKeyboard(HeldKeys());
            return false;
        }
        written = writeVirtualKeyboard(m_virtualKeyboardHeld);
    }
    // Outside the lock: the pause may be an action's, which lets the pen pass meanwhile.
    delayMs(pause > 0 ? unsigned(pause) : 0);
    return written;
}

bool KeyboardDriverInterface_Win32::writeVirtualKeyboard(const HeldKeys &held)
{
    const bool written = writeInjectionReport(m_device, buildKeyboardReport(held));
    if (written) {
        m_virtualKeyboardShows = !held.empty();
        m_virtualKeyboardWritten = true;
        m_virtualKeyboardUnshown = false;
    } else if (m_device.isOpen()) {
        // Without a device nothing is shown at all, and nothing is tried again.
        m_virtualKeyboardUnshown = true;
    }
    m_unshownFlag.store(m_virtualKeyboardUnshown);
    return written;
}

bool KeyboardDriverInterface_Win32::showUnshown()
{
    if (!m_virtualKeyboardUnshown)
        return true;
    if (mayInjectInSession())
        return writeVirtualKeyboard(m_virtualKeyboardHeld);
    // Only a release goes: what the bindings hold shows again with the next event.
    if (m_virtualKeyboardShows)
        return writeVirtualKeyboard(HeldKeys());
    m_virtualKeyboardUnshown = false;
    m_unshownFlag.store(false);
    return true;
}

bool KeyboardDriverInterface_Win32::showUnshownState()
{
    if (!m_unshownFlag.load())
        return true;
    std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
    return showUnshown();
}

bool KeyboardDriverInterface_Win32::sendInputs(const KeyboardEvent &event)
{
    // Only what went down with its first holder, or up with its last, is sent.
    const KeyboardEvent change = m_sendInputHeld.apply(event);
    if (!event.character)
        m_sendInputLayout = event.layout;
    if (!mayInjectInSession()) {
        // Releases still go, so that no key stays down.
        if (!event.pressed)
            sendKeyInputs(buildKeyInputs(change, virtualKeyScanCode));
        return false;
    }
    return sendKeyInputs(buildKeyInputs(change, virtualKeyScanCode));
}

bool KeyboardDriverInterface_Win32::sendKeyInputs(const std::vector<KeyInput> &inputs)
{
    bool sent = true;
    for (const KeyInput &input : inputs) {
        // Every input is tried, so a release that SendInput refuses in part still lets go of the rest.
        if (!sendKeyInput(input))
            sent = false;
        delayMs(sendInputPauseMs);
    }
    return sent;
}

void KeyboardDriverInterface_Win32::showHeldKeysAgain()
{
    std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
    if (!mayInjectInSession()) {
        showUnshown();
        return;
    }
    if (!m_virtualKeyboardWritten && !m_virtualKeyboardUnshown)
        return;
    writeVirtualKeyboard(m_virtualKeyboardHeld);
    m_virtualKeyboardWritten = false;
}

void KeyboardDriverInterface_Win32::sessionsChanged()
{
    std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
    if (m_virtualKeyboardShows && !mayInjectInSession())
        writeVirtualKeyboard(HeldKeys());
}

bool KeyboardDriverInterface_Win32::clearVirtualKeyboard()
{
    std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
    m_virtualKeyboardHeld.clear();
    return writeVirtualKeyboard(m_virtualKeyboardHeld);
}

bool KeyboardDriverInterface_Win32::releaseAllKeys()
{
    bool released = true;
    // Releases are written whatever the session: they are no new input.
    {
        std::lock_guard<std::mutex> guard(m_virtualKeyboardLock);
        if (!m_virtualKeyboardHeld.empty() || m_virtualKeyboardShows) {
            m_virtualKeyboardHeld.clear();
            released = writeVirtualKeyboard(m_virtualKeyboardHeld);
        }
    }
    if (!m_sendInputHeld.empty()) {
        // The keys in the reverse order they went down, then the modifiers.
        std::vector<KeyInput> inputs;
        const std::vector<int> keys = m_sendInputHeld.keys();
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            KeyboardEvent up(0, *key, -1, 0);
            up.layout = m_sendInputLayout;
            const std::vector<KeyInput> keyUp = buildKeyInputs(up, virtualKeyScanCode);
            inputs.insert(inputs.end(), keyUp.begin(), keyUp.end());
        }
        KeyboardEvent up(m_sendInputHeld.modifiers(), -1, -1, 0);
        up.layout = m_sendInputLayout;
        const std::vector<KeyInput> modifiersUp = buildKeyInputs(up, virtualKeyScanCode);
        inputs.insert(inputs.end(), modifiersUp.begin(), modifiersUp.end());
        m_sendInputHeld.clear();
        released = sendKeyInputs(inputs) && released;
    }
    return released;
}
