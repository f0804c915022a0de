#include "service/applogic.h"

#include <QDebug>
#include <QMetaMethod>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "ipc/ipclog.h"
#include "service/apps/foregroundprocess.h"
#include "service/base/debugoutput.h"
#include "service/base/threadpriority.h"
#include "service/displays/displaymanager_win32.h"
#include "service/displays/monitors.h"
#include "service/hid/hidenumeration.h"
#include "service/injection/injectionsystem.h"
#include "service/pen/pensettings.h"
#include "service/pen/reportdecoder.h"
#include "service/pen/tabletpacketwrapper.h"

namespace {

// The lines of the pipe, shared-memory and Wintab layer: the console to standard output, the
// debugger's to the debugger, debug lines to the program's debug messages.
void installServiceLogSink()
{
    setIpcLogSink([](IpcLogChannel channel, const std::string &line) {
        switch (channel) {
        case IpcLogChannel::Console:
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
            break;
        case IpcLogChannel::Debugger:
            writeDebuggerOutput(line);
            break;
        case IpcLogChannel::Debug:
            qDebug().noquote() << QString::fromStdString(line);
            break;
        }
    });
}

WintabServerHooks wintabHooks()
{
    WintabServerHooks hooks;
    hooks.foregroundProcess = [] { return uint64_t(foregroundProcessId()); };
    return hooks;
}

} // namespace

AppLogic::AppLogic(QObject *parent) : AppLogic(WintabServerOptions(), parent) {}

AppLogic::AppLogic(const WintabServerOptions &wintabOptions, QObject *parent)
    : QObject(parent), m_drivers(wintabOptions, wintabHooks()),
      m_pipeline(m_drivers.pointerDriver(), m_drivers.wintabDriver())
{
    registerTabletPacketMetaTypes();
    connect(displayManager(), &ScreenStatusListen::displayChanged, this, &AppLogic::refreshMonitors,
            Qt::DirectConnection);
    refreshMonitors();
}

AppLogic::~AppLogic()
{
    m_listener.stop();
    stop();
    std::lock_guard<std::mutex> management(m_deviceManagement);
    closeDevices();
}

bool AppLogic::start()
{
    if (!m_started) {
        m_started = true;
        installServiceLogSink();
        m_drivers.init();
        letGoOfTheVirtualDevice();
        displayManager()->start();
        {
            std::lock_guard<std::mutex> management(m_deviceManagement);
            openDevices();
        }
        m_listener.setStatusCallback(
            [this](TabletStatus status, const std::string &path) { onTabletStatus(status, path); });
        // The listener hears of the computer's sessions: the injection's session rule asks the system again.
        m_listener.setSessionCallback(noteSessionChange);
        m_listener.start();
    }
    if (!m_worker.joinable()) {
        // Cleared before the thread starts, so a stop right after start is never lost.
        m_stop = 0;
        m_worker = std::thread(&AppLogic::workerLoop, this);
    }
    return true;
}

void AppLogic::stop()
{
    m_stop = 1;
    m_wake.signal();
    if (m_worker.joinable())
        m_worker.join();
    // No worker runs now, and the read threads only queue: what was left held is let go here, once a
    // read thread that is still processing a packet has finished it.
    std::lock_guard<std::mutex> processing(m_processing);
    releaseHeldInput();
}

void AppLogic::setConfiguration(TabletConfigurePtr configure)
{
    if (!configure)
        return;
    auto built = std::make_shared<PressureTable>();
    buildPressureCurve(configure->pen.curve[1].y(), configure->pen.curve[2].y(), *built);
    std::shared_ptr<const PressureTable> table(std::move(built));
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pendingConfiguration.swap(configure);
        m_userTable.swap(table);
    }
    // The previous configuration and table are released here, outside the lock.
}

TabletConfigurePtr AppLogic::activeConfiguration() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_activeConfiguration;
}

std::shared_ptr<TabletDevice_Win32> AppLogic::currentDevice() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_currentIndex < 0 || size_t(m_currentIndex) >= m_devices.size())
        return nullptr;
    return m_devices[size_t(m_currentIndex)].device;
}

int AppLogic::currentIndex() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_currentIndex;
}

std::vector<TabletDeviceInfo> AppLogic::deviceInfos() const
{
    std::vector<std::shared_ptr<const TabletDeviceInfo>> infos;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const DeviceEntry &entry : m_devices)
            infos.push_back(entry.info);
    }
    std::vector<TabletDeviceInfo> copies;
    copies.reserve(infos.size());
    for (const auto &info : infos)
        copies.push_back(*info);
    return copies;
}

std::vector<MonitorRecord> AppLogic::monitors() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_monitors;
}

bool AppLogic::selectDevice(int index)
{
    std::lock_guard<std::mutex> management(m_deviceManagement);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (index < 0 || size_t(index) >= m_devices.size())
            return false;
        if (index == m_currentIndex)
            return true;
    }
    select(size_t(index));
    return true;
}

void AppLogic::refreshDevices()
{
    std::lock_guard<std::mutex> management(m_deviceManagement);
    closeDevices();
    openDevices();
}

void AppLogic::refreshMonitors()
{
    std::vector<MonitorRecord> records = enumerateMonitors(false);
    auto layout = std::make_shared<const MonitorLayout>(monitorLayout(records));
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_monitors.swap(records);
        m_monitorLayout.swap(layout);
    }
    // The previous list (with its pixmaps, if any) is released here, on this (GUI) thread.
}

void AppLogic::onTabletStatus(TabletStatus status, const std::string &path)
{
    bool signal = false;
    bool state = false;
    {
        std::lock_guard<std::mutex> management(m_deviceManagement);
        DeviceEntry removed;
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
            DeviceEntry opened = openTablet(path);
            if (opened.device) {
                {
                    std::lock_guard<std::mutex> guard(m_lock);
                    m_devices.push_back(opened);
                }
                select(0);
                signal = true;
                state = true;
            } else if (removed.device) {
                // The device that was open is gone for good: the list changed.
                selectAfterRemoval();
                signal = true;
            }
        } else {
            selectAfterRemoval();
            signal = true;
        }
    }
    if (signal)
        emit tabletStatusChanged(state);
}

void AppLogic::onRawData(const std::vector<uint8_t> &report, const std::shared_ptr<const TabletDeviceInfo> &device)
{
    if (!device)
        return;
    TabletPacketPtr packet = decodeReport(ReportBytes{report.data(), report.size()}, *device);
    if (!packet)
        return;
    const bool pen = packet->kind == TabletPacket::Pen;
    const int penStatus = pen ? static_cast<const TabletPenPacket &>(*packet).status : 0;
    // The one-hop road needs the processing lock at once: when the worker (or another read thread)
    // holds it, the packet is queued behind whatever that one runs.
    std::unique_lock<std::mutex> processing(m_processing, std::defer_lock);
    if (pen && m_directProcessing && !m_stop)
        processing.try_lock();
    QueuedPacket item{std::move(packet), device};
    bool direct = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (pen) {
            // Of a run of out-of-range packets only the first reaches the worker.
            if (penStatus == PenOutOfRange && m_lastPenStatus == PenOutOfRange)
                return;
            m_lastPenStatus = penStatus;
        }
        // Only with nothing queued before it, so that packets keep their order.
        direct = processing.owns_lock() && !m_stop && m_queue.empty() && mayProcessDirectly(*item.packet);
        if (direct) {
            ++m_counters.pushed;
            ++m_counters.direct;
        } else {
            enqueue(std::move(item));
        }
    }
    if (direct) {
        preparePipeline(item);
        processPacket(item);
        ++m_processed;
        return;
    }
    if (processing.owns_lock())
        processing.unlock();
    m_wake.signal();
}

bool AppLogic::mayProcessDirectly(const TabletPacket &packet) const
{
    if (packet.kind != TabletPacket::Pen)
        return false;
    // A side button that changes runs its binding's action: that is the worker's.
    const auto &pen = static_cast<const TabletPenPacket &>(packet);
    return (pen.lowerButton != 0) == m_lowerButton && (pen.upperButton != 0) == m_upperButton;
}

void AppLogic::pushPacket(TabletPacketPtr packet, std::shared_ptr<const TabletDeviceInfo> device)
{
    if (!packet)
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!device)
            device = m_currentInfo;
        enqueue(QueuedPacket{std::move(packet), std::move(device)});
    }
    m_wake.signal();
}

namespace {

// The same keys of the same group, from the same device.
bool sameKeyState(const TabletPacket &queued, const TabletKeyPacket &key)
{
    if (queued.kind != TabletPacket::Key)
        return false;
    const auto &earlier = static_cast<const TabletKeyPacket &>(queued);
    return earlier.group == key.group && earlier.pressed == key.pressed && earlier.mask == key.mask &&
           earlier.key == key.key;
}

} // namespace

// Under AppLogic's lock: beyond the limit the oldest pen packet makes room. Keys, dials and touch
// events are never dropped (a lost release would leave a key held); a key report that repeats the
// state of the group's last queued one adds nothing and is coalesced with it.
void AppLogic::enqueue(QueuedPacket &&item)
{
    if (item.packet && item.packet->kind == TabletPacket::Key) {
        const auto &key = static_cast<const TabletKeyPacket &>(*item.packet);
        for (auto queued = m_queue.rbegin(); queued != m_queue.rend(); ++queued) {
            if (!queued->packet || queued->device != item.device)
                break; // a release point or another device's packets lie between
            if (queued->packet->kind != TabletPacket::Key ||
                static_cast<const TabletKeyPacket &>(*queued->packet).group != key.group)
                continue;
            if (sameKeyState(*queued->packet, key)) {
                ++m_counters.pushed;
                ++m_counters.dropped;
                return;
            }
            break;
        }
    }
    if (m_queue.size() - m_queuedReleases > queueLimit) {
        const auto oldestPen = std::find_if(m_queue.begin(), m_queue.end(), [](const QueuedPacket &queued) {
            return queued.packet != nullptr && queued.packet->kind == TabletPacket::Pen;
        });
        if (oldestPen != m_queue.end()) {
            m_queue.erase(oldestPen);
            ++m_counters.dropped;
        }
    }
    m_queue.push_back(std::move(item));
    ++m_counters.pushed;
    m_counters.highWater = std::max<uint64_t>(m_counters.highWater, m_queue.size() - m_queuedReleases);
}

void AppLogic::queueRelease()
{
    // One release point lets go of everything; a second one right behind it would add nothing.
    if (m_queue.empty() || m_queue.back().packet != nullptr) {
        m_queue.push_back(QueuedPacket());
        ++m_queuedReleases;
    }
    // The release takes the pen out of range: a further out-of-range report says nothing new.
    m_lastPenStatus = PenOutOfRange;
}

TabletPacketPtr AppLogic::popPacket()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto oldest = std::find_if(m_queue.begin(), m_queue.end(),
                                     [](const QueuedPacket &queued) { return queued.packet != nullptr; });
    if (oldest == m_queue.end())
        return nullptr;
    TabletPacketPtr packet = std::move(oldest->packet);
    m_queue.erase(oldest);
    return packet;
}

bool AppLogic::hasQueued() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return !m_queue.empty();
}

bool AppLogic::takePacket(QueuedPacket &item)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_queue.empty())
        return false;
    item = std::move(m_queue.front());
    m_queue.pop_front();
    if (!item.packet)
        --m_queuedReleases;
    return true;
}

void AppLogic::clearPackets()
{
    std::deque<QueuedPacket> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_counters.dropped += m_queue.size() - m_queuedReleases;
        dropped.swap(m_queue);
        // A pending release is kept: what an unbound device held must still be let go.
        if (m_queuedReleases > 0) {
            m_queue.push_back(QueuedPacket());
            m_queuedReleases = 1;
        }
    }
}

AppLogic::PacketCounters AppLogic::packetCounters() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    PacketCounters counters = m_counters;
    counters.queued = m_queue.size() - m_queuedReleases;
    counters.processed = m_processed.load();
    counters.idleWaits = m_idleWaits.load();
    return counters;
}

void AppLogic::setComponentProbe(std::function<void(const TabletPacket &)> probe)
{
    m_componentProbe = std::move(probe);
}

// ---- devices

AppLogic::DeviceEntry AppLogic::openTablet(const std::string &path)
{
    auto device = std::make_shared<TabletDevice_Win32>();
    if (!device->open(path))
        return DeviceEntry();
    return DeviceEntry{device, std::make_shared<const TabletDeviceInfo>(device->info())};
}

// Under the device-management lock: opens every tablet found now and selects the first.
void AppLogic::openDevices()
{
    std::vector<DeviceEntry> opened;
    for (const std::string &path : enumerateTabletPaths()) {
        // One device per path, however often enumeration lists it.
        const bool listed = std::any_of(opened.begin(), opened.end(),
                                        [&](const DeviceEntry &entry) { return entry.info->path == path; });
        if (listed)
            continue;
        DeviceEntry entry = openTablet(path);
        if (entry.device)
            opened.push_back(std::move(entry));
    }
    const bool any = !opened.empty();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_devices = std::move(opened);
    }
    if (any)
        select(0);
}

// Under the device-management lock: unbinds and closes every device; nothing is selected.
void AppLogic::closeDevices()
{
    std::vector<DeviceEntry> closing;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        closing.swap(m_devices);
        m_currentIndex = -1;
        m_currentInfo.reset();
    }
    unbindDevice();
    for (DeviceEntry &entry : closing)
        entry.device->close();
}

// Under the device-management lock: no more packets come from the bound device, and what it held is
// let go once the worker has run those it queued.
void AppLogic::unbindDevice()
{
    if (!m_boundDevice)
        return;
    // Returns once a callback under way has queued its packet, so the release point comes after it.
    m_boundDevice->clearDataCallback();
    m_boundDevice.reset();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        queueRelease();
    }
    m_wake.signal();
}

// Under the device-management lock: the device at the index becomes the selected and bound one.
void AppLogic::select(size_t index)
{
    DeviceEntry entry;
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
        entry.device->setDataCallback([this, info](const std::vector<uint8_t> &report) { onRawData(report, info); });
        m_boundDevice = entry.device;
    }
}

// Under the device-management lock, after a device left the list: when the selected device went, the
// first device still open becomes the selected one.
void AppLogic::selectAfterRemoval()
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
        select(0);
}

// ---- worker

void AppLogic::workerLoop()
{
    raiseThreadPriority(PenRoadThread::Worker);
    while (!m_stop) {
        // An idle worker leaves the processing lock alone, so a read thread finds it free.
        if (!hasQueued()) {
            ++m_idleWaits;
            m_wake.waitFor(idleWaitMs);
            // No record follows the pen leaving: what Wintab kept for its session lock is tried here.
            if (m_drivers.wintabRecordsPending()) {
                std::lock_guard<std::mutex> processing(m_processing);
                m_drivers.retryWintabRecords();
            }
            continue;
        }
        // Held from taking the packet to its end: a read thread never runs one beside it or before it.
        std::unique_lock<std::mutex> processing(m_processing);
        QueuedPacket item;
        if (!takePacket(item))
            continue; // cleared meanwhile
        if (!item.packet) {
            // The device that queued the packets before this point was unbound.
            releaseHeldInput();
            continue;
        }
        preparePipeline(item);
        processPacket(item);
        // Counted once the lock is free: whoever sees the count finds the worker idle or at its next packet.
        processing.unlock();
        ++m_processed;
    }
}

void AppLogic::preparePipeline(const QueuedPacket &item)
{
    TabletConfigurePtr configuration;
    std::shared_ptr<const PressureTable> userTable;
    std::shared_ptr<const MonitorLayout> monitors;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_activeConfiguration = m_pendingConfiguration;
        configuration = m_activeConfiguration;
        userTable = m_userTable;
        monitors = m_monitorLayout;
    }
    if (configuration != m_settingsSource) {
        m_settingsSource = configuration;
        m_pipeline.setSettings(
            configuration ? std::make_shared<const PenPipelineSettings>(penPipelineSettings(*configuration)) : nullptr);
    }
    m_packetDevice = item.device;
    m_pipeline.setDevice(item.device);
    m_pipeline.setUserTable(std::move(userTable));
    m_pipeline.setMonitors(std::move(monitors));
}

void AppLogic::processPacket(const QueuedPacket &item)
{
    const TabletPacket &packet = *item.packet;
    if (packet.kind == TabletPacket::Pen)
        processPen(std::static_pointer_cast<TabletPenPacket>(item.packet));
    else
        processComponent(packet);
}

void AppLogic::processComponent(const TabletPacket &packet)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&AppLogic::componentDataChanged);
    TabletComponentPacketWrapper wrapper;
    switch (packet.kind) {
    case TabletPacket::Key:
        handleKeyPacket(static_cast<const TabletKeyPacket &>(packet));
        wrapper = TabletComponentPacketWrapper(static_cast<const TabletKeyPacket &>(packet));
        break;
    case TabletPacket::Dial:
        handleDialPacket(static_cast<const TabletDialPacket &>(packet));
        wrapper = TabletComponentPacketWrapper(static_cast<const TabletDialPacket &>(packet));
        break;
    case TabletPacket::Touch:
        handleTouchPacket(static_cast<const TabletTouchPacket &>(packet));
        wrapper = TabletComponentPacketWrapper(static_cast<const TabletTouchPacket &>(packet));
        break;
    default:
        return;
    }
    if (m_componentProbe)
        m_componentProbe(packet);
    if (isSignalConnected(signal))
        emit componentDataChanged(QVariant::fromValue(wrapper));
}

void AppLogic::processPen(const std::shared_ptr<TabletPenPacket> &packet)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&AppLogic::penDataChanged);
    m_penEventFollows = true;
    handlePenButtons(packet->lowerButton, packet->upperButton);
    m_penEventFollows = false;
    const TabletPenPacket reported = *packet;
    if (!m_pipeline.processPenPacket(*packet))
        return;
    MappedPenPoint mapped;
    m_pipeline.mapPenPacket(*packet, &mapped);
    if (!isSignalConnected(signal))
        return;
    TabletPenPacketWrapper wrapper(reported, *packet);
    wrapper.mapped = mapped;
    wrapper.valid = 1;
    wrapper.maximumPressure = m_packetDevice ? int16_t(m_packetDevice->maximumPressure) : int16_t(kPressureMaximum);
    emit penDataChanged(QVariant::fromValue(wrapper));
}
