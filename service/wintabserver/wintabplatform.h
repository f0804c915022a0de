#pragma once
// What the Wintab server asks of the system: the multimedia timer, process ids, the foreground
// window's process and whether a window still exists and belongs to a process.

#include <cstdint>

// Milliseconds of the multimedia timer (timeGetTime); wraps like it.
uint32_t wintabTimeMs();
uint64_t wintabCurrentProcessId();
// The process of the foreground window; 0 when there is none (or, on Linux, none is known).
uint64_t wintabForegroundProcessId();
// True when window is a window and belongs to the process.
bool wintabWindowBelongsTo(uint64_t window, uint64_t processId);

#ifndef _WIN32
// Linux stand-in for the window system: the windows that count as alive and their processes.
void registerStandInWindow(uint64_t window, uint64_t processId);
void unregisterStandInWindow(uint64_t window);
#endif
