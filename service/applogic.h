#pragma once
// The input core of OXTablet. It owns the hot-plug listener, the open tablet devices, the output
// drivers, the packet queue and the worker thread. The selected device's read thread decodes each
// report with that device's description and queues the packet; the worker takes the packets one by
// one, runs the pen pipeline and the bound actions, and tells the user interface through signals.
//
// It ties three collaborators together, each with its own state and lock: the device set
// (deviceset.h: the open tablets, the selection, hot plug, the release on removal), the packet road
// (packetroad.h: the queue, the worker, the one-hop road, the release points) and the action runner
// (actionrunner.h: keys, dials, touch areas, held actions, tool cycles, the dial's step filter).
// AppLogic itself keeps the configurations, the pressure tables, the monitors and the pen pipeline,
// and decides what a packet does.
//
// Threads and locks:
// - GUI thread: constructor, start, stop, setConfiguration, selectDevice, refreshDevices, deviceInfos,
//   driverStatus, refreshMonitors (the display manager's signal), destructor.
// - Listener thread: onTabletStatus. Device read threads: the data callback (onRawData).
// - Worker: the pipeline, the actions and the signals penDataChanged, componentDataChanged,
//   switchScreen, switchDialAction and actionTip. tabletStatusChanged comes from the listener thread. The user
//   interface receives them through the main window's relay (widgets/guirelay.h), which brings the calls
//   and their arguments to the GUI thread.
// - The one-hop road: a pen packet that runs no action (no side button changes), arriving while the
//   worker is idle and nothing waits in the queue, is processed at once on the read thread that
//   decoded it (pipeline, Wintab entry, injection, penDataChanged); everything else is queued for the
//   worker, so a slow action never holds up a device's reads. The processing lock makes the two roads
//   one: whoever runs a packet or a release point holds it, so packets keep their order and nothing
//   runs twice at once. The action runner and AppLogic's processing state below belong to the
//   holder of the processing lock; the pen pipeline also has its own guard, the pen lock.
// - The pen during an action: an action's pauses go through the pause hook (base/delay.h). While a
//   key, dial or touch action pauses holding nothing pressed, the packet road opens its lane: the
//   worker gives the processing lock up for the pause, so pen packets that only move are injected
//   meanwhile (on their read thread, or on the worker when they had queued); the action takes the
//   lock again before it goes on. The lane judges the pen as it would be injected: in range or
//   not, the tip after the pressure curves and the click threshold (a light touch below it hovers),
//   and the side buttons, against the pen as last injected (a packet that injects nothing, such
//   as a relative stroke's anchor or the pen kept by Wintab, leaves it); after a release the pen is
//   out of range.
//   A pen packet that presses or lifts the tip or a button waits for the action's end, and so does
//   everything behind it; while the action holds a key, a modifier or a button, or while a side
//   button's binding runs (its pen event follows it), every pen packet waits.
// - Sessions: the listener's session notice (onSessionChange) lets the pointer and keyboard drivers
//   go of what the virtual device shows while another session is at the console, at once; each
//   driver's own lock makes that safe beside the worker.
// - The device-management lock (the device set's) serialises every change of the device list and of
//   the selection (start, refreshDevices, selectDevice, onTabletStatus, destruction).
// - A device's lock guards its data callback; the data callback runs under it.
// - The device set's lock guards the device list and the selection; the queue lock (the packet
//   road's) guards the queue and its counters; AppLogic's lock guards the pending and active
//   configurations, the user pressure table and the monitor list. Each is held only for short copies
//   and swaps, and none is held while another of the three is taken.
// - Lock order, for all of them: device management, then a device's lock, then the processing lock,
//   then the pen lock, then the device set's lock, the queue lock or AppLogic's lock (one at a time),
//   then the wake event's mutex; a driver's own lock comes after the pen lock and is taken alone
//   among the last three. Nothing opens, closes, binds or unbinds a device while holding any lock
//   after the device's own.
// - No pause runs under the pen lock: a pause may open the lane, whose pen packets take the pen lock
//   (the worker would wait for itself, and the read threads behind it). The actions' pauses and
//   those of a release (releaseHeld: the held actions' releases, then the keyboard's, after the
//   pen lock is left) go through pauseAction, which asserts it; the pipeline and the pointer driver
//   do not pause.
// - A write to the virtual device can fail (it completes a write only into a read the HID class
//   has waiting). A lost release would leave Windows with a key, a button or the pen's tip down
//   that nothing holds (a drag or a selection that never ends), so a refused state is not dropped:
//   the pointer and keyboard drivers keep it as not shown and write it again with their next event,
//   after a backlog (packetroad.h) and at the worker's idle turn, until the device shows it. What
//   they write again is the state now (the pointer driver: only buttons still held, and after a
//   newer state of another collection only a release, at the newest point). At stop no worker is
//   left for the idle turn: a refused release is tried again a few times, a short pause apart, and
//   what the device still does not show is said in the log; it shows until the next start, which
//   writes every collection all up. After a backlog the virtual keyboard also shows what is held
//   once more.
// - Whatever the actions and the pen hold down (keys, modifiers, clicks, the pen in range) is let go
//   when the bound device is unbound (removal, another selection, refresh, destruction), once the
//   worker has run the packets that device queued before; and when the worker is stopped.
// - Tear-down: listener stopped, worker joined (what was held let go), every device unbound and
//   closed, then the drivers.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "config/monitorrecord.h"
#include "config/tabletconfigure.h"
#include "service/actionrunner.h"
#include "service/deviceset.h"
#include "service/driverinterfaceset.h"
#include "service/hid/tabletdevice_win32.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/hid/tabletmanager_win32.h"
#include "service/packetroad.h"
#include "service/pen/mappedpenpoint.h"
#include "service/pen/penmapping.h"
#include "service/pen/penpipeline.h"
#include "service/pen/pressurecurve.h"
#include "service/pen/tabletpacket.h"

class AppLogic : public QObject, private PacketRoad::Handler
{
    Q_OBJECT

public:
    static constexpr size_t queueLimit = PacketRoad::queueLimit; // beyond it a packet makes room (packetroad.h)
    static constexpr int idleWaitMs = PacketRoad::idleWaitMs;    // the worker's longest sleep on an empty queue

    // What became of the packets: every packet pushed is processed, dropped or still queued.
    using PacketCounters = PacketRoad::Counters;

    explicit AppLogic(QObject *parent = nullptr);
    // With the Wintab server's options (the session suffix and time-outs; tests use their own).
    explicit AppLogic(const WintabServerOptions &wintabOptions, QObject *parent = nullptr);
    ~AppLogic() override;
    AppLogic(const AppLogic &) = delete;
    AppLogic &operator=(const AppLogic &) = delete;

    // Brings the input service up: the drivers, the display listener, every tablet found (the first
    // selected), the hot-plug listener and the worker. Always true. After stop it starts the worker again.
    bool start();
    // Ends the worker and waits for it, then lets go of whatever the worker left held (keys, clicks,
    // the pen in range); a release the virtual device refuses is written again up to
    // stopRetries times, stopRetryPauseMs apart, and what it still does not show is said in the log.
    // The listener and the devices keep running; packets then accumulate in the queue up to its limit.
    void stop();
    static constexpr int stopRetries = 3;
    static constexpr unsigned stopRetryPauseMs = 20;

    // A clone that nobody else touches afterwards; null is ignored. The worker takes it up at its
    // next packet; the user pressure table is rebuilt from its pen curve.
    void setConfiguration(TabletConfigurePtr configure);
    // The worker's configuration (null until the worker took one).
    TabletConfigurePtr activeConfiguration() const;

    std::shared_ptr<TabletDevice_Win32> currentDevice() const { return m_devices.currentDevice(); }
    int currentIndex() const { return m_devices.currentIndex(); }
    // The descriptions of the open devices, in list order.
    std::vector<TabletDeviceInfo> deviceInfos() const { return m_devices.infos(); }
    // Makes the device at the index the selected one: false for an index outside the list; true at
    // once when it is selected already; else the data callback moves to it, and what the previous
    // device held is let go once the worker has run the packets it queued.
    bool selectDevice(int index) { return m_devices.select(index); }
    // Closes every device, opens the tablets found now and selects the first.
    void refreshDevices() { m_devices.refresh(); }

    int driverStatus() const { return m_drivers.status(); }
    const DriverInterfaceSet &drivers() const { return m_drivers; }

    // The monitor list as the worker sees it.
    std::vector<MonitorRecord> monitors() const;

    // The listener's callback (listener thread).
    void onTabletStatus(TabletStatus status, const std::string &path);
    // The listener's notice that the computer's sessions changed (listener thread): the session rule
    // asks the system again, and while another session is at the console everything the virtual
    // device shows goes up at once (the pointer's collections and the keyboard). What the bindings
    // still hold is pressed again by the next event once this session is back at the console.
    void onSessionChange();
    // The selected device's data callback (its read thread): decodes the report with the description
    // of the device that sent it, and processes the packet at once (the one-hop road) or queues it.
    void onRawData(const std::vector<uint8_t> &report, const std::shared_ptr<const TabletDeviceInfo> &device);

    // The queue. A packet pushed without a description belongs to the selected device. Clearing drops
    // the packets but not a pending release of what an unbound device held.
    void pushPacket(TabletPacketPtr packet, std::shared_ptr<const TabletDeviceInfo> device = nullptr);
    TabletPacketPtr popPacket() { return m_road.pop(); }
    void clearPackets() { m_road.clear(); }
    PacketCounters packetCounters() const { return m_road.counters(); }

    // The pen/eraser state that the pen/eraser action changes and the pen pipeline reads.
    bool eraserFlag() const { return m_pipeline.eraser(); }
    void setEraserFlag(bool eraser) { m_pipeline.setEraser(eraser); }
    bool firstEventFlag() const { return m_pipeline.firstEvent(); }
    void setFirstEventFlag(bool first) { m_pipeline.setFirstEvent(first); }

    // Test and benchmark seam: runs on the worker after each key, dial and touch packet's handler.
    void setComponentProbe(std::function<void(const TabletPacket &)> probe);
    // Test and benchmark seam: whether a read thread may process a pen packet at once (the one-hop
    // road, the default) or always queues it for the worker.
    void setDirectProcessing(bool enabled) { m_road.setDirectProcessing(enabled); }
    // Test seam, set before start: the clock of the dial's step filter (steady-clock milliseconds
    // by default). It is called on the worker.
    void setActionClock(std::function<int64_t()> clock) { m_actions.setClock(std::move(clock)); }
    // Test seam, set before start: how the bound actions and the releases pause (delayMs by default).
    // It is called on the worker, with the processing lock free when a key, dial or touch action
    // holds nothing pressed, and on the thread that calls stop for the releases after the worker
    // and the pauses between their tries.
    void setActionPause(std::function<void(unsigned milliseconds)> pause) { m_actionPause = std::move(pause); }
    // Test seam, set before start: called on a read thread whose pen packet did not get the
    // processing lock (the worker runs a packet, a release point or its idle work with the lane
    // closed, another read thread runs a pen packet, or no worker runs), just before it queues the
    // packet, and again on each retry (packetroad.h).
    void setLaneProbe(std::function<void()> probe) { m_road.setLaneProbe(std::move(probe)); }

public slots:
    // Enumerates the monitors (without thumbnails) and swaps the new list in.
    void refreshMonitors();

signals:
    void tabletStatusChanged(bool state);
    void penDataChanged(const QVariant &data);
    void componentDataChanged(const QVariant &data);
    void switchScreen();
    void switchDialAction(int id);
    // A bound action ran and the general "message" setting asks for its toast. Emitted on the
    // worker: the receiver shows the text (ZTipMsgboxDlg::showTip may be called from any thread).
    void actionTip(const QString &text);

private:
    // ---- what a packet does (PacketRoad::Handler), under the processing lock
    bool mayRunDirectly(const TabletPacket &packet) override;
    // A pen packet that only moves: the pen as the pipeline would inject it (the tip after the
    // pressure curves and the click threshold, in range or not) is the pen of the last pen packet
    // run, and its side buttons are those of that packet. Asking changes no state.
    bool mayPassAction(const PacketRoad::Item &item) override;
    void runPacket(const PacketRoad::Item &item) override;
    // Lets go of everything held: every held action runs its release, the pen leaves the range at
    // its last point, and the drivers let go of any button and key still down; the lane's last pen
    // is out of range.
    void releaseHeld() override;
    // The idle turn: Wintab's kept records, and the pointer's and keyboard's states that a failed
    // write left unshown.
    bool idleWorkPending() override;
    void runIdleWork() override;
    // After a backlog the virtual keyboard shows what is held once more, and the pointer's
    // collections whose write failed show their state again: a release (a key that went up) that
    // the device refused or a reader's buffer dropped during the burst is shown again.
    void backlogRan() override;

    using InjectedPen = PenPipeline::InjectedPen;
    // The pen a pen packet would inject now: a copy of the packet processed with the configuration
    // and pressure table the worker would take up for it and the description of the device that
    // sent it (the pipeline itself is not used). Without a configuration or a description the
    // packet is not processed: as reported.
    InjectedPen injectedPenOf(const PacketRoad::Item &item) const;
    // After stop: a state the virtual device refused to show (a release) is written again a few
    // times, a short pause apart; what stays unshown is said in the log.
    void showWhatStopLeftUnshown();
    // Before each packet: the configuration, the tables and the monitors the worker works with.
    void preparePipeline(const PacketRoad::Item &item);
    void processPen(const std::shared_ptr<TabletPenPacket> &packet);
    void processComponent(const TabletPacket &packet);
    // At the first start: every collection of the virtual device all up (the pen out of range, the
    // mice without buttons, the keyboard empty), whatever a program before this one left there.
    void letGoOfTheVirtualDevice();
    // The system cursor as a desktop point 0..32767; (-1, -1) without monitors.
    QPoint cursorToTablet() const;
    // One pause of an action (the pause hook's): with the lane open when it may be and the action
    // holds nothing pressed.
    void pauseAction(unsigned milliseconds, bool lane);
    // A pause through the test seam, else delayMs.
    void pauseFor(unsigned milliseconds);

    DriverInterfaceSet m_drivers;

    mutable std::mutex m_lock; // AppLogic's lock: the members down to m_monitorLayout
    TabletConfigurePtr m_pendingConfiguration;
    TabletConfigurePtr m_activeConfiguration;
    std::shared_ptr<const PressureTable> m_userTable;
    std::vector<MonitorRecord> m_monitors;
    std::shared_ptr<const MonitorLayout> m_monitorLayout;

    bool m_started = false;
    std::function<void(const TabletPacket &)> m_componentProbe; // set before start
    std::function<void(unsigned)> m_actionPause;                // set before start

    // ---- the processing state, under the processing lock
    OwnedMutex m_penLock;                                   // the pen lock: the pipeline's state and surroundings
    PenPipeline m_pipeline;                                 // also holds the eraser and first-event flags (atomic)
    std::shared_ptr<const TabletDeviceInfo> m_packetDevice; // the description of the packet in hand
    TabletConfigurePtr m_packetConfiguration;               // the active configuration at the packet in hand
    TabletConfigurePtr m_settingsSource;                    // the configuration the pipeline's settings come from
    InjectedPen m_lastPen; // the pen as last injected; out of range after every release
    ActionRunner m_actions;

    // Declared last, so that they go first: the road's worker and the devices' read threads call in.
    PacketRoad m_road;
    DeviceSet m_devices;
};
