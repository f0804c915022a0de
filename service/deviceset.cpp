#include "service/deviceset.h"

#include <algorithm>
#include <utility>

#include "service/hid/hidenumeration.h"

DeviceSet::DeviceSet(DataSink sink, UnboundCallback unbound) : m_sink(std::move(sink)), m_unbound(std::move(unbound)) {}

DeviceSet::~DeviceSet()
{
    stopListening();
    close();
}

void DeviceSet::startListening(TabletManager_Win32::StatusCallback status, TabletManager_Win32::SessionCallback session)
{
    m_listener.setStatusCallback(std::move(status));
    m_listener.setSessionCallback(std::move(session));
    m_listener.start();
}

void DeviceSet::stopListening()
{
    m_listener.stop();
}

void DeviceSet::open()
{
    std::lock_guard<std::mutex> management(m_management);
    openDevices();
}

void DeviceSet::close()
{
    std::lock_guard<std::mutex> management(m_management);
    closeDevices();
}

void DeviceSet::refresh()
{
    std::lock_guard<std::mutex> management(m_management);
    closeDevices();
    openDevices();
}

bool DeviceSet::select(int index)
{
    std::lock_guard<std::mutex> management(m_management);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (index < 0 || size_t(index) >= m_devices.size())
            return false;
        if (index == m_currentIndex)
            return true;
    }
    selectEntry(size_t(index));
    return true;
}

std::shared_ptr<TabletDevice_Win32> DeviceSet::currentDevice() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_currentIndex < 0 || size_t(m_currentIndex) >= m_devices.size())
        return nullptr;
    return m_devices[size_t(m_currentIndex)].device;
}

int DeviceSet::currentIndex() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_currentIndex;
}

std::shared_ptr<const TabletDeviceInfo> DeviceSet::currentInfo() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_currentInfo;
}

std::vector<TabletDeviceInfo> DeviceSet::infos() const
{
    std::vector<std::shared_ptr<const TabletDeviceInfo>> infos;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const Entry &entry : m_devices)
            infos.push_back(entry.info);
    }
    std::vector<TabletDeviceInfo> copies;
    copies.reserve(infos.size());
    for (const auto &info : infos)
        copies.push_back(*info);
    return copies;
}

DeviceSet::StatusChange DeviceSet::statusChanged(TabletStatus status, const std::string &path)
{
    StatusChange change;
    std::lock_guard<std::mutex> management(m_management);
    Entry removed;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (size_t i = 0; i < m_devices.size(); ++i) {
            if (m_devices[i].info->path != path)
                continue;
            removed = m_devices[i];
            m_devices.erase(m_devices.begin() + std::ptrdiff_t(i));
            // The index follows the device that stays selected.
            if (int(i) < m_currentIndex) {
                --m_currentIndex;
            } else if (int(i) == m_currentIndex) {
                m_currentIndex = -1;
                m_currentInfo.reset();
            }
            break;
        }
    }
    if (removed.device) {
        if (removed.device == m_boundDevice)
            unbindDevice();
        removed.device->close();
    }

    if (status == TabletArrived) {
        Entry opened = openTablet(path);
        if (opened.device) {
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_devices.push_back(opened);
            }
            selectEntry(0);
            change.signal = true;
            change.state = true;
        } else if (removed.device) {
            // The device that was open is gone for good: the list changed.
            selectAfterRemoval();
            change.signal = true;
        }
    } else {
        selectAfterRemoval();
        change.signal = true;
    }
    return change;
}

DeviceSet::Entry DeviceSet::openTablet(const std::string &path)
{
    auto device = std::make_shared<TabletDevice_Win32>();
    if (!device->open(path))
        return Entry();
    return Entry{device, std::make_shared<const TabletDeviceInfo>(device->info())};
}

// Under the device-management lock: opens every tablet found now and selects the first.
void DeviceSet::openDevices()
{
    std::vector<Entry> opened;
    for (const std::string &path : enumerateTabletPaths()) {
        // One device per path, however often enumeration lists it.
        const bool listed =
            std::any_of(opened.begin(), opened.end(), [&](const Entry &entry) { return entry.info->path == path; });
        if (listed)
            continue;
        Entry entry = openTablet(path);
        if (entry.device)
            opened.push_back(std::move(entry));
    }
    const bool any = !opened.empty();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_devices = std::move(opened);
    }
    if (any)
        selectEntry(0);
}

// Under the device-management lock: unbinds and closes every device; nothing is selected.
void DeviceSet::closeDevices()
{
    std::vector<Entry> closing;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        closing.swap(m_devices);
        m_currentIndex = -1;
        m_currentInfo.reset();
    }
    unbindDevice();
    for (Entry &entry : closing)
        entry.device->close();
}

// Under the device-management lock: no more packets come from the bound device, and what it held is
// let go once the packets it delivered have run.
void DeviceSet::unbindDevice()
{
    if (!m_boundDevice)
        return;
    // Returns once a callback under way has delivered its packet, so the release comes after it.
    m_boundDevice->clearDataCallback();
    m_boundDevice.reset();
    m_unbound();
}

// Under the device-management lock: the device at the index becomes the selected and bound one.
void DeviceSet::selectEntry(size_t index)
{
    Entry entry;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (index >= m_devices.size())
            return;
        entry = m_devices[index];
    }
    if (entry.device != m_boundDevice)
        unbindDevice();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_currentIndex = int(index);
        m_currentInfo = entry.info;
    }
    if (entry.device != m_boundDevice) {
        const std::shared_ptr<const TabletDeviceInfo> info = entry.info;
        entry.device->setDataCallback([this, info](const std::vector<uint8_t> &report) { m_sink(report, info); });
        m_boundDevice = entry.device;
    }
}

// Under the device-management lock, after a device left the list: when the selected device went, the
// first device still open becomes the selected one.
void DeviceSet::selectAfterRemoval()
{
    bool selectFirst = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_devices.empty()) {
            m_currentIndex = -1;
            m_currentInfo.reset();
        } else if (m_currentIndex < 0) {
            selectFirst = true;
        }
    }
    if (selectFirst)
        selectEntry(0);
}
