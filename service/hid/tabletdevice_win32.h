#pragma once
// service/hid/: the HID device layer: enumeration and strings of HID interfaces, the USB device and
// its overlapped I/O, the tablet protocol, the opened tablet and the hot-plug listener. Threads: one
// read thread per open tablet, the listener's thread, and the callers' (GUI, worker). Includes only
// base/; the *_linux.cpp stand-ins also the simulated bus (simulation/).
//
// One opened tablet interface: its description, its working mode and the thread that reads its input
// reports and hands each to the data callback under the device lock. The same logic runs on Windows
// and on the Linux stand-in; only UsbDevice_Win32Private differs.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/hid/tabletdeviceinfo.h"

class UsbDevice_Win32Private;

class TabletDevice_Win32
{
public:
    using DataCallback = std::function<void(const std::vector<uint8_t> &report)>;

    // How long one read waits, and so how long close waits for the read thread at most.
    static constexpr unsigned readTimeoutMs = 20;
    // Report length when the interface gives none. Otherwise each read is the interface's own input
    // report length: the system refuses a shorter read.
    static constexpr uint16_t defaultReportLength = 13;

    TabletDevice_Win32();
    ~TabletDevice_Win32();
    TabletDevice_Win32(const TabletDevice_Win32 &) = delete;
    TabletDevice_Win32 &operator=(const TabletDevice_Win32 &) = delete;

    // Opens the interface, reads the description, switches it into working mode 9 and starts the
    // read thread. False, with the handle closed, when any step fails.
    bool open(const std::string &path);
    // Clears the data callback, stops and joins the read thread and closes the handle. Never from the
    // read thread itself (the data callback).
    void close();
    bool isOpen() const;

    // Reads the description from the indexed strings; false, leaving the description as it was, when
    // strings 2, 3, 22 or 20 do not answer.
    bool readInfo();
    // Sends the working-mode reports; false when the first one is not accepted.
    bool setWorkMode(int mode);

    // Both take the device lock, so they never race with a running callback. An empty function is
    // not set.
    void setDataCallback(DataCallback callback);
    void clearDataCallback();

    TabletDeviceInfo info() const;

private:
    void readLoop(std::shared_ptr<UsbDevice_Win32Private> device);

    std::mutex m_lock; // the device lock: guards the data callback
    DataCallback m_callback;
    mutable std::mutex m_infoLock;
    TabletDeviceInfo m_info;
    std::shared_ptr<UsbDevice_Win32Private> m_device;
    std::thread m_readThread;
    std::atomic<bool> m_stop{false};
    std::mutex m_stopLock; // with m_stopSignal, cuts a failing read's back-off short at close
    std::condition_variable m_stopSignal;
};
