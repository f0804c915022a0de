// The driver set: its status bits and what it hands on from the Wintab server.
#include <gtest/gtest.h>

#include <memory>

#include "ipc/ipcclient.h"
#include "ipc/wintabsharememory.h"
#include "service/driverinterfaceset.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"
#include "tests/ipc/ipctestsupport.h"

#ifndef _WIN32
#include "service/simulation/simulatedhidbus.h"
#endif

namespace {

// A pointer driver whose readiness is fixed at construction: init() and send() both answer with
// opens, so a test picks the outcome without a device.
class FakePointer : public IPointerDriverInterface
{
public:
    explicit FakePointer(bool opens) : opens(opens) {}
    bool init() override { return opens; }
    bool send(const std::shared_ptr<PointerEvent> &) override { return opens; }
    void setButtonMode(int, int) override {}
    bool releaseButtons() override { return false; }
    bool opens;
};

// The keyboard counterpart: opens decides init() and sendKey(), while no key name resolves and
// both event makers return null.
class FakeKeyboard : public IKeyboardDriverInterface
{
public:
    explicit FakeKeyboard(bool opens) : opens(opens) {}
    bool init() override { return opens; }
    bool keyCodeFromName(const std::string &, int &code, bool) override
    {
        code = -1;
        return false;
    }
    bool sendKey(const std::shared_ptr<KeyboardEvent> &, int) override { return opens; }
    bool usesVirtualKeyboard(bool) override { return false; }
    std::shared_ptr<KeyboardEvent> makeKeyEvent(int, const std::string &, const std::string &, bool, bool) override
    {
        return nullptr;
    }
    std::shared_ptr<KeyboardEvent> makeCharacterEvent(char16_t, int, const std::string &) override { return nullptr; }
    bool releaseAllKeys() override { return true; }
    bool opens;
};

class DriverSet : public testing::Test
{
protected:
    void SetUp() override { server.ipc = testIpcOptions(folder); }
    const WintabServerOptions &options() const { return server; }
    // Connects a Wintab client and waits until the server counts it.
    void connectClient(IPCClient &client, const DriverInterfaceSet &set)
    {
        // ASSERT_TRUE needs a function returning void, hence no result here. The server counts the
        // client on its own time, so the helper waits for the count before a test reads the
        // status.
        ASSERT_TRUE(client.start([](int, std::shared_ptr<std::vector<uint8_t>>) {}, 500));
        ASSERT_TRUE(waitFor([&] { return set.wintabDriver()->connectionCount() > 0; }));
    }

    TestRuntimeFolder folder;
    WintabServerOptions server;
};

// A ready pointer adds 1 to the status and a ready keyboard 2. With a server, init() succeeds when
// at least one of them is ready: a keyboard alone gives true and status 2, neither gives false and
// 0.
TEST_F(DriverSet, ReadyBitsAndInitResult)
{
    struct Case
    {
        bool pointer, keyboard;
        bool result;
        int status;
    };
    const Case cases[] = {
        {true, true, true, 3}, {true, false, true, 1}, {false, true, true, 2}, {false, false, false, 0}};
    for (const Case &c : cases) {
        // Built inside the loop, so each set is gone before the next one uses the same IPC
        // options.
        DriverInterfaceSet set(std::make_shared<FakePointer>(c.pointer), std::make_shared<FakeKeyboard>(c.keyboard),
                               std::make_shared<WintabDriverInterface_Win32>(options()));
        // Readiness counts only from init() on, even for drivers that will open.
        EXPECT_EQ(set.status(), 0);
        EXPECT_EQ(set.init(), c.result);
        EXPECT_EQ(set.status(), c.status);
    }
    // Without a Wintab server init() fails, yet both drivers are still initialised, so the status
    // reads 3.
    DriverInterfaceSet noServer(std::make_shared<FakePointer>(true), std::make_shared<FakeKeyboard>(true), nullptr);
    EXPECT_FALSE(noServer.init());
    EXPECT_EQ(noServer.status(), 3);
}

TEST_F(DriverSet, ConnectedWintabClientSetsBitTwo)
{
    DriverInterfaceSet set(std::make_shared<FakePointer>(true), std::make_shared<FakeKeyboard>(true),
                           std::make_shared<WintabDriverInterface_Win32>(options()));
    ASSERT_TRUE(set.init());
    EXPECT_EQ(set.status(), 3);
    IPCClient client(options().ipc);
    connectClient(client, set);
    // 3 for the two drivers plus 4 for the connected client.
    EXPECT_EQ(set.status(), 7);
}

TEST_F(DriverSet, WintabAnswersReachThePipelineThroughTheSet)
{
    constexpr uint64_t application = 0x70000011;
    constexpr uint64_t window = 0x4242;
    WintabServerHooks hooks;
    // The hook captures this by reference, so a later assignment changes which process the driver
    // sees in front. Declared before the set, it also outlives it.
    uint64_t foreground = 0;
    hooks.foregroundProcess = [&] { return foreground; };
    hooks.windowBelongsTo = [](uint64_t w, uint64_t process) { return w == window && process == application; };
    DriverInterfaceSet set(nullptr, nullptr, std::make_shared<WintabDriverInterface_Win32>(server, hooks));

    // A context of a drawing application that takes the pen alone while it is in front.
    WintabShareMemory block(server.ipc.session);
    ASSERT_TRUE(block.open());
    // The slot is filled under the block's lock, so no other holder of the lock meets a
    // half-written context. The lock is given back before the first packet.
    ASSERT_TRUE(block.lock());
    WintabContextSlot &slot = block.view()->slots[0];
    slot = {};
    slot.ownerPid = application;
    slot.handle = 1;
    slot.window = window;
    slot.appCode = 1;
    slot.setProcessKind(WintabDriverInterface_Win32::foregroundKindPhotoshopCS6);
    ASSERT_TRUE(block.unlock());

    WintabPenRecord record;
    record.status = kPenHover;
    const std::shared_ptr<WintabDriverInterface_Win32> &wintab = set.wintabDriver();
    // The foreground is still 0, which windowBelongsTo matches with no window, so the context is
    // not in front and the pointer stays allowed.
    ASSERT_TRUE(wintab->onPenPacket(record));
    EXPECT_TRUE(wintab->pointerAllowed());
    EXPECT_EQ(wintab->foregroundKind(), WintabDriverInterface_Win32::foregroundKindNone);
    foreground = application;
    // The same record again: only the foreground has changed, so that alone turns the pointer off
    // and yields the slot's process kind.
    ASSERT_TRUE(wintab->onPenPacket(record));
    EXPECT_FALSE(wintab->pointerAllowed());
    EXPECT_EQ(wintab->foregroundKind(), WintabDriverInterface_Win32::foregroundKindPhotoshopCS6);
}

#ifndef _WIN32
// The program's own drivers on the simulated bus, with and without the virtual device.
TEST_F(DriverSet, ProgramDriversFollowTheVirtualDevice)
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    {
        ASSERT_TRUE(bus.plugVirtualDevice());
        DriverInterfaceSet set(options());
        EXPECT_TRUE(set.init());
        EXPECT_EQ(set.status(), 3);
    }
    bus.unplugVirtualDevice();
    {
        DriverInterfaceSet set(options());
        EXPECT_FALSE(set.init()); // the server started, but neither driver is ready
        EXPECT_EQ(set.status(), 0);
        IPCClient client(options().ipc);
        connectClient(client, set);
        // Only the client's bit is set: the failed init() does not keep the Wintab server from
        // taking connections.
        EXPECT_EQ(set.status(), 4);
    }
    // The bus is shared through instance(), so the device goes back for tests that run later.
    EXPECT_TRUE(bus.plugVirtualDevice());
}
#endif

} // namespace
