// The Windows side of the HID device layer (run under Wine): enumeration, overlapped transfers and
// the listener's window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <windows.h>

#include "service/hidenumeration.h"
#include "service/hidstrings.h"
#include "service/overlappedio_win32.h"
#include "service/tabletmanager_win32.h"
#include "service/usbdevice_win32.h"
#include "tests/common/hangguard.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both ends of an overlapped byte pipe.
struct Pipe
{
    // INVALID_HANDLE_VALUE is also what both create calls return on failure, so one comparison
    // covers an end never opened and one that failed to open.
    HANDLE server = INVALID_HANDLE_VALUE;
    HANDLE client = INVALID_HANDLE_VALUE;

    Pipe()
    {
        // The process id keeps test programs running at the same time off each other's pipe.
        const std::wstring name = L"\\\\.\\pipe\\ox_hidwin32_" + std::to_wstring(GetCurrentProcessId());
        server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                  PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        // Comes after the server end, since OPEN_EXISTING needs a pipe instance to be there. The
        // client can connect without a ConnectNamedPipe call on the server side.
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
    // The path is empty when no such device is found, so its text is checked only where one
    // exists.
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

TEST(HidWin32, OverlappedTransfersHonourTheirTimeOut)
{
    Pipe pipe;
    ASSERT_NE(pipe.server, INVALID_HANDLE_VALUE);
    ASSERT_NE(pipe.client, INVALID_HANDLE_VALUE);
    char buffer[8] = {};
    // Starts at 99 so that the 0 checked after the time-out must have been written by the failed
    // read.
    size_t moved = 99;

    // Nothing to read: the read is cancelled at its time-out.
    const Clock::time_point started = Clock::now();
    EXPECT_FALSE(overlappedRead(pipe.client, buffer, 3, 50, &moved));
    // The bound sits 5 ms below the 50 ms time-out, so a wait that ends slightly early by this
    // clock still passes.
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(45));
    EXPECT_EQ(moved, 0u);

    // The cancelled read took nothing: what is written now arrives whole at the next read.
    ASSERT_TRUE(overlappedWrite(pipe.server, "abc", 3, 1000, &moved));
    EXPECT_EQ(moved, 3u);
    // The long limit is only a guard against hanging: the three bytes are already in the pipe.
    ASSERT_TRUE(overlappedRead(pipe.client, buffer, 3, kHangGuardMs, &moved));
    EXPECT_EQ(moved, 3u);
    EXPECT_EQ(std::string(buffer, 3), "abc");

    // Data already there completes a read even with no time to wait.
    ASSERT_TRUE(overlappedWrite(pipe.client, "xyz", 3, 1000));
    EXPECT_TRUE(overlappedRead(pipe.server, buffer, 3, 0, &moved));
    EXPECT_EQ(std::string(buffer, 3), "xyz");

    EXPECT_FALSE(overlappedRead(INVALID_HANDLE_VALUE, buffer, 3, 10));
    EXPECT_FALSE(overlappedWrite(INVALID_HANDLE_VALUE, "a", 1, 10));
}

// Follows one manager through its life: start() is refused until a status callback is set, a
// second stop() in a row has nothing left to end, and the same object can start again afterwards.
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
