// Which drawing application loaded the library, and which pipe records reach its windows.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "wintab/hostapplication.h"
#include "wintab/owncontextmap.h"
#include "wintab/stylinklibrary.h"
#include "wintab/stylinkstandin.h"

namespace {

// Checks the rules that need no system: upper case, the file name of a path, the kind of a host by
// its path and the number made from a version text.
TEST(HostApplication, PureRules)
{
    EXPECT_EQ(upperCopy("Krita x64.exe"), "KRITA X64.EXE");
    EXPECT_EQ(executableNameOf("C:\\Apps\\krita.exe"), "KRITA.EXE");
    // The name is what follows the last backslash. With nothing after it, or with no backslash as
    // in the next line, the result is empty.
    EXPECT_EQ(executableNameOf("C:\\Apps\\"), "");
    EXPECT_EQ(executableNameOf("krita.exe"), "");

    struct Kind
    {
        const char *path;
        ThirdAppCode kind;
    };
    // A Photoshop kind is 0x600 plus a release number: 2021 gives 0x600 + 21 = 0x615 and CS6 gives
    // 0x606. The years 2017 and 2030 get no kind. Krita has none either, although LookupOfHosts
    // shows that it has an application code.
    const Kind kinds[] = {
        {"C:\\Program Files\\Krita (x64)\\bin\\krita.exe", NoThirdApp},
        {"C:\\Program Files\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe", 0x615},
        {"C:\\Program Files\\Adobe\\Photoshop CS6\\Photoshop.exe", 0x606},
        {"D:\\Photoshop 2019 backup\\Adobe Photoshop 2024\\Photoshop.exe", 0x618}, // the latest year
        {"C:\\Adobe Photoshop 2017\\Photoshop.exe", NoThirdApp},
        {"C:\\Adobe Photoshop 2030\\Photoshop.exe", NoThirdApp},
        {"C:\\PaintTool\\sai2.exe", 0x102},
        {"C:\\PaintTool\\SAI.exe", 1},
        {"C:\\SAI.EXE\\tool.exe", 1}, // a folder named like an application matches too
        {"C:\\Apps\\AzPainter3.exe", 0x1203},
        {"C:\\Apps\\harmonypremium.exe", 0x17},
        {"", NoThirdApp},
    };
    for (const Kind &k : kinds)
        EXPECT_EQ(processKindForPath(k.path), k.kind) << k.path;

    struct Version
    {
        const char *text;
        int code;
    };
    const Version versions[] = {
        {"1.10.9.0", 0x10A}, {"1.11.0.0", 0x10B},  {"2.0.0.0", 0x200}, {"3.2", 0x300}, {"12", 0}, {"", 0},
        {"a.b.c", 0},        {"1.5 beta.3", 0x105}};
    for (const Version &v : versions)
        EXPECT_EQ(productVersionCodeOf(v.text), v.code) << v.text;
}

// The lookup gives three separate answers: the application code, whether the host is listed, and
// the process kind from its path.
TEST(HostApplication, LookupOfHosts)
{
    struct Host
    {
        const char *path;
        const char *version;
        ThirdAppCode appCode;
        bool listed;
        ThirdAppCode kind;
    };
    // The answers do not follow from each other. Krita is listed with code 2 but has no kind,
    // while Photoshop 2021 has code 6 and kind 0x615. CLIPStudioPaint.exe gets code 11 in all its
    // rows, but is listed from version 1.11 on: 0x10A is too low, 0x10B is enough.
    const Host hosts[] = {
        {"C:\\Program Files\\Krita (x64)\\bin\\krita.exe", "", 2, true, NoThirdApp},
        {"C:\\Program Files\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe", "", 6, true, 0x615},
        {"C:\\Program Files\\Adobe\\Photoshop CS6\\Photoshop.exe", "", 6, true, 0x606},
        {"C:\\PaintTool SAI2\\sai2.exe", "", 0x102, true, 0x102},
        {"C:\\PaintTool\\sai.exe", "", 1, true, 1},
        {"C:\\CELSYS\\CLIPStudioPaint.exe", "1.10.9.0", 11, false, NoThirdApp},
        {"C:\\CELSYS\\CLIPStudioPaint.exe", "1.11.0.0", 11, true, NoThirdApp},
        {"C:\\CELSYS\\CLIPStudioPaint.exe", "2.0.0.0", 11, true, NoThirdApp},
        {"C:\\CELSYS\\CLIPStudioPaint.exe", "", 11, false, NoThirdApp}, // no version resource
        {"C:\\Windows\\notepad.exe", "", 0, false, NoThirdApp},
        {"C:\\Tools\\Paintstorm Studio.exe", "", 0x0D, true, NoThirdApp},
        {"", "", 0, false, NoThirdApp},
    };
    for (const Host &h : hosts) {
        StylinkStandIn system(1, h.path);
        if (*h.version)
            system.setProductVersion(h.path, h.version);
        // A new identity for each row, because one that has found its host keeps the answer.
        HostIdentity identity(system);
        ThirdAppCode appCode = 0;
        ThirdAppCode kind = 0;
        EXPECT_EQ(identity.lookupHostApplication(&appCode, &kind), h.listed) << h.path;
        EXPECT_EQ(appCode, h.appCode) << h.path;
        EXPECT_EQ(kind, h.kind) << h.path;
    }
}

// The host's name and path, and the kind, are each remembered from the first useful answer.
TEST(HostApplication, FoundOncePerProcess)
{
    StylinkStandIn system(1, "C:\\Apps\\krita.exe");
    HostIdentity identity(system);
    std::string path;
    EXPECT_EQ(identity.hostExecutable(path), "KRITA.EXE");
    // The system now reports another host, yet both the name and the path handed out stay those of
    // the first call.
    system.setHostModulePath("C:\\Apps\\sai.exe");
    EXPECT_EQ(identity.hostExecutable(path), "KRITA.EXE");
    EXPECT_EQ(path, "C:\\Apps\\krita.exe");
    // The kind is remembered apart from the name. The first path asked about settles it, so
    // krita.exe gets the 0x102 of sai2.exe here, although by the path rules alone it has no kind.
    EXPECT_EQ(identity.processKindFromPath("C:\\Apps\\sai2.exe"), 0x102);
    EXPECT_EQ(identity.processKindFromPath("C:\\Apps\\krita.exe"), 0x102); // kept from the first call

    // A host without a file name is asked again next time.
    StylinkStandIn nameless(2, "C:\\Apps\\");
    HostIdentity later(nameless);
    EXPECT_EQ(later.hostExecutable(path), "");
    nameless.setHostModulePath("C:\\Apps\\krita.exe");
    EXPECT_EQ(later.hostExecutable(path), "KRITA.EXE");
}

// Builds the bytes of one pipe record with fixed values 7 and 0x10001, which the test finds again
// as wParam and lParam. A size other than the record's own gives a cut or zero-padded buffer, and
// the smaller of the two sizes bounds the copy.
std::vector<uint8_t> recordBytes(uint64_t window, uint32_t message, size_t size = sizeof(WintabMessageRecord))
{
    WintabMessageRecord record{window, message, 0, 7, 0x10001};
    std::vector<uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), &record, std::min(size, sizeof(record)));
    return bytes;
}

// A record is posted when its length is exact, its message is one of those sent over the pipe and
// its window belongs to an entry in the context map.
TEST(MessageRelay, PostsOnlyPipeMessagesForOwnWindows)
{
    auto system = std::make_shared<StylinkStandIn>(0x4001);
    OwnContextMap contexts(system);
    const uint64_t window = createStandInWindow(0x4001);
    // This window has the same process id but no context, so a record for it shows that the map
    // decides and not the process.
    const uint64_t stranger = createStandInWindow(0x4001);
    ASSERT_TRUE(contexts.add(1, window));
    ASSERT_TRUE(contexts.add(2, window)); // two contexts on one window: still one message per record

    struct Case
    {
        std::vector<uint8_t> bytes;
        bool posted;
    };
    const Case cases[] = {
        {recordBytes(window, WT_PACKET), true},      {recordBytes(window, WT_PROXIMITY), true},
        {recordBytes(window, WT_CSRCHANGE), true},   {recordBytes(window, WT_PACKET, 31), false},
        {recordBytes(window, WT_PACKET, 33), false}, {recordBytes(window, 0x4C8), false},
        {recordBytes(window, WT_CTXCLOSE), false}, // context messages never come over the pipe
        {recordBytes(window, 0x0010), false},      // nor any other window message
        {recordBytes(0, WT_PACKET), false},          {recordBytes(stranger, WT_PACKET), false},
    };
    for (const Case &c : cases) {
        StylinkLibrary::onPipeData(contexts, c.bytes);
        // Taking the messages also empties the queue, so each case counts just its own.
        const auto posted = takeStandInMessages(window);
        ASSERT_EQ(posted.size(), c.posted ? 1u : 0u) << c.bytes.size();
        if (c.posted) {
            EXPECT_EQ(posted[0].wParam, 7u);
            EXPECT_EQ(posted[0].lParam, 0x10001u);
        }
    }
    // The loop looked at the first window alone. This shows that the record for the stranger did
    // not reach the stranger either.
    EXPECT_TRUE(takeStandInMessages(stranger).empty());

    // A handle that comes back on another window replaces the old one.
    const uint64_t newer = createStandInWindow(0x4001);
    ASSERT_TRUE(contexts.add(1, newer));
    // Handle 2 still leads to the old window. Without its removal the next record for that window
    // would be posted.
    ASSERT_TRUE(contexts.remove(2));
    StylinkLibrary::onPipeData(contexts, recordBytes(window, WT_PACKET));
    StylinkLibrary::onPipeData(contexts, recordBytes(newer, WT_PACKET));
    EXPECT_TRUE(takeStandInMessages(window).empty());
    EXPECT_EQ(takeStandInMessages(newer).size(), 1u);
    // Handles run from 1 to 16, so the values just outside that range are refused.
    EXPECT_FALSE(contexts.add(0, newer));
    EXPECT_FALSE(contexts.add(17, newer));
}

} // namespace
