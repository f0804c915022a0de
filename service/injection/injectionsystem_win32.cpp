// The system's answers to the injection drivers: Terminal Services sessions and the console's session,
// the mouse button swap, keyboard layouts, scan codes and SendInput.
#include "service/injection/injectionsystem.h"

#include <windows.h>
#include <wtsapi32.h>

// The flags and shift bits pass through this file untranslated, so a differing value must stop the
// build.
static_assert(KeyInput::Extended == KEYEVENTF_EXTENDEDKEY, "the extended flag is SendInput's");
static_assert(KeyInput::KeyUp == KEYEVENTF_KEYUP, "the key-up flag is SendInput's");
static_assert(KeyInput::Unicode == KEYEVENTF_UNICODE, "the Unicode flag is SendInput's");
static_assert(CharacterShiftKey == 1 && CharacterCtrlKey == 2 && CharacterAltKey == 4, "VkKeyScanExW's shift state");

namespace {

// The layout of a number from foregroundKeyboardLayout; the calling thread's for 0.
HKL layoutHandle(uintptr_t layout)
{
    return layout ? reinterpret_cast<HKL>(layout) : GetKeyboardLayout(0);
}

} // namespace

std::optional<std::vector<SessionEntry>> enumerateSessions()
{
    PWTS_SESSION_INFOA info = nullptr;
    DWORD count = 0;
    if (!WTSEnumerateSessionsA(WTS_CURRENT_SERVER_HANDLE, 0, 1, &info, &count))
        return std::nullopt;
    std::vector<SessionEntry> sessions;
    sessions.reserve(count);
    for (DWORD i = 0; i < count; ++i)
        sessions.push_back(SessionEntry{uint32_t(info[i].SessionId), info[i].State == WTSActive});
    // The list was allocated by the Terminal Services call; the entries above are copies and
    // outlive it.
    WTSFreeMemory(info);
    return sessions;
}

std::optional<uint32_t> currentSessionId()
{
    LPSTR buffer = nullptr;
    DWORD bytes = 0;
    if (!WTSQuerySessionInformationA(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSSessionId, &buffer, &bytes))
        return std::nullopt;
    std::optional<uint32_t> id;
    // For WTSSessionId the buffer holds a binary ULONG in spite of its string type; the size is
    // checked before reading it.
    if (buffer && bytes >= sizeof(ULONG))
        id = uint32_t(*reinterpret_cast<const ULONG *>(buffer));
    WTSFreeMemory(buffer);
    return id;
}

std::optional<uint32_t> activeConsoleSessionId()
{
    const DWORD id = WTSGetActiveConsoleSessionId();
    // The system's value for no attached session, turned into an empty result.
    if (id == 0xFFFFFFFF)
        return std::nullopt;
    return uint32_t(id);
}

bool mouseButtonsSwapped()
{
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

uintptr_t foregroundKeyboardLayout()
{
    // Thread 0 (no foreground window) is the calling thread.
    const HWND foreground = GetForegroundWindow();
    const DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    return reinterpret_cast<uintptr_t>(GetKeyboardLayout(thread));
}

uint16_t virtualKeyScanCode(uint16_t virtualKey, uintptr_t layout)
{
    // The EX mapping keeps the 0xE0 or 0xE1 prefix in the high byte, which the plain mapping in
    // characterKey leaves out.
    return uint16_t(MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_VSC_EX, layoutHandle(layout)));
}

bool characterKey(char16_t character, uintptr_t layout, uint16_t &scanCode, int &shiftState)
{
    const HKL handle = layoutHandle(layout);
    const SHORT key = VkKeyScanExW(wchar_t(character), handle);
    // VkKeyScanExW sets both bytes to -1 when no key types the character. Otherwise the low byte
    // is the virtual key and the high byte the shift state: on a United States layout '@' gives
    // 0x0132, the 2 key with Shift.
    if (LOBYTE(key) == 0xFF && HIBYTE(key) == 0xFF)
        return false;
    scanCode = uint16_t(MapVirtualKeyExW(LOBYTE(key), MAPVK_VK_TO_VSC, handle));
    shiftState = HIBYTE(key);
    // A virtual key without a scan code counts as not found, though both outputs have been written
    // by then.
    return scanCode != 0;
}

bool sendKeyInput(const KeyInput &keyInput)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = keyInput.virtualKey; // 0 for a Unicode input, whose character is in wScan
    input.ki.wScan = keyInput.scanCode;
    input.ki.dwFlags = keyInput.flags;
    // SendInput returns the number of inputs it inserted, so 1 means this one was taken.
    return SendInput(1, &input, sizeof(input)) == 1;
}
