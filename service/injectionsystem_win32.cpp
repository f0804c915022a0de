// The system's answers to the injection drivers: Terminal Services sessions, the mouse button swap,
// keyboard layouts, scan codes and SendInput.
#include "service/injectionsystem.h"

#include <windows.h>
#include <wtsapi32.h>

// sendKeyInput copies KeyInput::flags into dwFlags unconverted, so both bits must equal the
// Windows values; a mismatch stops the build.
static_assert(KeyInput::Extended == KEYEVENTF_EXTENDEDKEY, "the extended flag is SendInput's");
static_assert(KeyInput::KeyUp == KEYEVENTF_KEYUP, "the key-up flag is SendInput's");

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
    // WTSEnumerateSessionsA allocated the array, so its entries are copied into the vector before
    // it is freed here.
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
    // The id arrives as raw bytes; a missing or too short answer leaves it empty, which
    // sessionAllowsInjection takes as permission.
    if (buffer && bytes >= sizeof(ULONG))
        id = uint32_t(*reinterpret_cast<const ULONG *>(buffer));
    WTSFreeMemory(buffer);
    return id;
}

bool mouseButtonsSwapped()
{
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

uint16_t foregroundKeyboardLanguage()
{
    // Thread 0 (no foreground window) is the calling thread.
    const HWND foreground = GetForegroundWindow();
    const DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    // The low word of the layout handle is its language identifier: 0x04070409 gives 0x0409.
    return uint16_t(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(thread)) & 0xFFFF);
}

uint16_t virtualKeyScanCode(uint16_t virtualKey)
{
    // The EX mapping keeps a prefix in the high byte, which keyInput needs to set Extended.
    return uint16_t(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC_EX));
}

bool sendKeyInput(const KeyInput &keyInput)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = keyInput.virtualKey;
    input.ki.wScan = keyInput.scanCode;
    input.ki.dwFlags = keyInput.flags;
    // SendInput returns how many events it inserted, so anything but 1 means this one was not
    // taken.
    return SendInput(1, &input, sizeof(input)) == 1;
}
