// The session mutex under contention: threads of two holders of the session's objects (two processes'
// libraries) take it, nested, over and over; it is never lost, never wedged, and another process takes
// it afterwards.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ipc/wintabsharememory.h"
#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"

namespace {

TEST(SessionLock, ContendedNestedLocksNeverWedge)
{
    const std::string session = uniqueTestName("lck");
    WintabShareMemory first(session, kHangGuardMs);
    WintabShareMemory second(session, kHangGuardMs);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());

    constexpr int kThreads = 4;
    constexpr int kRoundsPerThread = 25000; // 100,000 nested acquisitions in all
    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    auto run = [&](WintabShareMemory &memory) {
        while (!go)
            std::this_thread::yield();
        for (int round = 0; round < kRoundsPerThread && failures == 0; ++round) {
            if (!memory.lock()) {
                ++failures;
                return;
            }
            const bool nested = memory.lock();
            // A plain read-modify-write: it adds up only while the mutex excludes every other thread.
            WintabContextSlot &slot = memory.view()->slots[0];
            slot.reserved = slot.reserved + 1;
            const bool innerReleased = nested && memory.unlock();
            const bool outerReleased = memory.unlock();
            if (!nested || !innerReleased || !outerReleased) {
                ++failures;
                return;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(run, std::ref(i % 2 ? second : first));
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    ASSERT_EQ(failures.load(), 0);
    EXPECT_FALSE(first.isLocked());
    EXPECT_FALSE(second.isLocked());
    ASSERT_TRUE(first.lock());
    EXPECT_EQ(first.view()->slots[0].reserved, static_cast<uint32_t>(kThreads * kRoundsPerThread));
    ASSERT_TRUE(first.unlock());

    // Nothing is left held: another process takes the mutex with its ordinary time-out.
    ChildProcess peer;
    ASSERT_TRUE(peer.start(siblingProgram("ipcpeer"), {"lock", session}));
    EXPECT_TRUE(peer.waitForLine("locked"));
    peer.writeLine("quit");
    EXPECT_EQ(peer.wait(), 0);
}

} // namespace
