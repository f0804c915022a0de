/*
 * Finds and opens the virtual HID device, and packs payloads into the fixed-size injection reports
 * written to it.
 */
#include "service/virtualdevice.h"

#include <cstring>

#include "service/hidenumeration.h"
#include "service/usbdevice_win32.h"

bool openVirtualDevice(UsbDevice_Win32Private &device)
{
    const std::string path = findVirtualDevicePath(virtualDeviceVendorId, virtualDeviceProductId);
    return !path.empty() && device.open(path);
}

std::vector<uint8_t> injectionReportBytes(const void *report, size_t size)
{
    // An empty result marks a payload that is empty or too long, and writeInjectionReport then
    // fails without writing. Otherwise the length in byte 1 separates payload from zero fill.
    if (size == 0 || size > InjectionReportPayloadSize)
        return std::vector<uint8_t>();
    std::vector<uint8_t> bytes(InjectionReportSize, 0);
    bytes[0] = InjectionReportId;
    bytes[1] = uint8_t(size);
    std::memcpy(bytes.data() + 2, report, size);
    return bytes;
}

bool writeInjectionReport(UsbDevice_Win32Private &device, const void *report, size_t size)
{
    const std::vector<uint8_t> bytes = injectionReportBytes(report, size);
    return !bytes.empty() && device.write(bytes, injectionWriteTimeoutMs);
}
