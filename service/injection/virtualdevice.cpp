/*
 * Opens the virtual HID device and wraps reports in the injection report written to it. Both the
 * vector and the direct write go through buildInjectionReport, so their bytes are the same.
 */
#include "service/injection/virtualdevice.h"

#include <cstring>

#include "service/hid/hidenumeration.h"
#include "service/hid/usbdevice_win32.h"

bool openVirtualDevice(UsbDevice_Win32Private &device)
{
    const std::string path = findVirtualDevicePath(virtualDeviceVendorId, virtualDeviceProductId);
    return !path.empty() && device.open(path);
}

bool buildInjectionReport(const void *report, size_t size, InjectionReportBytes &bytes)
{
    // Checked before the buffer is touched: a refused report leaves it unchanged and is not cut
    // short.
    if (size == 0 || size > InjectionReportPayloadSize)
        return false;
    // The whole array is written whatever the size, so the bytes behind the payload must not be
    // stack leftovers.
    bytes.fill(0);
    bytes[0] = InjectionReportId;
    bytes[1] = uint8_t(size);
    std::memcpy(bytes.data() + 2, report, size);
    return true;
}

std::vector<uint8_t> injectionReportBytes(const void *report, size_t size)
{
    InjectionReportBytes bytes;
    if (!buildInjectionReport(report, size, bytes))
        return std::vector<uint8_t>();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool writeInjectionReport(UsbDevice_Win32Private &device, const void *report, size_t size)
{
    // On the stack: an injected event costs no allocation here.
    InjectionReportBytes bytes;
    return buildInjectionReport(report, size, bytes) &&
           device.write(bytes.data(), bytes.size(), injectionWriteTimeoutMs);
}
