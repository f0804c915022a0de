/*
 * Creates and destroys a real message-only window, whose handle crosses the shared interface as a
 * 64-bit number.
 */
#include "tests/common/testwindow.h"

#include <windows.h>

uint64_t createTestWindow()
{
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    return reinterpret_cast<uintptr_t>(window);
}

void destroyTestWindow(uint64_t window)
{
    // A failed creation yields 0.
    if (window)
        DestroyWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(window)));
}
