// libFuzzer target: the byte stream of Stylink's pipe end, cut into random pieces, through the record
// reassembly and the relay of each record to the process's own windows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "ipc/recordassembler.h"
#include "ipc/wintabformats.h"
#include "wintab/owncontextmap.h"
#include "wintab/stylinklibrary.h"

namespace {

constexpr uint64_t kOwnWindow = 0x20A4C;

// Only posting is reached from the relay; it may only ever post to the context's window.
class PostingSystem : public StylinkSystem
{
public:
    uint64_t processId() const override { return 1; }
    bool windowBelongsTo(uint64_t window, uint64_t) override { return window == kOwnWindow; }
    bool postMessage(uint64_t window, uint32_t, uint64_t, uint64_t) override
    {
        if (window != kOwnWindow)
            __builtin_trap();
        ++posted;
        return true;
    }
    std::string hostModulePath() override { return {}; }
    std::string productVersion(const std::string &) override { return {}; }
    uint32_t tickCount() override { return 0; }
    VirtualScreen virtualScreen() override { return {}; }
    void showLockFailure() override {}
    void debuggerOutput(const std::string &) override {}
    std::string toAnsi(const char16_t *, size_t) override { return {}; }
    std::u16string fromAnsi(const char *, size_t) override { return {}; }

    size_t posted = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto system = std::make_shared<PostingSystem>();
    OwnContextMap contexts(system);
    contexts.add(3, kOwnWindow);

    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> stream; // everything fed so far
    size_t records = 0;
    RecordAssembler assembler(kWintabMessageRecordSize);
    while (input.remaining_bytes() > 0) {
        // Exactly sized pieces, so that a read past a piece's end is caught.
        const std::vector<uint8_t> piece = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 100));
        stream.insert(stream.end(), piece.begin(), piece.end());
        assembler.feed(piece.data(), piece.size(), [&](const uint8_t *record, size_t length) {
            // Whole records, in the order of the stream.
            if (length != kWintabMessageRecordSize ||
                std::memcmp(record, stream.data() + records * kWintabMessageRecordSize, length) != 0)
                __builtin_trap();
            ++records;
            StylinkLibrary::onPipeData(contexts, std::vector<uint8_t>(record, record + length));
        });
    }
    if (records != stream.size() / kWintabMessageRecordSize ||
        assembler.pending() != stream.size() % kWintabMessageRecordSize || system->posted > records)
        __builtin_trap();
    return 0;
}
