// The Windows side of the HID device layer (run under Wine): enumeration, overlapped transfers and
// the listener's window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <windows.h>
#include <wtsapi32.h>

#include "service/hid/hidenumeration.h"
#include "service/hid/hidstrings.h"
#include "service/hid/overlappedio_win32.h"
#include "service/hid/tabletmanager_win32.h"
#include "service/hid/usbdevice_win32.h"
#include "service/injection/injectionsystem.h"
#include "tests/common/hangguard.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both ends of an overlapped byte pipe.
struct Pipe
{
    HANDLE server = INVALID_HANDLE_VALUE;
    HANDLE client = INVALID_HANDLE_VALUE;

    Pipe()
    {
        const std::wstring name = L"\\\\.\\pipe\\ox_hidwin32_" + std::to_wstring(GetCurrentProcessId());
        server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                  PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        client = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED, nullptr);
    }
    ~Pipe()
    {
        if (client != INVALID_HANDLE_VALUE)
            CloseHandle(client);
        if (server != INVALID_HANDLE_VALUE)
            CloseHandle(server);
    }
};

} // namespace

TEST(HidWin32, EnumerationReturns)
{
    const std::vector<std::string> all = enumerateHidPaths();
    for (const std::string &path : enumerateTabletPaths()) {
        EXPECT_TRUE(isTabletInterfacePath(path));
        EXPECT_EQ(path, toLowerAscii(path));
    }
    const std::string virtualDevice = findVirtualDevicePath(0x7A3C, 0xFFFE);
    if (!virtualDevice.empty()) {
        EXPECT_NE(virtualDevice.find("tablet"), std::string::npos);
    }

    UsbDevice_Win32Private device;
    EXPECT_FALSE(device.open("\\\\?\\hid#vid_7a3c&pid_0000&mi_02#none"));
    EXPECT_FALSE(device.isOpen());
    std::vector<uint8_t> buffer(13);
    EXPECT_FALSE(device.read(buffer, 20));
    EXPECT_FALSE(device.write(buffer, 20)) << "a closed handle fails at once";
}

// One event per direction serves every transfer of that direction, also after a time-out.
TEST(HidWin32, OverlappedTransfersHonourTheirTimeOut)
{
    Pipe pipe;
    ASSERT_NE(pipe.server, INVALID_HANDLE_VALUE);
    ASSERT_NE(pipe.client, INVALID_HANDLE_VALUE);
    void *const clientRead = createTransferEvent();
    void *const clientWrite = createTransferEvent();
    void *const serverRead = createTransferEvent();
    void *const serverWrite = createTransferEvent();
    ASSERT_TRUE(clientRead && clientWrite && serverRead && serverWrite);
    char buffer[8] = {};
    size_t moved = 99;

    // Nothing to read: the read is cancelled at its time-out.
    const Clock::time_point started = Clock::now();
    EXPECT_FALSE(overlappedRead(pipe.client, clientRead, buffer, 3, 50, &moved));
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(45));
    EXPECT_EQ(moved, 0u);

    // The cancelled read took nothing: what is written now arrives whole at the next read, with the
    // same event.
    ASSERT_TRUE(overlappedWrite(pipe.server, serverWrite, "abc", 3, 1000, &moved));
    EXPECT_EQ(moved, 3u);
    ASSERT_TRUE(overlappedRead(pipe.client, clientRead, buffer, 3, kHangGuardMs, &moved));
    EXPECT_EQ(moved, 3u);
    EXPECT_EQ(std::string(buffer, 3), "abc");

    // Data already there completes a read even with no time to wait.
    ASSERT_TRUE(overlappedWrite(pipe.client, clientWrite, "xyz", 3, 1000));
    EXPECT_TRUE(overlappedRead(pipe.server, serverRead, buffer, 3, 0, &moved));
    EXPECT_EQ(std::string(buffer, 3), "xyz");

    // A signalled event left by the last transfer never completes the next one early: each read
    // waits for its own data and gets exactly it.
    for (int i = 0; i < 200; ++i) {
        const char sent[3] = {char('a' + i % 26), char('0' + i % 10), char(i)};
        if (i % 50 == 0) // a timed-out read now and then, on the same event
            ASSERT_FALSE(overlappedRead(pipe.client, clientRead, buffer, 3, 1));
        ASSERT_TRUE(overlappedWrite(pipe.server, serverWrite, sent, 3, 1000)) << i;
        ASSERT_TRUE(overlappedRead(pipe.client, clientRead, buffer, 3, kHangGuardMs, &moved)) << i;
        ASSERT_EQ(std::string(buffer, 3), std::string(sent, 3)) << i;
    }

    EXPECT_FALSE(overlappedRead(INVALID_HANDLE_VALUE, clientRead, buffer, 3, 10));
    EXPECT_FALSE(overlappedWrite(INVALID_HANDLE_VALUE, clientWrite, "a", 1, 10));
    EXPECT_FALSE(overlappedRead(pipe.client, nullptr, buffer, 3, 10)) << "no event";
    for (void *event : {clientRead, clientWrite, serverRead, serverWrite})
        closeTransferEvent(event);
}

TEST(HidWin32, ListenerStartsAndStops)
{
    TabletManager_Win32 manager;
    EXPECT_FALSE(manager.start()) << "no status callback";
    manager.setStatusCallback([](TabletStatus, const std::string &) {});
    EXPECT_TRUE(manager.start());
    manager.stop();
    manager.stop();
    EXPECT_TRUE(manager.start()) << "the window class is registered again";
    manager.stop();
}

// The injection's session rule asks the Terminal Services once; the listener's window hears of a
// change of sessions and, as the input core wires it, makes it ask again.
TEST(HidWin32, ListenerRelaysSessionChanges)
{
    TabletManager_Win32 manager;
    manager.setStatusCallback([](TabletStatus, const std::string &) {});
    manager.setSessionCallback(noteSessionChange);
    ASSERT_TRUE(manager.start());
    const HWND window = FindWindowW(L"TabletManager_Win32_ListenWndClass", nullptr);
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(mayInjectInSession());
    const uint64_t asked = sessionListQueries();
    for (int event = 0; event < 100; ++event)
        EXPECT_TRUE(mayInjectInSession());
    EXPECT_EQ(sessionListQueries(), asked) << "no Terminal Services call per event";

    SendMessageW(window, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
    EXPECT_TRUE(mayInjectInSession());
    EXPECT_EQ(sessionListQueries(), asked + 1);
    manager.stop();
}
