// End to end: the Wintab test server (another process) serves scripted pen records; this process is a
// drawing application that opens a context through Stylink on a window of its own, receives WT_PACKET,
// proximity and cursor messages and reads packets with pressure and tilt in its own layout, also from
// several threads at once. On Windows it loads Stylink.dll by its path.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/wintab/stylinkhost.h"
#include "wintab/wintabdefs.h"

namespace {

// The application's packet: PK_CONTEXT | PK_STATUS | PK_CHANGED | PK_SERIAL_NUMBER | PK_CURSOR |
// PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION, laid out as its compiler lays out the
// structure: 52 bytes of fields, padded to 56 by the pointer-sized context field.
struct ApplicationPacket
{
    void *pkContext;
    uint32_t pkStatus;
    uint32_t pkChanged;
    uint32_t pkSerialNumber;
    uint32_t pkCursor;
    uint32_t pkButtons;
    int32_t pkX;
    int32_t pkY;
    uint32_t pkNormalPressure;
    WintabOrientation pkOrientation;
};
constexpr uint32_t kApplicationPacketData = PK_CONTEXT | PK_STATUS | PK_CHANGED | PK_SERIAL_NUMBER | PK_CURSOR |
                                            PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION;
static_assert(sizeof(void *) != 8 || sizeof(ApplicationPacket) == 56, "the structure is padded");

std::vector<uint32_t> wintabMessages(const std::vector<HostMessage> &messages)
{
    std::vector<uint32_t> numbers;
    for (const HostMessage &message : messages) {
        if (message.message == WT_PACKET || message.message == WT_PROXIMITY || message.message == WT_CSRCHANGE)
            numbers.push_back(message.message);
    }
    return numbers;
}

TEST(StylinkEndToEnd, ApplicationReceivesMessagesAndPackets)
{
    StylinkHost host;
    ASSERT_TRUE(host.loaded());
#ifdef _WIN32
    EXPECT_EQ(host.versionText("FileDescription"), "Stylink.dll");
    EXPECT_EQ(host.versionText("InternalName"), "Stylink.dll");
    EXPECT_EQ(host.versionText("OriginalFilename"), "Stylink.dll");
    EXPECT_EQ(host.versionText("ProductVersion"), "1.2.6.5");
    EXPECT_EQ(host.versionText("FileVersion"), "1.2.6.5");
#endif
    const uint64_t window = host.createWindow();
    ASSERT_NE(window, 0u);

    EXPECT_EQ(host.info(0, 0, nullptr), 2048u);
    WintabLogContextA context{};
    ASSERT_EQ(host.info(WTI_DEFCONTEXT, 0, &context), sizeof(WintabLogContextA));
    context.lcOptions |= CXO_MESSAGES | CXO_CSRMESSAGES;
    context.lcPktData = kApplicationPacketData;
    context.lcOutOrgX = 0;
    context.lcOutOrgY = 0;
    context.lcOutExtX = 1000;
    context.lcOutExtY = -1000;
    const uint32_t handle = host.open(window, &context, true);
    ASSERT_NE(handle, 0u);

    std::vector<std::string> arguments = host.serverArguments();
    ChildProcess server;
    ASSERT_TRUE(server.start(siblingProgram(OX_WINTAB_TEST_SERVER), arguments));
    ASSERT_TRUE(server.waitForLine("ready"));
    server.writeLine("window " + std::to_string(window) + " " + std::to_string(host.processId()));
    server.writeLine("wait-clients 1 " + std::to_string(kHangGuardMs));
    ASSERT_TRUE(server.waitForLine("clients 1"));
    server.writeLine("pen 16384 8192 300 0 0 0 0xA0");
    server.writeLine("pen 16384 8192 4000 30 -30 2 0xA1");
    server.writeLine("pen 0 32767 0 0 0 0 0xC0");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(server.waitForLine("pen 1 1"));

    std::vector<HostMessage> received;
    waitFor([&] {
        for (const HostMessage &message : host.takeMessages(window))
            received.push_back(message);
        return wintabMessages(received).size() >= 7;
    });
    EXPECT_EQ(wintabMessages(received), (std::vector<uint32_t>{WT_PROXIMITY, WT_CSRCHANGE, WT_PACKET, WT_PACKET,
                                                               WT_CSRCHANGE, WT_PROXIMITY, WT_PACKET}));
    std::vector<HostMessage> packets;
    for (const HostMessage &message : received) {
        if (message.message == WT_PACKET)
            packets.push_back(message);
        if (message.message == WT_PROXIMITY) {
            EXPECT_TRUE(message.lParam == 0x10001 || message.lParam == 0x10000) << std::hex << message.lParam;
        }
    }
    ASSERT_EQ(packets.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(packets[i].wParam, i);      // the serial
        EXPECT_EQ(packets[i].lParam, handle); // the context
    }

    ApplicationPacket read[8] = {};
    ASSERT_EQ(host.packetsGet(handle, 8, read), 3);
    const ApplicationPacket &touch = read[1];
    EXPECT_EQ(reinterpret_cast<uintptr_t>(touch.pkContext), handle);
    EXPECT_EQ(touch.pkStatus, 4u);
    EXPECT_EQ(touch.pkChanged, 0x580u);
    EXPECT_EQ(touch.pkSerialNumber, 1u);
    EXPECT_EQ(touch.pkCursor, 1u);
    EXPECT_EQ(touch.pkButtons, 2u); // the lower barrel button
    EXPECT_EQ(touch.pkX, 500);
    EXPECT_EQ(touch.pkY, 250);
    EXPECT_EQ(touch.pkNormalPressure, 4000u);
    EXPECT_EQ(touch.pkOrientation.orAzimuth, 449);
    EXPECT_EQ(touch.pkOrientation.orAltitude, 507);
    EXPECT_EQ(read[0].pkNormalPressure, 300u);
    EXPECT_EQ(read[0].pkStatus, 4u);
    EXPECT_EQ(read[0].pkOrientation.orAltitude, 900);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(read[2].pkContext), handle);
    EXPECT_EQ(read[2].pkSerialNumber, 2u);
    EXPECT_EQ(read[2].pkY, 1000);
    EXPECT_EQ(read[2].pkOrientation.orAltitude, 900);

    EXPECT_TRUE(host.close(handle));
    server.writeLine("quit");
    EXPECT_EQ(server.wait(), 0);
    // With its last context closed the library stops its pipe client, so it really unloads.
    EXPECT_TRUE(host.unload());
}

// Two application threads read the context's queue, one taking packets and one peeking, while the
// server writes packets: none of the three waits out the session mutex (the server waits for it as
// long as it takes), and every packet is taken once, in order, in the application's padded layout.
TEST(StylinkEndToEnd, ApplicationThreadsReadWhileTheServerWrites)
{
    StylinkHost host;
    ASSERT_TRUE(host.loaded());
    const uint64_t window = host.createWindow();
    ASSERT_NE(window, 0u);
    WintabLogContextA context{};
    ASSERT_EQ(host.info(WTI_DEFCONTEXT, 0, &context), sizeof(WintabLogContextA));
    context.lcPktData = kApplicationPacketData;
    const uint32_t handle = host.open(window, &context, true);
    ASSERT_NE(handle, 0u);

    std::vector<std::string> arguments = host.serverArguments();
    arguments.push_back("--pen-lock-ms");
    arguments.push_back(std::to_string(kHangGuardMs));
    ChildProcess server;
    ASSERT_TRUE(server.start(siblingProgram(OX_WINTAB_TEST_SERVER), arguments));
    ASSERT_TRUE(server.waitForLine("ready"));
    server.writeLine("window " + std::to_string(window) + " " + std::to_string(host.processId()));

    constexpr uint32_t kPackets = 1000; // fewer than the ring holds: none is overwritten unread
    constexpr int kCalls = 20000;       // each thread's calls at least, so that they contend for long
    std::vector<uint32_t> serials;
    std::atomic<int> wrongPackets{0};
    std::atomic<bool> taken{false};
    std::atomic<int> peeks{0};
    std::thread taker([&] {
        ApplicationPacket packets[8];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
        for (int calls = 0;
             (calls < kCalls || serials.size() < kPackets) && std::chrono::steady_clock::now() < deadline; ++calls) {
            const int count = host.packetsGet(handle, 8, packets);
            for (int i = 0; i < count; ++i) {
                const ApplicationPacket &packet = packets[i];
                if (reinterpret_cast<uintptr_t>(packet.pkContext) != handle || packet.pkChanged != 0x580 ||
                    packet.pkNormalPressure != 4000 || packet.pkOrientation.orAltitude != 507)
                    ++wrongPackets;
                serials.push_back(packet.pkSerialNumber);
            }
        }
        taken = true;
    });
    std::thread peeker([&] {
        ApplicationPacket packets[8];
        while (!taken || peeks < kCalls) {
            host.packetsPeek(handle, 8, packets);
            ++peeks;
        }
    });
    server.writeLine("repeat " + std::to_string(kPackets) + " 16384 8192 4000 30 -30 2 0xA1");
    EXPECT_TRUE(server.waitForLine("repeat " + std::to_string(kPackets)));
    taker.join();
    peeker.join();

    std::vector<uint32_t> expected(kPackets);
    std::iota(expected.begin(), expected.end(), 0u);
    EXPECT_EQ(serials, expected);
    EXPECT_EQ(wrongPackets.load(), 0);
    server.writeLine("pen 0 0 0 0 0 0 0xC0");
    EXPECT_TRUE(server.waitForLine("pen 1")) << "the session mutex is free";

    EXPECT_TRUE(host.close(handle));
    server.writeLine("quit");
    EXPECT_EQ(server.wait(), 0);
}

} // namespace
