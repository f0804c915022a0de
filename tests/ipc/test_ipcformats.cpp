/*
 * Pins down the byte layouts that IPC peers share, the object names built from a session, the
 * serial arithmetic of the packet ring, and the cutting of a byte stream into records. The layout
 * tests fill a struct, dump its memory as hex and compare it with fixed text, so a moved or
 * resized field shows up as changed digits. The ring tests treat head and tail as 32-bit serials
 * that may wrap, over 1024 entries. No test here opens a pipe or shared memory, and none depends
 * on another having run first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ipc/recordassembler.h"
#include "ipc/sessionid.h"
#include "ipc/wintabformats.h"
#include "ipc/wintabring.h"

namespace {

// Dumps bytes in memory order, so on a little-endian machine 0x1122 in a 32-bit field reads
// "22110000". Nothing checks the range: offset + length must stay within sizeof(T).
template <class T> std::string hexOf(const T &value, size_t offset = 0, size_t length = sizeof(T))
{
    static const char digits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const uint8_t *>(&value);
    std::string text;
    for (size_t i = offset; i < offset + length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

TEST(WintabFormats, GoldenBytes)
{
    WintabContextSlot slot = {};
    slot.ownerPid = 0x1122;
    slot.handle = 16;
    slot.enabled = 1;
    slot.window = 0x00000000DEADBEEFull;
    slot.listed = 1;
    slot.appCode = 0x102;
    std::memcpy(slot.context.lcName, "Pen", 4);
    slot.context.lcOptions = CXO_MESSAGES | CXO_CSRMESSAGES;
    slot.context.lcPktMode = PK_BUTTONS;
    slot.context.lcMoveMask = PK_CURSOR;
    slot.context.lcInExtX = 0x7FFF;
    slot.context.lcOutExtY = -1080;
    slot.setProcessKind(0x606);
    EXPECT_EQ(hexOf(slot, 0, 32), "2211000000000000"
                                  "1000000001000000"
                                  "efbeadde00000000"
                                  "0100000002010000");
    // The context starts at offset 32 with lcName. The options follow at 72, so the name takes 40
    // bytes.
    EXPECT_EQ(hexOf(slot, 32, 4), "50656e00");
    EXPECT_EQ(hexOf(slot, 72, 4), "0c000000");
    EXPECT_EQ(hexOf(slot, 100, 8), "4000000020000000");
    EXPECT_EQ(hexOf(slot, 128, 4), "ff7f0000");
    // Eight bytes cover two values: -1080 is 0xFFFFFBC8, stored as c8fbffff, and the process kind
    // lies in the four bytes right after lcOutExtY.
    EXPECT_EQ(hexOf(slot, 156, 8), "c8fbffff06060000");
    EXPECT_EQ(slot.processKind(), 0x606u);
    EXPECT_EQ(hexOf(slot, 204, 4), "00000000");

    WintabPacketEntry entry = {0x01020304, 1024, 0x800A1, 32767, 5, 8191, 3599, 900, 0};
    // The whole entry is dumped, so its size is fixed too: nine 4-byte values, 36 bytes, without
    // padding.
    EXPECT_EQ(hexOf(entry), "04030201"
                            "00040000"
                            "a1000800"
                            "ff7f0000"
                            "05000000"
                            "ff1f0000"
                            "0f0e0000"
                            "84030000"
                            "00000000");

    // The first value is 0x80001234 sign-extended to 64 bits; its upper half must survive in the
    // record.
    WintabMessageRecord record = {0xFFFFFFFF80001234ull, WT_PROXIMITY, 0, 3, kProximityEntering};
    EXPECT_EQ(hexOf(record), "34120080ffffffff"
                             "f57f000000000000"
                             "0300000000000000"
                             "0100010000000000");
}

TEST(WintabFormats, ObjectNamesEndInTheSession)
{
    EXPECT_EQ(sessionObjectName(kWintabShareMemoryName, "1"), "Local\\OXWintabShareMemory_1");
    EXPECT_EQ(sessionObjectName(kWintabShareMutexName, ""), "Local\\OXWintabShareMutex_");
    EXPECT_EQ(sessionObjectName(kWintabPipeName, "12"), "\\\\.\\pipe\\ox_wintab_ipc_12");
}

struct RingCase
{
    uint32_t head;
    // Serial that the next push gets, so the range from head to tail excludes tail itself.
    uint32_t tail;
    uint32_t start;   // first serial a reader reads
    uint32_t waiting; // entries it can read
};

TEST(WintabRing, ReadStartAndWaitingCount)
{
    // After an overrun the start is tail - 1024: 5000 - 1024 = 3976. In the wrapped overrun the
    // distance is 0x402, or 1026, so the start is 1 - 1024 = 0xFFFFFC01 in 32-bit arithmetic.
    const RingCase cases[] = {
        {0, 0, 0, 0},                               // empty
        {5, 10, 5, 5},                              // some waiting
        {0, 1024, 0, 1024},                         // full
        {0, 1025, 1, 1024},                         // one overwritten: skip to the oldest left
        {0, 5000, 3976, 1024},                      // far behind
        {0xFFFFFFF0u, 0x10, 0xFFFFFFF0u, 0x20},     // counters wrapped
        {0xFFFFFBFFu, 0x1, 0xFFFFFC01u, 1024},      // wrapped and overrun
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0}, // empty at the top
        {10, 5, 5, 0},                              // head ahead of tail: nothing
    };
    for (const RingCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.head) + ".." + std::to_string(c.tail));
        EXPECT_EQ(ringReadStart(c.head, c.tail), c.start);
        EXPECT_EQ(ringWaiting(c.head, c.tail), c.waiting);
    }
    EXPECT_EQ(ringDistance(0xFFFFFFF0u, 0x10), 0x20u);
    // Plain unsigned subtraction would give 0xFFFFFFFB here; a head ahead of tail has to count as
    // no distance instead.
    EXPECT_EQ(ringDistance(10, 5), 0u);
}

TEST(WintabRing, IndexAndMembership)
{
    EXPECT_EQ(ringIndex(1024), 0u);
    // 1024 divides 2^32, so the slot after serial 0xFFFFFFFF is 0 again and the wrap leaves no gap
    // in the ring.
    EXPECT_EQ(ringIndex(0xFFFFFFFFu), 1023u);

    EXPECT_TRUE(ringHolds(10, 20, 10));
    EXPECT_TRUE(ringHolds(10, 20, 19));
    EXPECT_FALSE(ringHolds(10, 20, 20));
    EXPECT_FALSE(ringHolds(10, 20, 9));
    EXPECT_TRUE(ringHolds(0xFFFFFFFEu, 2, 0xFFFFFFFFu));
    EXPECT_TRUE(ringHolds(0xFFFFFFFEu, 2, 1));
    EXPECT_FALSE(ringHolds(0xFFFFFFFEu, 2, 2));
    // With tail 2000 the oldest kept serial is 2000 - 1024 = 976, so 5 is gone although head still
    // says 0, while 1000 is held.
    EXPECT_FALSE(ringHolds(0, 2000, 5)) << "overwritten entries are no longer held";
    EXPECT_TRUE(ringHolds(0, 2000, 1000));
    EXPECT_FALSE(ringHolds(0, 0, 0));
}

TEST(WintabRing, PushStampsSerialsAndWrapsTail)
{
    static WintabPacketRing ring = {};
    ring.tail = 0xFFFFFFFFu;
    WintabPacketEntry entry = {};
    entry.x = 7;
    // The push returns the serial it used and stamps it into the stored entry; the one passed in
    // carries serial 0.
    EXPECT_EQ(ringPush(ring, entry), 0xFFFFFFFFu);
    EXPECT_EQ(ring.tail, 0u);
    EXPECT_EQ(ring.entries[1023].serial, 0xFFFFFFFFu);
    EXPECT_EQ(ring.entries[1023].x, 7);
    entry.x = 8;
    EXPECT_EQ(ringPush(ring, entry), 0u);
    EXPECT_EQ(ring.entries[0].x, 8);

    ring.tail = 1024; // serial 1024 lands over serial 0
    entry.x = 9;
    ringPush(ring, entry);
    EXPECT_EQ(ring.entries[0].serial, 1024u);
    EXPECT_EQ(ring.entries[0].x, 9);
}

// The previous packet of a serial is the context's own, or none: not an entry that an earlier owner of
// the slot left, and not the newest entry that overwrote it.
TEST(WintabRing, PreviousEntryBelongsToTheContext)
{
    struct PreviousCase
    {
        const char *what;
        uint32_t firstSerial; // the ring's tail when the context started writing
        uint32_t written;     // entries written since
        uint32_t serial;      // the packet read
        bool hasPrevious;
    };
    const PreviousCase cases[] = {
        {"the first packet of a new context", 0, 3, 0, false},
        {"a later packet", 0, 3, 2, true},
        {"the oldest kept packet after an overrun", 0, 1100, 76, false},
        {"the one after it", 0, 1100, 77, true},
        {"the first packet after the counters wrapped", 0xFFFFFFFEu, 4, 0, true},
    };
    for (const PreviousCase &c : cases) {
        SCOPED_TRACE(c.what);
        static WintabPacketRing ring;
        // The ring is static and outlives each pass, so it is cleared here; otherwise entries of
        // the case before could pass for a previous packet.
        ring = WintabPacketRing{};
        // For serial 0 the previous serial is 0xFFFFFFFF, which maps to index 1023. This leftover
        // sits there with serial 1023, so only a comparison of serials, not of positions, rejects
        // it.
        ring.entries[1023].serial = 1023; // an earlier owner's last entry
        ring.entries[1023].buttons = kPenHover;
        ring.tail = c.firstSerial;
        for (uint32_t i = 0; i < c.written; ++i)
            ringPush(ring, WintabPacketEntry{});
        // After 1100 writes serials 76 to 1099 remain. The predecessor of 76 would be 75, but
        // index 75 now holds 1099, so the answer is null; 77 still finds 76.
        const WintabPacketEntry *previous = ringPreviousEntry(ring, c.serial);
        ASSERT_EQ(previous != nullptr, c.hasPrevious);
        if (previous) {
            EXPECT_EQ(previous->serial, c.serial - 1u);
        }
    }
}

TEST(RecordAssembler, WholeRecordsFromAnySplit)
{
    std::vector<uint8_t> stream(100);
    for (size_t i = 0; i < stream.size(); ++i)
        stream[i] = static_cast<uint8_t>(i);
    // Each split adds up to 100 bytes. Together they cover chunks that end on a record boundary,
    // stop short of one, cross one, or complete several records in a single feed.
    const std::vector<std::vector<size_t>> splits = {
        {32, 32, 32, 4}, {10, 22, 32, 5, 27, 4}, {1, 1, 62, 36}, {100}, {31, 2, 31, 36}};
    for (const auto &split : splits) {
        RecordAssembler assembler(32);
        std::vector<std::vector<uint8_t>> records;
        size_t offset = 0;
        for (size_t chunk : split) {
            assembler.feed(stream.data() + offset, chunk,
                           [&](const uint8_t *record, size_t n) { records.emplace_back(record, record + n); });
            offset += chunk;
        }
        ASSERT_EQ(records.size(), 3u);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(records[r], std::vector<uint8_t>(stream.begin() + r * 32, stream.begin() + r * 32 + 32));
        // 100 bytes are three records of 32 and a rest of 4, which stays pending and is not
        // delivered as a short record.
        EXPECT_EQ(assembler.pending(), 4u);
    }
}

} // namespace
