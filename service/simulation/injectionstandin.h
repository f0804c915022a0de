#pragma once
// Linux only: the stand-in for what the injection drivers ask of Windows (injectionsystem.h).
// Tests set the sessions, the mouse button swap and the foreground keyboard layout, and read the
// inputs that SendInput would have received. A person running OXTablet on Linux sets the environment
// variable OX_KEYBOARD_LAYOUT to a hexadecimal input language (for example 0407 for German); a value
// set here takes precedence. Without either the layout is 0x0409 (English, United States). Keys and
// characters sit where a United States keyboard has them, except that German (0x0407) swaps Y and Z
// and British (0x0809), Japanese (0x0411) and German put a few characters elsewhere ("@" among them).

#include <cstdint>
#include <optional>
#include <vector>

#include "service/injection/injectionsystem.h"

// The sessions that enumeration reports (nothing: enumeration fails) and the own session's id
// (nothing: the query fails). At start: one active session, id 1, which is the own one. The first
// active session is the one at the console. A change is announced as the system announces one
// (noteSessionChange).
void setStandInSessions(std::optional<std::vector<SessionEntry>> sessions, std::optional<uint32_t> ownSessionId);
void setStandInMouseButtonsSwapped(bool swapped);
void setStandInKeyboardLanguage(uint16_t languageId);
// Whether SendInput takes the inputs it is given (as when a program of a higher integrity level is in
// front, it refuses them).
void setStandInSendInputAccepted(bool accepted);
// The inputs SendInput took, oldest first (the last 1024 are kept), and forgets them.
std::vector<KeyInput> takeStandInKeyInputs();
// Everything back to the start: one session, buttons not swapped, the environment's layout,
// SendInput taking inputs, no inputs recorded.
void resetInjectionStandIn();
