// The cost of one pen report on the worker, piece by piece and whole: decoding, processing, mapping
// with the event, and the injection report's bytes. No device I/O. Each benchmark also reports the
// heap allocations of one report.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/allocationcount.h"
#include "service/injection/ipointerdriverinterface.h"
#include "service/injection/pointerevent.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"
#include "service/pen/penpipeline.h"
#include "service/pen/reportdecoder.h"

namespace {

// A pointer driver that builds the report bytes the real one writes, and writes nothing.
class ReportBuildingPointer : public IPointerDriverInterface
{
public:
    bool init() override { return true; }
    // An empty pointer or an event that is not a DigitizerPointerEvent fails the cast and returns
    // false before anything is built. Each successful send overwrites the same buffer, so the
    // driver itself keeps no history of reports.
    bool send(const std::shared_ptr<PointerEvent> &event) override
    {
        const auto *pen = dynamic_cast<const DigitizerPointerEvent *>(event.get());
        if (!pen)
            return false;
        const VirtualPenReport report = buildPenReport(*pen, 0);
        return buildInjectionReport(&report, sizeof report, bytes);
    }
    void setButtonMode(int, int) override {}
    bool releaseButtons() override { return false; }
    InjectionReportBytes bytes{};
};

// The device description shared by the decoding benchmarks and the pipeline fixture, so the stages
// measured separately and the whole run work on the same tablet.
TabletDeviceInfo tablet()
{
    TabletDeviceInfo info;
    info.model = "TM28";
    info.coordinateWidth = 3;
    info.maximumX = 95250;
    info.maximumY = 53580;
    info.maximumPressure = 16383;
    info.keyCount = 10;
    info.dialCount = 2;
    info.edgeFlag = true;
    return info;
}

std::shared_ptr<PenPipelineSettings> settings()
{
    auto s = std::make_shared<PenPipelineSettings>();
    s->processing.clickThreshold = 0.05;
    s->processing.kx = 1.02;
    s->processing.kcx = 1.01;
    s->mapping.rotation = 1;
    s->mapping.workLeft = 5;
    s->mapping.workWidth = 90;
    // The same rectangle as the second monitor in monitors(), and its right edge, 1920 + 2560 =
    // 4480, is the desktop width below. Change these numbers together.
    s->mapping.absRect = MappingRect{1920, 0, 2560, 1440};
    s->mapping.screenPart = MappingRect{0, 0, 2560, 1440};
    s->mapping.desktopWidth = 4480;
    s->mapping.desktopHeight = 1440;
    return s;
}

std::shared_ptr<MonitorLayout> monitors()
{
    auto layout = std::make_shared<MonitorLayout>();
    layout->desktopBox = MappingRect{0, 0, 4480, 1440};
    layout->virtualScreen = MappingRect{0, 0, 4480, 1440};
    // The two monitors stand side by side without a gap: the first ends at x = 1920, where the
    // second begins. The desktop box is as high as the taller one, 1440.
    layout->monitors.push_back(MonitorGeometry{MappingRect{0, 0, 1920, 1080}, MappingRect{0, 0, 1920, 1080}});
    layout->monitors.push_back(MonitorGeometry{MappingRect{1920, 0, 2560, 1440}, MappingRect{1920, 0, 2560, 1440}});
    return layout;
}

const uint8_t penReportBytes[13] = {0x09, 0x41, 0xA1, 0x10, 0x20, 0x00, 0x30, 0x40, 0x00, 0x00, 0x10, 5, 0xFB};

// Reports the allocations per iteration since `before`.
void countAllocations(benchmark::State &state, uint64_t before)
{
    // kAvgIterations divides the difference by the number of iterations, so 3000 allocations over
    // 1000 iterations show as 3. The caller must read `before` after its setup, or the fixture's
    // own allocations are counted too.
    state.counters["allocs/report"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// A pipeline with settings, device, monitors and pressure table all in place before the first
// packet, connected to the pointer driver that writes nothing.
struct Fixture
{
    Fixture()
    {
        pipeline.setSettings(settings());
        pipeline.setDevice(std::make_shared<const TabletDeviceInfo>(tablet()));
        pipeline.setMonitors(monitors());
        auto table = std::make_shared<PressureTable>();
        // The table is filled before it is handed over, so the pipeline never holds a half-built
        // curve.
        buildPressureCurve(0.4, 0.9, *table);
        pipeline.setUserTable(table);
    }
    std::shared_ptr<ReportBuildingPointer> pointer = std::make_shared<ReportBuildingPointer>();
    // Must stay below `pointer`: members are initialised in declaration order, and this
    // initialiser reads it.
    PenPipeline pipeline{pointer, nullptr};
};

} // namespace

static void BM_DecodePen(benchmark::State &state)
{
    const TabletDeviceInfo info = tablet();
    const uint64_t before = allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReport(ReportBytes{penReportBytes, sizeof penReportBytes}, info));
    countAllocations(state, before);
}
BENCHMARK(BM_DecodePen);

static void BM_ProcessPen(benchmark::State &state)
{
    Fixture fixture;
    const TabletPenPacket source(0xA1, 40000, 20000, 9000, 20, -15, 0, 0, 0);
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        // A fresh copy for each iteration, so that whatever processing changes in the packet is
        // not fed into the next round.
        TabletPenPacket packet = source;
        fixture.pipeline.processPenPacket(packet);
        benchmark::DoNotOptimize(packet);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_ProcessPen);

// Mapping with the event it builds and the pen report's bytes (the pointer driver's part before the
// write).
static void BM_MapPenAndBuildReport(benchmark::State &state)
{
    Fixture fixture;
    TabletPenPacket packet(0xA1, 40000, 20000, 4000, 20, -15, 0, 0, 0);
    MappedPenPoint mapped;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        // Flips the lowest bit, so x alternates between two neighbouring values, such as 40000 and
        // 40001, and no two packets in a row are the same.
        packet.x ^= 1;
        benchmark::DoNotOptimize(fixture.pipeline.mapPenPacket(packet, &mapped));
    }
    countAllocations(state, before);
}
BENCHMARK(BM_MapPenAndBuildReport);

static void BM_BuildPenReport(benchmark::State &state)
{
    const DigitizerPointerEvent event(12000, 9000, 4100, 20, -15, 0xA1, 0, 0);
    // One buffer reused by all iterations, as the pointer driver above reuses its own.
    InjectionReportBytes bytes{};
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        const VirtualPenReport report = buildPenReport(event, 0);
        benchmark::DoNotOptimize(buildInjectionReport(&report, sizeof report, bytes));
    }
    countAllocations(state, before);
}
BENCHMARK(BM_BuildPenReport);

// One report whole: decode, process, map, event, report bytes.
static void BM_PenReportWhole(benchmark::State &state)
{
    Fixture fixture;
    const TabletDeviceInfo info = tablet();
    MappedPenPoint mapped;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        std::shared_ptr<TabletPacket> packet = decodeReport(ReportBytes{penReportBytes, sizeof penReportBytes}, info);
        // The cast is unchecked, so penReportBytes must decode to a TabletPenPacket. The reference
        // is valid only while `packet` holds the object, that is, until the end of this iteration.
        auto &pen = static_cast<TabletPenPacket &>(*packet);
        // Processing comes before mapping and works on the same object, so mapPenPacket sees the
        // processed values, not the raw decoded ones.
        fixture.pipeline.processPenPacket(pen);
        benchmark::DoNotOptimize(fixture.pipeline.mapPenPacket(pen, &mapped));
    }
    countAllocations(state, before);
}
BENCHMARK(BM_PenReportWhole);
