#pragma once
// The desktop's monitor handles (HMONITOR) in the order of EnumDisplayMonitors, at most eight:
// the monitor list and the DDC/CI layer count them alike. Windows only (displaydevices_win32.cpp).

#include <vector>

std::vector<void *> desktopMonitorHandles();
