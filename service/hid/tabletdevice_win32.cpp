/*
 * Opens the tablet, reads its description, switches its work mode and then delivers its reports
 * from a thread of its own. Three locks divide the shared state: one for the callback, one for the
 * description and one for the stop signal. The callback runs on the reader thread with its lock
 * held. Closing therefore first waits for a running callback, then stops and joins the thread, and
 * only then closes the device.
 */
#include "service/hid/tabletdevice_win32.h"

#include <algorithm>
#include <chrono>

#include "service/base/delay.h"
#include "service/base/threadpriority.h"
#include "service/hid/hidstrings.h"
#include "service/hid/tabletprotocol.h"
#include "service/hid/usbdevice_win32.h"

TabletDevice_Win32::TabletDevice_Win32() = default;

TabletDevice_Win32::~TabletDevice_Win32()
{
    // Joins the reader; destroying a std::thread that is still joinable would end the program.
    close();
}

bool TabletDevice_Win32::open(const std::string &path)
{
    // This also clears the data callback, so a callback has to be set after open.
    close();
    auto device = std::make_shared<UsbDevice_Win32Private>();
    if (!device->open(path))
        return false;
    // Set before the next step because readInfo and setWorkMode reach the device through this
    // member. The description comes first, since the work mode reports are built from it.
    m_device = device;
    if (!readInfo() || !setWorkMode(9)) {
        m_device.reset();
        device->close();
        return false;
    }
    // Cleared before the thread starts, so a close right after open is never lost.
    m_stop = false;
    m_readThread = std::thread(&TabletDevice_Win32::readLoop, this, device);
    return true;
}

void TabletDevice_Win32::close()
{
    // Takes the lock that the reader holds during a callback, so none runs after this line unless
    // a new one is set. Calling close from inside the callback would deadlock.
    clearDataCallback();
    {
        std::lock_guard<std::mutex> guard(m_stopLock);
        // Changed under the lock so that the reader cannot test the flag, miss the notification
        // and then sleep out its wait.
        m_stop = true;
    }
    m_stopSignal.notify_all();
    // A read in progress is not interrupted, so this can last until its time-out.
    if (m_readThread.joinable())
        m_readThread.join();
    if (m_device)
        m_device->close();
    m_device.reset();
}

bool TabletDevice_Win32::isOpen() const
{
    return m_device && m_device->isOpen();
}

bool TabletDevice_Win32::readInfo()
{
    const std::shared_ptr<UsbDevice_Win32Private> device = m_device;
    if (!device || !device->isOpen())
        return false;
    const HidInterfaceInfo &hid = device->info();
    TabletDeviceInfo info;
    info.vendorId = hid.vendorId;
    info.productId = hid.productId;
    info.path = hid.path;
    info.edgeFlag = hid.productId > 0x1000;

    std::vector<uint8_t> buffer;
    // Each query refills the one buffer with zeros, so no text of the previous string remains
    // behind a shorter answer.
    auto query = [&](unsigned index, size_t size, unsigned pause) {
        delayMs(pause);
        buffer.assign(size, 0);
        return device->getIndexedString(index, buffer);
    };
    if (!query(TabletModelString, 64, 30))
        return false;
    info.model = tabletModelName(narrowHidString(buffer), info.productId);
    if (!query(TabletVersionString, 64, 30))
        return false;
    info.version = narrowHidString(buffer);
    if (!query(TabletCoordinateString, 64, 30))
        return false;
    info.coordinateWidth = tabletCoordinateWidth(buffer);
    if (!query(TabletDimensionsString, 64, 30))
        return false;
    // Needs the coordinate width found just before, so these two queries keep their order.
    readTabletDimensions(buffer, info.coordinateWidth, info);
    // The only optional string: a failure leaves extraText as it was and the description still
    // counts as read.
    if (query(TabletExtraString, 32, 10))
        info.extraText = narrowHidString(buffer);

    std::lock_guard<std::mutex> guard(m_infoLock);
    // Stored only when complete; an early return above keeps the previous description.
    m_info = info;
    return true;
}

bool TabletDevice_Win32::setWorkMode(int mode)
{
    const std::shared_ptr<UsbDevice_Win32Private> device = m_device;
    if (!device || !device->isOpen())
        return false;
    const std::vector<std::vector<uint8_t>> reports = workModeReports(mode, device->info().outputReportLength, info());
    for (size_t i = 0; i < reports.size(); ++i) {
        // The pause precedes every report, the first included, so three reports spend about 105 ms
        // waiting.
        delayMs(35);
        // Only the first report decides; the others are sent whatever becomes of them.
        if (!device->write(reports[i], 200) && i == 0)
            return false;
    }
    return true;
}

void TabletDevice_Win32::setDataCallback(DataCallback callback)
{
    // An empty callback is ignored and the current one stays; clearDataCallback removes it.
    if (!callback)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_callback = std::move(callback);
}

void TabletDevice_Win32::clearDataCallback()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_callback = nullptr;
}

TabletDeviceInfo TabletDevice_Win32::info() const
{
    std::lock_guard<std::mutex> guard(m_infoLock);
    return m_info;
}

// The thread holds its own reference, so the device object outlives the loop whatever happens to
// m_device.
void TabletDevice_Win32::readLoop(std::shared_ptr<UsbDevice_Win32Private> device)
{
    using Clock = std::chrono::steady_clock;
    const std::chrono::milliseconds timeout(readTimeoutMs);
    const uint16_t length = device->info().inputReportLength;
    const size_t reportLength = length == 0 ? defaultReportLength : length;
    raiseThreadPriority(PenRoadThread::DeviceReader);

    // One buffer for every read: a report costs no allocation here.
    std::vector<uint8_t> report(reportLength, 0);
    while (!m_stop) {
        // Zeroed so that a shorter report does not show the end of the one before.
        std::fill(report.begin(), report.end(), uint8_t(0));
        const Clock::time_point started = Clock::now();
        if (device->read(report, readTimeoutMs)) {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_callback)
                m_callback(report);
            continue;
        }
        // A read that fails before its time-out (the device is gone) waits out the rest of it, so a
        // dead device does not spin; close cuts the wait short.
        const Clock::duration elapsed = Clock::now() - started;
        // If a read with a time-out of 100 ms failed after 5, this would wait the other 95. A read
        // that used its full time goes straight on to the next.
        if (elapsed < timeout) {
            std::unique_lock<std::mutex> guard(m_stopLock);
            m_stopSignal.wait_for(guard, timeout - elapsed, [this] { return m_stop.load(); });
        }
    }
}
