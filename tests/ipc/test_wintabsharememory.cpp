/*
 * Checks that holders of one session name share a block and a mutex, both between objects in one
 * process and with a child process. The tests write through one holder while it has the mutex,
 * release it, and then read through the other. The children are driven by text lines: a test waits
 * for the child's answer before its next step, so the order doesn't depend on timing. Outside
 * Windows, a last test looks up the shared memory names directly to see when they vanish.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ipc/wintabsharememory.h"
#include "tests/common/childprocess.h"
#include "tests/ipc/ipctestsupport.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

class SharedBlock : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so this initialiser runs anew every time.
    std::string session = uniqueTestName("blk");
};

TEST_F(SharedBlock, TwoHoldersSeeOneBlock)
{
    WintabShareMemory first(session);
    WintabShareMemory second(session);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    // Different addresses show that the values read below pass through the shared block and not
    // through one common pointer.
    ASSERT_NE(first.view(), second.view());

    ASSERT_TRUE(first.lock());
    EXPECT_EQ(first.view()->slots[15].handle, 0u) << "a new block is all zero";
    // The value needs more than 32 bits, so a handle cut to its lower half would fail the
    // comparison.
    first.view()->slots[15].window = 0xFFFFFFFF00001234ull;
    first.view()->rings[15].entries[1023].twist = 77;
    EXPECT_TRUE(first.unlock());

    ASSERT_TRUE(second.lock());
    EXPECT_EQ(second.view()->slots[15].window, 0xFFFFFFFF00001234ull);
    EXPECT_EQ(second.view()->rings[15].entries[1023].twist, 77);
    EXPECT_TRUE(second.unlock());

    WintabShareMemory other(session + "b");
    ASSERT_TRUE(other.open());
    EXPECT_EQ(other.view()->slots[15].window, 0u) << "another session has its own block";
}

// Each acquisition belongs to the thread that took it: another thread can neither release it nor take
// the mutex meanwhile; nested acquisitions are released one by one.
TEST_F(SharedBlock, AcquisitionsBelongToTheirThread)
{
    // The block is never opened here; the mutex is usable without it.
    WintabShareMemory memory(session);
    ASSERT_TRUE(memory.hasMutex());
    std::atomic<int> step{0};
    // `step` sets the order: 1 means the holder has locked twice, 2 lets it release. The main
    // thread's failing attempts fall between the two.
    std::thread holder([&] {
        ASSERT_TRUE(memory.lock());
        ASSERT_TRUE(memory.lock());
        step = 1;
        while (step != 2)
            std::this_thread::yield();
        EXPECT_TRUE(memory.unlock());
        EXPECT_TRUE(memory.isLocked()) << "one of two acquisitions is still held";
        EXPECT_TRUE(memory.unlock());
        EXPECT_FALSE(memory.unlock());
    });
    while (step != 1)
        std::this_thread::yield();
    EXPECT_FALSE(memory.unlock()) << "released by a thread that does not hold it";
    EXPECT_FALSE(memory.lock(50));
    step = 2;
    holder.join();
    EXPECT_FALSE(memory.isLocked());
    EXPECT_TRUE(memory.lock(kHangGuardMs));
    EXPECT_TRUE(memory.unlock());
}

TEST_F(SharedBlock, OwnerThatDiesLeavesMutexAcquirable)
{
    ChildProcess owner;
    ASSERT_TRUE(owner.start(siblingProgram("ipcpeer"), {"lock", session}));
    ASSERT_TRUE(owner.waitForLine("locked"));
    WintabShareMemory memory(session);
    // Opened while the owner still runs, so the block has a holder when the owner exits and its
    // contents remain.
    ASSERT_TRUE(memory.open());
    EXPECT_FALSE(memory.lock(50)) << "held by the other process";

    owner.writeLine("exit");
    EXPECT_EQ(owner.wait(), 0);
    ASSERT_TRUE(memory.lock(kHangGuardMs));
    EXPECT_EQ(memory.view()->slots[0].reserved, 0xABCDu) << "the block is used as the owner left it";
    EXPECT_TRUE(memory.unlock());
}

TEST_F(SharedBlock, SharedWithAnotherProcess)
{
    WintabShareMemory memory(session);
    ASSERT_TRUE(memory.open());
    ChildProcess peer;
    ASSERT_TRUE(peer.start(siblingProgram("ipcpeer"), {"block", session}));
    ASSERT_TRUE(peer.waitForLine("ready"));

    ASSERT_TRUE(memory.lock());
    memory.view()->slots[2].appCode = 0x606;
    ASSERT_TRUE(memory.unlock());
    // 0x606 is 1542 in decimal, the form in which the peer reports it.
    peer.writeLine("get");
    EXPECT_TRUE(peer.waitForLine("value 1542"));

    peer.writeLine("put 208");
    ASSERT_TRUE(peer.waitForLine("done"));
    ASSERT_TRUE(memory.lock());
    EXPECT_EQ(memory.view()->slots[1].appCode, 208u);
    ASSERT_TRUE(memory.unlock());
    peer.writeLine("quit");
    EXPECT_EQ(peer.wait(), 0);
}

#ifndef _WIN32
// Like the Windows objects, the block and the mutex go away with their last holder.
TEST_F(SharedBlock, ObjectsEndWithTheirLastHolder)
{
    const std::string blockName = "/ox" + std::to_string(geteuid()) + "-OXWintabShareMemory_" + session;
    const std::string mutexName = "/ox" + std::to_string(geteuid()) + "-OXWintabShareMutex_" + session;
    {
        WintabShareMemory first(session);
        ASSERT_TRUE(first.open());
        {
            // The inner scope ends the second holder first; its destructor must leave the name in
            // place for the first.
            WintabShareMemory second(session);
            ASSERT_TRUE(second.open());
        }
        const int fd = shm_open(blockName.c_str(), O_RDONLY, 0);
        EXPECT_GE(fd, 0) << "still held by the first";
        if (fd >= 0)
            close(fd);
    }
    // Cleared so that ENOENT below can only come from the lookup that follows.
    errno = 0;
    EXPECT_LT(shm_open(blockName.c_str(), O_RDONLY, 0), 0);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_LT(shm_open(mutexName.c_str(), O_RDONLY, 0), 0);
}
#endif

} // namespace
