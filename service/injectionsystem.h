#pragma once
// What the injection drivers ask of the system: the sessions at the console, the mouse button swap,
// the keyboard layout of the foreground window, the keys of virtual keys and characters on a layout,
// and SendInput.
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
