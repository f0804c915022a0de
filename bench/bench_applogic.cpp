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
// across them (lowest..highest). The ratio is the pen path's p99 over its road's floor p99.
//
//     bench_applogic [--runs N] [--seconds S]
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
#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "ipc/ipclog.h"
#include "service/applogic.h"
#include "service/pensettings.h"
#include "service/simulatedhidbus.h"
#include "service/simulatedtablet.h"
#include "service/waitevent.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/wintabcontext.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings
{
    int runs = 5;
    double seconds = 3;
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

CaseFigures measureFloor(const Settings &settings, unsigned rate, bool throughWorker)
{
    CaseFigures figures;
    const size_t count = size_t(rate * settings.seconds);
    for (int run = 0; run < settings.runs; ++run) {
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
        const std::vector<double> us = latencies(sent, arrived, seen, &figures.lost);
        figures.samples += us.size();
        figures.runs.push_back(quantiles(us));
    }
    return figures;
}

// ---- the pen path

struct PenCase
{
    unsigned rate;
    bool slowAction;
    bool oneHop;
};

struct PenFigures
{
    CaseFigures injected;
    CaseFigures wintab;
};

PenFigures measurePen(const Settings &settings, const PenCase &c)
{
    const size_t count = size_t(c.rate * settings.seconds);
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    const std::shared_ptr<SimulatedTablet> tablet = plugOnlyTablet("TM09");
    const WintabServerOptions options = privateWintabOptions("oxbench");
    AppLogic app(options);
    app.setDirectProcessing(c.oneHop);
    if (c.slowAction) {
        app.setComponentProbe([](const TabletPacket &packet) {
            if (packet.kind == TabletPacket::Key && static_cast<const TabletKeyPacket &>(packet).pressed)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    }
    app.start();
    setIpcLogSink(nullptr); // the pipe layer's lines would mix with the figures
    const TabletConfigurePtr configure = desktopConfiguration();
    app.setConfiguration(configure);
    TestWintabContext context(options.ipc.session, 0, 0x70000001, 0);

    // Report i carries x = 1000 + 4i: its injected x and its Wintab x tell it apart.
    const TabletDeviceInfo device = app.deviceInfos().at(0);
    const PenMappingSettings mapping = penMappingSettings(*configure);
    const MonitorLayout monitors = monitorLayout(app.monitors());
    std::map<int, size_t> byInjectedX;
    std::map<int, size_t> byWintabX;
    std::vector<std::vector<uint8_t>> reports(count);
    for (size_t i = 0; i < count; ++i) {
        const int x = 1000 + 4 * int(i);
        const int y = 15000;
        reports[i] = SimulatedTablet::penReport(2, 0xA1, x, y, 4000);
        int X = 0;
        int Y = 0;
        normalisePenPoint(PenArea{x, y, 0, 0, device.maximumX, device.maximumY}, 0xA1, mapping, X, Y);
        byInjectedX[X] = i;
        int wx = 0;
        int wy = 0;
        mapToMonitor(monitors, X, Y, wx, wy);
        byWintabX[wx] = i;
    }

    std::vector<Clock::time_point> sent(count);
    std::vector<Clock::time_point> injectedAt(count);
    std::vector<Clock::time_point> wintabAt(count);
    std::vector<char> injected(count, 0);
    std::vector<char> entered(count, 0);
    std::mutex seenLock; // the observers write, the main thread reads between runs

    // The drawing application's side: each WT_PACKET names the ring entry it reads.
    WintabPacketObserver wintab(options, context, [&](int32_t x) {
        const Clock::time_point now = Clock::now();
        const auto found = byWintabX.find(x);
        std::lock_guard<std::mutex> guard(seenLock);
        if (found != byWintabX.end() && !entered[found->second]) {
            entered[found->second] = 1;
            wintabAt[found->second] = now;
        }
    });
    if (!wintab.waitConnected(app.drivers(), 5000))
        std::fprintf(stderr, "the Wintab observer did not connect\n");

    // The system's side: the HID class's reader takes each input report as it comes.
    std::atomic<bool> observing{true};
    const std::shared_ptr<VirtualHidClass> virtualDevice = bus.virtualDevice();
    virtualDevice->takeInputReports();
    std::thread observer([&] {
        std::vector<uint8_t> report;
        while (observing) {
            if (!virtualDevice->waitInputReport(report, 20))
                continue;
            const Clock::time_point now = Clock::now();
            if (report.size() < 4 || report[0] != VirtualPenReportId)
                continue;
            const auto found = byInjectedX.find(report[2] | report[3] << 8);
            std::lock_guard<std::mutex> guard(seenLock);
            if (found != byInjectedX.end() && !injected[found->second]) {
                injected[found->second] = 1;
                injectedAt[found->second] = now;
            }
        }
    });

    PenFigures figures;
    uint64_t directBefore = app.packetCounters().direct;
    for (int run = 0; run < settings.runs; ++run) {
        paced(c.rate, count, sent, [&](size_t i) {
            if (c.slowAction && i % (c.rate / 10) == 0) {
                tablet->sendReport(SimulatedTablet::keyReport(true, 1));
                tablet->sendReport(SimulatedTablet::keyReport(false, 0));
            }
            tablet->sendReport(reports[i]);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The pen leaves between runs, so the next run's first report is the same kind of event.
        tablet->sendReport(SimulatedTablet::penReport(2, 0xC0, 0, 0, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        std::vector<double> toInjected;
        std::vector<double> toWintab;
        {
            std::lock_guard<std::mutex> guard(seenLock);
            toInjected = latencies(sent, injectedAt, injected, &figures.injected.lost);
            toWintab = latencies(sent, wintabAt, entered, &figures.wintab.lost);
            std::fill(injected.begin(), injected.end(), 0);
            std::fill(entered.begin(), entered.end(), 0);
        }
        figures.injected.samples += toInjected.size();
        figures.injected.runs.push_back(quantiles(std::move(toInjected)));
        figures.wintab.samples += toWintab.size();
        figures.wintab.runs.push_back(quantiles(std::move(toWintab)));
    }
    figures.injected.direct = app.packetCounters().direct - directBefore;
    figures.injected.dropped = app.packetCounters().dropped;
    observing = false;
    observer.join();
    app.stop();
    bus.unplugTablet(tablet);
    return figures;
}

// ---- the idle service

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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

bool parse(int argc, char **argv, Settings &settings)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc)
            settings.runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--seconds" && i + 1 < argc)
            settings.seconds = std::max(0.1, std::atof(argv[++i]));
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: bench_applogic [--runs N] [--seconds S]\n");
        return 2;
    }
    preferOffscreenPlatform();
    QApplication application(argc, argv);
    useOneSimulatedMonitor();

    std::printf("bench_applogic: %d runs of %.1f s per case, on %u processors\n\n", settings.runs, settings.seconds,
                std::thread::hardware_concurrency());
    printHeader();
    std::map<std::pair<unsigned, bool>, double> floorP99; // (rate, through the worker)
    for (const unsigned rate : {200u, 1000u}) {
        for (const bool throughWorker : {false, true}) {
            const CaseFigures floor = measureFloor(settings, rate, throughWorker);
            floorP99[{rate, throughWorker}] = floor.of(&Quantiles::p99).median;
            printCase(std::string("floor: read thread") + (throughWorker ? " + worker" : " only") + ", " +
                          std::to_string(rate) + " Hz",
                      floor, floor.lost ? std::to_string(floor.lost) + " lost" : "");
        }
    }
    std::printf("\n");
    printHeader();
    for (const bool oneHop : {true, false}) {
        for (const bool slow : {false, true}) {
            for (const unsigned rate : {200u, 1000u}) {
                const PenFigures pen = measurePen(settings, PenCase{rate, slow, oneHop});
                const std::string name = std::string(oneHop ? "one-hop road" : "queued road") + ", " +
                                         std::to_string(rate) + " Hz" + (slow ? ", slow action" : "");
                char ratio[64];
                std::snprintf(ratio, sizeof ratio, "p99/floor %.1f, ",
                              pen.injected.of(&Quantiles::p99).median / floorP99[{rate, !oneHop}]);
                const std::string notes = (slow ? std::string() : std::string(ratio)) +
                                          std::to_string(pen.injected.lost) + " of " +
                                          std::to_string(pen.injected.samples + pen.injected.lost) + " lost, " +
                                          std::to_string(pen.injected.direct) + " one-hop";
                printCase(name + ": injected", pen.injected, notes);
                printCase(name + ": Wintab entry", pen.wintab,
                          std::to_string(pen.wintab.lost) + " lost, queue dropped " +
                              std::to_string(pen.injected.dropped));
            }
        }
    }
    measureIdle();
    return 0;
}
