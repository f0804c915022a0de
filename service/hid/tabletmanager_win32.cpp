#include "service/hid/tabletmanager_win32.h"

#include "service/hid/hidsdk_win32.h"

#include <dbt.h>
#include <wtsapi32.h>

namespace {

const wchar_t listenWindowClass[] = L"TabletManager_Win32_ListenWndClass";

} // namespace

struct TabletManagerWindow
{
    // Runs on the listen thread; the window's user data is the manager.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DESTROY) {
            WTSUnRegisterSessionNotification(window); // before the window is gone; harmless when never registered
            PostQuitMessage(0);
        } else if (message == WM_WTSSESSION_CHANGE) {
            // A logon, logoff, connection or switch (the injection's session rule asks the system again).
            if (auto *manager = reinterpret_cast<TabletManager_Win32 *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                manager->sessionsChanged();
        } else if (message == WM_DEVICECHANGE && (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE)) {
            const auto *header = reinterpret_cast<const DEV_BROADCAST_HDR *>(lParam);
            auto *manager = reinterpret_cast<TabletManager_Win32 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (header && manager && header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
                const auto *deviceInterface = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W *>(header);
                GUID hidGuid;
                HidD_GetHidGuid(&hidGuid);
                if (IsEqualGUID(deviceInterface->dbcc_classguid, hidGuid)) {
                    const std::string path =
                        wideToLocal8Bit(std::u16string(reinterpret_cast<const char16_t *>(deviceInterface->dbcc_name)));
                    manager->notify(wParam == DBT_DEVICEARRIVAL ? TabletArrived : TabletRemoved, path);
                }
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

void TabletManager_Win32::stop()
{
    if (!m_listenThread.valid())
        return;
    std::shared_ptr<void> window;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        window.swap(m_listenHandle);
    }
    if (window)
        PostMessageW(static_cast<HWND>(window.get()), WM_CLOSE, 0, 0);
    m_listenThread.get();
}

int TabletManager_Win32::listen(std::promise<bool> *listening)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &TabletManagerWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = listenWindowClass;
    RegisterClassExW(&windowClass);

    HWND window = CreateWindowExW(0, listenWindowClass, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) {
        UnregisterClassW(listenWindowClass, instance);
        listening->set_value(false);
        return -1;
    }
    // The manager is known to the window before anyone learns that it listens.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    {
        // The window belongs to this thread, which destroys it: the handle owns nothing.
        std::lock_guard<std::mutex> guard(m_lock);
        m_listenHandle = std::shared_ptr<void>(window, [](void *) {});
    }

    DEV_BROADCAST_DEVICEINTERFACE_W filter = {};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    HidD_GetHidGuid(&filter.dbcc_classguid);
    HDEVNOTIFY notification = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    // The session callback follows the sessions of every user; without the notices (the
    // Terminal Services not running yet) it still sees a change of the console's session.
    WTSRegisterSessionNotification(window, NOTIFY_FOR_ALL_SESSIONS);
    sessionsChanged(); // whatever changed before the notices were on
    listening->set_value(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    if (notification)
        UnregisterDeviceNotification(notification);
    DestroyWindow(window); // already gone after WM_CLOSE; harmless then
    UnregisterClassW(listenWindowClass, instance);
    return 0;
}
