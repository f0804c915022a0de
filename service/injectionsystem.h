#pragma once
// What the injection drivers ask of the system: the sessions at the console, the mouse button swap,
// the keyboard layout of the foreground window, the scan codes of virtual keys and SendInput.
// Windows answers in injectionsystem_win32.cpp; on Linux a stand-in that tests set and read answers
// (injectionstandin.h).

#include <cstdint>
#include <optional>
#include <vector>

#include "service/keyboardreports.h"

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

// The session rule applied to the system's sessions: false while another user's session is active.
bool mayInjectInSession();

// ---- platform layer

// The sessions of this computer, or nothing when they cannot be enumerated.
std::optional<std::vector<SessionEntry>> enumerateSessions();
// The id of the session this process runs in, or nothing when the query fails.
std::optional<uint32_t> currentSessionId();
// Whether the user swapped the left and right mouse buttons.
bool mouseButtonsSwapped();
// The input language (low 16 bits of the keyboard layout) of the foreground window's thread; the
// calling thread's when there is no foreground window.
uint16_t foregroundKeyboardLanguage();
// The scan code of a virtual key, with 0xE0 (or 0xE1) in the high byte for a key that is sent with
// the extended prefix; 0 when the key has none.
uint16_t virtualKeyScanCode(uint16_t virtualKey);
// Sends one keyboard input; false when the system did not take it.
bool sendKeyInput(const KeyInput &input);
