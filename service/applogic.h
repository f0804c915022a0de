#pragma once
// The input core of OXTablet. It owns the hot-plug listener, the open tablet devices, the output
// drivers, the packet queue and the worker thread. The selected device's read thread decodes each
// report with that device's description and queues the packet; the worker takes the packets one by
// one, runs the pen pipeline and the bound actions, and tells the user interface through signals.
//
// Threads and locks:
// - GUI thread: constructor, start, stop, setConfiguration, selectDevice, refreshDevices, deviceInfos,
//   driverStatus, refreshMonitors (the display manager's signal), destructor.
// - Listener thread: onTabletStatus. Device read threads: the data callback (onRawData).
// - Worker: the pipeline, the actions and the signals penDataChanged, componentDataChanged,
//   switchScreen, switchDialAction and actionTip. tabletStatusChanged comes from the listener thread. Receivers
//   in the user interface connect with queued connections.
// - The one-hop road: a pen packet that runs no action (no side button changes), arriving while the
//   worker is idle and nothing waits in the queue, is processed at once on the read thread that
//   decoded it (pipeline, Wintab entry, injection, penDataChanged); everything else is queued for the
//   worker, so a slow action never holds up a device's reads. The processing lock makes the two roads
//   one: whoever runs a packet or a release point holds it, so packets keep their order and nothing
//   runs twice at once. The worker's state below belongs to the holder of the processing lock.
// - The device-management lock serialises every change of the device list and of the selection
//   (start, refreshDevices, selectDevice, onTabletStatus, destruction).
// - A device's lock guards its data callback; the data callback runs under it.
// - AppLogic's lock guards the queue, the pending and active configurations, the user pressure table,
//   the monitor list, the device list and the selection; it is held only for short copies and swaps.
// - Lock order: device management, then a device's lock, then the processing lock, then AppLogic's
//   lock, then the wake event's mutex. Nothing opens, closes, binds or unbinds a device while holding AppLogic's lock.
// - Whatever the actions and the pen hold down (keys, modifiers, clicks, the pen in range) is let go
//   when the bound device is unbound (removal, another selection, refresh, destruction), once the
//   worker has run the packets that device queued before; and when the worker is stopped.
// - Tear-down: listener stopped, worker joined (what was held let go), every device unbound and
//   closed, then the drivers.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/monitorrecord.h"
#include "config/tabletconfigure.h"
#include "service/actions/actionbindings.h"
#include "service/actions/actionrules.h"
#include "service/base/waitevent.h"
#include "service/driverinterfaceset.h"
#include "service/hid/tabletdevice_win32.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/hid/tabletmanager_win32.h"
#include "service/injection/keyboardevent.h"
#include "service/pen/mappedpenpoint.h"
#include "service/pen/penmapping.h"
#include "service/pen/penpipeline.h"
#include "service/pen/pressurecurve.h"
#include "service/pen/tabletpacket.h"

class AppLogic : public QObject
{
    Q_OBJECT

public:
    static constexpr size_t queueLimit = 2048; // beyond it the oldest pen packet is dropped
    static constexpr int idleWaitMs = 20;      // the worker's longest sleep on an empty queue

    // What became of the packets: every packet pushed is processed, dropped or still queued.
    struct PacketCounters
    {
        uint64_t pushed = 0;
        uint64_t processed = 0;
        uint64_t dropped = 0; // queue overflow, repeated key states and clearPackets
        uint64_t queued = 0;
        uint64_t idleWaits = 0; // times the worker waited on an empty queue
        uint64_t direct = 0;    // processed at once on a read thread (the one-hop road), counted in processed
        uint64_t highWater = 0; // the most packets ever waiting in the queue at once
    };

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
    // the pen in range). The listener and the devices keep running; packets then accumulate in the
    // queue up to its limit.
    void stop();

    // A clone that nobody else touches afterwards; null is ignored. The worker takes it up at its
    // next packet; the user pressure table is rebuilt from its pen curve.
    void setConfiguration(TabletConfigurePtr configure);
    // The worker's configuration (null until the worker took one).
    TabletConfigurePtr activeConfiguration() const;

    std::shared_ptr<TabletDevice_Win32> currentDevice() const;
    int currentIndex() const;
    // The descriptions of the open devices, in list order.
    std::vector<TabletDeviceInfo> deviceInfos() const;
    // Makes the device at the index the selected one: false for an index outside the list; true at
    // once when it is selected already; else the data callback moves to it, and what the previous
    // device held is let go once the worker has run the packets it queued.
    bool selectDevice(int index);
    // Closes every device, opens the tablets found now and selects the first.
    void refreshDevices();

    int driverStatus() const { return m_drivers.status(); }
    const DriverInterfaceSet &drivers() const { return m_drivers; }

    // The monitor list as the worker sees it.
    std::vector<MonitorRecord> monitors() const;

    // The listener's callback (listener thread).
    void onTabletStatus(TabletStatus status, const std::string &path);
    // The selected device's data callback (its read thread): decodes the report with the description
    // of the device that sent it, and processes the packet at once (the one-hop road) or queues it.
    void onRawData(const std::vector<uint8_t> &report, const std::shared_ptr<const TabletDeviceInfo> &device);

    // The queue. A packet pushed without a description belongs to the selected device. Clearing drops
    // the packets but not a pending release of what an unbound device held.
    void pushPacket(TabletPacketPtr packet, std::shared_ptr<const TabletDeviceInfo> device = nullptr);
    TabletPacketPtr popPacket();
    void clearPackets();
    PacketCounters packetCounters() const;

    // The pen/eraser state that the pen/eraser action changes and the pen pipeline reads.
    bool eraserFlag() const { return m_pipeline.eraser(); }
    void setEraserFlag(bool eraser) { m_pipeline.setEraser(eraser); }
    bool firstEventFlag() const { return m_pipeline.firstEvent(); }
    void setFirstEventFlag(bool first) { m_pipeline.setFirstEvent(first); }

    // Test and benchmark seam: runs on the worker after each key, dial and touch packet's handler.
    void setComponentProbe(std::function<void(const TabletPacket &)> probe);
    // Test and benchmark seam: whether a read thread may process a pen packet at once (the one-hop
    // road, the default) or always queues it for the worker.
    void setDirectProcessing(bool enabled) { m_directProcessing = enabled; }
    // Test seam, set before start: the clock of the dial's step filter (steady-clock milliseconds
    // by default). It is called on the worker.
    void setActionClock(std::function<int64_t()> clock);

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
    struct DeviceEntry
    {
        std::shared_ptr<TabletDevice_Win32> device;
        std::shared_ptr<const TabletDeviceInfo> info; // read once at open; the device keeps it
    };
    // A packet, or (packet null) the point after which what the unbound device held is let go.
    struct QueuedPacket
    {
        TabletPacketPtr packet;
        std::shared_ptr<const TabletDeviceInfo> device;
    };

    // ---- devices (under the device-management lock)
    void openDevices();
    void closeDevices();
    static DeviceEntry openTablet(const std::string &path);
    void select(size_t index);
    void unbindDevice();
    void selectAfterRemoval();

    // ---- queue and worker
    void enqueue(QueuedPacket &&item);
    // Under AppLogic's lock: the worker lets go of what is held once it reaches this point of the queue.
    void queueRelease();
    void workerLoop();
    bool hasQueued() const;
    bool takePacket(QueuedPacket &item);
    // Under the processing lock: the packet runs no action, so a read thread may process it.
    bool mayProcessDirectly(const TabletPacket &packet) const;
    void processPacket(const QueuedPacket &item);
    void processPen(const std::shared_ptr<TabletPenPacket> &packet);
    void processComponent(const TabletPacket &packet);

    // Before each packet: the configuration, the tables and the monitors the worker works with.
    void preparePipeline(const QueuedPacket &item);

    // Under the processing lock: lets go of everything held. Every held action runs its
    // release, the pen leaves the range at its last point, and the drivers let go of any button and
    // key still down.
    void releaseHeldInput();
    void releaseHeldActions();
    // At the first start: every collection of the virtual device all up (the pen out of range, the
    // mice without buttons, the keyboard empty), whatever a program before this one left there.
    void letGoOfTheVirtualDevice();

    // ---- action execution (applogic_actions.cpp): on the worker, or in stop once the worker ended
    // The side buttons of a pen packet, before its reported copy is taken.
    bool handlePenButtons(uint8_t lowerButton, uint8_t upperButton);
    bool handleKeyPacket(const TabletKeyPacket &packet);
    // The keys of a group down now: those no longer down are released, those newly down pressed.
    bool changeKeys(BindingGroup group, uint32_t mask);
    bool handleDialPacket(const TabletDialPacket &packet);
    bool handleTouchPacket(const TabletTouchPacket &packet);

    // What a press left held, so that its release lets go of exactly that, whatever changed since
    // (the foreground program, the configuration, the keyboard layout).
    struct ActionHold
    {
        int holder = 0;                     // the binding, as the pointer driver knows its button
        TabletActionPtr action;             // the action that ran at the press
        std::shared_ptr<KeyboardEvent> key; // the key event held down since the press
        bool button = false;                // the press set the pointer driver's button mode
    };
    // The holder id of a binding (a part tells a dial's two turning directions apart).
    static int holderOf(BindingGroup group, int id, int part = 0);

    // The bound action of a pen button, tablet key or touch event (null: none), in the active
    // configuration or in the foreground program's profile.
    TabletActionPtr boundAction(BindingGroup group, quint16 id);
    // The press and the release of a pen button or a tablet key (id 0 releases every held key of
    // the group).
    bool pressBinding(BindingGroup group, quint16 id);
    bool releaseBinding(BindingGroup group, quint16 id);
    // One edge of an action, with its toast on the press; the press fills `hold`, the release
    // (with the action that ran at the press) empties it.
    bool executeAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    // Press, pause, release, for the binding of the holder.
    bool tapAction(const TabletActionPtr &action, unsigned pauseMs, int holder);
    bool tapKeyboardAction(const TabletActionPtr &action, unsigned pauseMs);
    bool runKeyboardAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    bool runMouseAction(const TabletActionPtr &action, bool pressed, ActionHold &hold);
    bool runMiscAction(const TabletActionPtr &action, int holder);
    bool runExecAction(const TabletActionPtr &action);
    bool runMediaAction(const TabletActionPtr &action);
    void showActionTip(const TabletActionPtr &action);
    bool switchPenEraser();
    bool typeText(const QString &text);
    bool wheelStep(int button);
    // Clicks the button (a PointerButton) the given number of times where the pen's last event was
    // (in the relative game mode where the mouse is); false when the pen has sent nothing yet.
    bool click(int button, int times);
    // The button of a click action, PointerButton::None for any other action.
    static int clickButton(const TabletActionPtr &action);
    bool relativeGameMode() const;
    // The system cursor as a desktop point 0..32767; (-1, -1) without monitors.
    QPoint cursorToTablet() const;
    int64_t actionClockMs() const;

    TabletManager_Win32 m_listener;
    DriverInterfaceSet m_drivers;

    mutable std::mutex m_deviceManagement;
    std::shared_ptr<TabletDevice_Win32> m_boundDevice; // the device with the data callback

    mutable std::mutex m_lock; // AppLogic's lock: the members down to m_queuedReleases
    std::vector<DeviceEntry> m_devices;
    int m_currentIndex = -1;
    std::shared_ptr<const TabletDeviceInfo> m_currentInfo;
    TabletConfigurePtr m_pendingConfiguration;
    TabletConfigurePtr m_activeConfiguration;
    std::shared_ptr<const PressureTable> m_userTable;
    std::vector<MonitorRecord> m_monitors;
    std::shared_ptr<const MonitorLayout> m_monitorLayout;
    std::deque<QueuedPacket> m_queue;
    PacketCounters m_counters;           // pushed and dropped
    int m_lastPenStatus = PenOutOfRange; // of the last pen packet queued
    size_t m_queuedReleases = 0;         // release points in the queue

    std::atomic<uint64_t> m_processed{0};
    std::atomic<uint64_t> m_idleWaits{0};
    std::thread m_worker;
    std::atomic<uint8_t> m_stop{1}; // set while no worker runs: the read threads then only queue
    std::atomic<bool> m_directProcessing{true};
    // The processing lock: held by whoever runs a packet or a release point (the worker, a read thread
    // on the one-hop road, stop); the worker's own state below is the holder's.
    std::mutex m_processing;
    WaitEvent m_wake;
    bool m_started = false;
    std::function<void(const TabletPacket &)> m_componentProbe; // set before start

    // ---- the worker's own state, under the processing lock
    PenPipeline m_pipeline;                                 // also holds the eraser and first-event flags
    std::shared_ptr<const TabletDeviceInfo> m_packetDevice; // the description of the packet in hand
    TabletConfigurePtr m_settingsSource;                    // the configuration the pipeline's settings come from
    bool m_lowerButton = false;                             // the side buttons' last states
    bool m_upperButton = false;
    uint32_t m_expressKeyMask = 0; // the keys of each group down at the last report
    uint32_t m_virtualKeyMask = 0;
    bool m_penEventFollows = false; // a side button's edge runs: the pen's own event carries the buttons
    DialStepFilter m_dialFilter;
    std::function<int64_t()> m_actionClock;                  // set before start
    std::map<std::pair<int, int>, ActionHold> m_heldActions; // (group, id) of the held pen buttons and keys
    // Where each binding's custom-tool cycle stands, by holder and tool list: the worker's, so that it
    // survives the configuration clones of every settings change.
    std::map<std::pair<int, QVector<QString>>, int> m_toolCycles;
};
