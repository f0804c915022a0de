// The HID interface on the simulated HID bus.
#include "service/hid/usbdevice_win32.h"

#include "service/simulation/simulatedhidbus.h"

namespace {

intptr_t busHandle(void *handle)
{
    return reinterpret_cast<intptr_t>(handle);
}

} // namespace

bool UsbDevice_Win32Private::open(const std::string &path)
{
    // Releases an interface opened earlier, so a failed open leaves the object closed rather than
    // still on the old one.
    close();
    HidInterfaceInfo info;
    const intptr_t handle = SimulatedHidBus::instance().open(path, info);
    // The bus reports failure as 0, while a closed object holds -1: a 0 stored in m_handle would
    // count as open.
    if (!handle)
        return false;
    m_handle = reinterpret_cast<void *>(handle);
    m_info = info;
    return true;
}

void UsbDevice_Win32Private::close()
{
    if (isOpen())
        SimulatedHidBus::instance().close(busHandle(m_handle));
    // Back to the invalid value, so that a second close, such as the destructor's, does not close
    // the same bus handle again.
    m_handle = invalidHandle();
    m_info = HidInterfaceInfo();
}

bool UsbDevice_Win32Private::getIndexedString(unsigned index, std::vector<uint8_t> &buffer)
{
    if (!isOpen())
        return false;
    // A buffer that already has a size keeps it, and that size is the limit passed to the bus. An
    // empty one stays at 64 bytes even when the call fails.
    if (buffer.empty())
        buffer.resize(64);
    return SimulatedHidBus::instance().getIndexedString(busHandle(m_handle), index, buffer.data(), buffer.size());
}

bool UsbDevice_Win32Private::read(std::vector<uint8_t> &buffer, unsigned milliseconds)
{
    if (!isOpen() || buffer.empty())
        return false;
    return SimulatedHidBus::instance().read(busHandle(m_handle), buffer.data(), buffer.size(), milliseconds);
}

bool UsbDevice_Win32Private::write(const void *report, size_t size, unsigned milliseconds)
{
    (void)milliseconds; // the simulated devices answer at once
    if (!isOpen() || size == 0)
        return false;
    return SimulatedHidBus::instance().write(busHandle(m_handle), static_cast<const uint8_t *>(report), size);
}

bool UsbDevice_Win32Private::writeWithoutLock(const void *report, size_t size, unsigned milliseconds)
{
    return write(report, size, milliseconds); // no lock of its own here; the simulated bus has one
}

bool queryHidInterface(const std::string &path, HidInterfaceInfo &info, uint16_t &usagePage)
{
    return SimulatedHidBus::instance().query(path, info, usagePage);
}
