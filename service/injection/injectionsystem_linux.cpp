// Linux stand-in for the system's answers to the injection drivers (injectionstandin.h): sessions,
// button swap and keyboard layout as set, the keys of a United States keyboard with the differences
// of a few other layouts, SendInput recorded.
#include "service/simulation/injectionstandin.h"

#include <cstdlib>
#include <cstring>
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

constexpr uint16_t german = 0x0407;
constexpr uint16_t britishEnglish = 0x0809;
constexpr uint16_t japanese = 0x0411;

// A scan code of a United States keyboard on the layout: German swaps the keys of Y and Z.
uint16_t scanCodeOnLayout(uint16_t virtualKey, uint16_t language)
{
    if (language == german && (virtualKey == 'Y' || virtualKey == 'Z'))
        return virtualKey == 'Y' ? 0x2C : 0x15;
    return scanCodeOfUsKeyboard(virtualKey);
}

struct CharacterPlace
{
    char16_t character;
    uint16_t scanCode;
    int shiftState; // CharacterShift bits
};

// Where a few layouts put characters elsewhere than a United States keyboard does.
// clang-format off
const CharacterPlace britishPlaces[] = {
    {u'"', 0x03, CharacterShiftKey}, {u'@', 0x28, CharacterShiftKey}, {u'#', 0x2B, 0},
    {u'~', 0x2B, CharacterShiftKey}, {u'\\', 0x56, 0}, {u'|', 0x56, CharacterShiftKey},
    {u'\u00A3', 0x04, CharacterShiftKey},
};
const CharacterPlace japanesePlaces[] = {
    {u'"', 0x03, CharacterShiftKey}, {u'&', 0x07, CharacterShiftKey}, {u'\'', 0x08, CharacterShiftKey},
    {u'(', 0x09, CharacterShiftKey}, {u')', 0x0A, CharacterShiftKey}, {u'=', 0x0C, CharacterShiftKey},
    {u'^', 0x0D, 0}, {u'~', 0x0D, CharacterShiftKey}, {u'@', 0x1A, 0}, {u'`', 0x1A, CharacterShiftKey},
    {u'[', 0x1B, 0}, {u'{', 0x1B, CharacterShiftKey}, {u'+', 0x27, CharacterShiftKey}, {u':', 0x28, 0},
    {u'*', 0x28, CharacterShiftKey}, {u']', 0x2B, 0}, {u'}', 0x2B, CharacterShiftKey},
};
const CharacterPlace germanPlaces[] = {
    {u'y', 0x2C, 0}, {u'Y', 0x2C, CharacterShiftKey}, {u'z', 0x15, 0}, {u'Z', 0x15, CharacterShiftKey},
    {u'"', 0x03, CharacterShiftKey}, {u'@', 0x10, CharacterCtrlKey | CharacterAltKey},
    {u'\u00E4', 0x28, 0}, {u'\u00F6', 0x27, 0}, {u'\u00FC', 0x1A, 0}, {u'\u00DF', 0x0C, 0},
};
// clang-format on

// The virtual key and shift state of a character on a United States keyboard; false for none.
bool usCharacterKey(char16_t character, uint16_t &virtualKey, int &shiftState)
{
    static const char unshifted[] = "`1234567890-=[]\\;',./";
    static const char shifted[] = "~!@#$%^&*()_+{}|:\"<>?";
    static const uint8_t keys[] = {0xC0, '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9', '0',
                                   0xBD, 0xBB, 0xDB, 0xDD, 0xDC, 0xBA, 0xDE, 0xBC, 0xBE, 0xBF};
    shiftState = 0;
    if (character >= u'a' && character <= u'z') {
        virtualKey = uint16_t(character - u'a' + 'A');
        return true;
    }
    if (character >= u'A' && character <= u'Z') {
        virtualKey = uint16_t(character);
        shiftState = CharacterShiftKey;
        return true;
    }
    if (character == u' ') {
        virtualKey = 0x20;
        return true;
    }
    for (size_t i = 0; i < std::size(keys); ++i) {
        if (character == char16_t(unshifted[i]) || character == char16_t(shifted[i])) {
            virtualKey = keys[i];
            shiftState = character == char16_t(shifted[i]) ? CharacterShiftKey : 0;
            return true;
        }
    }
    return false;
}

} // namespace

void setStandInSessions(std::optional<std::vector<SessionEntry>> sessions, std::optional<uint32_t> ownSessionId)
{
    {
        std::lock_guard<std::mutex> guard(standInLock);
        standIn.sessions = std::move(sessions);
        standIn.ownSessionId = ownSessionId;
    }
    // As the system announces it (outside the stand-in's lock: the rule asks the stand-in under its own).
    noteSessionChange();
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
    {
        std::lock_guard<std::mutex> guard(standInLock);
        standIn = StandIn();
    }
    noteSessionChange();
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

std::optional<uint32_t> activeConsoleSessionId()
{
    // The first active session stands for the one at the console.
    std::lock_guard<std::mutex> guard(standInLock);
    if (standIn.sessions)
        for (const SessionEntry &session : *standIn.sessions)
            if (session.active)
                return session.id;
    return std::nullopt;
}

bool mouseButtonsSwapped()
{
    std::lock_guard<std::mutex> guard(standInLock);
    return standIn.buttonsSwapped;
}

uintptr_t foregroundKeyboardLayout()
{
    std::lock_guard<std::mutex> guard(standInLock);
    const uint16_t language = standIn.language ? *standIn.language : environmentLanguage();
    // The handle of a language's default layout: the language in both halves.
    return uintptr_t(language) * 0x10001;
}

uint16_t virtualKeyScanCode(uint16_t virtualKey, uintptr_t layout)
{
    return scanCodeOnLayout(virtualKey, keyboardLanguage(layout));
}

bool characterKey(char16_t character, uintptr_t layout, uint16_t &scanCode, int &shiftState)
{
    const auto findIn = [&](const auto &places) {
        for (const CharacterPlace &place : places) {
            if (place.character == character) {
                scanCode = place.scanCode;
                shiftState = place.shiftState;
                return true;
            }
        }
        return false;
    };
    switch (keyboardLanguage(layout)) {
    case britishEnglish:
        if (findIn(britishPlaces))
            return true;
        break;
    case japanese:
        if (findIn(japanesePlaces))
            return true;
        break;
    case german:
        if (findIn(germanPlaces))
            return true;
        break;
    default:
        break;
    }
    uint16_t virtualKey = 0;
    if (!usCharacterKey(character, virtualKey, shiftState))
        return false;
    scanCode = scanCodeOfUsKeyboard(virtualKey);
    return true;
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
