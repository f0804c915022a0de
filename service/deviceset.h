#pragma once
// The device set of the input core: the open tablets, the selected one with the data callback, the
// hot-plug listener, and the release of what a device held once it is unbound.
//
// Threads and locks:
// - GUI thread: open, close, refresh, select, startListening, stopListening, destruction. Listener
//   thread: statusChanged. Any thread: the queries (currentDevice, currentIndex, currentInfo, infos).
// - The bound device's read thread calls the data sink under that device's lock.
// - The device-management lock serialises every change of the list and of the selection (open,
//   close, refresh, select, statusChanged).
// - A device's lock guards its data callback; clearing the callback waits for a call under way.
// - The set's lock guards the list, the index and the selected device's description; it is held only
//   for short copies and swaps, and nothing opens, closes, binds or unbinds a device under it.
// - Order (AppLogic's lock order): device management, then a device's lock, then the set's lock.
// - Unbinding a device (removal, another selection, refresh, close) clears its data callback first,
//   then calls the unbound callback, so that what it held is let go after every packet it delivered.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/hid/tabletdevice_win32.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/hid/tabletmanager_win32.h"

class DeviceSet
{
public:
    // The selected device's reports, with its description (its read thread, under its lock).
    using DataSink =
        std::function<void(const std::vector<uint8_t> &report, const std::shared_ptr<const TabletDeviceInfo> &device)>;
    // The bound device no longer sends: what it held is to be let go (under device management).
    using UnboundCallback = std::function<void()>;

    DeviceSet(DataSink sink, UnboundCallback unbound);
    // Stops the listener, then unbinds and closes every device.
    ~DeviceSet();
    DeviceSet(const DeviceSet &) = delete;
    DeviceSet &operator=(const DeviceSet &) = delete;

    // Opens every tablet found now and selects the first.
    void open();
    // Unbinds and closes every device; nothing is selected.
    void close();
    // Closes every device, opens the tablets found now and selects the first.
    void refresh();
    // Makes the device at the index the selected one: false for an index outside the list; true at
    // once when it is selected already; else the data callback moves to it.
    bool select(int index);

    // What a hot-plug notice changed: whether the list changed (signal) and whether a tablet was
    // opened (state).
    struct StatusChange
    {
        bool signal = false;
        bool state = false;
    };
    StatusChange statusChanged(TabletStatus status, const std::string &path);

    // The hot-plug listener, with its callbacks.
    void startListening(TabletManager_Win32::StatusCallback status, TabletManager_Win32::SessionCallback session);
    void stopListening();

    std::shared_ptr<TabletDevice_Win32> currentDevice() const;
    int currentIndex() const;
    // The selected device's description, null when none is selected.
    std::shared_ptr<const TabletDeviceInfo> currentInfo() const;
    // The descriptions of the open devices, in list order.
    std::vector<TabletDeviceInfo> infos() const;

private:
    struct Entry
    {
        std::shared_ptr<TabletDevice_Win32> device;
        std::shared_ptr<const TabletDeviceInfo> info; // read once at open; the device keeps it
    };

    // Under the device-management lock.
    void openDevices();
    void closeDevices();
    static Entry openTablet(const std::string &path);
    void selectEntry(size_t index);
    void unbindDevice();
    void selectAfterRemoval();

    const DataSink m_sink;
    const UnboundCallback m_unbound;
    TabletManager_Win32 m_listener;

    mutable std::mutex m_management;
    std::shared_ptr<TabletDevice_Win32> m_boundDevice; // the device with the data callback

    mutable std::mutex m_lock; // the set's lock: the members below
    std::vector<Entry> m_devices;
    int m_currentIndex = -1;
    std::shared_ptr<const TabletDeviceInfo> m_currentInfo;
};
