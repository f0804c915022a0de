// End to end: the Wintab test server (another process) serves scripted pen records; this process
// plays the Wintab library: it opens a context in the shared block, keeps a pipe client and reads the
// packets from its ring.

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/wintabring.h"
#include "ipc/wintabsharememory.h"
#include "service/wintabserver/wintabplatform.h"
#include "tests/common/childprocess.h"
#include "tests/common/testwindow.h"
#include "tests/ipc/ipctestsupport.h"

namespace {

// The slot is owned by this process and the server runs in another one, so the server does not
// pass it over as its own context.
TEST(WintabTestServer, PacketsReachAnotherProcess)
{
    TestRuntimeFolder folder;
    IpcOptions options = testIpcOptions(folder);
    const uint64_t window = createTestWindow();
    ASSERT_NE(window, 0u);
    const uint64_t self = wintabCurrentProcessId();

    WintabShareMemory memory(options.session, WintabShareMemory::libraryLockTimeoutMs);
    ASSERT_TRUE(memory.open());
    // Slot and ring are filled under the session mutex, so the server cannot meet a half-written
    // context.
    ASSERT_TRUE(memory.lock());
    WintabContextSlot &slot = memory.view()->slots[2];
    slot.ownerPid = self;
    // Slot index 2 plus one. The server skips a slot whose handle does not fit its index.
    slot.handle = 3;
    slot.enabled = 1;
    slot.window = window;
    slot.context.lcOptions = CXO_MESSAGES;
    slot.setProcessKind(0xFFFF);
    // Both counters start at 0, so the serials and the tail checked below count this test's
    // records alone.
    memory.view()->rings[2].head = 0;
    memory.view()->rings[2].tail = 0;
    ASSERT_TRUE(memory.unlock());

    // Guards records, which the client's callback fills while the test thread polls its size.
    std::mutex mutex;
    std::vector<WintabMessageRecord> records;
    IPCClient client(options);
    // The client starts before there is a server to connect to. The wait-clients line below holds
    // the pen script back until it is connected, or the first messages would be missed.
    ASSERT_TRUE(client.start(
        [&](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
            ASSERT_EQ(bytes->size(), sizeof(WintabMessageRecord));
            WintabMessageRecord record;
            std::memcpy(&record, bytes->data(), sizeof(record));
            std::lock_guard<std::mutex> lock(mutex);
            records.push_back(record);
        },
        500));

    std::vector<std::string> arguments{"--session", options.session};
    if (!options.runtimeDir.empty()) {
        arguments.push_back("--runtime-dir");
        arguments.push_back(options.runtimeDir);
    }
    ChildProcess server;
    ASSERT_TRUE(server.start(siblingProgram(OX_WINTAB_TEST_SERVER), arguments));
    ASSERT_TRUE(server.waitForLine("ready"));
    server.writeLine("window " + std::to_string(window) + " " + std::to_string(self));
    server.writeLine("wait-clients 1 " + std::to_string(kHangGuardMs));
    ASSERT_TRUE(server.waitForLine("clients 1"));
    server.writeLine("pen 100 200 300 0 0 0 0xA0");
    // The fields up to the status are x, y, pressure, the two tilts and the side value, as the
    // checks of the touch entry below show.
    server.writeLine("pen 110 210 4000 30 -30 2 0xA1 1 0 0 0");
    server.writeLine("pen 120 220 0 0 0 0 0xC0");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(server.waitForLine("pen 1 1"));

    // The server's answers say that the records were served, not that the messages have arrived
    // here, so their number is polled.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size() == 5;
    }));
    // Entering and leaving bring two messages each and the touch one: 2 + 1 + 2 = 5. The context
    // did not ask for cursor messages, so there is no WT_CSRCHANGE.
    const std::vector<uint32_t> expected = {WT_PROXIMITY, WT_PACKET, WT_PACKET, WT_PROXIMITY, WT_PACKET};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i].message, expected[i]) << i;
        EXPECT_EQ(records[i].window, window);
    }

    ASSERT_TRUE(memory.lock());
    const WintabPacketRing &ring = memory.view()->rings[2];
    // Nothing has been read yet, so head is still 0 and all three entries wait.
    EXPECT_EQ(ringWaiting(ring.head, ring.tail), 3u);
    const WintabPacketEntry &touch = ring.entries[ringIndex(1)];
    EXPECT_EQ(touch.serial, 1u);
    EXPECT_EQ(touch.x, 110);
    EXPECT_EQ(touch.y, 210);
    EXPECT_EQ(touch.pressure, 4000u);
    EXPECT_EQ(touch.azimuth, 449);
    EXPECT_EQ(touch.altitude, 507);
    EXPECT_EQ(touch.buttons, 0xA1u | 0x20000u);
    EXPECT_EQ(ring.entries[ringIndex(2)].buttons, 0xC0u);
    ASSERT_TRUE(memory.unlock());

    // Once the context's window is gone, its slot is skipped like a free one.
    destroyTestWindow(window);
    server.writeLine("forget " + std::to_string(window));
    server.writeLine("pen 130 230 0 0 0 0 0xA0");
    // The server answers this record like the others although no context takes it, so the answer
    // only marks the moment to look at the ring.
    ASSERT_TRUE(server.waitForLine("pen 1 1"));
    ASSERT_TRUE(memory.lock());
    // Still the three entries of the script: the fourth record wrote nothing.
    EXPECT_EQ(memory.view()->rings[2].tail, 3u);
    ASSERT_TRUE(memory.unlock());

    server.writeLine("quit");
    EXPECT_EQ(server.wait(), 0);
    client.stop();
}

} // namespace
