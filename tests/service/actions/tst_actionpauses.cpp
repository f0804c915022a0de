// The pen during a bound action's pauses: a pen report that only moves and arrives while the action
// holds nothing (the pause after its release) is injected before the action ends, also when the
// lane opens as its read thread is about to queue it; while the action holds a key, a modifier or a
// button, the report waits for the release; one that presses or lifts the tip waits for the whole
// action; a side button's binding and the packets behind it keep their order; whatever was pressed
// goes up when the tablet goes or the service stops during a pause; and a change of sessions lets
// go of what the virtual device shows. The lane judges the pen as injected (after the click
// threshold; out of range after a release), and a release whose write the virtual device refuses
// is written again. The actions' pauses go through the test's gate, so no result depends on the
// clock. Also runs under ThreadSanitizer.

#include <QTest>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/tabletkeyboardaction.h"
#include "config/tabletmouseaction.h"
#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "ipc/ipclog.h"
#include "service/applogic.h"
#include "service/displays/cursorposition.h"
#include "service/simulation/injectionstandin.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/qtestregistry.h"
#include "tests/ipc/ipctestsupport.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/simulation/simulatedservice.h"

namespace {

using Report = std::vector<uint8_t>;
using Reports = std::vector<Report>;

// The actions' pauses: each is counted; those with an armed number block until they are let go.
class PauseGate
{
public:
    void arm(std::vector<int> indices)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_count = 0;
        m_blockAt = std::move(indices);
        m_blockedAt = -1;
        m_letGoUpTo = -1;
    }
    void arm(int index) { arm(std::vector<int>{index}); }
    // Whether the pause with the number (any armed one: -1) blocks now.
    bool waitBlocked(int index = -1)
    {
        return waitFor([this, index] {
            std::lock_guard<std::mutex> guard(m_lock);
            return m_blockedAt >= 0 && m_blockedAt > m_letGoUpTo && (index < 0 || m_blockedAt == index);
        });
    }
    // Lets the pauses up to the number go (all of them: -1).
    void letGo(int upTo = std::numeric_limits<int>::max())
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_letGoUpTo = std::max(m_letGoUpTo, upTo);
        }
        m_changed.notify_all();
    }
    void pause(unsigned)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        const int index = m_count++;
        if (std::find(m_blockAt.begin(), m_blockAt.end(), index) == m_blockAt.end())
            return;
        m_blockedAt = index;
        m_changed.wait(lock, [this, index] { return m_letGoUpTo >= index; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_count = 0;
    std::vector<int> m_blockAt;
    int m_blockedAt = -1;
    int m_letGoUpTo = -1;
};

// A read thread's stop at the lane probe: when armed, the next pen report that finds the worker's
// packet running with the lane closed parks there until let go.
class LaneStop
{
public:
    void arm()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_armed = true;
    }
    bool waitParked()
    {
        return waitFor([this] {
            std::lock_guard<std::mutex> guard(m_lock);
            return m_parked;
        });
    }
    void letGo()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_armed = false;
        }
        m_changed.notify_all();
    }
    void probe()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_armed)
            return;
        m_parked = true;
        m_changed.wait(lock, [this] { return !m_armed; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_armed = false;
    bool m_parked = false;
};

// A pen report of the 2-byte models (0xA2: the lower side button held, 0xA1: the tip down).
Report pen(uint8_t status, int x = 25400)
{
    return SimulatedTablet::penReport(2, status, x, 15875, (status & 1) ? 4000 : 0);
}

// A pen report with the tip down at the given pressure.
Report penAt(int pressure, int x)
{
    return SimulatedTablet::penReport(2, 0xA1, x, 15875, pressure);
}

// The virtual device's refusal of the next write of an input report with the id (once): it finds no
// read of the HID class waiting.
VirtualHidClass::WriteRefusal refuseOnce(uint8_t reportId)
{
    auto refused = std::make_shared<std::atomic<bool>>(false);
    return [refused, reportId](const uint8_t *report, size_t size) {
        return size > 0 && report[0] == reportId && !refused->exchange(true);
    };
}

// What the virtual device received, one word per report: "keys" with the modifier byte and the
// first key, "keys up", "wheel", "mouse" with the buttons, "pen".
std::vector<std::string> named(const Reports &reports)
{
    std::vector<std::string> names;
    for (const Report &report : reports) {
        if (report.empty())
            continue;
        if (report[0] == VirtualKeyboardReportId)
            names.push_back(report[1] == 0 && report[3] == 0
                                ? "keys up"
                                : "keys " + std::to_string(report[1]) + "/" + std::to_string(report[3]));
        else if (report[0] == VirtualMouseReportId)
            names.push_back(report[6] != 0 ? "wheel" : "mouse " + std::to_string(report[1]));
        else if (report[0] == VirtualPenReportId)
            names.push_back("pen");
    }
    return names;
}

Reports withId(const Reports &reports, uint8_t id)
{
    Reports chosen;
    for (const Report &report : reports)
        if (report[0] == id)
            chosen.push_back(report);
    return chosen;
}

QByteArray joined(const std::vector<std::string> &names)
{
    QByteArray text;
    for (const std::string &name : names)
        text += QByteArray::fromStdString(name) + ", ";
    return text;
}

} // namespace

namespace QTest {
template <> inline char *toString(const std::vector<std::string> &names)
{
    return qstrdup(joined(names).constData());
}
} // namespace QTest

class TestActionPauses : public QObject
{
    Q_OBJECT

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    TestRuntimeFolder folder;
    std::shared_ptr<SimulatedTablet> tablet;
    std::unique_ptr<AppLogic> logic;
    PauseGate gate;
    LaneStop laneStop;
    Reports taken; // the virtual device's reports since the last look

    // A TM06 on a started AppLogic whose actions pause at the gate; the pen hovers at x 1000.
    AppLogic &start(TabletConfigurePtr configure)
    {
        SimulatedTabletOptions options;
        options.model = "TM06";
        tablet = bus.plugTablet(options);
        WintabServerOptions wintab;
        wintab.ipc = testIpcOptions(folder);
        logic = std::make_unique<AppLogic>(wintab);
        logic->setActionPause([this](unsigned milliseconds) { gate.pause(milliseconds); });
        logic->setLaneProbe([this] { laneStop.probe(); });
        logic->start();
        logic->setConfiguration(std::move(configure));
        send(pen(0xA0, 1000));
        bus.virtualDevice()->takeInputReports();
        return *logic;
    }
    // Sends a report and waits until it ran.
    void send(const Report &report)
    {
        const uint64_t before = logic->packetCounters().processed;
        tablet->sendReport(report);
        QVERIFY(waitFor([&] { return logic->packetCounters().processed > before; }));
    }
    // Sends a report that stays queued (the worker runs an action); true once it is.
    bool sendQueued(const Report &report)
    {
        const uint64_t queued = logic->packetCounters().queued;
        tablet->sendReport(report);
        return waitFor([&] { return logic->packetCounters().queued > queued; });
    }
    // The virtual device's reports since the last look are added to those taken.
    const Reports &take()
    {
        const Reports more = bus.virtualDevice()->takeInputReports();
        taken.insert(taken.end(), more.begin(), more.end());
        return taken;
    }
    // The reports taken and those since, named; none is kept.
    std::vector<std::string> injected()
    {
        take();
        return named(std::exchange(taken, {}));
    }
    // The x of the last pen report taken, -1 for none.
    int lastPenX()
    {
        const Reports pens = withId(take(), VirtualPenReportId);
        return pens.empty() ? -1 : pens.back()[2] | pens.back()[3] << 8;
    }
    bool waitProcessed(uint64_t count)
    {
        return waitFor([&] { return logic->packetCounters().processed >= count; });
    }

    static TabletConfigurePtr configuration()
    {
        TabletConfigurePtr configure = desktopConfiguration();
        configure->general.message = false;
        return configure;
    }
    static TabletActionPtr keys(const QString &text, int mode = KeyboardHotkey)
    {
        return std::make_shared<TabletKeyboardAction>(text, text, mode);
    }

private slots:
    void initTestCase() { setUpSimulatedDesktop(); }
    void cleanupTestCase() { clearSimulatedDisplays(); }
    void init()
    {
        QVERIFY(resetSimulatedInput());
        setStandInCursorPosition(960, 540);
        taken.clear();
    }
    void cleanup()
    {
        gate.letGo();
        laneStop.letGo();
        if (bus.virtualDevice())
            bus.virtualDevice()->refuseWrites(nullptr);
        logic.reset();
        tablet.reset();
        resetSimulatedInput();
    }

    // A pen report that arrives during one of the action's pauses: at once when the action holds
    // nothing then, else after the release of what it holds.
    void penDuringAnActionsPauses()
    {
        struct Case
        {
            const char *name;
            TabletActionPtr action;
            int pause; // the pause (counted from 0) during which the pen report arrives
            bool atOnce;
            std::vector<std::string> order;
        };
        const std::string ctrl = "keys 1/0";
        const std::vector<Case> cases = {
            // Ctrl down, pause, pause, wheel, pause, Ctrl up, pause.
            {"Ctrl + wheel, Ctrl held",
             std::make_shared<TabletMouseAction>("", MouseCtrlWheelUp),
             1,
             false,
             {ctrl, "wheel", "keys up", "pen"}},
            {"Ctrl + wheel, after Ctrl went up",
             std::make_shared<TabletMouseAction>("", MouseCtrlWheelUp),
             3,
             true,
             {ctrl, "wheel", "keys up", "pen"}},
            // Down, pause, up, pause, twice: the second click where the first was, whatever the pen did.
            {"double click, the button down",
             std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick),
             0,
             false,
             {"mouse 1", "mouse 0", "pen", "mouse 1", "mouse 0"}},
            {"double click, between the clicks",
             std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick),
             1,
             true,
             {"mouse 1", "mouse 0", "pen", "mouse 1", "mouse 0"}},
            // A typed character: down, pause, up, pause.
            {"typed text, the key down", keys("a", KeyboardText), 0, false, {"keys 0/4", "keys up", "pen"}},
        };
        for (const Case &c : cases) {
            TabletConfigurePtr configure = configuration();
            configure->hotkey.keys[1] = c.action;
            AppLogic &app = start(configure);
            gate.arm(c.pause);
            const uint64_t processed = app.packetCounters().processed;
            tablet->sendReport(SimulatedTablet::keyReport(true, 1));
            QVERIFY2(gate.waitBlocked(), c.name);
            if (c.atOnce) {
                tablet->sendReport(pen(0xA0, 5000));
                QVERIFY2(waitFor([&] { return lastPenX() >= 0; }), c.name);
                QVERIFY2(waitProcessed(processed + 1), c.name);
                QCOMPARE(app.packetCounters().processed, processed + 1); // the action has not ended
            } else {
                QVERIFY2(sendQueued(pen(0xA0, 5000)), c.name);
                QVERIFY2(lastPenX() < 0, c.name);
            }
            gate.letGo();
            QVERIFY2(waitProcessed(processed + 2), c.name);
            const std::vector<std::string> order = injected();
            QVERIFY2(order == c.order, (QByteArray(c.name) + ": " + joined(order)).constData());
            cleanup();
            init();
        }
    }

    // A pen report that presses or lifts the tip waits for the action, at every pause of a double
    // click and of a typed text: the action's clicks and keys are one unit for the pen (a press
    // between two clicks would make them a drag).
    void penPressWaitsForTheWholeAction()
    {
        struct Case
        {
            const char *name;
            TabletActionPtr action;
            int pauses;
            std::vector<std::string> order;
        };
        const std::vector<Case> cases = {
            {"double click",
             std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick),
             4,
             {"mouse 1", "mouse 0", "mouse 1", "mouse 0", "pen"}},
            {"typed text", keys("ab", KeyboardText), 4, {"keys 0/4", "keys up", "keys 0/5", "keys up", "pen"}},
        };
        for (const Case &c : cases) {
            for (int pause = 0; pause < c.pauses; ++pause) {
                const QByteArray name = QByteArray(c.name) + ", pause " + QByteArray::number(pause);
                TabletConfigurePtr configure = configuration();
                configure->hotkey.keys[1] = c.action;
                AppLogic &app = start(configure);
                gate.arm(pause);
                const uint64_t processed = app.packetCounters().processed;
                tablet->sendReport(SimulatedTablet::keyReport(true, 1));
                QVERIFY2(gate.waitBlocked(), name.constData());
                QVERIFY2(sendQueued(pen(0xA1, 5000)), name.constData());
                QVERIFY2(lastPenX() < 0, name.constData());
                gate.letGo();
                QVERIFY2(waitProcessed(processed + 2), name.constData());
                const std::vector<std::string> order = injected();
                QVERIFY2(order == c.order, (name + ": " + joined(order)).constData());
                cleanup();
                init();
            }
        }
    }

    // The lane judges the pen as it is injected, not as the tablet reports it. With a click threshold
    // (the curve's first point at 0.5) a pen resting lightly is injected hovering although its report
    // says the tip is down: pressing harder between a double click's clicks puts the tip down, easing
    // off lifts it, so both wait for the action's end; a light touch that moves passes at once. And a
    // tablet that went with the tip down is out of range once its release ran: its first report
    // after coming back, tip down, presses and waits as well.
    void penAsInjectedBetweenTheClicks()
    {
        struct Case
        {
            const char *name;
            bool hardBefore; // the pen's report before the action: full pressure, else a fifth of it
            bool tabletBack; // then the tablet goes and comes back
            bool hardDuring; // the report during the pause between the clicks
            bool atOnce;
        };
        const std::vector<Case> cases = {
            {"pressed past the threshold", false, false, true, false},
            {"eased off below the threshold", true, false, false, false},
            {"moved lightly", false, false, false, true},
            {"the tablet back with the tip down", true, true, true, false},
        };
        const std::vector<std::string> clicks = {"mouse 1", "mouse 0", "mouse 1", "mouse 0"};
        for (const Case &c : cases) {
            TabletConfigurePtr configure = configuration();
            configure->pen.curve[0] = QPointF(0.5, 0);
            configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick);
            AppLogic &app = start(configure);
            const int maximum = int(tablet->model().maximumPressure);
            const int hard = maximum;
            const int light = maximum / 5;
            send(penAt(c.hardBefore ? hard : light, 2000));
            if (c.tabletBack) {
                std::atomic<int> arrivals{0};
                QObject::connect(
                    &app, &AppLogic::tabletStatusChanged, &app, [&](bool state) { arrivals += state ? 1 : 0; },
                    Qt::DirectConnection);
                bus.unplugTablet(tablet);
                // The release point takes the pen out of range.
                QVERIFY2(waitFor([&] {
                             const Reports pens = withId(take(), VirtualPenReportId);
                             return !pens.empty() && pens.back()[1] == 0xC0;
                         }),
                         c.name);
                SimulatedTabletOptions options;
                options.model = "TM06";
                tablet = bus.plugTablet(options);
                QVERIFY2(waitFor([&] { return arrivals.load() == 1 && app.currentDevice() != nullptr; }), c.name);
            }
            injected();
            gate.arm(1); // between the clicks
            const uint64_t processed = app.packetCounters().processed;
            tablet->sendReport(SimulatedTablet::keyReport(true, 1));
            QVERIFY2(gate.waitBlocked(), c.name);
            const Report during = penAt(c.hardDuring ? hard : light, 5000);
            if (c.atOnce) {
                tablet->sendReport(during);
                QVERIFY2(waitFor([&] { return lastPenX() >= 0; }), c.name);
            } else {
                QVERIFY2(sendQueued(during), c.name);
                QVERIFY2(lastPenX() < 0, c.name);
            }
            gate.letGo();
            QVERIFY2(waitProcessed(processed + 2), c.name);
            const Reports pens = withId(take(), VirtualPenReportId);
            std::vector<std::string> expected = clicks;
            expected.insert(expected.begin() + (c.atOnce ? 2 : 4), "pen");
            const std::vector<std::string> order = injected();
            QVERIFY2(order == expected, (QByteArray(c.name) + ": " + joined(order)).constData());
            // The tip as injected: down only with the hard report.
            QVERIFY2(!pens.empty() && (pens.back()[1] & 1) == (c.hardDuring ? 1 : 0), c.name);
            cleanup();
            init();
        }
    }

    // The lane opens while a read thread, which found it closed, is on its way to queue a pen
    // report: the report is injected during the pause, not after it.
    void laneOpeningWhileAReadThreadQueues()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("ab", KeyboardText);
        AppLogic &app = start(configure);
        gate.arm({0, 1}); // a down (no lane), then a up (the lane open)
        const uint64_t processed = app.packetCounters().processed;
        tablet->sendReport(SimulatedTablet::keyReport(true, 1));
        QVERIFY(gate.waitBlocked(0));
        laneStop.arm();
        tablet->sendReport(pen(0xA0, 5000));
        QVERIFY(laneStop.waitParked());
        gate.letGo(0);
        QVERIFY(gate.waitBlocked(1));
        laneStop.letGo();
        QVERIFY(waitFor([&] { return lastPenX() >= 0; }));
        QVERIFY(waitProcessed(processed + 1));
        QCOMPARE(app.packetCounters().processed, processed + 1); // the action has not ended
        gate.letGo();
        QVERIFY(waitProcessed(processed + 2));
    }

    // Another session becomes the console's while a key's binding holds Ctrl and the pen hovers:
    // the keyboard and the pen let go at the notice itself; back at the console, the next key event
    // shows again what the bindings still hold.
    void sessionChangeLetsGoOfWhatIsHeld()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("Ctrl");
        configure->hotkey.keys[2] = keys("Alt");
        AppLogic &app = start(configure);
        send(SimulatedTablet::keyReport(true, 0b01));
        QCOMPARE(injected(), std::vector<std::string>{"keys 1/0"});

        setStandInSessions(std::vector<SessionEntry>{{1, false}, {2, true}}, 1u);
        std::thread listener([&] { app.onSessionChange(); });
        listener.join();
        const Reports away = take();
        QCOMPARE(named(withId(away, VirtualKeyboardReportId)), std::vector<std::string>{"keys up"});
        const Reports pens = withId(away, VirtualPenReportId);
        QVERIFY(!pens.empty());
        QCOMPARE(int(pens.back()[1]), 0xC0);
        injected();

        send(SimulatedTablet::keyReport(true, 0b11)); // Alt too: nothing is shown meanwhile
        QCOMPARE(injected(), std::vector<std::string>{});
        setStandInSessions(std::vector<SessionEntry>{{1, true}, {2, false}}, 1u);
        std::thread back([&] { app.onSessionChange(); });
        back.join();
        QCOMPARE(injected(), std::vector<std::string>{});
        send(SimulatedTablet::keyReport(true, 0b01)); // Alt up: Ctrl, still held, shows again
        QCOMPARE(injected(), std::vector<std::string>{"keys 1/0"});
        send(SimulatedTablet::keyReport(false, 0));
        QCOMPARE(injected(), std::vector<std::string>{"keys up"});
    }

    // Session notices on the listener's thread while the worker presses and lets go of a key, and
    // the core stopped and destroyed right after: the drivers' held state is shared safely (the
    // ThreadSanitizer build runs this too), and the keyboard ends with nothing held.
    void sessionNoticesBesideTheWorker()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("Ctrl");
        AppLogic &app = start(configure);
        std::atomic<bool> typing{true};
        std::thread listener([&] {
            for (int i = 0; typing.load(); ++i) {
                const bool away = i % 2 == 0;
                setStandInSessions(std::vector<SessionEntry>{{1, !away}, {2, away}}, 1u);
                app.onSessionChange();
            }
            setStandInSessions(std::vector<SessionEntry>{{1, true}, {2, false}}, 1u);
            app.onSessionChange();
        });
        for (int i = 0; i < 100; ++i) {
            send(SimulatedTablet::keyReport(true, 1));
            send(SimulatedTablet::keyReport(false, 0));
        }
        typing = false;
        listener.join();
        app.stop();
        logic.reset();
        const Reports keyboard = withId(take(), VirtualKeyboardReportId);
        QVERIFY(!keyboard.empty());
        QCOMPARE(named({keyboard.back()}), std::vector<std::string>{"keys up"});
    }

    // A side button's binding runs on the worker before its pen event; a pen report behind it waits
    // for both, also in the binding's pauses. A pen report whose side button changes during a key's
    // action waits for that action, and so do the reports behind it.
    void sideButtonsKeepTheirOrder()
    {
        TabletConfigurePtr configure = configuration();
        configure->pen.buttons[1] = keys("Ctrl+Z"); // pressed and released at once, with pauses
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseCtrlWheelUp);
        AppLogic &app = start(configure);

        gate.arm(1); // after Ctrl+Z went up
        uint64_t processed = app.packetCounters().processed;
        tablet->sendReport(pen(0xA2, 2000));
        QVERIFY(gate.waitBlocked());
        QVERIFY(sendQueued(pen(0xA2, 3000)));
        gate.letGo();
        QVERIFY(waitProcessed(processed + 2));
        QCOMPARE(injected(), (std::vector<std::string>{"keys 1/29", "keys up", "pen", "pen"}));

        send(pen(0xA0, 1000));
        injected();
        gate.arm(3); // after Ctrl went up
        processed = app.packetCounters().processed;
        tablet->sendReport(SimulatedTablet::keyReport(true, 1));
        QVERIFY(gate.waitBlocked());
        QVERIFY(sendQueued(pen(0xA2, 4000)));
        QVERIFY(sendQueued(pen(0xA2, 5000)));
        gate.letGo();
        QVERIFY(waitProcessed(processed + 3));
        QCOMPARE(injected(),
                 (std::vector<std::string>{"keys 1/0", "wheel", "keys up", "keys 1/29", "keys up", "pen", "pen"}));
    }

    // Space held by one key and a long text typed by another; both let go during the text while
    // the pen floods the queue. The worker runs the release, then a backlog of pen reports that
    // pushes it out of a reader's buffer: once the queue has drained, the keyboard shows Space up.
    void keyLetGoDuringALongTextShowsUp()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys(QString(255, QLatin1Char('x')), KeyboardText);
        configure->hotkey.keys[2] = keys("Space");
        AppLogic &app = start(configure);
        send(SimulatedTablet::keyReport(true, 0b10));
        gate.arm(40); // amid the text
        tablet->sendReport(SimulatedTablet::keyReport(true, 0b11));
        QVERIFY(gate.waitBlocked());
        // In steps the device's buffer takes.
        for (int i = 0; i < 2300; ++i) {
            take();
            const uint64_t pushed = app.packetCounters().pushed;
            tablet->sendReport(i == 200 ? SimulatedTablet::keyReport(false, 0) : pen(0xA0, 1000 + i % 7));
            QVERIFY(waitFor([&] { return app.packetCounters().pushed > pushed; }));
        }
        QVERIFY(app.packetCounters().droppedPen > 0);
        gate.letGo();
        // The reports are looked at only once the queue has drained (a reader that was slow).
        QVERIFY(waitFor([&] { return app.packetCounters().queued == 0; }));
        const auto keyboardShows = [&] {
            const Reports keyboard = withId(take(), VirtualKeyboardReportId);
            return keyboard.empty() ? std::string() : named({keyboard.back()}).front();
        };
        QVERIFY(waitFor([&] { return keyboardShows() == "keys up"; }));
    }

    // The virtual device refuses a write when no read of the HID class waits. A release whose write
    // is refused once is written again while the core is idle, so the system sees it: a key's
    // release (the keyboard shows no key), a bound click's release (the pen without the click's tip)
    // and the pen leaving (out of range).
    void aReleaseWhoseWriteFailsShowsAfterwards()
    {
        struct Case
        {
            const char *name;
            TabletActionPtr action; // of express key 1
            uint8_t refused;        // the report id refused once, at the release
            Report release;         // what the tablet sends then
        };
        const std::vector<Case> cases = {
            {"a key's release", keys("Space"), VirtualKeyboardReportId, SimulatedTablet::keyReport(false, 0)},
            {"a bound click's release", std::make_shared<TabletMouseAction>("", MouseLeftClick), VirtualPenReportId,
             SimulatedTablet::keyReport(false, 0)},
            {"the pen leaving", nullptr, VirtualPenReportId, pen(0xC0, 0)},
        };
        for (const Case &c : cases) {
            TabletConfigurePtr configure = configuration();
            configure->hotkey.keys[1] = c.action;
            AppLogic &app = start(configure);
            if (c.action) {
                send(SimulatedTablet::keyReport(true, 1));
                send(pen(0xA0, 2000)); // carries a bound click
            }
            injected();
            bus.virtualDevice()->refuseWrites(refuseOnce(c.refused));
            send(c.release);
            const auto shows = [&] {
                const Reports reports = withId(take(), c.refused);
                if (reports.empty())
                    return false;
                const Report &last = reports.back();
                if (c.refused == VirtualKeyboardReportId)
                    return named({last}) == std::vector<std::string>{"keys up"};
                return c.action ? (last[1] & 1) == 0 : last[1] == 0xC0;
            };
            QVERIFY2(waitFor(shows), (QByteArray(c.name) + ": " + joined(named(taken))).constData());
            QCOMPARE(app.packetCounters().queued, uint64_t(0));
            cleanup();
            init();
        }
    }

    // A state written again after a refused write is the collection's state now. A wheel step on the
    // absolute mouse whose write is refused, then written again while a key holds a bound click,
    // shows no click (the click was not held when the step was sent); and a wheel step sent while the
    // click is held shows it, so the click's release lets go of it on the absolute mouse as well as
    // on the pen. Either way no mouse collection is left with a button down.
    void aStateWrittenAgainShowsOnlyWhatIsHeld_data()
    {
        QTest::addColumn<bool>("stepRefused"); // refused until the click is held; else sent while it is
        QTest::newRow("a wheel step refused, the click held while it is written again") << true;
        QTest::newRow("a wheel step while the click is held") << false;
    }
    void aStateWrittenAgainShowsOnlyWhatIsHeld()
    {
        QFETCH(bool, stepRefused);
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseWheelUp);
        configure->hotkey.keys[2] = std::make_shared<TabletMouseAction>("", MouseLeftClick);
        AppLogic &app = start(configure);
        auto refusing = std::make_shared<std::atomic<bool>>(stepRefused);
        bus.virtualDevice()->refuseWrites([refusing](const uint8_t *report, size_t size) {
            return size > 0 && report[0] == VirtualMouseReportId && refusing->load();
        });
        if (stepRefused) {
            send(SimulatedTablet::keyReport(true, 0b01)); // the step, refused
            send(SimulatedTablet::keyReport(true, 0b11)); // the click held
            refusing->store(false);
            QVERIFY(waitFor([&] { return !app.drivers().inputUnshown(); })); // written again
        } else {
            send(SimulatedTablet::keyReport(true, 0b10)); // the click held
            send(SimulatedTablet::keyReport(true, 0b11)); // the step
        }
        send(SimulatedTablet::keyReport(false, 0)); // the click let go
        QVERIFY(waitFor([&] { return !app.drivers().inputUnshown(); }));
        const Reports mouse = withId(take(), VirtualMouseReportId);
        QVERIFY(!mouse.empty());
        QVERIFY2(mouse.back()[1] == 0, joined(named(mouse)).constData());
        for (const Report &relative : withId(taken, VirtualRelativeMouseReportId))
            QCOMPARE(int(relative[1]), 0);
        const Reports pens = withId(taken, VirtualPenReportId);
        QVERIFY(!pens.empty() && (pens.back()[1] & 1) == 0); // the pen without the click's tip
    }

    // A state written again after a newer state of another collection moved the cursor: a double
    // click's last release on the absolute mouse is refused, and so is its next write, while the
    // pen's report far away goes through. The release then shows where the pen put the cursor, not
    // at the click; a refused wheel step (which holds nothing) is not written at all.
    void aStateOlderThanTheCursorKeepsTheCursor_data()
    {
        QTest::addColumn<int>("event");      // of express key 1
        QTest::addColumn<int>("refuseFrom"); // the absolute mouse's writes refused from this one on (from 1)
        QTest::addColumn<bool>("released");  // the release is written again, else nothing is
        QTest::newRow("a double click's last release") << int(MouseLeftDoubleClick) << 4 << true;
        QTest::newRow("a wheel step") << int(MouseWheelUp) << 1 << false;
    }
    void aStateOlderThanTheCursorKeepsTheCursor()
    {
        QFETCH(int, event);
        QFETCH(int, refuseFrom);
        QFETCH(bool, released);
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", event);
        AppLogic &app = start(configure);
        auto refusing = std::make_shared<std::atomic<bool>>(true);
        auto count = std::make_shared<std::atomic<int>>(0);
        bus.virtualDevice()->refuseWrites([refusing, count, refuseFrom](const uint8_t *report, size_t size) {
            if (size == 0 || report[0] != VirtualMouseReportId)
                return false;
            return ++*count >= refuseFrom && refusing->load();
        });
        send(SimulatedTablet::keyReport(true, 1));
        send(SimulatedTablet::keyReport(false, 0));
        send(pen(0xA0, 30000)); // far away: the absolute mouse's state is written first, refused
        const int penX = lastPenX();
        QVERIFY(penX >= 0);
        const size_t mouseBefore = withId(taken, VirtualMouseReportId).size();
        refusing->store(false);
        QVERIFY(waitFor([&] { return !app.drivers().inputUnshown(); }));
        const Reports mouse = withId(take(), VirtualMouseReportId);
        if (!released) {
            QVERIFY2(mouse.size() == mouseBefore, joined(named(mouse)).constData());
            return;
        }
        QVERIFY(mouse.size() > mouseBefore);
        const Report &last = mouse.back();
        QCOMPARE(int(last[1]), 0);
        QCOMPARE(last[2] | last[3] << 8, penX);
    }

    // In the relative modes a stroke's first report only anchors the stroke and injects nothing; with
    // the tip down it is no press the system saw. A tip-down report between a double click's clicks
    // then presses and waits for the action's end, on the digitizer and on the absolute mouse.
    void relativeAnchorIsNoPenInjected_data()
    {
        QTest::addColumn<bool>("ink");
        QTest::addColumn<QString>("pressed"); // how the pen's press shows
        QTest::newRow("digitizer") << true << "pen";
        QTest::newRow("absolute mouse") << false << "mouse 1";
    }
    void relativeAnchorIsNoPenInjected()
    {
        QFETCH(bool, ink);
        QFETCH(QString, pressed);
        TabletConfigurePtr configure = configuration();
        configure->pen.relative = true;
        configure->pen.ink = ink;
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick);
        AppLogic &app = start(configure); // its hover anchors a stroke
        send(pen(0xA0, 1200));            // moves: injected
        send(pen(0xC0, 0));               // leaves
        send(pen(0xA1, 2000));            // lands with the tip down: the new stroke's anchor
        injected();
        gate.arm(1); // between the clicks
        const uint64_t processed = app.packetCounters().processed;
        tablet->sendReport(SimulatedTablet::keyReport(true, 1));
        QVERIFY(gate.waitBlocked());
        QVERIFY(sendQueued(pen(0xA1, 5000)));
        gate.letGo();
        QVERIFY(waitProcessed(processed + 2));
        const std::vector<std::string> expected = {"mouse 1", "mouse 0", "mouse 1", "mouse 0", pressed.toStdString()};
        const std::vector<std::string> order = injected();
        QVERIFY2(order == expected, joined(order).constData());
    }

    // A release written at stop whose write the virtual device refuses is tried again a few times:
    // refused at the release itself, it shows afterwards; refused at every try, the log says so and
    // the tries end.
    void aReleaseRefusedAtStop_data()
    {
        QTest::addColumn<int>("binding");  // 0: Space held, 1: a left click held
        QTest::addColumn<int>("refused");  // the report id refused
        QTest::addColumn<int>("refusals"); // how many of its writes are refused (-1: all)
        // The key's release and the keyboard's all-up report.
        QTest::newRow("a key's release") << 0 << int(VirtualKeyboardReportId) << 2;
        // The click's release and the pen leaving.
        QTest::newRow("a bound click's release") << 1 << int(VirtualPenReportId) << 2;
        QTest::newRow("a key's release at every try") << 0 << int(VirtualKeyboardReportId) << -1;
    }
    void aReleaseRefusedAtStop()
    {
        QFETCH(int, binding);
        QFETCH(int, refused);
        QFETCH(int, refusals);
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] =
            binding == 0 ? keys("Space") : std::make_shared<TabletMouseAction>("", MouseLeftClick);
        AppLogic &app = start(configure);
        send(SimulatedTablet::keyReport(true, 1));
        send(pen(0xA0, 2000)); // carries a bound click
        injected();
        auto lines = std::make_shared<std::vector<std::string>>();
        auto linesLock = std::make_shared<std::mutex>();
        setIpcLogSink([lines, linesLock](IpcLogChannel, const std::string &line) {
            std::lock_guard<std::mutex> guard(*linesLock);
            lines->push_back(line);
        });
        auto refusedCount = std::make_shared<std::atomic<int>>(0);
        bus.virtualDevice()->refuseWrites([refused, refusals, refusedCount](const uint8_t *report, size_t size) {
            if (size == 0 || report[0] != refused || (refusals >= 0 && refusedCount->load() >= refusals))
                return false;
            ++*refusedCount;
            return true;
        });
        app.stop();
        setIpcLogSink(nullptr);
        const Reports reports = withId(take(), uint8_t(refused));
        bool said = false;
        {
            std::lock_guard<std::mutex> guard(*linesLock);
            for (const std::string &line : *lines)
                said = said || line.find("refused the keyboard's last state") != std::string::npos;
        }
        QCOMPARE(refusedCount->load(), refusals >= 0 ? refusals : 2 + AppLogic::stopRetries);
        if (refusals < 0) {
            QVERIFY(said);
            QVERIFY(reports.empty());
            return;
        }
        QVERIFY(!said);
        QVERIFY2(!reports.empty(), joined(named(taken)).constData());
        const Report &last = reports.back();
        if (refused == VirtualKeyboardReportId)
            QCOMPARE(named({last}), std::vector<std::string>{"keys up"});
        else
            QCOMPARE(int(last[1]), 0xC0);
    }

    // The tablet goes away or the service stops while an action pauses with the pen's tip down:
    // once the action ended, every key is up and the pen out of range where it was last.
    void letGoDuringAPause()
    {
        for (const bool unplug : {true, false}) {
            const char *name = unplug ? "unplugged" : "stopped";
            TabletConfigurePtr configure = configuration();
            configure->hotkey.keys[1] = keys("ab", KeyboardText);
            AppLogic &app = start(configure);
            std::atomic<int> removals{0};
            QObject::connect(
                &app, &AppLogic::tabletStatusChanged, &app, [&](bool state) { removals += state ? 0 : 1; },
                Qt::DirectConnection);
            send(pen(0xA1, 2000));
            gate.arm(1); // after the a went up
            tablet->sendReport(SimulatedTablet::keyReport(true, 1));
            QVERIFY2(gate.waitBlocked(), name);
            const int tipX = lastPenX();
            tablet->sendReport(pen(0xA1, 6000));
            QVERIFY2(waitFor([&] { return lastPenX() != tipX; }), name); // injected during the pause
            const int laneX = lastPenX();
            std::thread stopper;
            if (unplug) {
                bus.unplugTablet(tablet);
                QVERIFY2(waitFor([&] { return removals.load() == 1; }), name);
            } else {
                stopper = std::thread([&] { app.stop(); });
            }
            gate.letGo();
            if (stopper.joinable())
                stopper.join();
            const bool letGo = waitFor([&] {
                const Reports keyboard = withId(take(), VirtualKeyboardReportId);
                const Reports pens = withId(taken, VirtualPenReportId);
                return !keyboard.empty() && named({keyboard.back()}) == std::vector<std::string>{"keys up"} &&
                       !pens.empty() && pens.back()[1] == 0xC0;
            });
            QVERIFY2(letGo, (QByteArray(name) + ": " + joined(named(taken))).constData());
            QCOMPARE(lastPenX(), laneX);
            cleanup();
            init();
        }
    }
};

OX_REGISTER_QTEST(TestActionPauses);
#include "tst_actionpauses.moc"
