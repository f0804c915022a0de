/*
 * Times decodeReport on two fixed 13-byte reports, one with 0x41 as its second byte and one with
 * 0x42. The device description and the bytes are set up before each loop, so the measured time is
 * that of decoding alone.
 */
#include <benchmark/benchmark.h>

#include "service/pen/reportdecoder.h"

static void BM_DecodePenReport(benchmark::State &state)
{
    TabletDeviceInfo info;
    info.coordinateWidth = 2;
    const uint8_t report[13] = {0x09, 0x41, 0xA1, 0x10, 0x20, 0x30, 0x40, 0x00, 0x10, 0, 0, 5, 0xFB};
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReport(ReportBytes{report, sizeof report}, info));
}
BENCHMARK(BM_DecodePenReport);

static void BM_DecodeKeyReport(benchmark::State &state)
{
    TabletDeviceInfo info;
    info.coordinateWidth = 2;
    info.keyCount = 8;
    info.dialCount = 2;
    const uint8_t report[13] = {0x09, 0x42, 0x01, 0x01, 0x40, 0, 0, 0, 0, 0, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReport(ReportBytes{report, sizeof report}, info));
}
BENCHMARK(BM_DecodeKeyReport);
