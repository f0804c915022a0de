#include "service/wintabserver/wintabplatform.h"

#include <windows.h>

#include <mmsystem.h> // after windows.h, which it needs

uint32_t wintabTimeMs()
{
    return timeGetTime();
}

uint64_t wintabCurrentProcessId()
{
    return GetCurrentProcessId();
}

uint64_t wintabForegroundProcessId()
{
    HWND window = GetForegroundWindow();
    DWORD process = 0;
    if (window)
        GetWindowThreadProcessId(window, &process);
    return process;
}

bool wintabWindowBelongsTo(uint64_t window, uint64_t processId)
{
    // Window handles are 32-bit significant: a 64-bit process's value, zero-extended in the slot,
    // names the same window here.
    HWND handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
    if (!handle || !IsWindow(handle))
        return false;
    DWORD owner = 0;
    return GetWindowThreadProcessId(handle, &owner) != 0 && owner == processId;
}
