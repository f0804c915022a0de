/*
 * Lets a crash handler release held input without waiting on another thread. While the program
 * runs, the drivers put their device pointers and last points into atomics, and the handler reads
 * these as they stand. It takes the first occupied slot and writes through it in turn: pen,
 * relative mouse, absolute mouse if one was noted, keyboard.
 */
#include "service/injection/crashrelease.h"

#include <atomic>

#include "driver/injectionreport.h"
#include "service/hid/usbdevice_win32.h"
#include "service/injection/keyboardreports.h"
#include "service/injection/pointerevent.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"

namespace {

constexpr int deviceSlots = 2; // the pointer driver's and the keyboard driver's
std::atomic<UsbDevice_Win32Private *> devices[deviceSlots] = {};
// x in the low half, y in the high half.
std::atomic<uint32_t> penPoint{0};
std::atomic<uint32_t> mousePoint{0};
std::atomic<bool> mouseWritten{false};

uint32_t packPoint(int32_t x, int32_t y)
{
    // Both coordinates go into one word, so a reader never gets x from one report and y from
    // another. The masks keep a negative x out of y's half; 100 and 200 give 0x00C80064.
    return uint32_t(x & 0xFFFF) | uint32_t(y & 0xFFFF) << 16;
}

template <class Report> bool writeReport(UsbDevice_Win32Private &device, const Report &report)
{
    InjectionReportBytes bytes; // on the stack
    // If the report cannot be built, nothing is written.
    return buildInjectionReport(&report, sizeof(Report), bytes) &&
           device.writeWithoutLock(bytes.data(), bytes.size(), injectionWriteTimeoutMs);
}

} // namespace

void registerCrashReleaseDevice(UsbDevice_Win32Private *device)
{
    for (auto &slot : devices) {
        // Set anew for each slot, because a failed exchange overwrites it with the slot's current
        // pointer.
        UsbDevice_Win32Private *expected = nullptr;
        if (slot.compare_exchange_strong(expected, device))
            return;
    }
}

void unregisterCrashReleaseDevice(UsbDevice_Win32Private *device)
{
    for (auto &slot : devices) {
        UsbDevice_Win32Private *expected = device;
        // The slot is cleared only if it still holds this device, so the other driver's entry
        // survives.
        slot.compare_exchange_strong(expected, nullptr);
    }
}

void noteCrashReleasePenPoint(int32_t x, int32_t y)
{
    penPoint.store(packPoint(x, y), std::memory_order_relaxed);
}

void noteCrashReleaseMousePoint(int32_t x, int32_t y)
{
    mousePoint.store(packPoint(x, y), std::memory_order_relaxed);
    mouseWritten.store(true, std::memory_order_relaxed);
}

bool releaseVirtualDeviceOnCrash()
{
    UsbDevice_Win32Private *device = nullptr;
    for (auto &slot : devices)
        if ((device = slot.load()) != nullptr)
            break;
    if (!device)
        return false;
    const uint32_t pen = penPoint.load(std::memory_order_relaxed);
    const uint32_t mouse = mousePoint.load(std::memory_order_relaxed);
    // Events and reports on the stack; the builders allocate nothing for them.
    const DigitizerPointerEvent away(int32_t(pen & 0xFFFF), int32_t(pen >> 16), 0, 0, 0, 0xC0, 0, 0);
    const MousePointerEvent still(PointerEventKind::MouseRelative, 0, 0, PointerButton::None, 0);
    const MousePointerEvent up(PointerEventKind::MouseAbsolute, int32_t(mouse & 0xFFFF), int32_t(mouse >> 16),
                               PointerButton::None, 0);
    bool written = writeReport(*device, buildPenReport(away, 0));
    // The write stands before the && so that an earlier failure cannot skip it.
    written = writeReport(*device, buildRelativeMouseReport(still, 0, false)) && written;
    // The absolute mouse only where it was: a report moves the cursor to its point.
    if (mouseWritten.load(std::memory_order_relaxed))
        written = writeReport(*device, buildMouseReport(up, 0, false)) && written;
    const HeldKeys none;
    written = writeReport(*device, buildKeyboardReport(none)) && written;
    return written;
}
