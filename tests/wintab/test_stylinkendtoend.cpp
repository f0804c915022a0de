// End to end: the Wintab test server (another process) serves scripted pen records; this process is a
// drawing application that opens a context through Stylink on a window of its own, receives WT_PACKET,
// proximity and cursor messages and reads packets with pressure and tilt in its own layout. On Windows
// it loads Stylink.dll by its path.

#include <gtest/gtest.h>

#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/wintab/stylinkhost.h"
#include "wintab/wintabdefs.h"

namespace {

// The application's packet: PK_CONTEXT | PK_STATUS | PK_SERIAL_NUMBER | PK_CURSOR | PK_BUTTONS | PK_X |
// PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION, laid out as its compiler lays out the structure.
struct ApplicationPacket
{
    void *pkContext;
    uint32_t pkStatus;
    uint32_t pkSerialNumber;
    uint32_t pkCursor;
    uint32_t pkButtons;
    int32_t pkX;
    int32_t pkY;
    uint32_t pkNormalPressure;
    WintabOrientation pkOrientation;
};
constexpr uint32_t kApplicationPacketData = PK_CONTEXT | PK_STATUS | PK_SERIAL_NUMBER | PK_CURSOR | PK_BUTTONS | PK_X |
                                            PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION;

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
    EXPECT_EQ(read[2].pkSerialNumber, 2u);
    EXPECT_EQ(read[2].pkY, 1000);

    EXPECT_TRUE(host.close(handle));
    server.writeLine("quit");
    EXPECT_EQ(server.wait(), 0);
    // With its last context closed the library stops its pipe client, so it really unloads.
    EXPECT_TRUE(host.unload());
}

} // namespace
