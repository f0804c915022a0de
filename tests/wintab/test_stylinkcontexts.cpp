// Context slots: open, enable, overlap, get, set, config and close; the default context; several
// processes sharing the block, and the slots of a process that went away.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "tests/wintab/stylinktestsupport.h"
#include "wintab/contextconversion.h"

namespace {

// Made-up process ids. The slots store them as the owner, which is how the tests tell the
// processes apart.
constexpr uint64_t kFirstProcess = 0x6101;
constexpr uint64_t kSecondProcess = 0x6102;

// The order of the members matters: both the server's view and the library are built from the
// session's options, so the session comes first. Destruction runs the other way, so the library
// goes before the view and the session's folder.
class StylinkContexts : public ::testing::Test
{
protected:
    TestSession session;
    ServerView server{session.options};
    TestProcess app{session.options, kFirstProcess};
};

// Follows one context through its life and checks after each step what the caller gets back, what
// the slot holds and which messages reach the window.
TEST_F(StylinkContexts, OpenGetSetOverlapAndClose)
{
    ASSERT_TRUE(app->hasSharedBlock());
    const uint64_t window = app.newWindow();
    WintabLogContextA context = applicationContext();
    // Both values are set so that it shows whether the library replaces them: the status is
    // written by the open, and lcOutExtZ is not kept as given.
    context.lcStatus = 0;
    context.lcOutExtZ = 77;
    const uint32_t handle = app->wtOpenA(window, &context, true);
    // A handle is the slot's index plus one, so the first free slot gives 1 and 0 can mean
    // failure.
    ASSERT_EQ(handle, 1u);
    EXPECT_EQ(context.lcStatus, CXS_ONTOP); // the caller sees the stored status
    // Taking the messages empties the window's queue, so each later check sees just the messages
    // of its own step.
    const std::vector<PostedMessage> opened = takeStandInMessages(window);
    ASSERT_EQ(messageNumbers(opened), (std::vector<uint32_t>{WT_CTXOPEN, WT_CTXOVERLAP}));
    EXPECT_EQ(opened[0].wParam, handle);
    EXPECT_EQ(opened[0].lParam, CXS_ONTOP);

    const WintabContextSlot slot = server.slot(handle);
    EXPECT_EQ(slot.handle, handle);
    EXPECT_EQ(slot.ownerPid, kFirstProcess);
    EXPECT_EQ(slot.window, window);
    EXPECT_EQ(slot.enabled, 1u);
    // The default host of a TestProcess, paint.exe, is not a known application, so the slot has no
    // listing, code or kind.
    EXPECT_EQ(slot.listed, 0u);
    EXPECT_EQ(slot.appCode, 0u);
    EXPECT_EQ(slot.processKind(), static_cast<uint32_t>(NoThirdApp));

    // Read back as opened, except lcOutExtZ: the host's process kind.
    WintabLogContextA stored{};
    ASSERT_TRUE(app->wtGetA(handle, &stored));
    // The caller's context already has the status that the open wrote back. lcOutExtZ is the one
    // field left to adjust before all bytes are compared.
    WintabLogContextA expected = context;
    expected.lcOutExtZ = NoThirdApp;
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);

    WintabLogContextA changed = stored;
    changed.lcOutExtX = 3840;
    changed.lcPktData = PK_X | PK_Y;
    // A set takes over the status from the caller but not lcOutExtZ: the 5 is dropped and the
    // process kind stays.
    changed.lcStatus = CXS_OBSCURED;
    changed.lcOutExtZ = 5;
    ASSERT_TRUE(app->wtSetA(handle, &changed));
    EXPECT_EQ(messageNumbers(takeStandInMessages(window)), (std::vector<uint32_t>{WT_CTXUPDATE}));
    ASSERT_TRUE(app->wtGetA(handle, &stored));
    EXPECT_EQ(stored.lcOutExtX, 3840);
    EXPECT_EQ(stored.lcPktData, PK_X | PK_Y);
    EXPECT_EQ(stored.lcStatus, CXS_OBSCURED);
    EXPECT_EQ(stored.lcOutExtZ, NoThirdApp);

    // Each call posts a message with the new status, on top for true and obscured for false. The
    // second call leaves the context obscured, and that is the status the close reports below.
    ASSERT_TRUE(app->wtOverlap(handle, true));
    ASSERT_TRUE(app->wtOverlap(handle, false));
    const std::vector<PostedMessage> overlaps = takeStandInMessages(window);
    ASSERT_EQ(messageNumbers(overlaps), (std::vector<uint32_t>{WT_CTXOVERLAP, WT_CTXOVERLAP}));
    EXPECT_EQ(overlaps[0].lParam, CXS_ONTOP);
    EXPECT_EQ(overlaps[1].lParam, CXS_OBSCURED);

    EXPECT_FALSE(app->wtGetA(handle, nullptr));
    EXPECT_FALSE(app->wtSetA(handle, nullptr));

    ASSERT_TRUE(app->wtClose(handle));
    const std::vector<PostedMessage> closed = takeStandInMessages(window);
    ASSERT_EQ(messageNumbers(closed), (std::vector<uint32_t>{WT_CTXCLOSE}));
    EXPECT_EQ(closed[0].lParam, CXS_OBSCURED);
    // A handle of 0 marks the slot as free. From then on the old number is refused by close and
    // get.
    EXPECT_EQ(server.slot(handle).handle, 0u);
    EXPECT_FALSE(app->wtClose(handle));
    EXPECT_FALSE(app->wtGetA(handle, &stored));
}

TEST_F(StylinkContexts, SixteenContextsPerSession)
{
    const uint64_t window = app.newWindow();
    // Free slots are given out from the lowest up, so sixteen opens return 1 to 16 in order.
    for (uint32_t expected = 1; expected <= 16; ++expected) {
        WintabLogContextA context = applicationContext();
        EXPECT_EQ(app->wtOpenA(window, &context, true), expected);
    }
    WintabLogContextA context = applicationContext();
    // With all slots taken an open fails with 0 and the existing contexts stay, as the count below
    // shows.
    EXPECT_EQ(app->wtOpenA(window, &context, true), 0u);
    EXPECT_EQ(app->wtOpenA(0, &context, true), 0u);
    EXPECT_EQ(app->wtOpenA(window, nullptr, true), 0u);
    // Without an output buffer wtInfo returns just the size of the answer, 4 bytes for a count.
    EXPECT_EQ(app->wtInfo(WTI_STATUS, STA_CONTEXTS, nullptr, false), 4u);
    EXPECT_EQ(contextCount(*app.library), 16u);
}

TEST_F(StylinkContexts, EnableFlushesAndConfigChangesNothing)
{
    const uint64_t window = app.newWindow();
    WintabLogContextA context = applicationContext();
    // Opened disabled, so that the later enable is a real change of state.
    const uint32_t handle = app->wtOpenA(window, &context, false);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(server.slot(handle).enabled, 0u);
    server.push(handle, {penEntry(1, 1, 0), penEntry(2, 2, 0)});
    // Disabling leaves the two queued entries in place, and they are still counted afterwards.
    // Once the context is enabled the queue is empty, so an application does not start with old
    // packets.
    ASSERT_TRUE(app->wtEnable(handle, false));
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 2);
    ASSERT_TRUE(app->wtEnable(handle, true));
    EXPECT_EQ(server.slot(handle).enabled, 1u);
    EXPECT_EQ(app->wtPacketsGet(handle, 10, nullptr, false), 0);

    // The configuration dialog's parent is not the context's window: nothing changes.
    const uint64_t dialogParent = app.newWindow();
    EXPECT_FALSE(app->wtConfig(handle, dialogParent));
    EXPECT_EQ(server.slot(handle).window, window);
}

TEST_F(StylinkContexts, NamesStayInTheirField)
{
    const uint64_t window = app.newWindow();
    // A narrow name that fills all 40 bytes without a terminating zero.
    WintabLogContextA narrow = applicationContext();
    // Overwrites the terminating zero too, so the library has to limit the length itself.
    std::memset(narrow.lcName, 'N', sizeof(narrow.lcName));
    const uint32_t first = app->wtOpenA(window, &narrow, true);
    ASSERT_NE(first, 0u);
    // The last of the 40 bytes is kept for the terminating zero, which leaves 39 characters.
    EXPECT_EQ(std::string(server.slot(first).context.lcName), std::string(39, 'N'));

    // A wide name of 40 two-byte characters (in the stand-in's UTF-8): 19 whole characters fit.
    WintabLogContextW wide = wideContext(app.library->platform(), applicationContext());
    // Each of these characters takes two bytes in UTF-8. 39 bytes are usable, so 19 characters
    // fill 38 and a twentieth would be cut in half.
    for (char16_t &c : wide.lcName)
        c = u'\u00E9';
    const uint32_t second = app->wtOpenW(window, &wide, false);
    ASSERT_NE(second, 0u);
    const WintabContextSlot slot = server.slot(second);
    std::string expectedName;
    for (int i = 0; i < 19; ++i)
        expectedName += "\xC3\xA9";
    EXPECT_EQ(std::string(slot.context.lcName), expectedName);
    EXPECT_EQ(slot.context.lcOutExtX, 1920); // the 132 bytes after the name are the caller's
    // Opened disabled, the wide form writes the stored name back.
    EXPECT_EQ(std::u16string(wide.lcName), std::u16string(19, u'\u00E9'));

    WintabLogContextW readBack{};
    ASSERT_TRUE(app->wtGetW(second, &readBack));
    EXPECT_EQ(std::u16string(readBack.lcName), std::u16string(19, u'\u00E9'));
    // The wide form differs from the narrow one in the name alone: the 132 bytes after the 40 of
    // the narrow name are the same in both.
    EXPECT_EQ(std::memcmp(readBack.rest, reinterpret_cast<const uint8_t *>(&slot.context) + 40, 132), 0);

    std::u16string renamed = u"Renamed";
    WintabLogContextW changed = readBack;
    // The name copied next is 7 characters without a terminating zero. Clearing the field first
    // supplies that zero and removes the rest of the longer old name.
    std::memset(changed.lcName, 0, sizeof(changed.lcName));
    std::memcpy(changed.lcName, renamed.data(), renamed.size() * 2);
    ASSERT_TRUE(app->wtSetW(second, &changed));
    EXPECT_EQ(std::string(server.slot(second).context.lcName), "Renamed");
}

// The default context covers the virtual screen in its system area for all of these hosts. The
// output area depends on the host: the virtual screen, or the plain tablet range of 0x7FFF.
TEST_F(StylinkContexts, DefaultContextOutputArea)
{
    struct Host
    {
        const char *path;
        bool virtualScreen;
    };
    // Being listed selects the tablet range, except for Photoshop. Having a process kind is not
    // what matters: sai.exe has one too and still gets the tablet range.
    const Host hosts[] = {
        {"C:\\Windows\\notepad.exe", true},                       // not listed
        {"C:\\Program Files\\Krita\\bin\\krita.exe", false},      // listed
        {"C:\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe", true}, // listed, but a Photoshop year
        {"C:\\Adobe\\Photoshop CS6\\Photoshop.exe", true},
        {"C:\\PaintTool\\sai.exe", false},
    };
    for (const Host &host : hosts) {
        TestProcess process(session.options, 0x6200, host.path);
        // The origin is negative, as with a monitor to the left of the main one, so an output
        // origin left at 0 would be noticed.
        process.system->setVirtualScreen({-1280, -200, 3200, 1280});
        // The second round shows that the answer is the same once the host is already known.
        for (int call = 0; call < 2; ++call) {
            const WintabLogContextA context = process->buildDefaultContext();
            EXPECT_STREQ(context.lcName, "Default Context");
            EXPECT_EQ(context.lcPktData, 0x15C0u);
            EXPECT_EQ(context.lcMoveMask, 0x5C0u);
            EXPECT_EQ(context.lcMsgBase, 0x7FF0u);
            EXPECT_EQ(context.lcSysOrgX, -1280);
            EXPECT_EQ(context.lcSysExtY, 1280);
            if (host.virtualScreen) {
                EXPECT_EQ(context.lcOutOrgX, -1280) << host.path;
                EXPECT_EQ(context.lcOutOrgY, -200) << host.path;
                EXPECT_EQ(context.lcOutExtX, 3200) << host.path;
                EXPECT_EQ(context.lcOutExtY, 1280) << host.path;
            } else {
                EXPECT_EQ(context.lcOutOrgX, 0) << host.path;
                EXPECT_EQ(context.lcOutExtX, 0x7FFF) << host.path;
                EXPECT_EQ(context.lcOutExtY, 0x7FFF) << host.path;
            }
        }
        // The host is looked up once: a later change of what the system reports does not count.
        process.system->setHostModulePath("C:\\PaintTool\\sai.exe");
        // A new lookup would find sai.exe and give 0x7FFF, so the hosts that expect 3200 show that
        // the first answer is kept.
        EXPECT_EQ(process->buildDefaultContext().lcOutExtX, host.virtualScreen ? 3200 : 0x7FFF) << host.path;
    }
}

TEST_F(StylinkContexts, ListedHostIsStoredInItsSlots)
{
    // Despite the variable's name this process runs as Photoshop 2021, which has code 6 and kind
    // 0x615.
    TestProcess krita(session.options, 0x6300, "C:\\Program Files\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe");
    WintabLogContextA context = applicationContext();
    const uint32_t handle = krita->wtOpenA(krita.newWindow(), &context, true);
    // The slot is read through the shared block, so this is what the other side of the session
    // finds out about the host.
    ASSERT_NE(handle, 0u);
    const WintabContextSlot slot = server.slot(handle);
    EXPECT_EQ(slot.listed, 1u);
    EXPECT_EQ(slot.appCode, 6u);
    EXPECT_EQ(slot.processKind(), 0x615u);
}

// A system that, when the host's path is asked for, checks from another thread whether the session mutex
// is free at that moment.
class ProbingSystem : public StylinkStandIn
{
public:
    ProbingSystem(uint64_t processId, std::string session)
        : StylinkStandIn(processId, "C:\\Apps\\krita.exe"), session(std::move(session))
    {
    }
    // The probe needs a thread of its own: a Windows mutex lets its owner lock it again, so a try
    // on the calling thread would succeed even while the library holds it.
    std::string hostModulePath() override
    {
        std::thread probe([this] {
            WintabShareMemory memory(session);
            // A timeout of 0 makes this a try without waiting. If the library held the mutex, a
            // longer wait would stop both threads, since the caller waits for the probe.
            const bool free = memory.lock(0);
            if (free)
                memory.unlock();
            // Combined with the earlier result, so one failed probe is not covered up by a later
            // good one.
            mutexWasFree = mutexWasFree && free;
        });
        // The library's call goes on after the probe has ended, so the answer belongs to the
        // moment of the question.
        probe.join();
        ++asked;
        return StylinkStandIn::hostModulePath();
    }
    const std::string session;
    std::atomic<bool> mutexWasFree{true};
    // Counts the questions. Without it the test would also pass if the path were not asked for at
    // all, since the flag starts as true.
    std::atomic<int> asked{0};
};

TEST_F(StylinkContexts, HostIsIdentifiedOutsideTheSessionMutex)
{
    auto system = std::make_shared<ProbingSystem>(0x6310, session.options.ipc.session);
    StylinkLibrary library(system, session.options);
    WintabLogContextA context = applicationContext();
    const uint32_t handle = library.wtOpenA(createStandInWindow(0x6310), &context, true);
    ASSERT_NE(handle, 0u);
    // Building the default context needs the host as well, so this path is watched together with
    // the open.
    library.buildDefaultContext();
    EXPECT_GE(system->asked.load(), 1);
    EXPECT_TRUE(system->mutexWasFree.load());
    EXPECT_EQ(server.slot(handle).appCode, 2u);
}

// Handles come from one pool for the session, but each process can count, use and close just its
// own contexts.
TEST_F(StylinkContexts, TwoProcessesShareTheBlock)
{
    TestProcess other(session.options, kSecondProcess);
    const uint64_t window = app.newWindow();
    const uint64_t otherWindow = other.newWindow();
    WintabLogContextA context = applicationContext();
    // The opens alternate between the processes, so the handles 1, 2 and 3 show that the slots are
    // shared out in order of arrival.
    const uint32_t a1 = app->wtOpenA(window, &context, true);
    const uint32_t b1 = other->wtOpenA(otherWindow, &context, true);
    const uint32_t a2 = app->wtOpenA(window, &context, true);
    EXPECT_EQ(a1, 1u);
    EXPECT_EQ(b1, 2u);
    EXPECT_EQ(a2, 3u);
    EXPECT_EQ(contextCount(*app.library), 2u);
    EXPECT_EQ(contextCount(*other.library), 1u);

    // Another process's handle is not ours: nothing is touched.
    EXPECT_FALSE(other->wtClose(a1));
    EXPECT_FALSE(other->wtEnable(a1, true));
    EXPECT_FALSE(other->wtGetA(a1, &context));
    EXPECT_EQ(other->wtPacketsGet(a1, 5, nullptr, true), 0);
    EXPECT_EQ(server.slot(a1).ownerPid, kFirstProcess);
    // 0 and 17 lie just outside the valid handles 1 to 16.
    EXPECT_FALSE(app->wtClose(0));
    EXPECT_FALSE(app->wtClose(17));

    // Each process posts the context messages to its own window only.
    EXPECT_EQ(takeStandInMessages(otherWindow).size(), 2u);
    // An open posts WT_CTXOPEN and WT_CTXOVERLAP. This process opened two contexts, which makes
    // four messages, and the other opened one.
    EXPECT_EQ(takeStandInMessages(window).size(), 4u);
    EXPECT_TRUE(other->wtClose(b1));
    // Closing one context leaves the slot of the other process as it was.
    EXPECT_EQ(server.slot(a1).handle, a1);
    EXPECT_EQ(server.slot(b1).handle, 0u);
}

TEST_F(StylinkContexts, SlotsOfAGoneProcessAreReclaimed)
{
    const uint64_t window = app.newWindow();
    WintabLogContextA context = applicationContext();
    const uint32_t handle = app->wtOpenA(window, &context, true);
    ASSERT_EQ(handle, 1u);

    // The first process's window goes without WTClose: the next WTOpen of any process takes the slot.
    destroyStandInWindow(window);
    TestProcess other(session.options, kSecondProcess);
    const uint64_t otherWindow = other.newWindow();
    // The second process gets handle 1 and not 2, which shows that the slot of the vanished window
    // was freed first.
    EXPECT_EQ(other->wtOpenA(otherWindow, &context, true), handle);
    EXPECT_EQ(server.slot(handle).ownerPid, kSecondProcess);

    // The first process still knows the handle, but the slot is no longer its own: nothing is touched.
    WintabLogContextA stored{};
    EXPECT_FALSE(app->wtGetA(handle, &stored));
    EXPECT_FALSE(app->wtClose(handle));
    EXPECT_FALSE(app->wtEnable(handle, true));
    EXPECT_EQ(server.slot(handle).ownerPid, kSecondProcess);
    EXPECT_EQ(server.slot(handle).window, otherWindow);
    // The count goes by the owner stored in the slots, so a handle the process still remembers
    // does not add to it.
    EXPECT_EQ(contextCount(*app.library), 0u);
}

// The process keeps a map from its handles to windows for the pipe messages. When a handle is
// given out again, that map has to follow to the new window.
TEST_F(StylinkContexts, ReissuedHandleTakesTheNewWindow)
{
    const uint64_t first = app.newWindow();
    WintabLogContextA context = applicationContext();
    ASSERT_EQ(app->wtOpenA(first, &context, true), 1u);
    destroyStandInWindow(first);
    const uint64_t second = app.newWindow();
    ASSERT_EQ(app->wtOpenA(second, &context, true), 1u); // the slot of the gone window is reclaimed

    WintabMessageRecord record{second, WT_PACKET, 0, 0, 1};
    std::vector<uint8_t> bytes(sizeof(record));
    std::memcpy(bytes.data(), &record, sizeof(record));
    // Removes the messages of the open, so that the packet message is the only one left to find.
    takeStandInMessages(second);
    StylinkLibrary::onPipeData(app->ownContexts(), bytes);
    // Had the map still led to the destroyed window, the record for the new one would have been
    // dropped.
    EXPECT_EQ(messageNumbers(takeStandInMessages(second)), (std::vector<uint32_t>{WT_PACKET}));
    EXPECT_TRUE(app->wtClose(1));
}

TEST_F(StylinkContexts, UnloadFreesTheProcessSlots)
{
    TestProcess other(session.options, kSecondProcess);
    const uint64_t window = app.newWindow();
    WintabLogContextA context = applicationContext();
    const uint32_t a1 = app->wtOpenA(window, &context, true);
    const uint32_t b1 = other->wtOpenA(other.newWindow(), &context, true);
    const uint32_t a2 = app->wtOpenA(window, &context, true);
    // Clears the messages of both opens. The check after the unload can then tell that nothing new
    // was posted.
    takeStandInMessages(window);
    app->unload();
    EXPECT_EQ(server.slot(a1).handle, 0u);
    EXPECT_EQ(server.slot(a2).handle, 0u);
    // The slot between the two freed ones belongs to the other process and has to survive.
    EXPECT_EQ(server.slot(b1).handle, b1);
    EXPECT_TRUE(takeStandInMessages(window).empty()); // no WT_CTXCLOSE
    EXPECT_EQ(app->ownContexts().count(), 0);
}

// Unload has a wait of its own: the other wait for the mutex is ten hang guards long, so only an
// unload that used it would take as long as the guard.
TEST_F(StylinkContexts, UnloadWaitsForTheSessionMutexOnlyBriefly)
{
    // A copy, so the short wait applies to this process alone.
    StylinkOptions options = session.options;
    options.lockTimeoutMs = 10 * kHangGuardMs;
    options.unloadLockTimeoutMs = 100;
    TestProcess leaving(options, kSecondProcess);
    WintabLogContextA context = applicationContext();
    // The context is opened before the mutex is taken, since an open needs the mutex itself.
    const uint32_t handle = leaving->wtOpenA(leaving.newWindow(), &context, true);
    ASSERT_NE(handle, 0u);

    // The constructor returns once the other thread has the mutex, or when its own wait has run
    // out.
    SessionMutexHolder holder(session.options.ipc.session);
    const auto start = std::chrono::steady_clock::now();
    leaving->unload();
    const auto waited = std::chrono::steady_clock::now() - start;
    // Reading the slot below takes the session mutex, so the holder has to let go of it first.
    holder.release();
    // The unload should give up after about 100 ms. The guard leaves plenty of room for a slow
    // machine and is still a tenth of the other wait.
    EXPECT_LT(waited, std::chrono::milliseconds(kHangGuardMs));
    // The slot stays: it is reclaimed once its window is gone.
    EXPECT_EQ(server.slot(handle).ownerPid, kSecondProcess);
}

} // namespace
