// Linux stand-in for the system's answers to the injection drivers (injectionstandin.h): sessions,
// button swap and keyboard layout as set, scan codes of a United States keyboard, SendInput recorded.
#include "service/injectionstandin.h"

#include <cstdlib>
#include <deque>
#include <mutex>

namespace {

constexpr size_t recordedInputs = 1024;

struct StandIn
{
    std::optional<std::vector<SessionEntry>> sessions = std::vector<SessionEntry>{{1, true}};
    std::optional<uint32_t> ownSessionId = 1;
    bool buttonsSwapped = false;
    std::optional<uint16_t> language;
    bool sendInputAccepted = true;
    std::deque<KeyInput> inputs;
};

std::mutex standInLock;
StandIn standIn; // guarded by standInLock

uint16_t environmentLanguage()
{
    const char *setting = std::getenv("OX_KEYBOARD_LAYOUT");
    if (setting && *setting) {
        char *end = nullptr;
        const unsigned long value = std::strtoul(setting, &end, 16);
        if (end && *end == '\0' && value <= 0xFFFF)
            return uint16_t(value);
    }
    return 0x0409;
}

// Set 1 scan codes of a United States keyboard, as MAPVK_VK_TO_VSC_EX gives them: the keys of the
// navigation block answer with the keypad's codes and Print Screen with Alt+SysRq's, without prefix.
uint16_t scanCodeOfUsKeyboard(uint16_t virtualKey)
{
    static const char *const letters = "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32"
                                       "\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";
    static const uint8_t keypad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return uint8_t(letters[virtualKey - 'A']);
    if (virtualKey >= '1' && virtualKey <= '9')
        return uint16_t(0x02 + virtualKey - '1');
    if (virtualKey >= 0x60 && virtualKey <= 0x69)
        return keypad[virtualKey - 0x60];
    if (virtualKey >= 0x70 && virtualKey <= 0x79) // F1..F10
        return uint16_t(0x3B + virtualKey - 0x70);
    // clang-format off
    switch (virtualKey) {
    case '0': return 0x0B;
    case 0x7A: return 0x57; // F11
    case 0x7B: return 0x58; // F12
    case 0x08: return 0x0E; // Backspace
    case 0x09: return 0x0F; // Tab
    case 0x0C: return 0x4C; // Clear (keypad 5)
    case 0x0D: return 0x1C; // Return
    case 0x10: case 0xA0: return 0x2A; // Shift
    case 0x11: case 0xA2: return 0x1D; // Ctrl
    case 0x12: case 0xA4: return 0x38; // Alt
    case 0x13: return 0xE11D; // Pause
    case 0x14: return 0x3A; // Caps Lock
    case 0x1B: return 0x01; // Esc
    case 0x20: return 0x39; // Space
    case 0x21: return 0x49; // Page Up
    case 0x22: return 0x51; // Page Down
    case 0x23: return 0x4F; // End
    case 0x24: return 0x47; // Home
    case 0x25: return 0x4B; // Left
    case 0x26: return 0x48; // Up
    case 0x27: return 0x4D; // Right
    case 0x28: return 0x50; // Down
    case 0x2C: return 0x54; // Print Screen (SysRq)
    case 0x2D: return 0x52; // Insert
    case 0x2E: return 0x53; // Delete
    case 0x5B: return 0xE05B; // left Windows key
    case 0x5D: return 0xE05D; // application key
    case 0x6A: return 0x37; // keypad *
    case 0x6B: return 0x4E; // keypad +
    case 0x6D: return 0x4A; // keypad -
    case 0x6E: return 0x53; // keypad .
    case 0x6F: return 0xE035; // keypad /
    case 0x90: return 0x45; // Num Lock
    case 0x91: return 0x46; // Scroll Lock
    case 0xA6: return 0xE06A; // browser back
    case 0xA7: return 0xE069; // browser forward
    case 0xA8: return 0xE067; // browser refresh
    case 0xAC: return 0xE032; // browser home
    case 0xAD: return 0xE020; // volume mute
    case 0xAE: return 0xE02E; // volume down
    case 0xAF: return 0xE030; // volume up
    case 0xB0: return 0xE019; // next track
    case 0xB1: return 0xE010; // previous track
    case 0xB3: return 0xE022; // play/pause
    case 0xBA: return 0x27; // ;
    case 0xBB: return 0x0D; // =
    case 0xBC: return 0x33; // ,
    case 0xBD: return 0x0C; // -
    case 0xBE: return 0x34; // .
    case 0xBF: return 0x35; // /
    case 0xC0: return 0x29; // `
    case 0xDB: return 0x1A; // [
    case 0xDC: return 0x2B; // backslash
    case 0xDD: return 0x1B; // ]
    case 0xDE: return 0x28; // '
    default: return 0;
    }
    // clang-format on
}

} // namespace

void setStandInSessions(std::optional<std::vector<SessionEntry>> sessions, std::optional<uint32_t> ownSessionId)
{
    std::lock_guard<std::mutex> guard(standInLock);
    standIn.sessions = std::move(sessions);
    standIn.ownSessionId = ownSessionId;
}

void setStandInMouseButtonsSwapped(bool swapped)
{
    std::lock_guard<std::mutex> guard(standInLock);
    standIn.buttonsSwapped = swapped;
}

void setStandInKeyboardLanguage(uint16_t languageId)
{
    std::lock_guard<std::mutex> guard(standInLock);
    standIn.language = languageId;
}

void setStandInSendInputAccepted(bool accepted)
{
    std::lock_guard<std::mutex> guard(standInLock);
    standIn.sendInputAccepted = accepted;
}

std::vector<KeyInput> takeStandInKeyInputs()
{
    std::lock_guard<std::mutex> guard(standInLock);
    std::vector<KeyInput> inputs(standIn.inputs.begin(), standIn.inputs.end());
    standIn.inputs.clear();
    return inputs;
}

void resetInjectionStandIn()
{
    std::lock_guard<std::mutex> guard(standInLock);
    standIn = StandIn();
}

std::optional<std::vector<SessionEntry>> enumerateSessions()
{
    std::lock_guard<std::mutex> guard(standInLock);
    return standIn.sessions;
}

std::optional<uint32_t> currentSessionId()
{
    std::lock_guard<std::mutex> guard(standInLock);
    return standIn.ownSessionId;
}

bool mouseButtonsSwapped()
{
    std::lock_guard<std::mutex> guard(standInLock);
    return standIn.buttonsSwapped;
}

uint16_t foregroundKeyboardLanguage()
{
    std::lock_guard<std::mutex> guard(standInLock);
    return standIn.language ? *standIn.language : environmentLanguage();
}

uint16_t virtualKeyScanCode(uint16_t virtualKey)
{
    return scanCodeOfUsKeyboard(virtualKey);
}

bool sendKeyInput(const KeyInput &input)
{
    std::lock_guard<std::mutex> guard(standInLock);
    if (!standIn.sendInputAccepted)
        return false;
    if (standIn.inputs.size() == recordedInputs)
        standIn.inputs.pop_front();
    standIn.inputs.push_back(input);
    return true;
}
