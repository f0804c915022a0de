#pragma once
// The virtual HID device of ORLIXHID as the injection drivers reach it: its ids, how it is opened,
// and the InjectionReport that carries one input report to it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "driver/injectionreport.h"

class UsbDevice_Win32Private;

constexpr uint16_t virtualDeviceVendorId = 0x7A3C;
constexpr uint16_t virtualDeviceProductId = 0xFFFE;
// How long one write of an InjectionReport may take.
constexpr unsigned injectionWriteTimeoutMs = 5;

// Finds the vendor collection of the virtual device and opens it; false when there is none or the
// open fails.
bool openVirtualDevice(UsbDevice_Win32Private &device);

using InjectionReportBytes = std::array<uint8_t, InjectionReportSize>;

// The 65-byte output report 9 that carries the given input report (its report id included):
// byte 0 = 9, byte 1 = the report's length, then the report, then zeros. False, leaving the bytes
// alone, when the report does not fit.
bool buildInjectionReport(const void *report, size_t size, InjectionReportBytes &bytes);
// The same as a vector; empty when the report does not fit.
std::vector<uint8_t> injectionReportBytes(const void *report, size_t size);

// Writes one input report to the device as an InjectionReport (5 ms time-out); the write's result.
bool writeInjectionReport(UsbDevice_Win32Private &device, const void *report, size_t size);

template <class Report> bool writeInjectionReport(UsbDevice_Win32Private &device, const Report &report)
{
    static_assert(sizeof(Report) <= InjectionReportPayloadSize, "an input report fits an InjectionReport");
    return writeInjectionReport(device, &report, sizeof(Report));
}
