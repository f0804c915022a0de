// AppLogic end to end on the simulated HID bus (Linux), against the floor this machine sets.
//
// A tablet sends pen reports at a fixed rate. The latency runs from the moment the tablet hands a
// report to the bus (its read thread wakes right after) to the moment an observer that blocks as the
// system's readers do has it: one thread waits on the virtual device's input reports (as the HID class's
// reader does), another on the Wintab pipe, reading the ring entry that each WT_PACKET names (as a
// drawing application does). Nothing spins.
//
// The floors are bare hand-offs with the same queues and wake-ups and no work: "read thread only" is
// the one-hop road's (the bus's hand-off to a reader thread, which hands on to the observer), "read
// thread + worker" the queued road's (the reader queues into a deque with AppLogic's WaitEvent, a worker
// takes it and hands on). The pen path runs on both roads: the one-hop road (a pen report that runs no
// action is processed on the read thread while the worker is idle) and the queued road (every report
// goes through the worker). With a slow action, a key press every 100 ms whose action keeps the worker
// 20 ms, the reports behind it wait in the queue on either road.
//
// Every case runs several times (5 by default); each figure is the median of the runs with the spread
// across them (lowest..highest). The runs of the floors and of both roads at one rate take turns, so
// the load of a shared machine weighs on all of them alike; the ratio is the pen path's p99 over its
// road's floor p99. Lost reports are told apart: those the device's own buffer (32 reports) dropped
// because its read thread did not read in time, and those the queue dropped.
//
// The pen beside actions that hold input (--case actions): a dial turned for zoom (Ctrl + wheel) and a
// key that double-clicks, beside the pen at 1000 Hz. The pen reports that arrived while no action held
// a key, a modifier or a button against the action-free p99 of the same batch; those that arrived
// while one did, their wait against the held time left; and, read off the virtual device's input
// reports, that no pen report was injected while input was held and none was lost, doubled or
// reordered. Those two are faults: the program then says so and exits with 1. The latency targets
// are reported as met or not.
//
// A flood with no worker (--case queue): 20,480 dial steps, touch events, changing key states or
// pen packets pushed into a stopped AppLogic, whose queue keeps at most 2049. The time of a push
// below the limit and past it (medians of the runs), and the queued packets a push looked at: a push
// past the limit makes room at the cost of one below it (target at most twice), whatever waits.
//
//     bench_applogic [--runs N] [--seconds S] [--case pen|actions|queue]
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "bench/benchservice.h"
#include "bench/wintabobserver.h"
#include "config/tabletmouseaction.h"
#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "ipc/ipclog.h"
#include "service/applogic.h"
#include "service/base/waitevent.h"
#include "service/pen/pensettings.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/wintabserver/wintabcontext.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings
{
    int runs = 5;
    double seconds = 3;
    bool penCases = true;   // the pen on both roads, with and without a slow action
    bool actionCase = true; // the pen beside actions that hold input
    bool queueCase = true;  // a flood of packets with no worker
};

// ---- figures

struct Quantiles
{
    double p50 = 0, p99 = 0, p999 = 0, max = 0;
};

Quantiles quantiles(std::vector<double> v)
{
    Quantiles q;
    if (v.empty())
        return q;
    std::sort(v.begin(), v.end());
    auto at = [&](double share) { return v[std::min(v.size() - 1, size_t(share * double(v.size())))]; };
    q.p50 = at(0.50);
    q.p99 = at(0.99);
    q.p999 = at(0.999);
    q.max = v.back();
    return q;
}

// One statistic over the runs: the median and the spread.
struct Spread
{
    double median = 0, low = 0, high = 0;
};

Spread spread(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.median = values[values.size() / 2];
    s.low = values.front();
    s.high = values.back();
    return s;
}

std::string microseconds(double us)
{
    char text[32];
    if (us >= 10000)
        std::snprintf(text, sizeof text, "%.1f ms", us / 1000);
    else
        std::snprintf(text, sizeof text, "%.0f", us);
    return text;
}

std::string describe(const Spread &s)
{
    return microseconds(s.median) + " (" + microseconds(s.low) + ".." + microseconds(s.high) + ")";
}

struct CaseFigures
{
    std::vector<Quantiles> runs;
    uint64_t samples = 0;
    uint64_t lost = 0;
    uint64_t direct = 0;
    uint64_t dropped = 0;
    uint64_t overflowed = 0;

    Spread of(double Quantiles::*member) const
    {
        std::vector<double> values;
        for (const Quantiles &q : runs)
            values.push_back(q.*member);
        return spread(values);
    }
};

void printHeader()
{
    std::printf("%-46s %-18s %-20s %-22s %-22s %s\n", "case (microseconds, median of the runs (spread))", "p50", "p99",
                "p99.9", "max", "notes");
}

void printCase(const std::string &name, const CaseFigures &figures, const std::string &notes)
{
    std::printf("%-46s %-18s %-20s %-22s %-22s %s\n", name.c_str(), describe(figures.of(&Quantiles::p50)).c_str(),
                describe(figures.of(&Quantiles::p99)).c_str(), describe(figures.of(&Quantiles::p999)).c_str(),
                describe(figures.of(&Quantiles::max)).c_str(), notes.c_str());
    std::fflush(stdout);
}

// Sends `count` items at the rate, calling send(i) at each one's time after noting when it went.
void paced(unsigned rate, size_t count, std::vector<Clock::time_point> &sent, const std::function<void(size_t)> &send)
{
    const auto period = std::chrono::nanoseconds(1000000000 / rate);
    const Clock::time_point start = Clock::now() + std::chrono::milliseconds(20);
    for (size_t i = 0; i < count; ++i) {
        std::this_thread::sleep_until(start + period * i);
        sent[i] = Clock::now();
        send(i);
    }
}

std::vector<double> latencies(const std::vector<Clock::time_point> &sent, const std::vector<Clock::time_point> &arrived,
                              const std::vector<char> &seen, uint64_t *lost)
{
    std::vector<double> us;
    for (size_t i = 0; i < sent.size(); ++i) {
        if (seen[i])
            us.push_back(std::chrono::duration<double, std::micro>(arrived[i] - sent[i]).count());
        else if (lost)
            ++*lost;
    }
    return us;
}

// ---- the floor: bare hand-offs

// A blocking mailbox as the bus's handles and the HID class keep their reports: a deque under a mutex,
// a condition variable, a take that waits with a time-out.
class Mailbox
{
public:
    void put(size_t item)
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_items.push_back(item);
        }
        m_arrived.notify_all();
    }
    bool take(size_t &item, int milliseconds)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        if (!m_arrived.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return !m_items.empty(); }))
            return false;
        item = m_items.front();
        m_items.pop_front();
        return true;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::deque<size_t> m_items;
};

// AppLogic's queue: a deque under a mutex and the WaitEvent; the taker waits 20 ms at most when empty.
class WorkerQueue
{
public:
    void push(size_t item)
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_items.push_back(item);
        }
        m_wake.signal();
    }
    bool pop(size_t &item)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_items.empty())
            return false;
        item = m_items.front();
        m_items.pop_front();
        return true;
    }
    void wait() { m_wake.waitFor(AppLogic::idleWaitMs); }
    void wake() { m_wake.signal(); }

private:
    std::mutex m_lock;
    std::deque<size_t> m_items;
    WaitEvent m_wake;
};

// One run of a bare hand-off: the reports' latencies.
std::vector<double> floorRun(unsigned rate, size_t count, bool throughWorker, uint64_t *lost)
{
    Mailbox bus;
    Mailbox device;
    WorkerQueue queue;
    std::atomic<bool> running{true};
    std::vector<Clock::time_point> sent(count);
    std::vector<Clock::time_point> arrived(count);
    std::vector<char> seen(count, 0);

    std::thread reader([&] {
        size_t item = 0;
        while (running)
            if (bus.take(item, 20)) {
                if (throughWorker)
                    queue.push(item);
                else
                    device.put(item);
            }
    });
    std::thread worker;
    if (throughWorker)
        worker = std::thread([&] {
            size_t item = 0;
            while (running) {
                if (queue.pop(item))
                    device.put(item);
                else
                    queue.wait();
            }
        });
    std::thread observer([&] {
        size_t item = 0;
        while (running)
            if (device.take(item, 20)) {
                arrived[item] = Clock::now();
                seen[item] = 1;
            }
    });

    paced(rate, count, sent, [&](size_t i) { bus.put(i); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    running = false;
    queue.wake();
    reader.join();
    if (worker.joinable())
        worker.join();
    observer.join();
    return latencies(sent, arrived, seen, lost);
}

// ---- the pen path

// Pen reports with the tip down whose points tell them apart: report i carries x = 1000 + 4i, so its
// injected x and its Wintab x name it.
struct PenStream
{
    std::vector<std::vector<uint8_t>> reports;
    std::map<int, size_t> byInjectedX;
    std::map<int, size_t> byWintabX;
};

// The longest stream whose x stays inside the smallest tablet the cases use.
constexpr size_t longestPenStream = 12000;

PenStream penStream(const AppLogic &app, const TabletConfigure &configure, size_t count)
{
    PenStream stream;
    const TabletDeviceInfo device = app.deviceInfos().at(0);
    const PenMappingSettings mapping = penMappingSettings(configure);
    const MonitorLayout monitors = monitorLayout(app.monitors());
    stream.reports.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const int x = 1000 + 4 * int(i);
        const int y = 15000;
        stream.reports[i] = SimulatedTablet::penReport(2, 0xA1, x, y, 4000);
        int X = 0;
        int Y = 0;
        normalisePenPoint(PenArea{x, y, 0, 0, device.maximumX, device.maximumY}, 0xA1, mapping, X, Y);
        stream.byInjectedX[X] = i;
        int wx = 0;
        int wy = 0;
        mapToMonitor(monitors, X, Y, wx, wy);
        stream.byWintabX[wx] = i;
    }
    return stream;
}

// The system's side: the HID class's reader, which takes each input report of the virtual device as
// it comes and hands it on with the time it had it.
class InputReportReader
{
public:
    using Handler = std::function<void(Clock::time_point, const std::vector<uint8_t> &)>;

    explicit InputReportReader(Handler handler) : m_device(SimulatedHidBus::instance().virtualDevice())
    {
        m_device->takeInputReports();
        m_thread = std::thread([this, handler = std::move(handler)] {
            std::vector<uint8_t> report;
            while (m_reading)
                if (m_device->waitInputReport(report, 20))
                    handler(Clock::now(), report);
        });
    }
    ~InputReportReader()
    {
        m_reading = false;
        m_thread.join();
    }
    InputReportReader(const InputReportReader &) = delete;
    InputReportReader &operator=(const InputReportReader &) = delete;

private:
    const std::shared_ptr<VirtualHidClass> m_device;
    std::atomic<bool> m_reading{true};
    std::thread m_thread;
};

// AppLogic with one tablet sending pen reports at a rate, the two observers, and runs on either road.
class PenBench
{
public:
    PenBench(unsigned rate, size_t count, bool slowAction)
        : m_rate(rate), m_count(count), m_slowAction(slowAction), m_tablet(plugOnlyTablet("TM09")),
          m_options(privateWintabOptions("oxbench")), m_app(m_options)
    {
        if (slowAction) {
            m_app.setComponentProbe([](const TabletPacket &packet) {
                if (packet.kind == TabletPacket::Key && static_cast<const TabletKeyPacket &>(packet).pressed)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            });
        }
        m_app.start();
        setIpcLogSink(nullptr); // the pipe layer's lines would mix with the figures
        const TabletConfigurePtr configure = desktopConfiguration();
        m_app.setConfiguration(configure);
        m_context = std::make_unique<TestWintabContext>(m_options.ipc.session, 0, 0x70000001, 0);

        m_stream = penStream(m_app, *configure, count);
        m_sent.resize(count);
        m_injectedAt.resize(count);
        m_wintabAt.resize(count);
        m_injected.assign(count, 0);
        m_entered.assign(count, 0);

        // The drawing application's side: each WT_PACKET names the ring entry it reads.
        m_wintab = std::make_unique<WintabPacketObserver>(m_options, *m_context, [this](int32_t x) {
            const Clock::time_point now = Clock::now();
            const auto found = m_stream.byWintabX.find(x);
            std::lock_guard<std::mutex> guard(m_seenLock);
            if (found != m_stream.byWintabX.end() && !m_entered[found->second]) {
                m_entered[found->second] = 1;
                m_wintabAt[found->second] = now;
            }
        });
        if (!m_wintab->waitConnected(m_app.drivers(), 5000))
            std::fprintf(stderr, "the Wintab observer did not connect\n");

        m_observer =
            std::make_unique<InputReportReader>([this](Clock::time_point now, const std::vector<uint8_t> &report) {
                if (report.size() < 4 || report[0] != VirtualPenReportId)
                    return;
                const auto found = m_stream.byInjectedX.find(report[2] | report[3] << 8);
                std::lock_guard<std::mutex> guard(m_seenLock);
                if (found != m_stream.byInjectedX.end() && !m_injected[found->second]) {
                    m_injected[found->second] = 1;
                    m_injectedAt[found->second] = now;
                }
            });
    }

    ~PenBench()
    {
        m_observer.reset();
        m_wintab.reset();
        m_app.stop();
        SimulatedHidBus::instance().unplugTablet(m_tablet);
    }

    // One run on the road; adds to the figures of the injected input and of the Wintab entries.
    void run(bool oneHop, CaseFigures &injected, CaseFigures &wintab)
    {
        m_app.setDirectProcessing(oneHop);
        const std::shared_ptr<SimulatedHidEndpoint> endpoint = SimulatedHidBus::instance().endpoint(m_tablet->path());
        const uint64_t overflowed = endpoint->overflowedReports();
        const AppLogic::PacketCounters before = m_app.packetCounters();
        paced(m_rate, m_count, m_sent, [&](size_t i) {
            if (m_slowAction && i % (m_rate / 10) == 0) {
                m_tablet->sendReport(SimulatedTablet::keyReport(true, 1));
                m_tablet->sendReport(SimulatedTablet::keyReport(false, 0));
            }
            m_tablet->sendReport(m_stream.reports[i]);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The pen leaves between runs, so the next run's first report is the same kind of event.
        m_tablet->sendReport(SimulatedTablet::penReport(2, 0xC0, 0, 0, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        std::vector<double> toInjected;
        std::vector<double> toWintab;
        {
            std::lock_guard<std::mutex> guard(m_seenLock);
            toInjected = latencies(m_sent, m_injectedAt, m_injected, &injected.lost);
            toWintab = latencies(m_sent, m_wintabAt, m_entered, &wintab.lost);
            std::fill(m_injected.begin(), m_injected.end(), 0);
            std::fill(m_entered.begin(), m_entered.end(), 0);
        }
        injected.samples += toInjected.size();
        injected.runs.push_back(quantiles(std::move(toInjected)));
        wintab.samples += toWintab.size();
        wintab.runs.push_back(quantiles(std::move(toWintab)));
        const AppLogic::PacketCounters after = m_app.packetCounters();
        injected.direct += after.direct - before.direct;
        injected.dropped += after.dropped - before.dropped;
        injected.overflowed += endpoint->overflowedReports() - overflowed;
    }

private:
    const unsigned m_rate;
    const size_t m_count;
    const bool m_slowAction;
    const std::shared_ptr<SimulatedTablet> m_tablet;
    const WintabServerOptions m_options;
    AppLogic m_app;
    std::unique_ptr<TestWintabContext> m_context;
    PenStream m_stream;
    std::vector<Clock::time_point> m_sent;
    std::mutex m_seenLock; // the observers write, the runs read between them
    std::vector<Clock::time_point> m_injectedAt;
    std::vector<Clock::time_point> m_wintabAt;
    std::vector<char> m_injected;
    std::vector<char> m_entered;
    std::unique_ptr<WintabPacketObserver> m_wintab;
    std::unique_ptr<InputReportReader> m_observer;
};

// ---- the pen beside actions that hold input

// A dial bound to Ctrl + wheel (no step filter) and an express key bound to a double click, beside a
// pen at 1000 reports a second, on the one-hop road. Held input is read off what the system
// received, the virtual device's input reports in the order of injection: a key or modifier down
// until the keyboard report with none, a button of either mouse down until its report without one.
// A pen report injected while something is held would reach the application as a Ctrl+pen stroke or
// as a drag inside the double click.
namespace actions {

constexpr unsigned rate = 1000;
// The actions one after another, as a user zooming in, double-clicking, zooming out and
// double-clicking again, each ending before the next begins: in every 1200 reports (ms), a dial step
// every 60 ms for 480 ms up, the key at 510, as many steps down from 600, the key at 1110. A finger
// keeps the key down 60 ms (a quick tap); its release comes after the double click has ended.
constexpr size_t cycle = 1200;
constexpr size_t dialEvery = 60;
constexpr size_t stepsOneWay = 8;
constexpr size_t downFrom = 600;
constexpr size_t keyAt[] = {510, 1110};
constexpr size_t keyHeld = 60;

// The tablet report of the action due at pen report i, if any.
std::vector<uint8_t> actionReport(size_t i)
{
    const size_t at = i % cycle;
    if (at == keyAt[0] || at == keyAt[1])
        return SimulatedTablet::keyReport(true, 1);
    if (at == keyAt[0] + keyHeld || at == keyAt[1] + keyHeld)
        return SimulatedTablet::keyReport(false, 0);
    const size_t turning = at < downFrom ? at : at - downFrom;
    if (turning % dialEvery == 0 && turning / dialEvery < stepsOneWay)
        return SimulatedTablet::dialReport(1, at < downFrom ? 1 : 2);
    return {};
}

// The injected input as the system's reader had it.
struct Injected
{
    Clock::time_point at;
    std::vector<uint8_t> report;
};

// While input was held, as the timeline of injected reports shows it.
struct Held
{
    Clock::time_point from, to;
};

// One run's figures, in microseconds.
struct RunFigures
{
    std::vector<double> free;   // reports that arrived while nothing was held: arrival to injection
    std::vector<double> wait;   // reports that arrived while input was held: arrival to injection
    std::vector<double> excess; // of those: the wait beyond the held time left
    size_t inside = 0;          // pen reports injected while input was held
    size_t lost = 0, twice = 0, outOfOrder = 0;
    size_t holds = 0;
};

RunFigures analyse(const std::vector<Clock::time_point> &sent, const std::vector<Injected> &timeline,
                   const std::map<int, size_t> &byInjectedX)
{
    RunFigures figures;
    std::vector<Held> held;
    std::vector<Clock::time_point> injectedAt(sent.size());
    std::vector<char> seen(sent.size(), 0);
    bool keyboard = false;
    bool buttons = false;
    size_t last = 0;
    bool any = false;
    for (const Injected &entry : timeline) {
        const std::vector<uint8_t> &r = entry.report;
        const bool before = keyboard || buttons;
        if (r.size() >= 9 && r[0] == VirtualKeyboardReportId)
            keyboard = std::any_of(r.begin() + 1, r.begin() + 9, [](uint8_t b) { return b != 0; });
        else if (r.size() >= 2 && (r[0] == VirtualMouseReportId || r[0] == VirtualRelativeMouseReportId))
            buttons = (r[1] & 0x1F) != 0;
        const bool now = keyboard || buttons;
        if (!before && now)
            held.push_back(Held{entry.at, entry.at});
        else if (before && !now)
            held.back().to = entry.at;
        // Pen reports with the tip down; the pen leaving at a run's end carries none.
        if (r.size() < 6 || r[0] != VirtualPenReportId || !(r[1] & 0x01))
            continue;
        const auto found = byInjectedX.find(r[2] | r[3] << 8);
        if (found == byInjectedX.end())
            continue;
        const size_t i = found->second;
        if (now)
            ++figures.inside;
        if (seen[i])
            ++figures.twice;
        else if (any && i < last)
            ++figures.outOfOrder;
        any = true;
        last = std::max(last, i);
        seen[i] = 1;
        injectedAt[i] = entry.at;
    }
    if ((keyboard || buttons) && !timeline.empty())
        held.back().to = timeline.back().at; // left held: counts as held to the end
    figures.holds = held.size();

    size_t h = 0;
    for (size_t i = 0; i < sent.size(); ++i) {
        if (!seen[i]) {
            ++figures.lost;
            continue;
        }
        const double wait = std::chrono::duration<double, std::micro>(injectedAt[i] - sent[i]).count();
        while (h < held.size() && held[h].to <= sent[i])
            ++h;
        if (h < held.size() && held[h].from <= sent[i]) {
            figures.wait.push_back(wait);
            figures.excess.push_back(wait - std::chrono::duration<double, std::micro>(held[h].to - sent[i]).count());
        } else {
            figures.free.push_back(wait);
        }
    }
    return figures;
}

// The figures over the runs.
struct Figures
{
    std::vector<double> actionFreeP99; // the phase without actions
    std::vector<double> freeP99;       // beside the actions: reports that arrived while nothing was held
    std::vector<double> heldShare;     // percent of the reports that arrived while input was held
    std::vector<double> heldWaitP99;
    std::vector<double> excessP99;
    std::vector<double> excessMax;
    uint64_t reports = 0, inside = 0, lost = 0, twice = 0, outOfOrder = 0, holds = 0;
    uint64_t overflowed = 0, dropped = 0;

    void add(const RunFigures &run, bool withActions)
    {
        reports += run.free.size() + run.wait.size() + run.lost;
        inside += run.inside;
        lost += run.lost;
        twice += run.twice;
        outOfOrder += run.outOfOrder;
        if (!withActions) {
            actionFreeP99.push_back(quantiles(run.free).p99);
            return;
        }
        holds += run.holds;
        freeP99.push_back(quantiles(run.free).p99);
        heldShare.push_back(100.0 * double(run.wait.size()) /
                            double(std::max<size_t>(1, run.free.size() + run.wait.size())));
        heldWaitP99.push_back(quantiles(run.wait).p99);
        const Quantiles excess = quantiles(run.excess);
        excessP99.push_back(excess.p99);
        excessMax.push_back(excess.max);
    }
    bool correct() const { return inside == 0 && lost == 0 && twice == 0 && outOfOrder == 0; }
};

class Bench
{
public:
    explicit Bench(size_t count)
        : m_count(count), m_tablet(plugOnlyTablet("TM02")), m_options(privateWintabOptions("oxbench")), m_app(m_options)
    {
        m_app.start();
        setIpcLogSink(nullptr);
        const TabletConfigurePtr configure = desktopConfiguration();
        configure->general.message = false;
        configure->hotkey.dialSensitivity = false;
        configure->hotkey.dials[1].pairs = {ActionPair{std::make_shared<TabletMouseAction>("", MouseCtrlWheelUp),
                                                       std::make_shared<TabletMouseAction>("", MouseCtrlWheelDown)}};
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick);
        m_app.setConfiguration(configure);
        m_stream = penStream(m_app, *configure, count);
        m_sent.resize(count);

        m_observer =
            std::make_unique<InputReportReader>([this](Clock::time_point now, const std::vector<uint8_t> &report) {
                std::lock_guard<std::mutex> guard(m_timelineLock);
                m_timeline.push_back(Injected{now, report});
            });
    }

    ~Bench()
    {
        m_observer.reset();
        m_app.stop();
        SimulatedHidBus::instance().unplugTablet(m_tablet);
    }

    void run(bool withActions, Figures &figures)
    {
        const std::shared_ptr<SimulatedHidEndpoint> endpoint = SimulatedHidBus::instance().endpoint(m_tablet->path());
        const uint64_t overflowed = endpoint->overflowedReports();
        const uint64_t dropped = m_app.packetCounters().dropped;
        {
            std::lock_guard<std::mutex> guard(m_timelineLock);
            m_timeline.clear();
            m_timeline.reserve(m_count * 2);
        }
        paced(rate, m_count, m_sent, [&](size_t i) {
            m_tablet->sendReport(m_stream.reports[i]);
            const std::vector<uint8_t> action = withActions ? actionReport(i) : std::vector<uint8_t>();
            if (action.empty())
                return;
            // Half a period after the pen report, so that no pen report arrives with the action's.
            std::this_thread::sleep_until(m_sent[i] + std::chrono::microseconds(500000 / rate));
            m_tablet->sendReport(action);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_tablet->sendReport(SimulatedTablet::penReport(2, 0xC0, 0, 0, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        std::vector<Injected> timeline;
        {
            std::lock_guard<std::mutex> guard(m_timelineLock);
            timeline.swap(m_timeline);
        }
        figures.add(analyse(m_sent, timeline, m_stream.byInjectedX), withActions);
        figures.overflowed += endpoint->overflowedReports() - overflowed;
        figures.dropped += m_app.packetCounters().dropped - dropped;
    }

private:
    const size_t m_count;
    const std::shared_ptr<SimulatedTablet> m_tablet;
    const WintabServerOptions m_options;
    AppLogic m_app;
    PenStream m_stream;
    std::vector<Clock::time_point> m_sent;
    std::mutex m_timelineLock; // the observer appends, the runs take it between them
    std::vector<Injected> m_timeline;
    std::unique_ptr<InputReportReader> m_observer;
};

std::string verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

// Runs the case and prints its figures; false when a pen report was injected inside held input or
// was lost, doubled or reordered.
bool measure(const Settings &settings)
{
    Figures figures;
    {
        Bench bench(size_t(rate * settings.seconds));
        for (int run = 0; run < settings.runs; ++run) {
            bench.run(false, figures);
            bench.run(true, figures);
        }
    }
    const Spread actionFree = spread(figures.actionFreeP99);
    const Spread free = spread(figures.freeP99);
    const Spread share = spread(figures.heldShare);
    const Spread heldWait = spread(figures.heldWaitP99);
    const Spread excess = spread(figures.excessP99);
    const Spread excessMax = spread(figures.excessMax);
    const double ratio = free.median / std::max(1.0, actionFree.median);

    std::printf("\npen beside actions that hold input: TM02, pen at %u Hz on the one-hop road; the dial bound to\n"
                "Ctrl + wheel turned %zu steps up, key 1 bound to a double click, %zu steps down, the key again\n"
                "(a step every %zu ms, the cycle %zu ms); runs with and without the actions take turns. Held: from\n"
                "a key, modifier or button down to its release, in the virtual device's input reports.\n",
                rate, stepsOneWay, stepsOneWay, dialEvery, cycle);
    std::printf("  action-free p99                                    %s\n", describe(actionFree).c_str());
    std::printf("  arrived while nothing was held: p99                %s, %.1f times the action-free p99 "
                "(target at most 1.5: %s)\n",
                describe(free).c_str(), ratio, verdict(ratio <= 1.5).c_str());
    char shareText[64];
    std::snprintf(shareText, sizeof shareText, "%.0f %% (%.0f..%.0f)", share.median, share.low, share.high);
    std::printf("  arrived while input was held: share               %s of the reports, %llu holds\n", shareText,
                static_cast<unsigned long long>(figures.holds));
    std::printf("                                wait p99             %s\n", describe(heldWait).c_str());
    std::printf("                                beyond the held time left: p99 %s, max %s (target at most "
                "1 ms: %s)\n",
                describe(excess).c_str(), describe(excessMax).c_str(), verdict(excess.median <= 1000).c_str());
    std::printf("  pen reports injected while input was held          %llu of %llu\n",
                static_cast<unsigned long long>(figures.inside), static_cast<unsigned long long>(figures.reports));
    std::printf("  pen reports lost %llu, injected twice %llu, out of order %llu (reports the device's buffer dropped "
                "%llu, the queue %llu)\n",
                static_cast<unsigned long long>(figures.lost), static_cast<unsigned long long>(figures.twice),
                static_cast<unsigned long long>(figures.outOfOrder),
                static_cast<unsigned long long>(figures.overflowed), static_cast<unsigned long long>(figures.dropped));
    std::printf("  counters: action_free_p99_us=%.0f free_p99_us=%.0f ratio=%.2f held_share_percent=%.1f "
                "held_wait_p99_us=%.0f held_excess_p99_us=%.0f inside_held=%llu lost=%llu twice=%llu "
                "out_of_order=%llu\n",
                actionFree.median, free.median, ratio, share.median, heldWait.median, excess.median,
                static_cast<unsigned long long>(figures.inside), static_cast<unsigned long long>(figures.lost),
                static_cast<unsigned long long>(figures.twice), static_cast<unsigned long long>(figures.outOfOrder));
    std::fflush(stdout);
    if (figures.correct())
        return true;
    if (figures.inside)
        std::fprintf(stderr, "bench_applogic: FAILED: pen reports were injected while an action held input\n");
    if (figures.lost || figures.twice || figures.outOfOrder)
        std::fprintf(stderr,
                     "bench_applogic: FAILED: pen reports were lost (%llu), injected twice (%llu) or out of order "
                     "(%llu); the device's buffer dropped %llu reports, "
                     "the queue %llu\n",
                     static_cast<unsigned long long>(figures.lost), static_cast<unsigned long long>(figures.twice),
                     static_cast<unsigned long long>(figures.outOfOrder),
                     static_cast<unsigned long long>(figures.overflowed),
                     static_cast<unsigned long long>(figures.dropped));
    return false;
}

} // namespace actions

// ---- the idle service

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Pushes of one kind into a stopped AppLogic: nanoseconds a push below the limit and past it, and
// the queued packets looked at per push.
bool measureQueueFlood(const Settings &settings)
{
    constexpr int flood = 20480;
    const std::vector<std::pair<const char *, std::function<TabletPacketPtr(int)>>> kinds = {
        {"dial steps", [](int) { return std::make_shared<TabletDialPacket>(1, 1); }},
        {"touch events", [](int) { return std::make_shared<TabletTouchPacket>(1, 3); }},
        {"key states",
         [](int i) {
             return i % 2 == 0 ? std::make_shared<TabletKeyPacket>(1, 1, TabletKeyPacket::ExpressKeys, 0b1)
                               : std::make_shared<TabletKeyPacket>(0, 0, TabletKeyPacket::ExpressKeys, 0);
         }},
        {"pen packets", [](int i) { return std::make_shared<TabletPenPacket>(PenHover, i, 2, 0, 0, 0, 0, 0, 0); }},
    };
    std::printf("a flood with no worker: %d pushes of each kind into a stopped AppLogic (at most %zu kept)\n", flood,
                AppLogic::queueLimit + 1);
    bool met = true;
    for (const auto &kind : kinds) {
        std::vector<double> below, past, examined;
        uint64_t queued = 0;
        for (int run = 0; run < settings.runs; ++run) {
            AppLogic app;
            std::vector<TabletPacketPtr> packets;
            packets.reserve(flood);
            for (int i = 0; i < flood; ++i)
                packets.push_back(kind.second(i));
            const size_t limit = AppLogic::queueLimit + 1;
            const auto start = Clock::now();
            for (size_t i = 0; i < limit; ++i)
                app.pushPacket(std::move(packets[i]));
            const auto atLimit = Clock::now();
            for (size_t i = limit; i < packets.size(); ++i)
                app.pushPacket(std::move(packets[i]));
            const auto end = Clock::now();
            below.push_back(std::chrono::duration<double, std::nano>(atLimit - start).count() / double(limit));
            past.push_back(std::chrono::duration<double, std::nano>(end - atLimit).count() / double(flood - limit));
            const AppLogic::PacketCounters counters = app.packetCounters();
            examined.push_back(double(counters.examined) / double(counters.pushed));
            queued = std::max(queued, counters.queued);
        }
        const Spread belowSpread = spread(below);
        const Spread pastSpread = spread(past);
        const bool kindMet = pastSpread.median <= 2 * belowSpread.median && queued <= AppLogic::queueLimit + 1;
        met = met && kindMet;
        std::printf("  %-14s a push below the limit %.0f ns (%.0f..%.0f), past it %.0f ns (%.0f..%.0f), "
                    "%.2f looked at a push, %llu kept (target: past at most twice below: %s)\n",
                    kind.first, belowSpread.median, belowSpread.low, belowSpread.high, pastSpread.median,
                    pastSpread.low, pastSpread.high, spread(examined).median, static_cast<unsigned long long>(queued),
                    kindMet ? "met" : "NOT MET");
    }
    std::printf("\n");
    if (!met)
        std::fprintf(stderr, "bench_applogic: FAILED: a full queue's push costs more than one below its limit\n");
    return met;
}

void measureIdle()
{
    SimulatedHidBus::instance().unplugAllTablets();
    AppLogic app(privateWintabOptions("oxbench"));
    app.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const uint64_t waits = app.packetCounters().idleWaits;
    double processor = processorSeconds();
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double wakeups = double(app.packetCounters().idleWaits - waits) / seconds;
    const double running = (processorSeconds() - processor) * 1e6 / seconds;
    app.stop();
    processor = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double stopped = (processorSeconds() - processor) * 1e6 / 2;
    std::printf("\nidle service (no tablet): worker wake-ups %.0f/s, processor %.0f us/s; worker stopped %.0f us/s\n",
                wakeups, running, stopped);
}

// The pen on both roads against the floors, at 200 and 1000 Hz, then behind a slow action.
void measurePenCases(const Settings &settings)
{
    printHeader();
    for (const bool slow : {false, true}) {
        for (const unsigned rate : {200u, 1000u}) {
            const size_t count = size_t(rate * settings.seconds);
            CaseFigures floors[2];   // read thread only, read thread + worker
            CaseFigures injected[2]; // one-hop road, queued road
            CaseFigures wintab[2];
            {
                PenBench bench(rate, count, slow);
                for (int run = 0; run < settings.runs; ++run) {
                    if (!slow) {
                        for (int worker = 0; worker < 2; ++worker) {
                            const std::vector<double> us = floorRun(rate, count, worker != 0, &floors[worker].lost);
                            floors[worker].samples += us.size();
                            floors[worker].runs.push_back(quantiles(us));
                        }
                    }
                    for (int road = 0; road < 2; ++road)
                        bench.run(road == 0, injected[road], wintab[road]);
                }
            }
            const std::string at = std::to_string(rate) + " Hz" + (slow ? ", slow action" : "");
            if (!slow) {
                printCase("floor: read thread only, " + at, floors[0], "");
                printCase("floor: read thread + worker, " + at, floors[1], "");
            }
            for (int road = 0; road < 2; ++road) {
                const std::string name = std::string(road == 0 ? "one-hop road, " : "queued road, ") + at;
                std::string notes;
                if (!slow) {
                    char ratio[64];
                    std::snprintf(ratio, sizeof ratio, "p99/floor %.1f, ",
                                  injected[road].of(&Quantiles::p99).median / floors[road].of(&Quantiles::p99).median);
                    notes = ratio;
                }
                notes += std::to_string(injected[road].lost) + " of " +
                         std::to_string(injected[road].samples + injected[road].lost) + " lost (" +
                         std::to_string(injected[road].overflowed) + " device buffer, " +
                         std::to_string(injected[road].dropped) + " queue), " + std::to_string(injected[road].direct) +
                         " one-hop";
                printCase(name + ": injected", injected[road], notes);
                printCase(name + ": Wintab entry", wintab[road], std::to_string(wintab[road].lost) + " lost");
            }
            std::printf("\n");
        }
    }
}

bool parse(int argc, char **argv, Settings &settings)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc)
            settings.runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--seconds" && i + 1 < argc)
            settings.seconds = std::max(0.1, std::atof(argv[++i]));
        else if (option == "--case" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name != "pen" && name != "actions" && name != "queue")
                return false;
            settings.penCases = name == "pen";
            settings.actionCase = name == "actions";
            settings.queueCase = name == "queue";
        } else
            return false;
    }
    // Report i's x (1000 + 4i) stays on the tablet.
    return settings.seconds * 1000 <= double(longestPenStream);
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr,
                     "usage: bench_applogic [--runs N] [--seconds S (at most %.0f)] [--case pen|actions|queue]\n",
                     double(longestPenStream) / 1000);
        return 2;
    }
    preferOffscreenPlatform();
    QApplication application(argc, argv);
    useOneSimulatedMonitor();

    std::printf("bench_applogic: %d runs of %.1f s per case, on %u processors; the runs of the cases of one\n"
                "rate take turns, so each ratio compares runs under the same load\n\n",
                settings.runs, settings.seconds, std::thread::hardware_concurrency());
    if (settings.penCases)
        measurePenCases(settings);
    bool correct = !settings.actionCase || actions::measure(settings);
    if (settings.queueCase)
        correct = measureQueueFlood(settings) && correct;
    if (settings.penCases)
        measureIdle();
    return correct ? 0 : 1;
}
