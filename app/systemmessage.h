#pragma once
// The system messages that the main window acts on, read from the native events that the
// framework hands to the window.

#include <QByteArray>
#include <cstdint>

enum class SystemMessage {
    Other,
    DisplayChanged,   // WM_DISPLAYCHANGE
    ResumedFromSleep, // WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC
};

// What a window message means to the main window, from its number and first parameter.
SystemMessage classifySystemMessage(uint32_t message, uintptr_t wParam);

// The number and first parameter of a native event of the type "windows_generic_MSG"; false for
// any other event (on Linux for every event).
bool readWindowsMessage(const QByteArray &eventType, void *message, uint32_t &number, uintptr_t &wParam);
