#include "service/applogic.h"

#include <QDebug>
#include <QMetaMethod>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>

#include "ipc/ipclog.h"
#include "service/apps/foregroundprocess.h"
#include "service/base/debugoutput.h"
#include "service/base/delay.h"
#include "service/displays/cursorposition.h"
#include "service/displays/displaymanager_win32.h"
#include "service/displays/monitors.h"
#include "service/injection/injectionsystem.h"
#include "service/injection/pointerevent.h"
#include "service/pen/penprocessing.h"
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
      m_pipeline(m_drivers.pointerDriver(), m_drivers.wintabDriver()),
      m_actions(m_drivers, m_pipeline, m_penLock,
                ActionRunner::Outlets{[this] { emit switchScreen(); }, [this](int id) { emit switchDialAction(id); },
                                      [this](const QString &text) { emit actionTip(text); },
                                      [this] { return cursorToTablet(); }}),
      m_road(*this),
      m_devices([this](const std::vector<uint8_t> &report,
                       const std::shared_ptr<const TabletDeviceInfo> &device) { onRawData(report, device); },
                [this] { m_road.queueRelease(); })
{
    registerTabletPacketMetaTypes();
    connect(displayManager(), &ScreenStatusListen::displayChanged, this, &AppLogic::refreshMonitors,
            Qt::DirectConnection);
    refreshMonitors();
}

AppLogic::~AppLogic()
{
    m_devices.stopListening();
    stop();
    m_devices.close();
}

bool AppLogic::start()
{
    if (!m_started) {
        m_started = true;
        installServiceLogSink();
        m_drivers.init();
        letGoOfTheVirtualDevice();
        displayManager()->start();
        m_devices.open();
        // The listener hears of the computer's sessions: the injection's session rule asks the system again.
        m_devices.startListening([this](TabletStatus status, const std::string &path) { onTabletStatus(status, path); },
                                 [this] { onSessionChange(); });
    }
    m_road.start();
    return true;
}

void AppLogic::stop()
{
    m_road.stop();
    showWhatStopLeftUnshown();
}

void AppLogic::showWhatStopLeftUnshown()
{
    // No worker's idle turn follows: the drivers' own locks keep these tries safe beside a session
    // notice, and the read threads only queue now.
    for (int attempt = 0; attempt < stopRetries && m_drivers.inputUnshown(); ++attempt) {
        pauseFor(stopRetryPauseMs);
        m_drivers.showUnshownInput();
    }
    const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver();
    const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver();
    const bool pointerUnshown = pointer && pointer->hasUnshownState();
    const bool keyboardUnshown = keyboard && keyboard->hasUnshownState();
    if (!pointerUnshown && !keyboardUnshown)
        return;
    const char *what = pointerUnshown && keyboardUnshown ? "the pointer's and the keyboard's"
                       : pointerUnshown                  ? "the pointer's"
                                                         : "the keyboard's";
    ipcLog(IpcLogChannel::Debugger, std::string("input service stopped: the virtual device refused ") + what +
                                        " last state " + std::to_string(stopRetries + 1) +
                                        " times; it may show a key, a button or the pen held until the next start");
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

std::vector<MonitorRecord> AppLogic::monitors() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_monitors;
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
    const DeviceSet::StatusChange change = m_devices.statusChanged(status, path);
    if (change.signal)
        emit tabletStatusChanged(change.state);
}

void AppLogic::onSessionChange()
{
    noteSessionChange();
    m_drivers.sessionsChanged();
}

void AppLogic::onRawData(const std::vector<uint8_t> &report, const std::shared_ptr<const TabletDeviceInfo> &device)
{
    if (!device)
        return;
    TabletPacketPtr packet = decodeReport(ReportBytes{report.data(), report.size()}, *device);
    if (!packet)
        return;
    m_road.deliver(PacketRoad::Item{std::move(packet), device});
}

void AppLogic::pushPacket(TabletPacketPtr packet, std::shared_ptr<const TabletDeviceInfo> device)
{
    if (!packet)
        return;
    if (!device)
        device = m_devices.currentInfo();
    m_road.push(PacketRoad::Item{std::move(packet), std::move(device)});
}

void AppLogic::setComponentProbe(std::function<void(const TabletPacket &)> probe)
{
    m_componentProbe = std::move(probe);
}

// ---- what a packet does

bool AppLogic::mayRunDirectly(const TabletPacket &packet)
{
    // A side button that changes runs its binding's action: that is the worker's.
    return packet.kind == TabletPacket::Pen &&
           !m_actions.penButtonsChange(static_cast<const TabletPenPacket &>(packet));
}

bool AppLogic::mayPassAction(const PacketRoad::Item &item)
{
    if (item.packet->kind != TabletPacket::Pen)
        return false;
    const auto &pen = static_cast<const TabletPenPacket &>(*item.packet);
    return !m_actions.penButtonsChange(pen) && injectedPenOf(item) == m_lastPen;
}

AppLogic::InjectedPen AppLogic::injectedPenOf(const PacketRoad::Item &item) const
{
    TabletConfigurePtr configuration;
    std::shared_ptr<const PressureTable> userTable;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        configuration = m_pendingConfiguration;
        userTable = m_userTable;
    }
    // A copy goes through processing, as preparePipeline and the pipeline would take it; the
    // pipeline's own state is not touched.
    TabletPenPacket pen = static_cast<const TabletPenPacket &>(*item.packet);
    if (configuration && item.device)
        ::processPenPacket(pen, penProcessingSettings(*configuration), *item.device, basePressureTable(),
                           userTable.get());
    return InjectedPen{pen.status, pen.pressure > 0};
}

void AppLogic::runPacket(const PacketRoad::Item &item)
{
    preparePipeline(item);
    if (item.packet->kind == TabletPacket::Pen) {
        processPen(std::static_pointer_cast<TabletPenPacket>(item.packet));
        return;
    }
    processComponent(*item.packet);
}

bool AppLogic::idleWorkPending()
{
    // No record follows the pen leaving: what Wintab kept for its session lock is tried while idle;
    // and no event may follow a release whose write failed: it is written again while idle.
    return m_drivers.wintabRecordsPending() || m_drivers.inputUnshown();
}

void AppLogic::runIdleWork()
{
    if (m_drivers.wintabRecordsPending())
        m_drivers.retryWintabRecords();
    m_drivers.showUnshownInput();
}

void AppLogic::backlogRan()
{
    if (const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver())
        keyboard->showHeldKeysAgain();
    if (const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver())
        pointer->showUnshownState();
}

void AppLogic::preparePipeline(const PacketRoad::Item &item)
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
    std::shared_ptr<const PenPipelineSettings> settings;
    const bool newSettings = configuration != m_settingsSource;
    if (newSettings) {
        m_settingsSource = configuration;
        if (configuration)
            settings = std::make_shared<const PenPipelineSettings>(penPipelineSettings(*configuration));
    }
    m_packetConfiguration = std::move(configuration);
    m_packetDevice = item.device;
    std::lock_guard<OwnedMutex> pen(m_penLock);
    if (newSettings)
        m_pipeline.setSettings(std::move(settings));
    m_pipeline.setDevice(item.device);
    m_pipeline.setUserTable(std::move(userTable));
    m_pipeline.setMonitors(std::move(monitors));
}

void AppLogic::processComponent(const TabletPacket &packet)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&AppLogic::componentDataChanged);
    TabletComponentPacketWrapper wrapper;
    // The action keeps the packet's surroundings through its pauses, whatever the pen does meanwhile.
    m_actions.setPacketSurroundings(m_packetConfiguration, m_packetDevice);
    const PauseHook pauses([this](unsigned milliseconds) { pauseAction(milliseconds, true); });
    switch (packet.kind) {
    case TabletPacket::Key:
        m_actions.handleKeyPacket(static_cast<const TabletKeyPacket &>(packet));
        wrapper = TabletComponentPacketWrapper(static_cast<const TabletKeyPacket &>(packet));
        break;
    case TabletPacket::Dial:
        m_actions.handleDialPacket(static_cast<const TabletDialPacket &>(packet));
        wrapper = TabletComponentPacketWrapper(static_cast<const TabletDialPacket &>(packet));
        break;
    case TabletPacket::Touch:
        m_actions.handleTouchPacket(static_cast<const TabletTouchPacket &>(packet));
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
    if (m_actions.penButtonsChange(*packet)) {
        // The binding runs before the pen's event, which carries the buttons: the pen waits for it.
        m_actions.setPacketSurroundings(m_packetConfiguration, m_packetDevice);
        const PauseHook pauses([this](unsigned milliseconds) { pauseAction(milliseconds, false); });
        m_actions.handlePenButtons(packet->lowerButton, packet->upperButton);
    }
    const TabletPenPacket reported = *packet;
    MappedPenPoint mapped;
    {
        std::lock_guard<OwnedMutex> pen(m_penLock);
        // Unprocessed (no configuration or device yet) the packet injects nothing.
        if (!m_pipeline.processPenPacket(*packet))
            return;
        // The lane's pen becomes the pen as injected, when the packet injects anything.
        m_pipeline.mapPenPacket(*packet, &mapped, &m_lastPen);
    }
    if (!isSignalConnected(signal))
        return;
    TabletPenPacketWrapper wrapper(reported, *packet);
    wrapper.mapped = mapped;
    wrapper.valid = 1;
    wrapper.maximumPressure = m_packetDevice ? int16_t(m_packetDevice->maximumPressure) : int16_t(kPressureMaximum);
    emit penDataChanged(QVariant::fromValue(wrapper));
}

// ---- letting go of everything

void AppLogic::releaseHeld()
{
    // The releases pause between keys (the SendInput path and the actions' own releases): never
    // under the pen lock, which the hook asserts.
    const PauseHook pauses([this](unsigned milliseconds) { pauseAction(milliseconds, false); });
    m_actions.releaseHeldActions();
    {
        std::lock_guard<OwnedMutex> pen(m_penLock);
        m_pipeline.leaveRange();
        // Nothing should be left after the actions' own releases; whatever is, goes up now.
        const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver();
        if (pointer && pointer->releaseButtons())
            m_pipeline.sendHeldButtons();
    }
    if (const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver())
        keyboard->releaseAllKeys();
    // The pen is out of range now, whatever the last report said: the next one that comes in range
    // (a tablet back with its tip down) is a press, not a move.
    m_lastPen = InjectedPen();
}

void AppLogic::letGoOfTheVirtualDevice()
{
    // A program that ended with input held (a kill, a crash) left its last reports on the device.
    if (const std::shared_ptr<IPointerDriverInterface> &pointer = m_drivers.pointerDriver()) {
        const QPoint at = cursorToTablet();
        const bool cursorKnown = at.x() >= 0 && at.y() >= 0;
        const int x = cursorKnown ? at.x() : 0;
        const int y = cursorKnown ? at.y() : 0;
        pointer->send(std::make_shared<DigitizerPointerEvent>(x, y, 0, 0, 0, uint8_t(PenOutOfRange), 0, 0));
        pointer->send(
            std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, 0, 0, PointerButton::None, 0));
        // The absolute mouse stays where the cursor is; without a cursor it is left alone.
        if (cursorKnown)
            pointer->send(
                std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, x, y, PointerButton::None, 0));
    }
    if (const std::shared_ptr<IKeyboardDriverInterface> &keyboard = m_drivers.keyboardDriver())
        keyboard->clearVirtualKeyboard();
}

void AppLogic::pauseAction(unsigned milliseconds, bool lane)
{
    // A pause may give the processing lock up (the lane): under the pen lock the pen packets that
    // run meanwhile would wait for this thread's own lock.
    Q_ASSERT_X(!m_penLock.heldByThisThread(), "AppLogic::pauseAction", "an action pauses under the pen lock");
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    const auto pause = [&] { pauseFor(milliseconds); };
    if (lane && !m_actions.holdingInput())
        m_road.pauseWithLane(pause);
    else
        pause();
}

void AppLogic::pauseFor(unsigned milliseconds)
{
    // Inside the pause hook delayMs sleeps.
    m_actionPause ? m_actionPause(milliseconds) : delayMs(milliseconds);
}

QPoint AppLogic::cursorToTablet() const
{
    const std::vector<MonitorRecord> records = monitors();
    int x = 0;
    int y = 0;
    if (records.empty() || !systemCursorPosition(x, y))
        return QPoint(-1, -1);
    return cursorToTabletPoint(records, x, y);
}
