// The guarded XML reader on the shapes that cost an XML reader more than their size, each close to
// the 1 MiB limit: the time of one read (refused or accepted) should stay in milliseconds.
#include <benchmark/benchmark.h>

#include <QDomDocument>

#include "config/settingsxml.h"

namespace {

QByteArray element(int attributes, const QByteArray &name, const QByteArray &value)
{
    QByteArray bytes = "<a";
    for (int i = 0; i < attributes; ++i)
        bytes += " " + name + QByteArray::number(i) + "=\"" + value + "\"";
    return bytes + "/>";
}

void readShape(benchmark::State &state, const QByteArray &bytes, bool expected)
{
    for (auto _ : state) {
        QDomDocument document;
        if (parseSettingsXml(bytes, document) != expected)
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

} // namespace

// One element of 100,000 empty attributes (1 MiB): refused on the raw text.
static void BM_SettingsXmlManyAttributes(benchmark::State &state)
{
    readShape(state, "<r>" + element(100000, "a", "") + "</r>", false);
}
BENCHMARK(BM_SettingsXmlManyAttributes)->Unit(benchmark::kMillisecond);

// The most attributes allowed, with names of 4,000 characters (the XML reader refuses longer names).
static void BM_SettingsXmlLongNames(benchmark::State &state)
{
    readShape(state, "<r>" + element(MaxSettingsXmlAttributes, QByteArray("n").repeated(4000), "") + "</r>", true);
}
BENCHMARK(BM_SettingsXmlLongNames)->Unit(benchmark::kMillisecond);

// One value of 1,000,000 characters.
static void BM_SettingsXmlLongValue(benchmark::State &state)
{
    readShape(state, "<r>" + element(1, "a", QByteArray("v").repeated(1000000)) + "</r>", true);
}
BENCHMARK(BM_SettingsXmlLongValue)->Unit(benchmark::kMillisecond);

// Elements of 8 attributes each, up to 17,000 (1 MiB): the time grows with the count, no faster.
static void BM_SettingsXmlManyElements(benchmark::State &state)
{
    readShape(state, "<r>" + element(8, "a", "1").repeated(int(state.range(0))) + "</r>", true);
}
BENCHMARK(BM_SettingsXmlManyElements)->Arg(4250)->Arg(8500)->Arg(17000)->Unit(benchmark::kMillisecond);
