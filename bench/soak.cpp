// The input service under a long load on the simulated HID bus (Linux); bench/soak.sh builds and runs it.
//
// One tablet (TM09) draws at 1000 reports a second the whole time and is the selected one; its key 1,
// bound to Space, is pressed and released now and then. A second tablet (TM28) is plugged and
// unplugged every few seconds; every other time it is selected while plugged, its key 1 (Space too)
// is pressed, and it is unplugged with the key held: the key must go up once it is gone, and the first
// tablet is selected again. At the end the program prints the reports sent, processed and lost, the
// worker's queue high-water mark, the process's memory at the start and the end, and whether any
// input stayed held after an unplug.
//
//     soak [--seconds N] [--queued]          (600 s by default; --queued: every report through the worker)
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchservice.h"
#include "config/tabletkeyboardaction.h"
#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "ipc/ipclog.h"
#include "service/applogic.h"
#include "service/hid/hidstrings.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/service/desktopconfiguration.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint8_t usageSpace = 0x2C;

// The process's resident memory and the heap in use, in bytes.
struct Memory
{
    uint64_t resident = 0;
    uint64_t heap = 0;
};

Memory memoryNow()
{
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            memory.resident = std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    memory.heap = uint64_t(mallinfo2().uordblks);
    return memory;
}

// What the system would receive from the virtual keyboard: the last keyboard report, taken by a
// reader that blocks on the virtual device as the HID class's does.
class KeyboardWatch
{
public:
    explicit KeyboardWatch(std::shared_ptr<VirtualHidClass> device) : m_device(std::move(device))
    {
        m_reader = std::thread([this] {
            std::vector<uint8_t> report;
            while (m_running) {
                if (!m_device->waitInputReport(report, 20) || report.empty() || report[0] != VirtualKeyboardReportId)
                    continue;
                std::lock_guard<std::mutex> guard(m_lock);
                m_spaceDown = std::find(report.begin() + 3, report.end(), usageSpace) != report.end();
                m_anyDown = std::any_of(report.begin() + 1, report.end(), [](uint8_t byte) { return byte != 0; });
            }
        });
    }
    ~KeyboardWatch()
    {
        m_running = false;
        m_reader.join();
    }
    bool spaceDown()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_spaceDown;
    }
    bool anyDown()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_anyDown;
    }

private:
    std::shared_ptr<VirtualHidClass> m_device;
    std::atomic<bool> m_running{true};
    std::thread m_reader;
    std::mutex m_lock;
    bool m_spaceDown = false;
    bool m_anyDown = false;
};

// Polls until the condition holds or the hang guard's minute is up.
template <class Condition> bool waitFor(Condition condition, int milliseconds = 60000)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int indexOf(AppLogic &app, const std::shared_ptr<SimulatedTablet> &tablet)
{
    const std::string path = toLowerAscii(tablet->path());
    const std::vector<TabletDeviceInfo> infos = app.deviceInfos();
    for (size_t i = 0; i < infos.size(); ++i)
        if (infos[i].path == path)
            return int(i);
    return -1;
}

std::string mebibytes(uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MiB", double(bytes) / (1024.0 * 1024.0));
    return text;
}

std::string kibibytes(int64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f KiB", double(bytes) / 1024.0);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 600;
    bool queued = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--seconds" && i + 1 < argc) {
            seconds = std::max(5.0, std::atof(argv[++i]));
        } else if (std::string(argv[i]) == "--queued") {
            queued = true;
        } else {
            std::fprintf(stderr, "usage: soak [--seconds N] [--queued]\n");
            return 2;
        }
    }
    preferOffscreenPlatform();
    QApplication application(argc, argv);
    useOneSimulatedMonitor();

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    const std::shared_ptr<SimulatedTablet> tablet = plugOnlyTablet("TM09");

    AppLogic app(privateWintabOptions("oxsoak"));
    app.setDirectProcessing(!queued);
    app.start();
    setIpcLogSink(nullptr);
    TabletConfigurePtr configure = desktopConfiguration();
    configure->hotkey.keys[1] = std::make_shared<TabletKeyboardAction>("Space", "Space", KeyboardHotkey);
    app.setConfiguration(configure);
    KeyboardWatch keyboard(bus.virtualDevice());

    const std::shared_ptr<SimulatedHidEndpoint> bound = bus.endpoint(tablet->path());
    tablet->startGenerator(SimulatedPen, 1000);
    std::this_thread::sleep_for(std::chrono::seconds(2)); // warmed up: every thread and buffer exists
    const Memory atStart = memoryNow();
    const uint64_t deliveredAtStart = bound->deliveredReports();
    const uint64_t overflowedAtStart = bound->overflowedReports();
    const AppLogic::PacketCounters countersAtStart = app.packetCounters();

    std::printf("soak: %.0f s; TM09 drawing at 1000 reports a second; TM28 plugged and unplugged every 3 s; %s\n",
                seconds, queued ? "every report through the worker" : "the one-hop road");
    std::fflush(stdout);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(int64_t(seconds * 1000));
    int cycles = 0;
    int keyPresses = 0;
    int heldUnplugs = 0;
    int stuck = 0;
    int failures = 0;
    double slowestRelease = 0;
    uint64_t setAside = 0; // the drawing tablet's reports while the other one was selected
    for (; Clock::now() < end; ++cycles) {
        const Clock::time_point cycleStart = Clock::now();

        // The drawing tablet's key, now and then.
        if (cycles % 2 == 0) {
            tablet->sendReport(SimulatedTablet::keyReport(true, 1));
            ++keyPresses;
            if (!waitFor([&] { return keyboard.spaceDown(); }))
                ++failures;
            tablet->sendReport(SimulatedTablet::keyReport(false, 0));
            if (!waitFor([&] { return !keyboard.spaceDown(); }))
                ++failures;
        }

        SimulatedTabletOptions visiting;
        visiting.model = "TM28";
        std::shared_ptr<SimulatedTablet> other = bus.plugTablet(visiting);
        if (!waitFor([&] { return indexOf(app, other) >= 0; }))
            ++failures;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (cycles % 2 == 1) {
            // Selected while plugged, its key held, unplugged: the key goes up and the drawing tablet
            // takes over again.
            const uint64_t unboundFrom = bound->deliveredReports();
            if (!app.selectDevice(indexOf(app, other)))
                ++failures;
            other->sendReport(SimulatedTablet::keyReport(true, 1));
            if (!waitFor([&] { return keyboard.spaceDown(); }))
                ++failures;
            ++heldUnplugs;
            const Clock::time_point unplugged = Clock::now();
            bus.unplugTablet(other);
            if (waitFor([&] { return !keyboard.anyDown(); }, 10000))
                slowestRelease = std::max(slowestRelease,
                                          std::chrono::duration<double, std::milli>(Clock::now() - unplugged).count());
            else
                ++stuck;
            if (!waitFor([&] { return app.currentIndex() >= 0 && app.currentIndex() == indexOf(app, tablet); }))
                ++failures;
            setAside += bound->deliveredReports() - unboundFrom;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            bus.unplugTablet(other);
        }
        if (!waitFor([&] { return app.deviceInfos().size() == 1; }))
            ++failures;
        std::this_thread::sleep_until(cycleStart + std::chrono::seconds(3));
    }

    tablet->stopInput();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const AppLogic::PacketCounters counters = app.packetCounters();
    const Memory atEnd = memoryNow();
    const uint64_t sent = bound->deliveredReports() - deliveredAtStart - setAside;
    const uint64_t overflowed = bound->overflowedReports() - overflowedAtStart;
    const uint64_t dropped = counters.dropped - countersAtStart.dropped;

    std::printf("cycles                      %d (%d with the second tablet selected and unplugged holding a key)\n",
                cycles, heldUnplugs);
    std::printf("reports sent                %llu by the selected drawing tablet (%llu more set aside while the "
                "other was selected)\n",
                (unsigned long long)sent, (unsigned long long)setAside);
    std::printf("packets processed           %llu of both tablets (%llu on the one-hop road); repeated "
                "out-of-range reports are not queued\n",
                (unsigned long long)(counters.processed - countersAtStart.processed),
                (unsigned long long)(counters.direct - countersAtStart.direct));
    std::printf("reports lost                %llu (device buffer overflow %llu, queue overflow %llu)\n",
                (unsigned long long)(overflowed + dropped), (unsigned long long)overflowed,
                (unsigned long long)dropped);
    std::printf("queue high-water mark       %llu packets\n", (unsigned long long)counters.highWater);
    std::printf("key presses                 %d on the drawing tablet\n", keyPresses);
    std::printf("memory at start / end       resident %s / %s (%s); heap in use %s / %s (%s)\n",
                mebibytes(atStart.resident).c_str(), mebibytes(atEnd.resident).c_str(),
                kibibytes(int64_t(atEnd.resident) - int64_t(atStart.resident)).c_str(), mebibytes(atStart.heap).c_str(),
                mebibytes(atEnd.heap).c_str(), kibibytes(int64_t(atEnd.heap) - int64_t(atStart.heap)).c_str());
    std::printf("input held after an unplug  %s (slowest release %.1f ms)\n",
                stuck ? (std::to_string(stuck) + " times").c_str() : "never", slowestRelease);
    if (failures)
        std::printf("steps that did not happen   %d\n", failures);
    app.stop();
    const bool passed = stuck == 0 && failures == 0 && overflowed + dropped == 0;
    std::printf("%s\n", passed ? "soak passed" : "soak FAILED");
    return passed ? 0 : 1;
}
