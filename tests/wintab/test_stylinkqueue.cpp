// Reading a context's packet ring: get, peek, single packets, ranges, the queue's bounds, overruns,
// the padded stride and the lock-failure report.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/wintab/stylinktestsupport.h"
#include "wintab/packetbuilder.h"

namespace {

class StylinkQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.system->setTickCount(1000);
        window = app.newWindow();
        WintabLogContextA context = applicationContext();
        handle = app->wtOpenA(window, &context, true);
        ASSERT_NE(handle, 0u);
    }
    void pushSerials(uint32_t count, uint32_t pressureBase = 100) { pushSerialsTo(handle, count, pressureBase); }
    void pushSerialsTo(uint32_t context, uint32_t count, uint32_t pressureBase = 100)
    {
        std::vector<WintabPacketEntry> entries;
        for (uint32_t i = 0; i < count; ++i)
            entries.push_back(penEntry(static_cast<int32_t>(i), 0, pressureBase + i, kPenTipDown, 100, 800));
        server.push(context, entries);
    }
    void setPacketData(uint32_t pktData, uint32_t pktMode = 0)
    {
        WintabLogContextA context{};
        ASSERT_TRUE(app->wtGetA(handle, &context));
        context.lcPktData = pktData;
        context.lcPktMode = pktMode;
        ASSERT_TRUE(app->wtSetA(handle, &context));
    }
    // The serial numbers of packets read with the layout PK_SERIAL_NUMBER alone.
    static std::vector<uint32_t> serials(const std::vector<uint32_t> &buffer, int count)
    {
        return std::vector<uint32_t>(buffer.begin(), buffer.begin() + count);
    }

    TestSession session;
    ServerView server{session.options};
    TestProcess app{session.options, 0x6401};
    uint64_t window = 0;
    uint32_t handle = 0;
};

// The layout of the default context: buttons, x, y, normal pressure, orientation.
struct DefaultPacket
{
    uint32_t buttons;
    int32_t x;
    int32_t y;
    uint32_t pressure;
    WintabOrientation orientation;
};
static_assert(sizeof(DefaultPacket) == 28, "default layout");

TEST_F(StylinkQueue, GetReturnsPacketsInTheApplicationLayout)
{
    server.push(handle, {penEntry(32767, 0, 4000, kPenTipDown | 1u << 17, 449, 507), penEntry(0, 32767, 0, kPenHover)});
    DefaultPacket packets[4] = {};
    ASSERT_EQ(app->wtPacketsGet(handle, 4, packets, true), 2);
    EXPECT_EQ(packets[0].buttons, 2u);
    EXPECT_EQ(packets[0].x, 1920);
    EXPECT_EQ(packets[0].y, 0); // negative output extent: from the top
    EXPECT_EQ(packets[0].pressure, 4000u);
    EXPECT_EQ(packets[0].orientation.orAzimuth, 449);
    EXPECT_EQ(packets[0].orientation.orAltitude, 507);
    EXPECT_EQ(packets[1].x, 0);
    EXPECT_EQ(packets[1].y, 1080);
    EXPECT_EQ(packets[1].buttons, 0u);
    EXPECT_EQ(app->wtPacketsGet(handle, 4, packets, true), 0);
}

TEST_F(StylinkQueue, GetPeekAndTheirLimits)
{
    setPacketData(PK_SERIAL_NUMBER);
    pushSerials(50);
    std::vector<uint32_t> buffer(100, 0);
    EXPECT_EQ(app->wtPacketsGet(handle, 100, buffer.data(), false), 32); // peek: at most 32 a call
    EXPECT_EQ(app->wtPacketsGet(handle, 100, nullptr, false), 50);       // the number queued
    EXPECT_EQ(app->wtPacketsGet(handle, 100, buffer.data(), true), 32);
    EXPECT_EQ(buffer[0], 0u);
    EXPECT_EQ(buffer[31], 31u);
    EXPECT_EQ(app->wtPacketsGet(handle, 100, nullptr, false), 18);
    EXPECT_EQ(app->wtPacketsGet(handle, 5, nullptr, true), 5); // removes 5 without reading them
    EXPECT_EQ(app->wtPacketsGet(handle, 1, buffer.data(), true), 1);
    EXPECT_EQ(buffer[0], 37u);
    EXPECT_EQ(app->wtPacketsGet(handle, 0, buffer.data(), true), 0);
    EXPECT_EQ(app->wtPacketsGet(handle, -1, nullptr, true), 0);
    EXPECT_EQ(app->wtPacketsGet(99, 5, nullptr, true), 0);
    EXPECT_EQ(app->wtPacketsGet(handle, 100, nullptr, false), 12);
}

TEST_F(StylinkQueue, PacketBySerial)
{
    setPacketData(PK_SERIAL_NUMBER | PK_NORMAL_PRESSURE);
    pushSerials(6);
    uint32_t packet[2] = {};
    EXPECT_FALSE(app->wtPacket(handle, 6, packet)); // not queued yet
    EXPECT_FALSE(app->wtPacket(handle, 2, nullptr));
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 6);
    ASSERT_TRUE(app->wtPacket(handle, 2, packet));
    EXPECT_EQ(packet[0], 2u);
    EXPECT_EQ(packet[1], 102u);
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 3); // the packet and all older ones left
    EXPECT_FALSE(app->wtPacket(handle, 1, packet));              // no longer queued
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 3);
}

TEST_F(StylinkQueue, DataGetAndPeekCountFromTheOldest)
{
    setPacketData(PK_SERIAL_NUMBER);
    pushSerials(10);
    std::vector<uint32_t> buffer(20, 0);
    int count = -1;
    EXPECT_EQ(app->wtDataGet(handle, 500, 503, 10, buffer.data(), &count, false), 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(serials(buffer, 4), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(app->wtDataGet(handle, 0, 100, 3, buffer.data(), &count, true), 3); // max limits
    EXPECT_EQ(serials(buffer, 3), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(app->wtDataGet(handle, 0, 0xFFFFFFFFu, 100, nullptr, &count, true), 7); // no buffer: counts
    EXPECT_EQ(count, 7);
    count = -1;
    EXPECT_EQ(app->wtDataGet(handle, 5, 4, 10, buffer.data(), &count, true), 0); // end before begin
    EXPECT_EQ(count, -1);
    EXPECT_EQ(app->wtDataGet(handle, 0, 4, 0, buffer.data(), &count, true), 0);
    EXPECT_EQ(count, -1);
}

TEST_F(StylinkQueue, QueueBoundsAndSize)
{
    uint32_t oldest = 99;
    uint32_t newest = 99;
    EXPECT_FALSE(app->wtQueuePacketsEx(handle, &oldest, &newest)); // empty
    pushSerials(5);
    ASSERT_TRUE(app->wtQueuePacketsEx(handle, &oldest, &newest));
    EXPECT_EQ(oldest, 0u);
    EXPECT_EQ(newest, 4u); // the last queued serial
    EXPECT_EQ(app->wtPacketsGet(handle, 2, nullptr, true), 2);
    ASSERT_TRUE(app->wtQueuePacketsEx(handle, &oldest, &newest));
    EXPECT_EQ(oldest, 2u);
    EXPECT_FALSE(app->wtQueuePacketsEx(handle, nullptr, &newest));

    EXPECT_EQ(app->wtQueueSizeGet(), 32);
    EXPECT_FALSE(app->wtQueueSizeSet(0));
    EXPECT_TRUE(app->wtQueueSizeSet(200));
    EXPECT_EQ(app->wtQueueSizeGet(), 200);
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 3); // the ring is unchanged
}

TEST_F(StylinkQueue, ReaderFarBehindSkipsToTheOldestKeptPacket)
{
    setPacketData(PK_SERIAL_NUMBER);
    pushSerials(1100);
    uint32_t oldest = 0;
    uint32_t newest = 0;
    ASSERT_TRUE(app->wtQueuePacketsEx(handle, &oldest, &newest));
    EXPECT_EQ(oldest, 76u);
    EXPECT_EQ(newest, 1099u);
    EXPECT_EQ(app->wtPacketsGet(handle, 5000, nullptr, false), 1024);
    EXPECT_FALSE(app->wtPacket(handle, 10, &oldest)); // overwritten
    std::vector<uint32_t> buffer(32, 0);
    ASSERT_EQ(app->wtPacketsGet(handle, 32, buffer.data(), true), 32);
    EXPECT_EQ(buffer[0], 76u);
    EXPECT_EQ(buffer[31], 107u);
    EXPECT_EQ(server.head(handle), 108u);
}

TEST_F(StylinkQueue, ContextFieldPadsTheStrideForEveryReader)
{
    // pkContext, pkStatus and pkSerialNumber: on 64-bit the structure is 8 + 4 + 4 = 16 bytes; with
    // pkNormalPressure added it is 20 bytes of fields in a 24-byte structure.
    setPacketData(PK_CONTEXT | PK_STATUS | PK_SERIAL_NUMBER | PK_NORMAL_PRESSURE);
    const size_t stride = packetStride(PK_CONTEXT | PK_STATUS | PK_SERIAL_NUMBER | PK_NORMAL_PRESSURE);
    ASSERT_EQ(stride, sizeof(void *) == 8 ? 24u : 16u);
    pushSerials(8);
    auto serialAt = [&](const std::vector<uint8_t> &buffer, size_t index) {
        uint32_t serial = 0;
        std::memcpy(&serial, buffer.data() + index * stride + kPacketContextBytes + 4, 4);
        return serial;
    };
    std::vector<uint8_t> buffer(stride * 8 + 16, 0xAB);
    ASSERT_EQ(app->wtPacketsGet(handle, 2, buffer.data(), false), 2);
    EXPECT_EQ(serialAt(buffer, 1), 1u);
    ASSERT_EQ(app->wtPacketsGet(handle, 3, buffer.data(), true), 3);
    EXPECT_EQ(serialAt(buffer, 2), 2u);
    EXPECT_EQ(buffer[stride * 3], 0xAB); // nothing written past the last packet
    if (stride > kPacketContextBytes + 12) {
        EXPECT_EQ(buffer[stride - 1], 0); // the padding is zero
    }
    int count = 0;
    ASSERT_EQ(app->wtDataGet(handle, 0, 1, 10, buffer.data(), &count, false), 2);
    EXPECT_EQ(serialAt(buffer, 1), 4u);
    std::vector<uint8_t> single(stride, 0xAB);
    ASSERT_TRUE(app->wtPacket(handle, 6, single.data()));
    EXPECT_EQ(serialAt(single, 0), 6u);
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 1);
}

TEST_F(StylinkQueue, RelativeButtonsAndEraser)
{
    setPacketData(PK_CURSOR | PK_BUTTONS, PK_BUTTONS);
    server.push(handle,
                {penEntry(0, 0, 0, kPenHover), penEntry(0, 0, 900, kPenTipDown), penEntry(0, 0, 900, kPenTipDown),
                 penEntry(0, 0, 0, kPenHover), penEntry(0, 0, 900, kPenTipDown | kEntryEraserBit),
                 penEntry(0, 0, 0, kPenOutOfRange | kEntryEraserBit)});
    uint32_t packets[6][2] = {};
    ASSERT_EQ(app->wtPacketsGet(handle, 6, packets, true), 6);
    const uint32_t expected[6][2] = {{1, 0}, {1, 0x20001}, {1, 0}, {1, 0x10001}, {2, 0x20001}, {2, 0x10001}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(packets[i][0], expected[i][0]) << i;
        EXPECT_EQ(packets[i][1], expected[i][1]) << i;
    }
}

// Relative buttons compare a packet with its context's previous packet only: a context that takes a used
// slot starts without one, whatever the slot's last owner left in the ring, and so does the oldest kept
// packet of a reader that fell behind (the entry before it was overwritten by the newest).
TEST_F(StylinkQueue, RelativeButtonsNeverCompareWithAnotherPacket)
{
    struct StaleCase
    {
        uint32_t stale; // status of the entry that must not count as the previous packet
        uint32_t first; // status of the packet read
    };
    const StaleCase cases[] = {{kPenHover, kPenTipDown}, {kPenTipDown, kPenHover}};
    auto entries = [](uint32_t count, uint32_t status) {
        return std::vector<WintabPacketEntry>(count, penEntry(0, 0, 0, status));
    };
    for (const StaleCase &c : cases) {
        SCOPED_TRACE(c.first == kPenTipDown ? "touching after hovering" : "hovering after touching");
        // The slot's previous owner leaves a full ring.
        TestProcess previous(session.options, 0x6402);
        WintabLogContextA context = applicationContext();
        context.lcPktData = PK_BUTTONS;
        context.lcPktMode = PK_BUTTONS;
        app->wtClose(handle);
        const uint32_t reused = previous->wtOpenA(previous.newWindow(), &context, true);
        ASSERT_EQ(reused, handle);
        server.push(reused, entries(1024, c.stale));
        ASSERT_TRUE(previous->wtClose(reused));

        handle = app->wtOpenA(window, &context, true);
        ASSERT_EQ(handle, reused);
        server.push(handle, entries(1, c.first));
        uint32_t buttons = 99;
        ASSERT_EQ(app->wtPacketsGet(handle, 1, &buttons, false), 1);
        EXPECT_EQ(buttons, 0u) << "first packet of a context in a used slot";
        ASSERT_TRUE(app->wtPacket(handle, 0, &buttons));
        EXPECT_EQ(buttons, 0u);

        // Behind by more than the ring holds: the oldest kept packet (serial 77) has no previous one;
        // the newest entry (serial 1100) lies where its previous packet was.
        std::vector<WintabPacketEntry> behind = entries(1100, c.first);
        behind.back().buttons = c.stale;
        server.push(handle, behind);
        ASSERT_EQ(app->wtPacketsGet(handle, 1, &buttons, false), 1);
        EXPECT_EQ(buttons, 0u) << "oldest kept packet";
        ASSERT_TRUE(app->wtPacket(handle, 77, &buttons));
        EXPECT_EQ(buttons, 0u);
    }
}

// The mutex stays held through every wait here, so a short wait runs out for certain.
TEST_F(StylinkQueue, LockFailureIsShownOncePerProcess)
{
    StylinkOptions impatient = session.options;
    impatient.lockTimeoutMs = 100;
    TestProcess other(impatient, 0x6402);
    WintabLogContextA context = applicationContext();
    const uint32_t own = other->wtOpenA(other.newWindow(), &context, true);
    ASSERT_NE(own, 0u);
    pushSerialsTo(own, 3);
    SessionMutexHolder holder(session.options.ipc.session);
    DefaultPacket packets[3];
    EXPECT_EQ(other->wtPacketsGet(own, 3, packets, true), 0);
    EXPECT_EQ(other->wtPacketsGet(own, 3, packets, false), 0);
    int count = -1;
    EXPECT_EQ(other->wtDataGet(own, 0, 5, 3, packets, &count, true), 0);
    EXPECT_EQ(count, 0);
    holder.release();
    EXPECT_EQ(other.system->lockFailureBoxes(), 1);
    EXPECT_EQ(other->wtPacketsGet(own, 3, packets, true), 3);
}

} // namespace
