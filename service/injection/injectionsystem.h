#pragma once
// service/injection/: pointer and keyboard injection: the events, the input reports they become, the
// key tables, the virtual device of ORLIXHID, the relative pointer and what injection asks of the
// system. Runs on the caller's thread (the worker, or a read thread on the one-hop road). Includes
// base/, hid/ (the virtual device is a HID interface) and driver/'s report formats; the *_linux.cpp
// stand-ins also simulation/.
//
// What the injection drivers ask of the system: the sessions at the console, the mouse button swap,
// the keyboard layout of the foreground window, the keys of virtual keys and characters on a layout,
// and SendInput.
// Windows answers in injectionsystem_win32.cpp; on Linux a stand-in that tests set and read answers
// (injectionstandin.h).

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "service/injection/keyboardreports.h"

struct SessionEntry
{
    uint32_t id = 0;
    bool active = false; // the session is at the console (WTSActive)
};

// The session rule, pure: injection is allowed when the session list is unknown or holds fewer than
// two sessions; otherwise it is refused when a session other than the own one is active, and allowed
// when the own session's id is unknown.
bool sessionAllowsInjection(const std::optional<std::vector<SessionEntry>> &sessions,
                            const std::optional<uint32_t> &ownSessionId);

// The session rule's answer, kept until the sessions change. The session list and the own session
// are asked for once; after that a call costs one look at the session attached to the console, and
// the list is asked for again only when that is another session than at the last answer, or after
// invalidate (the system's notice that sessions changed: a logon, a logoff, a connection, a switch).
class SessionRule
{
public:
    struct System
    {
        std::function<std::optional<std::vector<SessionEntry>>()> sessions;
        std::function<std::optional<uint32_t>()> ownSession;
        std::function<std::optional<uint32_t>()> consoleSession;
    };

    explicit SessionRule(System system) : m_system(std::move(system)) {}

    bool mayInject();
    void invalidate();
    // How often the session list was asked for.
    uint64_t sessionQueries() const;

private:
    const System m_system;
    mutable std::mutex m_lock; // guards the members below; any thread may ask or invalidate
    bool m_known = false;
    bool m_answer = true;
    std::optional<uint32_t> m_console;
    uint64_t m_queries = 0;
};

// The session rule applied to the system's sessions: false while another user's session is active.
// One process-wide SessionRule over the platform layer below.
bool mayInjectInSession();
// The system announced a change of sessions: the next mayInjectInSession asks again. Any thread.
void noteSessionChange();
// How often mayInjectInSession asked the system for the session list.
uint64_t sessionListQueries();

// ---- platform layer

// The sessions of this computer, or nothing when they cannot be enumerated.
std::optional<std::vector<SessionEntry>> enumerateSessions();
// The id of the session this process runs in, or nothing when the query fails.
std::optional<uint32_t> currentSessionId();
// The id of the session attached to the physical console, or nothing while none is (a switch under
// way). Cheap: no call to the Terminal Services.
std::optional<uint32_t> activeConsoleSessionId();
// Whether the user swapped the left and right mouse buttons.
bool mouseButtonsSwapped();
// The keyboard layout (the system's handle as a number) of the foreground window's thread; the
// calling thread's when there is no foreground window.
uintptr_t foregroundKeyboardLayout();
// The input language of a keyboard layout: its low 16 bits.
inline uint16_t keyboardLanguage(uintptr_t layout)
{
    return uint16_t(layout & 0xFFFF);
}
// The scan code of a virtual key on the keyboard layout, with 0xE0 (or 0xE1) in the high byte for a
// key that is sent with the extended prefix; 0 when the key has none.
uint16_t virtualKeyScanCode(uint16_t virtualKey, uintptr_t layout);
// The key that types a character on the keyboard layout: its scan code and the shift state it needs
// (CharacterShift bits); false when no key of the layout types it.
enum CharacterShift : int { CharacterShiftKey = 1, CharacterCtrlKey = 2, CharacterAltKey = 4 };
bool characterKey(char16_t character, uintptr_t layout, uint16_t &scanCode, int &shiftState);
// Sends one keyboard input; false when the system did not take it.
bool sendKeyInput(const KeyInput &input);
