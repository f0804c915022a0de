// Injection costs: one pen event's report (the pen pipeline sends one per tablet report), a key
// name look-up, and on Linux a whole pointer send through the HID layer to the driver.
#include <benchmark/benchmark.h>

#include <memory>

#include "service/injection/keytables.h"
#include "service/injection/pointerdriverinterface_win32.h"
#include "service/injection/pointerevent.h"
#include "service/injection/pointerreports.h"
#include "service/injection/virtualdevice.h"

#ifndef _WIN32
#include "driver/virtualhidclass.h"
#include "service/simulation/simulatedhidbus.h"
#endif

static void BM_BuildPenInjectionReport(benchmark::State &state)
{
    // Built once outside the loop, so the time covers filling the report and turning it into
    // injection bytes, not constructing the event.
    const DigitizerPointerEvent event(12000, 9000, 4100, 20, -15, 0xA1, 0, 0);
    for (auto _ : state) {
        const VirtualPenReport report = buildPenReport(event, 0);
        benchmark::DoNotOptimize(injectionReportBytes(&report, sizeof report));
    }
}
BENCHMARK(BM_BuildPenInjectionReport);

static void BM_KeyNameLookup(benchmark::State &state)
{
    const char *names[] = {"Ctrl", "Z", "Num(Plus)", "PgUp", "BrowserBack", "F12"};
    size_t i = 0;
    for (auto _ : state) {
        // Six is even, so each name keeps the same flag on every round: names 0, 2 and 4 are
        // looked up with false, names 1, 3 and 5 with true.
        benchmark::DoNotOptimize(keyCodeForName(names[i % 6], (i & 1) != 0));
        ++i;
    }
}
BENCHMARK(BM_KeyNameLookup);

#ifndef _WIN32
static void BM_SendPenEventToTheDriver(benchmark::State &state)
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    // The virtual device has to be plugged before init, which otherwise fails and skips the
    // benchmark.
    bus.plugVirtualDevice();
    PointerDriverInterface_Win32 driver;
    if (!driver.init()) {
        state.SkipWithError("no virtual device");
        return;
    }
    const auto event = std::make_shared<DigitizerPointerEvent>(12000, 9000, 4100, 20, -15, 0xA1, 0, 0);
    size_t sent = 0;
    for (auto _ : state) {
        sent += driver.send(event) ? 1 : 0;
        // Empties the device's input reports after every 128 successful sends, so they don't pile
        // up over a long run. The cost of this is part of the measured time.
        if (sent % 128 == 0)
            bus.virtualDevice()->takeInputReports();
    }
    state.SetItemsProcessed(int64_t(sent));
}
BENCHMARK(BM_SendPenEventToTheDriver);
#endif
