// AppLogic end to end on the simulated HID bus (Linux): a tablet sends pen reports at a fixed rate;
// the latency runs from the moment the tablet hands a report to the bus (its read completes right
// after) to the input report the virtual device delivers and to the packet entry in a Wintab
// context's ring. Also the same with a slow action on the worker (a key press every 100 ms whose
// action takes 20 ms), and what an idle worker costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "service/applogic.h"
#include "service/displaysimulation.h"
#include "service/pensettings.h"
#include "service/simulatedhidbus.h"
#include "service/simulatedtablet.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/wintabcontext.h"

namespace {

using Clock = std::chrono::steady_clock;

WintabServerOptions benchWintabOptions()
{
    static int run = 0;
    WintabServerOptions options;
    options.ipc.session = "oxbench" + std::to_string(getpid()) + "x" + std::to_string(++run);
    char folder[] = "/tmp/oxbench-XXXXXX";
    if (mkdtemp(folder))
        options.ipc.runtimeDir = folder;
    return options;
}

struct Latencies
{
    std::vector<double> microseconds;

    void report(benchmark::State &state, const std::string &name)
    {
        std::vector<double> &v = microseconds;
        std::sort(v.begin(), v.end());
        if (v.empty())
            return;
        auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
        state.counters[name + "_p50_us"] = at(0.50);
        state.counters[name + "_p99_us"] = at(0.99);
        state.counters[name + "_max_us"] = v.back();
    }
};

// One stream of pen reports; arguments: reports a second, slow action (0 or 1).
void BM_PenEndToEnd(benchmark::State &state)
{
    const unsigned rate = unsigned(state.range(0));
    const bool slowAction = state.range(1) != 0;
    const size_t count = rate * 3; // three seconds

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    bus.unplugAllTablets();
    bus.plugVirtualDevice();
    SimulatedTabletOptions tabletOptions;
    tabletOptions.model = "TM09";
    const std::shared_ptr<SimulatedTablet> tablet = bus.plugTablet(tabletOptions);
    const WintabServerOptions options = benchWintabOptions();
    AppLogic app(options);
    if (slowAction) {
        app.setComponentProbe([](const TabletPacket &packet) {
            if (packet.kind == TabletPacket::Key && static_cast<const TabletKeyPacket &>(packet).pressed)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    }
    app.start();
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
    std::atomic<bool> observing{true};
    bus.virtualDevice()->takeInputReports();
    const uint32_t firstSerial = context.entryCount();

    std::thread observer([&] {
        uint32_t serial = firstSerial;
        while (observing) {
            for (const auto &report : bus.virtualDevice()->takeInputReports()) {
                const Clock::time_point now = Clock::now();
                if (report.size() < 4 || report[0] != VirtualPenReportId)
                    continue;
                const auto found = byInjectedX.find(report[2] | report[3] << 8);
                if (found != byInjectedX.end() && !injected[found->second]) {
                    injected[found->second] = 1;
                    injectedAt[found->second] = now;
                }
            }
            for (const uint32_t tail = context.entryCount(); serial != tail; ++serial) {
                const Clock::time_point now = Clock::now();
                const auto found = byWintabX.find(context.entry(serial).x);
                if (found != byWintabX.end() && !entered[found->second]) {
                    entered[found->second] = 1;
                    wintabAt[found->second] = now;
                }
            }
            std::this_thread::yield();
        }
    });

    for (auto _ : state) {
        const auto period = std::chrono::nanoseconds(1000000000 / rate);
        const Clock::time_point start = Clock::now() + std::chrono::milliseconds(20);
        for (size_t i = 0; i < count; ++i) {
            std::this_thread::sleep_until(start + period * i);
            if (slowAction && i % (rate / 10) == 0) {
                tablet->sendReport(SimulatedTablet::keyReport(true, 1));
                tablet->sendReport(SimulatedTablet::keyReport(false, 0));
            }
            sent[i] = Clock::now();
            tablet->sendReport(reports[i]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    observing = false;
    observer.join();

    Latencies toInjected;
    Latencies toWintab;
    size_t lost = 0;
    for (size_t i = 0; i < count; ++i) {
        if (injected[i])
            toInjected.microseconds.push_back(
                std::chrono::duration<double, std::micro>(injectedAt[i] - sent[i]).count());
        else
            ++lost;
        if (entered[i])
            toWintab.microseconds.push_back(std::chrono::duration<double, std::micro>(wintabAt[i] - sent[i]).count());
    }
    toInjected.report(state, "inject");
    toWintab.report(state, "wintab");
    state.counters["reports"] = double(count);
    state.counters["not_injected"] = double(lost);
    state.counters["queue_dropped"] = double(app.packetCounters().dropped);
    app.stop();
    bus.unplugTablet(tablet);
}
BENCHMARK(BM_PenEndToEnd)
    ->ArgNames({"hz", "slow_action"})
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The service running without a tablet: the worker wakes every 20 ms and finds nothing.
void BM_IdleService(benchmark::State &state)
{
    SimulatedHidBus::instance().unplugAllTablets();
    AppLogic app(benchWintabOptions());
    app.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const uint64_t waits = app.packetCounters().idleWaits;
    const double processor = processorSeconds();
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::seconds(2));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["wakeups_per_s"] = double(app.packetCounters().idleWaits - waits) / seconds;
    state.counters["cpu_us_per_s"] = (processorSeconds() - processor) * 1e6 / seconds;
    // The rest of the service (listener, Wintab accept thread) with the worker stopped.
    app.stop();
    const double stopped = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    state.counters["cpu_us_per_s_worker_stopped"] = (processorSeconds() - stopped) * 1e6 / 2;
}
BENCHMARK(BM_IdleService)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SimulatedMonitor screen;
    screen.pnpId = "DEL4321";
    screen.mode = QRect(0, 0, 1920, 1080);
    screen.primary = true;
    setSimulatedMonitors({screen});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
