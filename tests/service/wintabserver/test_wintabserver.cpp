/*
 * Checks how the Wintab server turns pen records into packets in the shared rings and messages on
 * its connections. The fixture writes context slots straight into the shared block, passes records
 * to onPenPacket(), then reads the rings and the messages kept by a RecordingConnection.
 * Foreground process, window ownership and clock reach the server through hooks that read fixture
 * members, so a test can change them between records. One test holds the session mutex on another
 * thread to make the server put records off. The last two tests do without the fixture: one
 * connects a real client, the other checks the tilt conversion alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/ipclog.h"
#include "ipc/wintabring.h"
#include "ipc/wintabsharememory.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"
#include "service/wintabserver/wintabplatform.h"
#include "tests/common/childprocess.h"
#include "tests/ipc/ipctestsupport.h"

namespace {

// A connection that keeps what is written to it instead of sending it, or fails every write.
class RecordingConnection : public InterprocessCommunication
{
public:
    explicit RecordingConnection(bool failing = false) : failing(failing) {}
    bool write(const void *data, int n) override
    {
        // Counted before the write can be refused, so a test can see how often a failing
        // connection was tried.
        ++attempts;
        // Anything but exactly one message record counts as a failed write, so the memcpy below
        // reads just what was passed in.
        if (failing || n != static_cast<int>(sizeof(WintabMessageRecord)))
            return false;
        WintabMessageRecord record;
        std::memcpy(&record, data, sizeof(record));
        records.push_back(record);
        return true;
    }
    // Reduces the records to their message numbers in order of arrival, so that a test can compare
    // a whole sequence at once.
    std::vector<uint32_t> messages() const
    {
        std::vector<uint32_t> result;
        for (const auto &record : records)
            result.push_back(record.message);
        return result;
    }
    bool failing;
    int attempts = 0;
    std::vector<WintabMessageRecord> records;
};

constexpr uint64_t otherProcess = 0x70000001;
constexpr uint64_t thirdProcess = 0x70000002;

// Builds a record whose second point (x0, y0) is one off the first, so the two can be told apart:
// x = 1000 gives x0 = 1001. Pressure is 4000 with the tip down and 0 for every other status.
WintabPenRecord penRecord(int status, int x = 1000, int y = 2000)
{
    WintabPenRecord record;
    record.x = x;
    record.y = y;
    record.pressure = status == kPenTipDown ? 4000 : 0;
    record.tiltX = 0;
    record.tiltY = 0;
    record.status = static_cast<int16_t>(status);
    record.x0 = x + 1;
    record.y0 = y + 1;
    return record;
}

// The server under test on a shared block of its own session, with the block opened beside it as
// Stylink opens it, a fixed clock and a table of live windows.
class WintabServer : public ::testing::Test
{
public:
    // Also called by the table tests for each row. It replaces block and server and clears the
    // windows and the foreground, so pointer rules and ring counters start afresh. clockMs is not
    // set back.
    void SetUp() override
    {
        options.ipc.session = uniqueTestName("wts");
        liveWindows.clear();
        foreground = 0;
        block = std::make_unique<WintabShareMemory>(options.ipc.session);
        ASSERT_TRUE(block->open());
        makeServer();
    }

    void makeServer()
    {
        WintabServerHooks hooks;
        // The hooks capture the fixture and read its members at each call, so a test can change
        // foreground, liveWindows or clockMs after the server has been built.
        hooks.foregroundProcess = [this] { return foreground; };
        hooks.windowBelongsTo = [this](uint64_t window, uint64_t process) {
            return liveWindows.count({window, process}) > 0;
        };
        hooks.clock = [this] { return clockMs; };
        server = std::make_unique<WintabDriverInterface_Win32>(options, hooks);
        // Without the block no record could reach a ring, and the tests below would fail for the
        // wrong reason.
        ASSERT_TRUE(server->hasSharedBlock());
        connection = std::make_shared<RecordingConnection>();
        server->addConnection(1, connection);
    }

    // Opens a context in slot index (handle index + 1) for a process with a live window.
    WintabContextSlot &openContext(int index, uint64_t process = otherProcess, uint32_t contextOptions = CXO_MESSAGES)
    {
        WintabContextSlot &slot = block->view()->slots[index];
        // Clears whatever an earlier context left in the slot, so fields not set below are zero.
        slot = {};
        slot.ownerPid = process;
        slot.handle = static_cast<uint32_t>(index + 1);
        slot.enabled = 1;
        // Each slot gets a window of its own, such as 0x10004 for slot 4, so a message can be
        // traced back to its context.
        slot.window = 0x10000 + static_cast<uint64_t>(index);
        slot.context.lcOptions = contextOptions;
        slot.context.lcStatus = CXS_ONTOP;
        // With 0xFFFF the server reports no foreground kind even when this process is in front, as
        // the SAI row of SlotEligibility shows.
        slot.setProcessKind(0xFFFF);
        liveWindows.insert({slot.window, process});
        return slot;
    }

    const WintabPacketRing &ring(int index) { return block->view()->rings[index]; }

    WintabServerOptions options;
    std::unique_ptr<WintabShareMemory> block;
    std::unique_ptr<WintabDriverInterface_Win32> server;
    std::shared_ptr<RecordingConnection> connection;
    // Pairs of window and owning process. A window listed under another process counts as not
    // belonging to the slot's owner.
    std::set<std::pair<uint64_t, uint64_t>> liveWindows;
    // 0 matches none of the processes used here, so each context is in the background until a test
    // sets it.
    uint64_t foreground = 0;
    uint32_t clockMs = 0x12345678; // the Wintab clock, moved on by the tests
};

// Which slots get the pen, and what that does to the pointer and the foreground kind.
TEST_F(WintabServer, SlotEligibility)
{
    // One row changes an otherwise ordinary context in slot 3 and gives the outcome of a single
    // hover record: whether an entry is written, whether the pointer may move and which kind is in
    // front.
    struct Row
    {
        const char *what;
        std::function<void(WintabServer &, WintabContextSlot &)> setUp;
        bool ink;
        bool written;
        bool pointerAllowed;
        int foregroundKind;
    };
    const int none = WintabDriverInterface_Win32::foregroundKindNone;
    const std::vector<Row> rows = {
        {"an ordinary context", [](WintabServer &, WintabContextSlot &) {}, false, true, true, none},
        {"a free slot", [](WintabServer &, WintabContextSlot &s) { s.handle = 0; }, false, false, true, none},
        {"no window", [](WintabServer &, WintabContextSlot &s) { s.window = 0; }, false, false, true, none},
        {"OXTablet's own context",
         [](WintabServer &t, WintabContextSlot &s) {
             // The window is entered for this process too, so the slot can be refused only because
             // its owner is the server's own process, not because the window check fails.
             s.ownerPid = wintabCurrentProcessId();
             t.liveWindows.insert({s.window, s.ownerPid});
         },
         false, false, true, none},
        {"its window is gone", [](WintabServer &t, WintabContextSlot &) { t.liveWindows.clear(); }, false, false, true,
         none},
        {"its window belongs to another process",
         [](WintabServer &t, WintabContextSlot &s) {
             // The window stays alive but under another owner, which keeps this case apart from
             // the one before it, where no window is left.
             t.liveWindows.clear();
             t.liveWindows.insert({s.window, thirdProcess});
         },
         false, false, true, none},
        {"a handle that is not the slot's", [](WintabServer &, WintabContextSlot &s) { s.handle = 9; }, false, false,
         true, none},
        {"SAI in the background", [](WintabServer &, WintabContextSlot &s) { s.appCode = 1; }, false, false, true,
         none},
        {"SAI in the foreground",
         [](WintabServer &t, WintabContextSlot &s) {
             s.appCode = 1;
             t.foreground = otherProcess;
         },
         false, true, false, none},
        {"Photoshop CS6 in the foreground",
         [](WintabServer &t, WintabContextSlot &s) {
             s.setProcessKind(0x606);
             t.foreground = otherProcess;
         },
         false, true, true, 0x606},
        {"Photoshop CS6 in the background", [](WintabServer &, WintabContextSlot &s) { s.setProcessKind(0x606); },
         false, true, true, none},
        {"SAI2 with Windows Ink", [](WintabServer &, WintabContextSlot &s) { s.appCode = 0x102; }, true, false, true,
         none},
        {"SAI2 without Windows Ink", [](WintabServer &, WintabContextSlot &s) { s.appCode = 0x102; }, false, true, true,
         none},
        {"a disabled context",
         [](WintabServer &, WintabContextSlot &s) {
             // A disabled context still gets its packets: neither field keeps the pen from it.
             s.enabled = 0;
             s.context.lcStatus = CXS_DISABLED;
         },
         false, true, true, none},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        WintabContextSlot &slot = openContext(3);
        // Runs after openContext(), so a row can overwrite what was filled in there, including the
        // entry in liveWindows.
        row.setUp(*this, slot);
        WintabPenRecord record = penRecord(kPenHover);
        record.ink = row.ink ? 1 : 0;
        // True means that the record was dealt with, not that a context took it: rows that write
        // nothing expect it as well.
        EXPECT_TRUE(server->onPenPacket(record));
        EXPECT_EQ(ring(3).tail, row.written ? 1u : 0u);
        // Ring and messages go together: a slot that gets no entry must not cause a message
        // either.
        EXPECT_EQ(connection->records.empty(), !row.written);
        EXPECT_EQ(server->pointerAllowed(), row.pointerAllowed);
        EXPECT_EQ(server->foregroundKind(), row.foregroundKind);
        // The record must not spill into a neighbouring ring, whatever the row did to slot 3.
        for (int i = 0; i < kWintabSlotCount; ++i) {
            if (i != 3) {
                EXPECT_EQ(ring(i).tail, 0u);
            }
        }
    }
}

// iStylePDF and Internet Explorer never get packets and hold the pointer still on every second record.
TEST_F(WintabServer, PdfAndBrowserContextsAlternateThePointer)
{
    for (uint32_t code : {0xD0u, 0xD1u}) {
        SCOPED_TRACE(code);
        SetUp();
        openContext(0).appCode = code;
        int held = 0;
        // Four records make two full turns of the alternation, so two are held whichever turn
        // comes first.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover)));
            held += server->pointerAllowed() ? 0 : 1;
        }
        EXPECT_EQ(held, 2);
        EXPECT_EQ(ring(0).tail, 0u);
        EXPECT_TRUE(connection->records.empty());
    }
}

TEST_F(WintabServer, EntryContents)
{
    // The four contexts differ in the fields that choose the point and the button bits, and one
    // record is served to all of them, so each difference in the entries comes from the slot.
    WintabContextSlot &photoshop = openContext(0); // listed: the desktop point
    photoshop.listed = 1;
    photoshop.appCode = 6;
    photoshop.context.lcMoveMask = PK_CURSOR;
    WintabContextSlot &plain = openContext(1); // not listed: the monitor point
    plain.context.lcMoveMask = PK_CURSOR;
    WintabContextSlot &azPainter = openContext(2); // listed, but takes the monitor point
    azPainter.listed = 1;
    // This code overrides listed: the entry's x is 32767, from the record's x, and not 300, from
    // x0.
    azPainter.appCode = 0x12;
    azPainter.context.lcPktMode = PK_BUTTONS; // relative buttons: the status alone
    WintabContextSlot &cs6 = openContext(3);
    // The move mask has PK_CURSOR as in the first two contexts, so the eraser bit missing below is
    // due to the process kind alone.
    cs6.setProcessKind(0x606);
    cs6.context.lcMoveMask = PK_CURSOR;

    WintabPenRecord record = penRecord(kPenTipDown, 40000, -5); // outside the range: clamped
    // Far from x and y, so the entries show which point was taken: 300 and 400 for the listed
    // context, the clamped 32767 and 0 for the others.
    record.x0 = 300;
    record.y0 = 400;
    record.pressure = 9000;
    record.tiltX = 30;
    record.tiltY = -30;
    record.side = 2;
    record.eraser = 1;
    ASSERT_TRUE(server->onPenPacket(record));

    const WintabPacketEntry &listed = ring(0).entries[0];
    EXPECT_EQ(listed.time, 0x12345678u);
    // The serial is the ring's tail before the write, so the first entry of a ring has serial 0.
    EXPECT_EQ(listed.serial, 0u);
    EXPECT_EQ(listed.x, 300);
    EXPECT_EQ(listed.y, 400);
    // The pressure of 9000 is cut to 8191, the highest value an entry takes.
    EXPECT_EQ(listed.pressure, 8191u);
    // Tilt 30, -30 as azimuth and altitude in tenths of a degree, the same pair as in
    // TiltToOrientation.
    EXPECT_EQ(listed.azimuth, 449);
    EXPECT_EQ(listed.altitude, 507);
    EXPECT_EQ(listed.twist, 0);
    // The status fills the low bits and the side value sits 16 bits up: 0xA1 for the tip down and
    // 2 << 16 = 0x20000 for side 2. The eraser adds its own bit.
    EXPECT_EQ(listed.buttons, 0xA1u | 0x20000u | kEntryEraserBit);

    const WintabPacketEntry &unlisted = ring(1).entries[0];
    EXPECT_EQ(unlisted.x, 32767);
    EXPECT_EQ(unlisted.y, 0);
    EXPECT_EQ(unlisted.buttons, 0xA1u | 0x20000u | kEntryEraserBit);

    const WintabPacketEntry &relative = ring(2).entries[0];
    EXPECT_EQ(relative.x, 32767);
    EXPECT_EQ(relative.buttons, 0xA1u) << "no side buttons and no eraser without PK_CURSOR in the move mask";

    EXPECT_EQ(ring(3).entries[0].buttons, 0xA1u | 0x20000u) << "Photoshop CS6 never sees the eraser";

    // The next record gets the next serial; a ring that has wrapped its counter goes on from 0.
    block->view()->rings[1].tail = 0xFFFFFFFFu;
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover)));
    EXPECT_EQ(ring(0).tail, 2u);
    EXPECT_EQ(ring(0).entries[1].serial, 1u);
    EXPECT_EQ(ring(0).entries[1].buttons, 0xA0u);
    // The counter runs over all 32 bits: 0xFFFFFFFF plus one is 0, while the entry itself went to
    // index 0xFFFFFFFF % 1024 = 1023 with the old count as its serial.
    EXPECT_EQ(ring(1).tail, 0u);
    EXPECT_EQ(ring(1).entries[1023].serial, 0xFFFFFFFFu);
}

TEST_F(WintabServer, ProximityAndCursorMessageOrder)
{
    // Only the first context asks for cursor messages, so WT_CSRCHANGE must show up for slot 4 and
    // never for slot 6. Slots are served in order, each with its whole group of messages.
    openContext(4, otherProcess, CXO_MESSAGES | CXO_CSRMESSAGES);
    openContext(6, thirdProcess, CXO_MESSAGES);
    const uint64_t window4 = block->view()->slots[4].window;

    ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover))); // the first record in range enters
    ASSERT_EQ(connection->messages(),
              (std::vector<uint32_t>{WT_PROXIMITY, WT_CSRCHANGE, WT_PACKET, WT_PROXIMITY, WT_PACKET}));
    const auto &entering = connection->records;
    EXPECT_EQ(entering[0].window, window4);
    // The context handle, slot index 4 plus one. WT_PROXIMITY carries it in wParam, while
    // WT_CSRCHANGE and WT_PACKET carry the serial there and the handle in lParam.
    EXPECT_EQ(entering[0].wParam, 5u);
    EXPECT_EQ(entering[0].lParam, kProximityEntering);
    EXPECT_EQ(entering[1].wParam, 0u) << "WT_CSRCHANGE carries the serial";
    EXPECT_EQ(entering[1].lParam, 5u);
    EXPECT_EQ(entering[2].wParam, 0u);
    EXPECT_EQ(entering[2].lParam, 5u);
    EXPECT_EQ(entering[3].window, block->view()->slots[6].window);
    EXPECT_EQ(entering[3].wParam, 7u);

    connection->records.clear();
    // The pen is already in range, so touching down brings neither proximity nor cursor messages.
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenTipDown)));
    EXPECT_EQ(connection->messages(), (std::vector<uint32_t>{WT_PACKET, WT_PACKET}));

    connection->records.clear();
    // On leaving, WT_CSRCHANGE comes before WT_PROXIMITY, the reverse of the order on entering.
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenOutOfRange)));
    ASSERT_EQ(connection->messages(),
              (std::vector<uint32_t>{WT_CSRCHANGE, WT_PROXIMITY, WT_PACKET, WT_PROXIMITY, WT_PACKET}));
    // Third record since the contexts were opened, hence serial 2.
    EXPECT_EQ(connection->records[0].wParam, 2u);
    EXPECT_EQ(connection->records[1].lParam, kProximityLeaving);
    EXPECT_EQ(connection->records[2].wParam, 2u);

    connection->records.clear();
    // The pen had already left, so a repeated record out of range still writes packets but does
    // not announce the leaving again.
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenOutOfRange)));
    EXPECT_EQ(connection->messages(), (std::vector<uint32_t>{WT_PACKET, WT_PACKET}));
}

TEST_F(WintabServer, DeadConnectionsArePurged)
{
    auto failing = std::make_shared<RecordingConnection>(true);
    auto later = std::make_shared<RecordingConnection>();
    server->addConnection(2, failing);
    server->addConnection(3, later);
    server->onConnectionChanged(nullptr, 4, true); // no connection at all: dead at the first record
    // The fixture's own connection, the two added here and the null one: adding does not look at
    // whether a connection works.
    EXPECT_EQ(server->connectionCount(), 4);
    openContext(0);

    ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover))); // WT_PROXIMITY, WT_PACKET
    EXPECT_EQ(failing->attempts, 1) << "dropped before the second record";
    EXPECT_EQ(connection->records.size(), 2u);
    EXPECT_EQ(later->records.size(), 2u);
    // The failing and the null connection are gone. The healthy ones on either side of them still
    // got both messages.
    EXPECT_EQ(server->connectionCount(), 2);

    // Leaving goes by the id alone; the connection pointer is null here.
    server->onConnectionChanged(nullptr, 3, false);
    EXPECT_EQ(server->connectionCount(), 1);
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover)));
    // The pen was in range already, so this record sends WT_PACKET alone: 2 + 1 = 3.
    EXPECT_EQ(connection->records.size(), 3u);
    EXPECT_EQ(later->records.size(), 2u);
}

// A session mutex held elsewhere: records skip Wintab, and the pen path waits for the mutex only once
// per spell (after that it just tries it) and says so once. The pointer rules stay as the last record
// served left them. Skipped records that lift the tip or leave are kept and reach the application
// in order, with their own times, as soon as the mutex is free; movement alone is dropped.
TEST_F(WintabServer, SkippedChangesAreKeptForTheLock)
{
    openContext(0, otherProcess, CXO_MESSAGES | CXO_CSRMESSAGES).appCode = 1; // takes the pen alone in front
    foreground = otherProcess;
    // Served before the mutex is taken, this record sets the rule that must last through the hold:
    // SAI in front keeps the pointer still.
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenTipDown)));
    EXPECT_FALSE(server->pointerAllowed());
    connection->records.clear();
    std::mutex logLock;
    int lockFailures = 0;
    // Counts the log lines about the lock. The sink refers to locals of this test, so it is taken
    // out again once the holder has ended.
    setIpcLogSink([&](IpcLogChannel, const std::string &line) {
        std::lock_guard<std::mutex> guard(logLock);
        lockFailures += line.find("lock fail") != std::string::npos ? 1 : 0;
    });

    // Handshake with the holder: 1 the mutex is held, 2 the test asks for its release, 3 it is
    // released.
    std::atomic<int> step{0};
    std::thread holder([&] {
        WintabShareMemory other(options.ipc.session);
        ASSERT_TRUE(other.lock());
        step = 1;
        while (step != 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        other.unlock();
        step = 3;
    });
    while (step != 1)
        std::this_thread::yield();

    const uint32_t start = clockMs;
    const uint64_t waits = server->lockWaits();
    // Times run from start + 10 to start + 50. The second record lifts the tip (start + 20) and
    // the fourth leaves (start + 40); these two are kept. The others repeat the status before them
    // and are dropped.
    const std::vector<WintabPenRecord> skipped = {
        penRecord(kPenTipDown, 1100), penRecord(kPenHover, 1200), penRecord(kPenHover, 1300),
        penRecord(kPenOutOfRange, 1300), penRecord(kPenOutOfRange, 1300)};
    for (const WintabPenRecord &record : skipped) {
        clockMs += 10;
        foreground = 0; // a record served now would let the pointer move
        EXPECT_FALSE(server->onPenPacket(record));
        EXPECT_FALSE(server->pointerAllowed()) << "the last served record's rule holds";
    }
    for (int i = 0; i < 300; ++i) // a long hold
        EXPECT_FALSE(server->onPenPacket(penRecord(kPenOutOfRange)));
    // More than 300 records were refused, but just the first one waited for the mutex.
    EXPECT_EQ(server->lockWaits(), waits + 1);
    EXPECT_TRUE(server->hasPendingRecords());
    EXPECT_FALSE(server->retryPending()) << "still held";
    // Only the record from before the hold is in the ring.
    EXPECT_EQ(ring(0).tail, 1u);
    EXPECT_TRUE(connection->records.empty());
    {
        std::lock_guard<std::mutex> guard(logLock);
        EXPECT_EQ(lockFailures, 1);
    }
    step = 2;
    while (step != 3)
        std::this_thread::yield();
    holder.join();
    setIpcLogSink(nullptr);

    foreground = otherProcess;
    ASSERT_TRUE(server->retryPending());
    EXPECT_FALSE(server->hasPendingRecords());
    // One entry from before the hold plus the two kept ones: the 305 records skipped during it
    // leave no more than that.
    ASSERT_EQ(ring(0).tail, 3u);
    EXPECT_EQ(ring(0).entries[1].buttons & 0xFF, 0xA0u);
    // The time at which the record came in, not that of the retry, when the clock already stands
    // at start + 50.
    EXPECT_EQ(ring(0).entries[1].time, start + 20);
    EXPECT_EQ(ring(0).entries[1].x, 1200);
    EXPECT_EQ(ring(0).entries[2].buttons & 0xFF, 0xC0u);
    EXPECT_EQ(ring(0).entries[2].time, start + 40);
    // The first packet is the lifted tip, still in range. The other three messages belong to the
    // leaving, in its usual order.
    EXPECT_EQ(connection->messages(), (std::vector<uint32_t>{WT_PACKET, WT_CSRCHANGE, WT_PROXIMITY, WT_PACKET}));
    EXPECT_EQ(connection->records[2].lParam, kProximityLeaving);
    EXPECT_EQ(server->lastPenRecord().status, kPenOutOfRange);

    // The mutex is free again: the next record is served, and the spell's wait counts anew.
    ASSERT_TRUE(server->onPenPacket(penRecord(kPenHover)));
    // Just one more wait has been counted since the hold, over both retries and this record.
    EXPECT_EQ(server->lockWaits(), waits + 2);
    EXPECT_EQ(ring(0).tail, 4u);
}

// A Stylink that goes is forgotten when it goes, not at the next failed write: the number of connected
// clients (the driver set's status) follows it.
TEST(WintabServerConnections, ClientThatLeavesIsForgotten)
{
    TestRuntimeFolder folder;
    WintabServerOptions options;
    options.ipc = testIpcOptions(folder);
    WintabDriverInterface_Win32 server(options);
    ASSERT_TRUE(server.start());
    IPCClient client(options.ipc);
    ASSERT_TRUE(client.start(nullptr, 500));
    // Client and server find each other in the background, so the count is polled and not read
    // once.
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 1; }, kHangGuardMs));
    // No pen record is sent in this test, so no failed write can lower the count: it falls through
    // the disconnect itself.
    client.stop();
    EXPECT_TRUE(waitFor([&] { return server.connectionCount() == 0; }, kHangGuardMs));
}

// Angles are in tenths of a degree. Altitude is 900 for an upright pen and falls with the tilt:
// (0, 20) gives 900 - 200 = 700. Azimuth is 0 for a negative tiltY alone and 900 for a positive
// tiltX alone. Fractions are cut: (30, -30) leans by about 39.23 degrees, so 507.7 becomes 507.
TEST(WintabOrientation, TiltToOrientation)
{
    struct Case
    {
        int tiltX, tiltY, azimuth, altitude;
    };
    const Case cases[] = {
        {0, 0, 0, 900},       {45, 0, 900, 450},     {30, -30, 449, 507}, {0, 20, 1800, 700}, {30, 30, 1350, 507},
        {-30, 30, 2249, 507}, {-30, -30, 3150, 507}, {-45, 0, 2700, 450}, {0, -20, 0, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.tiltX) + "," + std::to_string(c.tiltY));
        // None of the expected results is -1, so an output left unwritten fails the checks.
        int azimuth = -1;
        int altitude = -1;
        int twist = -1;
        WintabDriverInterface_Win32::tiltToOrientation(c.tiltX, c.tiltY, &azimuth, &altitude, &twist);
        EXPECT_EQ(azimuth, c.azimuth);
        EXPECT_EQ(altitude, c.altitude);
        EXPECT_EQ(twist, 0);
    }
    int azimuth = 0;
    int altitude = 0;
    WintabDriverInterface_Win32::tiltToOrientation(10, 10, &azimuth, &altitude); // twist not asked for
    EXPECT_GT(altitude, 0);
}

} // namespace
