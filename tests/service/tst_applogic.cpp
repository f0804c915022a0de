// AppLogic on the simulated HID bus: the queue, the devices and the selection, the road of a pen report
// to the injected input and to a Wintab ring, and the life cycle under load. Also runs under
// ThreadSanitizer. Signals are received with direct connections on the threads that emit them.

#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "config/tabletkeyboardaction.h"
#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "service/applogic.h"
#include "service/displays/displaymanager_win32.h"
#include "service/displays/monitors.h"
#include "service/hid/hidstrings.h"
#include "service/injection/keyboarddriverinterface_win32.h"
#include "service/injection/pointerdriverinterface_win32.h"
#include "service/injection/pointerevent.h"
#include "service/pen/pensettings.h"
#include "service/pen/tabletpacketwrapper.h"
#include "service/simulation/displaysimulation.h"
#include "service/simulation/foregroundstandin.h"
#include "service/simulation/injectionstandin.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/qtestregistry.h"
#include "tests/ipc/ipctestsupport.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "tests/service/simulation/simulatedservice.h"
#include "tests/service/wintabserver/wintabcontext.h"

namespace {

using Reports = std::vector<std::vector<uint8_t>>;

// What AppLogic announced, from whichever thread it announced it on.
struct Announcements
{
    explicit Announcements(AppLogic &logic)
    {
        QObject::connect(
            &logic, &AppLogic::tabletStatusChanged, &logic,
            [this](bool state) {
                std::lock_guard<std::mutex> guard(lock);
                statuses.push_back(state);
            },
            Qt::DirectConnection);
        QObject::connect(
            &logic, &AppLogic::penDataChanged, &logic,
            [this](const QVariant &data) {
                std::lock_guard<std::mutex> guard(lock);
                pens.push_back(data.value<TabletPenPacketWrapper>());
            },
            Qt::DirectConnection);
    }
    size_t statusCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return statuses.size();
    }
    std::vector<bool> takeStatuses()
    {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(statuses, {});
    }
    size_t penCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return pens.size();
    }

    std::mutex lock;
    std::vector<bool> statuses;
    std::vector<TabletPenPacketWrapper> pens;
};

// A pen report of a tablet with 2-byte coordinates, tilted.
std::vector<uint8_t> penReport(uint8_t status, int x, int y, int pressure)
{
    return SimulatedTablet::penReport(2, status, x, y, pressure, 10, -5);
}

std::vector<uint8_t> flagsOf(const Reports &reports)
{
    std::vector<uint8_t> flags;
    for (const auto &report : reports)
        if (report.size() >= 2 && report[0] == VirtualPenReportId)
            flags.push_back(report[1]);
    return flags;
}

} // namespace

class TestAppLogic : public QObject
{
    Q_OBJECT

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    TestRuntimeFolder folder;
    WintabServerOptions wintab;
    std::unique_ptr<AppLogic> logic;
    std::unique_ptr<Announcements> announcements; // outlives the logic: its threads write into it

    std::shared_ptr<SimulatedTablet> plug(const char *model)
    {
        SimulatedTabletOptions options;
        options.model = model;
        return bus.plugTablet(options);
    }
    AppLogic &started()
    {
        logic = std::make_unique<AppLogic>(wintab);
        logic->start();
        injected(); // what the start let go of
        return *logic;
    }
    Announcements &announced()
    {
        announcements = std::make_unique<Announcements>(*logic);
        return *announcements;
    }
    uint64_t processed() { return logic->packetCounters().processed; }
    uint64_t queued() { return logic->packetCounters().queued; }
    // Sends the reports and waits until the worker has taken every one of them.
    void sendAndWait(SimulatedTablet &tablet, const Reports &reports)
    {
        const uint64_t before = processed();
        for (const auto &report : reports)
            tablet.sendReport(report);
        QVERIFY(waitFor([&] { return processed() >= before + reports.size(); }));
    }
    Reports injected() { return bus.virtualDevice()->takeInputReports(); }

private slots:
    void initTestCase() { setUpSimulatedDesktop(); }
    void cleanupTestCase() { clearSimulatedDisplays(); }

    void init()
    {
        QVERIFY(resetSimulatedInput());
        wintab = WintabServerOptions();
        wintab.ipc = testIpcOptions(folder);
    }
    void cleanup()
    {
        logic.reset();
        announcements.reset();
        resetSimulatedInput();
        QCOMPARE(bus.openHandles(), size_t(0));
    }

    // ---- the queue

    // A full queue makes room with its oldest pen packet first: while pen packets wait, no key, dial
    // or touch packet is lost; a key report repeating its group's last queued state is coalesced
    // with it, so a flood of them does not grow the queue.
    void queueDropsPenPacketsBeyondItsLimit()
    {
        logic = std::make_unique<AppLogic>(wintab); // not started: nothing takes packets
        const auto pen = [] { return std::make_shared<TabletPenPacket>(PenHover, 1, 2, 0, 0, 0, 0, 0, 0); };
        logic->pushPacket(std::make_shared<TabletKeyPacket>(1, 1, TabletKeyPacket::ExpressKeys, 0b11));
        for (int i = 0; i < 100; ++i)
            logic->pushPacket(std::make_shared<TabletKeyPacket>(1, 1, TabletKeyPacket::ExpressKeys, 0b11));
        logic->pushPacket(std::make_shared<TabletKeyPacket>(2, 1, TabletKeyPacket::VirtualKeys, 0b10));
        logic->pushPacket(std::make_shared<TabletDialPacket>(1, 1));
        logic->pushPacket(std::make_shared<TabletTouchPacket>(1, 3));
        for (size_t i = 0; i < AppLogic::queueLimit + 10; ++i)
            logic->pushPacket(pen());
        logic->pushPacket(std::make_shared<TabletKeyPacket>(1, 1, TabletKeyPacket::ExpressKeys, 0b01));
        logic->pushPacket(std::make_shared<TabletKeyPacket>(0, 0, TabletKeyPacket::ExpressKeys, 0));
        logic->pushPacket(std::make_shared<TabletKeyPacket>(0, 0, TabletKeyPacket::ExpressKeys, 0));

        const AppLogic::PacketCounters counters = logic->packetCounters();
        QCOMPARE(counters.queued, uint64_t(AppLogic::queueLimit + 1));
        QCOMPARE(counters.pushed, counters.queued + counters.dropped);
        std::vector<int> kinds;
        std::vector<uint32_t> masks;
        size_t pens = 0;
        while (TabletPacketPtr packet = logic->popPacket()) {
            if (packet->kind == TabletPacket::Pen) {
                ++pens;
                continue;
            }
            kinds.push_back(packet->kind);
            if (packet->kind == TabletPacket::Key)
                masks.push_back(static_cast<const TabletKeyPacket &>(*packet).mask);
        }
        const std::vector<int> expectedKinds = {TabletPacket::Key,   TabletPacket::Key, TabletPacket::Dial,
                                                TabletPacket::Touch, TabletPacket::Key, TabletPacket::Key};
        QCOMPARE(kinds, expectedKinds);
        QCOMPARE(masks, (std::vector<uint32_t>{0b11, 0b10, 0b01, 0}));
        QCOMPARE(pens, AppLogic::queueLimit + 1 - kinds.size());
    }

    // With the worker stopped, a flood of dial steps, touch events, dial centre presses or changing
    // key states stays within the bound, at a few steps of work per push; once the worker runs again it takes what
    // was kept, and no key is left down.
    void floodsKeepTheBound()
    {
        constexpr int flood = 20480;
        const std::vector<std::pair<const char *, std::function<TabletPacketPtr(int)>>> kinds = {
            {"dial", [](int) { return std::make_shared<TabletDialPacket>(1, 1); }},
            {"touch", [](int) { return std::make_shared<TabletTouchPacket>(1, 3); }},
            {"dial centres", [](int) { return std::make_shared<TabletDialPacket>(1, 0); }},
            {"keys",
             [](int i) {
                 return i % 2 == 0 ? std::make_shared<TabletKeyPacket>(1, 1, TabletKeyPacket::ExpressKeys, 0b1)
                                   : std::make_shared<TabletKeyPacket>(0, 0, TabletKeyPacket::ExpressKeys, 0);
             }},
        };
        const auto tablet = plug("TM06");
        for (const auto &kind : kinds) {
            TabletConfigurePtr configure = desktopConfiguration();
            configure->general.message = false;
            configure->hotkey.keys[1] = std::make_shared<TabletKeyboardAction>("Ctrl", "Ctrl", KeyboardHotkey);
            logic = std::make_unique<AppLogic>(wintab);
            logic->setActionPause([](unsigned) {});
            logic->start();
            logic->setConfiguration(configure);
            logic->stop();
            injected();
            for (int i = 0; i < flood; ++i)
                logic->pushPacket(kind.second(i));
            const AppLogic::PacketCounters stopped = logic->packetCounters();
            QVERIFY2(stopped.queued <= AppLogic::queueLimit + 1, kind.first);
            QVERIFY2(stopped.highWater <= AppLogic::queueLimit + 1, kind.first);
            QCOMPARE(stopped.pushed, uint64_t(flood));
            QCOMPARE(stopped.pushed, stopped.queued + stopped.dropped);
            QVERIFY2(stopped.examined <= 3 * stopped.pushed, kind.first); // no look along the queue

            logic->start();
            QVERIFY2(waitFor([&] {
                         const AppLogic::PacketCounters now = logic->packetCounters();
                         return now.queued == 0 && now.processed == stopped.queued;
                     }),
                     kind.first);
            Reports keyboard;
            for (const auto &report : injected())
                if (report[0] == VirtualKeyboardReportId)
                    keyboard.push_back(report);
            if (std::string(kind.first) == "keys")
                QVERIFY2(!keyboard.empty(), kind.first);
            if (!keyboard.empty())
                QVERIFY2(std::all_of(keyboard.back().begin() + 1, keyboard.back().end(),
                                     [](uint8_t byte) { return byte == 0; }),
                         kind.first);
            logic.reset();
        }
    }

    void outOfRangeRunsQueueTheirFirstPacket()
    {
        logic = std::make_unique<AppLogic>(wintab);
        TabletDeviceInfo tablet;
        tablet.coordinateWidth = 2;
        auto info = std::make_shared<const TabletDeviceInfo>(tablet);
        const auto hover = penReport(0xA0, 100, 100, 0);
        const auto out = penReport(0xC0, 0, 0, 0);
        for (const auto *report : {&out, &hover, &out, &out, &out, &hover, &out, &out})
            logic->onRawData(*report, info);
        QCOMPARE(queued(), uint64_t(4)); // hover, out, hover, out
        logic->onRawData(SimulatedTablet::keyReport(true, 1), info);
        logic->onRawData(SimulatedTablet::keyReport(false, 0), info);
        QCOMPARE(queued(), uint64_t(6)); // other kinds are not compared
    }

    // ---- devices and selection

    void selectionFollowsTheBoundDevice()
    {
        auto first = plug("TM09");
        auto second = plug("TM28");
        AppLogic &app = started();
        Announcements &announced = this->announced();
        app.stop(); // the queue now only fills
        QCOMPARE(int(app.deviceInfos().size()), 2);
        QCOMPARE(app.currentIndex(), 0);

        app.pushPacket(std::make_shared<TabletKeyPacket>(1, 1, 0));
        QVERIFY(app.selectDevice(0));
        QCOMPARE(queued(), uint64_t(1)); // already selected: the queue stays
        QVERIFY(!app.selectDevice(-1));
        QVERIFY(!app.selectDevice(2));
        QVERIFY(app.selectDevice(1));
        QCOMPARE(queued(), uint64_t(1)); // the previous device's packets still run, then what it held goes
        app.clearPackets();
        QCOMPARE(app.deviceInfos()[1].model, std::string("TM28"));

        // Only the selected tablet's reports are queued.
        first->sendReport(SimulatedTablet::keyReport(true, 1));
        second->sendReport(SimulatedTablet::keyReport(true, 2));
        QVERIFY(waitFor([&] { return queued() == 1; }));
        app.clearPackets();

        // A device listed before the selected one leaves: the index follows the selected device.
        bus.unplugTablet(first);
        QVERIFY(waitFor([&] { return app.deviceInfos().size() == 1; }));
        QVERIFY(waitFor([&] { return announced.statusCount() > 0; }));
        QCOMPARE(announced.takeStatuses(), std::vector<bool>{false});
        QCOMPARE(app.currentIndex(), 0);
        second->sendReport(SimulatedTablet::keyReport(true, 2));
        QVERIFY(waitFor([&] { return queued() == 1; }));
        app.clearPackets();

        // An arrival selects the first device; then the selected one leaves and the other takes over.
        auto third = plug("TM10");
        QVERIFY(waitFor([&] { return app.deviceInfos().size() == 2; }));
        QVERIFY(waitFor([&] { return announced.statusCount() > 0; }));
        QCOMPARE(announced.takeStatuses(), std::vector<bool>{true});
        QCOMPARE(app.currentIndex(), 0);
        QVERIFY(app.selectDevice(1));
        bus.unplugTablet(third);
        QVERIFY(waitFor([&] { return app.deviceInfos().size() == 1; }));
        QVERIFY(waitFor([&] { return announced.statusCount() > 0; }));
        QCOMPARE(announced.takeStatuses(), std::vector<bool>{false});
        QCOMPARE(app.currentIndex(), 0);
        QVERIFY(app.currentDevice());
        second->sendReport(SimulatedTablet::keyReport(true, 3));
        QVERIFY(waitFor([&] { return queued() == 1; }));

        // An arrival for a path already open reopens it; a removal of an unknown path still announces.
        const std::string path = app.deviceInfos()[0].path;
        app.onTabletStatus(TabletArrived, path);
        QCOMPARE(int(app.deviceInfos().size()), 1);
        app.onTabletStatus(TabletRemoved, "\\\\?\\hid#vid_7a3c&pid_0099&mi_02#unknown");
        QCOMPARE(announced.takeStatuses(), (std::vector<bool>{true, false}));
        app.clearPackets();
        second->sendReport(SimulatedTablet::keyReport(true, 4));
        QVERIFY(waitFor([&] { return queued() == 1; }));

        bus.unplugTablet(second);
        QVERIFY(waitFor([&] { return app.deviceInfos().empty(); }));
        QCOMPARE(app.currentIndex(), -1);
        QVERIFY(!app.currentDevice());
    }

    void refreshReopensEveryTablet()
    {
        auto tablet = plug("TM09");
        AppLogic &app = started();
        const std::string before = app.deviceInfos().at(0).path;
        app.refreshDevices();
        QCOMPARE(int(app.deviceInfos().size()), 1);
        QCOMPARE(app.deviceInfos()[0].path, before);
        QCOMPARE(app.currentIndex(), 0);
        bus.unplugTablet(tablet);
        QVERIFY(waitFor([&] { return app.deviceInfos().empty(); }));
        app.refreshDevices();
        QCOMPARE(app.currentIndex(), -1);
    }

    // A program before this one ended (killed, crashed) with the pen's tip, a button and keys down:
    // the start leaves every collection of the virtual device all up.
    void startLetsGoOfWhatWasLeftHeld()
    {
        {
            PointerDriverInterface_Win32 pointer;
            KeyboardDriverInterface_Win32 keyboard;
            QVERIFY(pointer.init() && keyboard.init());
            pointer.setButtonMode(1, PointerButton::Right);
            QVERIFY(pointer.send(std::make_shared<DigitizerPointerEvent>(1000, 1000, 4000, 0, 0, 0xA1, 0, 0)));
            QVERIFY(pointer.send(
                std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, 0, 0, PointerButton::Left, 1)));
            QVERIFY(pointer.send(
                std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, 9, 9, PointerButton::Left, 1)));
            QVERIFY(keyboard.sendKey(keyboard.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true), 0));
            injected();
        } // gone without a release
        logic = std::make_unique<AppLogic>(wintab);
        logic->start();
        std::map<uint8_t, std::vector<uint8_t>> last;
        for (const auto &report : injected())
            last[report[0]] = report;
        QCOMPARE(int(last.size()), 4);
        QCOMPARE(int(last[VirtualPenReportId][1] & 0x21), 0); // out of range, tip up
        QCOMPARE(int(last[VirtualRelativeMouseReportId][1]), 0);
        QCOMPARE(int(last[VirtualMouseReportId][1]), 0);
        QCOMPARE(last[VirtualKeyboardReportId], (std::vector<uint8_t>{VirtualKeyboardReportId, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // ---- the pen's road

    void noConfigurationMeansNoPen()
    {
        auto tablet = plug("TM09");
        AppLogic &app = started();
        Announcements &announced = this->announced();
        sendAndWait(*tablet, {penReport(0xA1, 25400, 15875, 4000)});
        QVERIFY(injected().empty());
        QCOMPARE(announced.penCount(), size_t(0));
        QVERIFY(!app.activeConfiguration());
    }

    void strokeReachesTheDigitizerAndWintab()
    {
        auto tablet = plug("TM09");
        AppLogic &app = started();
        TestWintabContext context(wintab.ipc.session, 3, 0x70000021, 0);
        QVERIFY(context.isOpen());
        Announcements &announced = this->announced();
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet,
                    {penReport(0xA0, 25400, 15875, 0), penReport(0xA1, 25400, 15875, 4000),
                     penReport(0xA1, 50800, 31750, 8191), penReport(0xA0, 50800, 31750, 0), penReport(0xC0, 0, 0, 0)});
        const Reports reports = injected();
        QCOMPARE(flagsOf(reports), (std::vector<uint8_t>{0x20, 0x21, 0x21, 0x20, 0xC0}));
        const auto &tip = reports.at(2); // x, y 32767 and full pressure
        QCOMPARE(tip[2] | tip[3] << 8, 32767);
        QCOMPARE(tip[4] | tip[5] << 8, 32767);
        QCOMPARE(tip[6] | tip[7] << 8, 8191);
        QCOMPARE(int(int8_t(tip[8])), 10);
        QCOMPARE(reports.back()[2] | reports.back()[3] << 8, 32767); // leaves where it was

        QCOMPARE(context.entryCount(), uint32_t(5));
        QCOMPARE(context.entry(2).pressure, uint32_t(8191));
        QCOMPARE(context.entry(2).buttons & 0xFF, uint32_t(0xA1));
        QCOMPARE(context.entry(4).buttons & 0xFF, uint32_t(0xC0));

        QCOMPARE(announced.penCount(), size_t(5));
        std::lock_guard<std::mutex> guard(announced.lock);
        const TabletPenPacketWrapper second = announced.pens[1];
        QCOMPARE(int(second.valid), 1);
        QCOMPARE(int(second.maximumPressure), 8191);
        QCOMPARE(int(second.reported.pressure), 4000);
        QVERIFY(second.processed.pressure != 4000); // through the curves
        QCOMPARE(second.mapped.x, 16383);
        QCOMPARE(second.mapped.eventX, 16383);
        QVERIFY(app.activeConfiguration());
    }

    void penEraserSwitchLeavesOnce()
    {
        auto tablet = plug("TM09");
        AppLogic &app = started();
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet, {penReport(0xA1, 100, 100, 4000)});
        injected();
        // As the pen/eraser action does it.
        app.setEraserFlag(true);
        app.setFirstEventFlag(true);
        sendAndWait(*tablet, {penReport(0xA1, 200, 100, 4000), penReport(0xA1, 300, 100, 4000)});
        QCOMPARE(flagsOf(injected()), (std::vector<uint8_t>{0xC0, 0x2D}));
        QVERIFY(!app.firstEventFlag());
    }

    // The one-hop road: with the worker idle a pen report runs at once on the read thread. While the
    // worker runs an action, reports queue behind it and run after it, in order; a side button that
    // changes goes to the worker, which runs its binding.
    void penReportsTakeOneHopWhenTheWorkerIsIdle()
    {
        auto tablet = plug("TM09");
        std::mutex gate;
        std::condition_variable changed;
        bool inAction = false;
        bool released = false;
        logic = std::make_unique<AppLogic>(wintab);
        logic->setComponentProbe([&](const TabletPacket &packet) {
            if (packet.kind != TabletPacket::Key)
                return;
            std::unique_lock<std::mutex> guard(gate);
            inAction = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
        });
        AppLogic &app = *logic;
        app.start();
        injected(); // what the start let go of
        app.setConfiguration(desktopConfiguration());
        auto direct = [&] { return app.packetCounters().direct; };

        sendAndWait(*tablet, {penReport(0xA1, 1000, 1000, 4000), penReport(0xA1, 1100, 1000, 4000)});
        QCOMPARE(direct(), uint64_t(2));
        QCOMPARE(flagsOf(injected()), (std::vector<uint8_t>{0x21, 0x21}));

        tablet->sendReport(SimulatedTablet::keyReport(true, 1));
        {
            std::unique_lock<std::mutex> guard(gate);
            QVERIFY(changed.wait_for(guard, std::chrono::milliseconds(kHangGuardMs), [&] { return inAction; }));
        }
        const uint64_t before = processed();
        for (int i = 0; i < 10; ++i)
            tablet->sendReport(penReport(0xA1, 2000 + 100 * i, 1000, 4000));
        QVERIFY(waitFor([&] { return queued() == 10; }));
        QCOMPARE(direct(), uint64_t(2)); // nothing ran beside the action
        QVERIFY(flagsOf(injected()).empty());
        {
            std::lock_guard<std::mutex> guard(gate);
            released = true;
        }
        changed.notify_all();
        QVERIFY(waitFor([&] { return processed() >= before + 11; }));
        std::vector<int> xs;
        for (const auto &report : injected())
            if (report[0] == VirtualPenReportId)
                xs.push_back(report[2] | report[3] << 8);
        QCOMPARE(int(xs.size()), 10);
        QVERIFY(std::is_sorted(xs.begin(), xs.end()) && std::adjacent_find(xs.begin(), xs.end()) == xs.end());
        QVERIFY(app.packetCounters().highWater >= 10);

        // The lower button goes down (the worker's), stays down (one hop), goes up (the worker's).
        sendAndWait(*tablet, {penReport(0xA2, 3000, 1000, 0)});
        QCOMPARE(direct(), uint64_t(2));
        sendAndWait(*tablet, {penReport(0xA2, 3100, 1000, 0)});
        QCOMPARE(direct(), uint64_t(3));
        sendAndWait(*tablet, {penReport(0xA0, 3200, 1000, 0)});
        QCOMPARE(direct(), uint64_t(3));

        // Without the one-hop road every report takes the queue.
        app.setDirectProcessing(false);
        sendAndWait(*tablet, {penReport(0xA0, 3300, 1000, 0), penReport(0xA1, 3300, 1000, 4000)});
        QCOMPARE(direct(), uint64_t(3));
        QCOMPARE(flagsOf(injected()), (std::vector<uint8_t>{0x20, 0x20, 0x20, 0x20, 0x21}));
    }

    // A stroke that leaves the used part of the tablet with the tip down stays on its edge, so its
    // tip-up is seen there, not only when the pen leaves the range.
    void strokeLeavingTheWorkPart()
    {
        auto tablet = plug("TM09"); // 50800 x 31750
        AppLogic &app = started();
        TabletConfigurePtr configure = desktopConfiguration();
        configure->mapping.workPart = QRect(0, 0, 50, 100); // the left half
        app.setConfiguration(configure);
        sendAndWait(*tablet, {penReport(0xA1, 12700, 15875, 4000), penReport(0xA1, 38100, 15875, 4000),
                              penReport(0xA0, 38100, 15875, 0), penReport(0xC0, 0, 0, 0)});
        const Reports reports = injected();
        QCOMPARE(flagsOf(reports), (std::vector<uint8_t>{0x21, 0x21, 0x20, 0xC0}));
        for (size_t edge : {1, 2, 3})
            QCOMPARE(reports.at(edge)[2] | reports.at(edge)[3] << 8, 32767);
    }

    // The relative mode moves the pointer the way the pen moves on the turned tablet.
    void relativeStrokesFollowTheRotation()
    {
        struct Case
        {
            int rotation;
            int dx; // the sign of the steps
            int dy;
        };
        auto tablet = plug("TM09");
        AppLogic &app = started();
        for (const Case &c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, -1, 0}, Case{3, 0, -1}}) {
            TabletConfigurePtr configure = desktopConfiguration();
            configure->pen.relative = true;
            configure->pen.gamesupport = true;
            configure->mapping.rotation = c.rotation;
            app.setConfiguration(configure);
            // The pen comes in (the anchor), moves right along the tablet and leaves.
            sendAndWait(*tablet, {penReport(0xA0, 20000, 15000, 0), penReport(0xA0, 20250, 15000, 0),
                                  penReport(0xA0, 20500, 15000, 0), penReport(0xC0, 0, 0, 0)});
            Reports moves;
            for (const auto &report : injected())
                if (report[0] == VirtualRelativeMouseReportId && (report[2] || report[3]))
                    moves.push_back(report);
            QVERIFY2(!moves.empty(), QByteArray::number(c.rotation).constData());
            for (const auto &move : moves) {
                const int dx = int8_t(move[2]);
                const int dy = int8_t(move[3]);
                QVERIFY2(
                    (dx > 0) - (dx < 0) == c.dx && (dy > 0) - (dy < 0) == c.dy,
                    (QByteArray::number(c.rotation) + ": " + QByteArray::number(dx) + ", " + QByteArray::number(dy))
                        .constData());
            }
        }
    }

    // A tablet whose input report is longer than 64 bytes is read in its own length.
    void longInputReports()
    {
        SimulatedTabletOptions options;
        options.model = "TM09";
        options.inputReportLength = 80;
        auto tablet = bus.plugTablet(options);
        AppLogic &app = started();
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet, {penReport(0xA1, 25400, 15875, 4000), SimulatedTablet::keyReport(true, 1)});
        QCOMPARE(flagsOf(injected()), std::vector<uint8_t>{0x21});
    }

    void exclusiveWintabContextKeepsThePointerStill()
    {
        constexpr uint64_t painter = 0x70000031;
        auto tablet = plug("TM09");
        AppLogic &app = started();
        TestWintabContext context(wintab.ipc.session, 0, painter, 1); // appCode 1 takes the pen alone
        QVERIFY(context.isOpen());
        setStandInForegroundProcess(uint32_t(painter));
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet, {penReport(0xA0, 100, 100, 0), penReport(0xA1, 100, 100, 4000)});
        QCOMPARE(context.entryCount(), uint32_t(2));
        QVERIFY(injected().empty());

        // In the background it gets nothing, and the pointer moves again.
        setStandInForegroundProcess(1);
        sendAndWait(*tablet, {penReport(0xA1, 100, 100, 4000)});
        QCOMPARE(context.entryCount(), uint32_t(2));
        QCOMPARE(flagsOf(injected()), std::vector<uint8_t>{0x21});
    }

    // Before a Wintab rule or a change of the pen's mode stops the pen's events on a collection, that
    // collection lets go: the digitizer leaves the range where the pen was, a mouse lets its button
    // up. A lift and a leave pass the rules that keep the pointer still.
    void collectionsLetGoWhenRulesOrModesChange()
    {
        constexpr uint64_t painter = 0x70000031;
        auto tablet = plug("TM09");
        AppLogic &app = started();
        app.setConfiguration(desktopConfiguration());
        const auto tipAt = [](int x) { return penReport(0xA1, x, 15875, 4000); };
        const auto hover = penReport(0xA0, 30000, 15875, 0);
        const auto away = penReport(0xC0, 0, 0, 0);
        const auto xOf = [](const std::vector<uint8_t> &report) { return report[2] | report[3] << 8; };
        const auto mouseButtons = [](const Reports &reports) {
            std::vector<uint8_t> buttons;
            for (const auto &report : reports)
                if (report[0] == VirtualMouseReportId)
                    buttons.push_back(report[1]);
            return buttons;
        };
        setStandInForegroundProcess(1);

        {
            // A context that takes the pen alone comes to the front mid-stroke.
            TestWintabContext context(wintab.ipc.session, 0, painter, 1);
            QVERIFY(context.isOpen());
            sendAndWait(*tablet, {tipAt(25400)});
            const int x = xOf(injected().at(0));
            setStandInForegroundProcess(uint32_t(painter));
            sendAndWait(*tablet, {tipAt(26000), hover, away});
            const Reports reports = injected();
            QCOMPARE(flagsOf(reports), std::vector<uint8_t>{0xC0});
            QCOMPARE(xOf(reports.at(0)), x);
            setStandInForegroundProcess(1);
        }
        {
            // The program of process kind 0x606 comes to the front mid-stroke: the absolute mouse
            // takes over from the digitizer, which leaves first.
            TestWintabContext context(wintab.ipc.session, 1, painter, 0, 0x606);
            sendAndWait(*tablet, {tipAt(25400)});
            setStandInForegroundProcess(uint32_t(painter));
            sendAndWait(*tablet, {tipAt(26000), away});
            const Reports reports = injected();
            QCOMPARE(flagsOf(reports), (std::vector<uint8_t>{0x21, 0xC0}));
            QCOMPARE(mouseButtons(reports), (std::vector<uint8_t>{0x01, 0x00}));
            QCOMPARE(reports.at(2)[0], uint8_t(VirtualMouseReportId));
            setStandInForegroundProcess(1);
        }
        {
            // A context that skips every second record: each stroke is lifted and leaves, whichever
            // of its records are skipped (the two strokes have either parity).
            TestWintabContext context(wintab.ipc.session, 2, painter, 0xD0);
            for (const Reports &stroke : {Reports{hover, tipAt(25400), tipAt(25500), tipAt(25600), hover, away},
                                          Reports{hover, tipAt(25400), tipAt(25500), hover, away}}) {
                sendAndWait(*tablet, stroke);
                const std::vector<uint8_t> flags = flagsOf(injected());
                QVERIFY(!flags.empty());
                QCOMPARE(flags.back(), uint8_t(0xC0));
                const auto lastTip = std::find(flags.rbegin(), flags.rend(), uint8_t(0x21));
                QVERIFY(lastTip != flags.rend());
                QVERIFY(std::find(flags.rbegin(), lastTip, uint8_t(0x20)) != lastTip); // lifted before leaving
            }
        }

        // The pen's mode changes mid-stroke and while hovering.
        TabletConfigurePtr mouseMode = desktopConfiguration();
        mouseMode->pen.ink = false;
        TabletConfigurePtr gameMode = desktopConfiguration();
        gameMode->pen.relative = true;
        gameMode->pen.gamesupport = true;
        sendAndWait(*tablet, {tipAt(25400)});
        app.setConfiguration(mouseMode);
        sendAndWait(*tablet, {tipAt(25500)});
        Reports reports = injected();
        QCOMPARE(flagsOf(reports), (std::vector<uint8_t>{0x21, 0xC0}));
        QCOMPARE(mouseButtons(reports), std::vector<uint8_t>{0x01});
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet, {hover});
        reports = injected();
        QCOMPARE(mouseButtons(reports), std::vector<uint8_t>{0x00});
        QCOMPARE(reports.at(0)[0], uint8_t(VirtualMouseReportId));
        QCOMPARE(flagsOf(reports), std::vector<uint8_t>{0x20});
        app.setConfiguration(gameMode);
        sendAndWait(*tablet, {hover});
        QCOMPARE(flagsOf(injected()), std::vector<uint8_t>{0xC0});
    }

    // A stopped application holds the session mutex while the pen lifts and leaves: once it lets go,
    // the application gets the lift and the leave although no record follows them.
    void wintabGetsTheLiftAndLeaveAfterTheLock()
    {
        auto tablet = plug("TM09");
        AppLogic &app = started();
        TestWintabContext context(wintab.ipc.session, 0, 0x70000041, 0);
        QVERIFY(context.isOpen());
        app.setConfiguration(desktopConfiguration());
        sendAndWait(*tablet, {penReport(0xA1, 25400, 15875, 4000)});
        QCOMPARE(context.entryCount(), uint32_t(1));
        injected();
        TestSessionLockHolder holder(wintab.ipc.session);
        QVERIFY(holder.hold());
        sendAndWait(*tablet, {penReport(0xA1, 25500, 15875, 4000), penReport(0xA0, 25600, 15875, 0),
                              penReport(0xA0, 25700, 15875, 0), penReport(0xC0, 0, 0, 0)});
        QCOMPARE(flagsOf(injected()), (std::vector<uint8_t>{0x21, 0x20, 0x20, 0xC0})); // the pointer went on
        holder.release();
        QVERIFY(waitFor([&] { return context.entryCount() == 3; }));
        QCOMPARE(context.entry(1).buttons & 0xFF, uint32_t(0xA0));
        QCOMPARE(context.entry(2).buttons & 0xFF, uint32_t(0xC0));
    }

    void twoMonitorsWithNegativeOrigin()
    {
        // The primary at 0, 0 and, left of it, a monitor scaled 150 %: 1920 x 1200 pixels shown as
        // 1280 x 800 on the virtual screen.
        SimulatedMonitor left = monitor("DEL4321", QRect(-1920, 0, 1920, 1200));
        left.monitorRect = QRect(-1280, 0, 1280, 800);
        setSimulatedMonitors({monitor("OXL1234", QRect(0, 0, 1920, 1080), true), left});
        const MonitorLayout layout = monitorLayout(enumerateMonitors(false));
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
        QCOMPARE(int(layout.monitors.size()), 2);
        QCOMPARE(layout.virtualScreen.x, -1280);
        QCOMPARE(layout.virtualScreen.width, 3200);
        QCOMPARE(layout.desktopBox.width, 3840);
        QCOMPARE(layout.monitors[0].modeRect.x, 1920);
        QCOMPARE(layout.monitors[0].shiftedMonitorRect.x, 1280);
        int x = -1;
        int y = -1;
        mapToMonitor(layout, 16383, 16383, x, y); // the right edge of the scaled monitor, half way down
        QCOMPARE(x, 13106);
        QCOMPARE(y, 12135);
        mapToMonitor(layout, 32000, 0, x, y);
        QCOMPARE(x, 31846);
    }

    // ---- life cycle

    void manyLifeCycles()
    {
        for (int i = 0; i < 500; ++i) {
            AppLogic app(wintab);
            app.start();
            app.stop();
        }
        // Destruction after stop, and stop right after start with the worker busy.
        auto tablet = plug("TM09");
        AppLogic &app = started();
        app.setConfiguration(desktopConfiguration());
        for (int i = 0; i < 50; ++i)
            tablet->sendReport(penReport(0xA1, 100 + i, 100, 4000));
        app.stop();
        app.stop();
        app.start();
        QVERIFY(waitFor([&] { return queued() == 0; }));
    }

    void devicesComeAndGoUnderLoad()
    {
        std::vector<std::shared_ptr<SimulatedTablet>> tablets{plug("TM09"), plug("TM28")};
        for (auto &tablet : tablets)
            tablet->startGenerator(SimulatedEverything, 500);
        AppLogic &app = started();
        Announcements &announced = this->announced();
        app.setConfiguration(desktopConfiguration());
        std::mt19937 random(20240601);
        const char *models[] = {"TM09", "TM28", "TM10", "TM05"};
        for (int round = 0; round < 12; ++round) {
            const unsigned action = random() % 4;
            if (action == 0 || tablets.empty()) {
                auto tablet = plug(models[random() % 4]);
                tablet->startGenerator(SimulatedEverything, 500);
                tablets.push_back(tablet);
            } else if (action == 1) {
                // The selected tablet, when it is still plugged; else any.
                const std::vector<TabletDeviceInfo> infos = app.deviceInfos();
                const int current = app.currentIndex();
                size_t victim = random() % tablets.size();
                for (size_t i = 0; i < tablets.size(); ++i)
                    if (current >= 0 && size_t(current) < infos.size() &&
                        toLowerAscii(tablets[i]->path()) == infos[size_t(current)].path)
                        victim = i;
                bus.unplugTablet(tablets[victim]);
                tablets.erase(tablets.begin() + long(victim));
            } else if (action == 2) {
                app.selectDevice(int(random() % 3));
            } else {
                app.setConfiguration(desktopConfiguration());
            }
            app.deviceInfos();
            app.driverStatus();
            app.currentDevice();
            // Pauses of random length mix the actions with the listener's and the worker's work; no
            // result depends on them.
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 80));
        }
        // Once the hot-plug traffic settles, the list matches the bus and the selected tablet is bound:
        // its pen reaches the worker. (The rounds above leave one tablet plugged.)
        QVERIFY(waitFor([&] { return app.deviceInfos().size() == tablets.size(); }));
        QVERIFY(!tablets.empty());
        QVERIFY(app.currentIndex() >= 0);
        const size_t pens = announced.penCount();
        QVERIFY(waitFor([&] { return announced.penCount() > pens; }));
        for (auto &tablet : tablets)
            tablet->stopInput();
        app.stop();
        const AppLogic::PacketCounters counters = app.packetCounters();
        QCOMPARE(counters.pushed, counters.processed + counters.dropped + counters.queued);
        logic.reset();
    }
};

OX_REGISTER_QTEST(TestAppLogic);
#include "tst_applogic.moc"
