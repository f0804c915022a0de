/*
 * Fills the shared display records from the Windows display API and writes a changed mode back to
 * it. The monitor handles come from one enumeration, desktopMonitorHandles, which both the
 * snapshot and monitorHandleNumber walk. Names leave here as ANSI text through toAnsi and return
 * through fromAnsi before a system call takes them. Nothing is cached between calls, so a result
 * reflects the system at the time of the call.
 */
#include "service/displays/displaydevices.h"
#include "service/displays/monitorhandles_win32.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <windows.h>

namespace {

struct MonitorHandles
{
    HMONITOR items[kMaxMonitorHandles] = {};
    int count = 0;
};

// EnumDisplayMonitors callback: stores the monitor handles, at most eight.
BOOL CALLBACK collectMonitorHandle(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    auto *handles = reinterpret_cast<MonitorHandles *>(data);
    handles->items[handles->count++] = monitor;
    // Returning FALSE ends the enumeration. Stopping as soon as the eighth handle is stored keeps
    // the next write inside the array.
    return handles->count < kMaxMonitorHandles ? TRUE : FALSE;
}

// Device names and ids as 8-bit text in the thread's ANSI code page.
std::string toAnsi(const wchar_t *text)
{
    // The length -1 makes the count include the terminating zero. A size of 0 means failure and 1
    // an empty text, and both give an empty string.
    const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, &out[0], size, nullptr, nullptr);
    // Drops the terminating zero, which would otherwise count as a character and make comparisons
    // of names fail.
    out.resize(std::size_t(size - 1));
    return out;
}

// The way back from toAnsi, with the same handling of the terminator. The callers take an empty
// result as an unknown adapter.
std::wstring fromAnsi(const std::string &text)
{
    const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1)
        return {};
    std::wstring out(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, text.c_str(), -1, &out[0], size);
    out.resize(std::size_t(size - 1));
    return out;
}

bool currentSettings(const wchar_t *adapterName, DEVMODEW &settings)
{
    ZeroMemory(&settings, sizeof(settings));
    // The system needs the structure's size before the call, to know which version of it to fill.
    settings.dmSize = sizeof(settings);
    return EnumDisplaySettingsW(adapterName, ENUM_CURRENT_SETTINGS, &settings) != FALSE;
}

DisplayMode modeOf(const DEVMODEW &settings)
{
    DisplayMode mode;
    mode.x = int(settings.dmPosition.x);
    mode.y = int(settings.dmPosition.y);
    mode.width = int(settings.dmPelsWidth);
    mode.height = int(settings.dmPelsHeight);
    mode.orientation = int(settings.dmDisplayOrientation);
    // The orientation is copied above in either case; this flag tells whether the driver really
    // supplied it.
    mode.hasOrientation = (settings.dmFields & DM_DISPLAYORIENTATION) != 0;
    return mode;
}

} // namespace

std::vector<void *> desktopMonitorHandles()
{
    MonitorHandles handles;
    // The call also reports failure when the callback stops it at eight handles, so the count is
    // used and not the return value.
    EnumDisplayMonitors(nullptr, nullptr, collectMonitorHandle, reinterpret_cast<LPARAM>(&handles));
    return std::vector<void *>(handles.items, handles.items + handles.count);
}

DisplaySnapshot readDisplaySnapshot()
{
    DisplaySnapshot snapshot;

    for (void *handle : desktopMonitorHandles()) {
        MONITORINFOEXW info;
        ZeroMemory(&info, sizeof(info));
        // The size of the extended structure is what makes the system fill in szDevice as well.
        info.cbSize = sizeof(info);
        if (!GetMonitorInfoW(static_cast<HMONITOR>(handle), &info))
            continue;
        DisplayMonitor monitor;
        monitor.deviceName = toAnsi(info.szDevice);
        const RECT &r = info.rcMonitor;
        // A RECT's right and bottom lie just outside the monitor, so the plain difference is the
        // size: 0 to 1920 is 1920 wide.
        monitor.monitorRect = QRect(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
        monitor.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        snapshot.monitors.push_back(monitor);
    }
    snapshot.virtualScreen = QRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                                   GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));

    for (DWORD i = 0;; ++i) {
        DISPLAY_DEVICEW device;
        ZeroMemory(&device, sizeof(device));
        device.cb = sizeof(device);
        if (!EnumDisplayDevicesW(nullptr, i, &device, 0))
            break;
        DisplayAdapter adapter;
        adapter.deviceName = toAnsi(device.DeviceName);
        DEVMODEW settings;
        // An adapter without a current mode is still listed, with hasMode false;
        // buildMonitorRecords passes over it.
        adapter.hasMode = currentSettings(device.DeviceName, settings);
        if (adapter.hasMode)
            adapter.mode = modeOf(settings);
        DISPLAY_DEVICEW monitor;
        ZeroMemory(&monitor, sizeof(monitor));
        monitor.cb = sizeof(monitor);
        // Given an adapter's name, the same function lists its monitors, and index 0 is the first.
        // Without one both strings stay empty.
        if (EnumDisplayDevicesW(device.DeviceName, 0, &monitor, 0)) {
            adapter.monitorName = toAnsi(monitor.DeviceName);
            adapter.monitorDeviceId = toAnsi(monitor.DeviceID);
        }
        snapshot.adapters.push_back(adapter);
    }
    return snapshot;
}

int monitorHandleNumber(const std::string &adapterName)
{
    const std::vector<void *> handles = desktopMonitorHandles();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        MONITORINFOEXW info;
        ZeroMemory(&info, sizeof(info));
        info.cbSize = sizeof(info);
        // A handle whose information cannot be read still uses up its number, so the result
        // remains an index into desktopMonitorHandles.
        if (GetMonitorInfoW(static_cast<HMONITOR>(handles[i]), &info) && toAnsi(info.szDevice) == adapterName)
            return int(i);
    }
    return -1;
}

bool readDisplayMode(const std::string &adapterName, DisplayMode &mode)
{
    const std::wstring name = fromAnsi(adapterName);
    DEVMODEW settings;
    if (name.empty() || !currentSettings(name.c_str(), settings))
        return false;
    mode = modeOf(settings);
    return true;
}

// Starts from the current settings and replaces position, size and orientation, so that values
// such as colour depth and refresh rate carry over. An adapter without a current mode is refused.
bool writeDisplayMode(const std::string &adapterName, const DisplayMode &mode)
{
    const std::wstring name = fromAnsi(adapterName);
    DEVMODEW settings;
    if (name.empty() || !currentSettings(name.c_str(), settings))
        return false;
    settings.dmPelsWidth = DWORD(mode.width);
    settings.dmPelsHeight = DWORD(mode.height);
    settings.dmPosition.x = mode.x;
    settings.dmPosition.y = mode.y;
    settings.dmDisplayOrientation = DWORD(mode.orientation);
    settings.dmFields |= DM_PELSWIDTH | DM_PELSHEIGHT | DM_POSITION | DM_DISPLAYORIENTATION;
    // CDS_UPDATEREGISTRY stores the mode, and CDS_RESET applies it even if it equals the current
    // one. Results other than success, including a required restart, return false.
    return ChangeDisplaySettingsExW(name.c_str(), &settings, nullptr, CDS_UPDATEREGISTRY | CDS_RESET, nullptr) ==
           DISP_CHANGE_SUCCESSFUL;
}

bool grabDesktopArea(QPixmap &out, int x, int y, int width, int height)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    out = screen->grabWindow(0, x, y, width, height);
    return true;
}
