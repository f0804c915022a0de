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

        // Report i carries x = 1000 + 4i: its injected x and its Wintab x tell it apart.
        const TabletDeviceInfo device = m_app.deviceInfos().at(0);
        const PenMappingSettings mapping = penMappingSettings(*configure);
        const MonitorLayout monitors = monitorLayout(m_app.monitors());
        m_reports.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const int x = 1000 + 4 * int(i);
            const int y = 15000;
            m_reports[i] = SimulatedTablet::penReport(2, 0xA1, x, y, 4000);
            int X = 0;
            int Y = 0;
            normalisePenPoint(PenArea{x, y, 0, 0, device.maximumX, device.maximumY}, 0xA1, mapping, X, Y);
            m_byInjectedX[X] = i;
            int wx = 0;
            int wy = 0;
            mapToMonitor(monitors, X, Y, wx, wy);
            m_byWintabX[wx] = i;
        }
        m_sent.resize(count);
        m_injectedAt.resize(count);
        m_wintabAt.resize(count);
        m_injected.assign(count, 0);
        m_entered.assign(count, 0);

        // The drawing application's side: each WT_PACKET names the ring entry it reads.
        m_wintab = std::make_unique<WintabPacketObserver>(m_options, *m_context, [this](int32_t x) {
            const Clock::time_point now = Clock::now();
            const auto found = m_byWintabX.find(x);
            std::lock_guard<std::mutex> guard(m_seenLock);
            if (found != m_byWintabX.end() && !m_entered[found->second]) {
                m_entered[found->second] = 1;
                m_wintabAt[found->second] = now;
            }
        });
        if (!m_wintab->waitConnected(m_app.drivers(), 5000))
            std::fprintf(stderr, "the Wintab observer did not connect\n");

        // The system's side: the HID class's reader takes each input report as it comes.
        m_virtualDevice = SimulatedHidBus::instance().virtualDevice();
        m_virtualDevice->takeInputReports();
        m_observer = std::thread([this] {
            std::vector<uint8_t> report;
            while (m_observing) {
                if (!m_virtualDevice->waitInputReport(report, 20))
                    continue;
                const Clock::time_point now = Clock::now();
                if (report.size() < 4 || report[0] != VirtualPenReportId)
                    continue;
                const auto found = m_byInjectedX.find(report[2] | report[3] << 8);
                std::lock_guard<std::mutex> guard(m_seenLock);
                if (found != m_byInjectedX.end() && !m_injected[found->second]) {
                    m_injected[found->second] = 1;
                    m_injectedAt[found->second] = now;
                }
            }
        });
    }

    ~PenBench()
    {
        m_observing = false;
        m_observer.join();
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
            m_tablet->sendReport(m_reports[i]);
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
    std::vector<std::vector<uint8_t>> m_reports;
    std::map<int, size_t> m_byInjectedX;
    std::map<int, size_t> m_byWintabX;
    std::vector<Clock::time_point> m_sent;
    std::mutex m_seenLock; // the observers write, the runs read between them
    std::vector<Clock::time_point> m_injectedAt;
    std::vector<Clock::time_point> m_wintabAt;
    std::vector<char> m_injected;
    std::vector<char> m_entered;
    std::unique_ptr<WintabPacketObserver> m_wintab;
    std::shared_ptr<VirtualHidClass> m_virtualDevice;
    std::atomic<bool> m_observing{true};
    std::thread m_observer;
};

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

    std::printf("bench_applogic: %d runs of %.1f s per case, on %u processors; the runs of the cases of one\n"
                "rate take turns, so each ratio compares runs under the same load\n\n",
                settings.runs, settings.seconds, std::thread::hardware_concurrency());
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
    measureIdle();
    return 0;
}
