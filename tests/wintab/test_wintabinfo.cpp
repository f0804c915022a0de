// WTInfo: every category and index, narrow and wide, with and without a buffer; the values of the
// answers that applications rely on.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "wintab/wintabdefs.h"
#include "wintab/wintabinfo.h"

namespace {

// Checks the answers of wintabInfo against a fixed WintabInfoState, so that no driver or tablet is
// needed. One test sweeps a grid of categories and indexes and compares the returned sizes with a
// hand-written table; the others decode the bytes written and compare names, numbers and offsets.
// Queries with a buffer go through a helper that fills it with a guard byte first, so a byte the
// call left alone can be told from one it set to 0. The sizes in the table and the offsets in the
// later tests describe the same layout and have to change together.
constexpr uint8_t kGuard = 0xCD;
// Twice the largest answer in the table (2048), which leaves guard bytes behind even a complete
// cursor.
constexpr size_t kBufferSize = 4096;

// The values set here come back in the expectations: 3 contexts and rate 200 in the status items,
// 0x15C0 and 0x10000 in the default context. Changing one means changing those tests too.
WintabInfoState testState()
{
    WintabInfoState state;
    state.contextCount = 3;
    WintabLogContextA &context = state.defaultContext;
    // Takes 16 of the name field's 40 bytes, terminator included.
    std::strcpy(context.lcName, "Default Context");
    context.lcOptions = CXO_SYSTEM;
    context.lcPktRate = 200;
    context.lcPktData = 0x15C0;
    context.lcInExtX = 0x7FFF;
    context.lcInExtY = 0x7FFF;
    context.lcSysSensY = 0x10000;
    return state;
}

// The four results expected for one category and index, by character width and by whether a buffer
// is passed.
struct Sizes
{
    // The two differ for text: without a buffer the whole field is announced, with one only the
    // text and its terminator count. The device name gives 40 and 15 narrow, 80 and 30 wide.
    unsigned narrowNull, narrowBuffer, wideNull, wideBuffer;
};

// Every answer that is not 0. Any other category or index answers 0 and writes nothing.
std::map<std::pair<unsigned, unsigned>, Sizes> expectedAnswers()
{
    std::map<std::pair<unsigned, unsigned>, Sizes> answers;
    auto both = [](unsigned size) { return Sizes{size, size, size, size}; };
    // 40 bytes of name, two 2-byte versions and seven 4-byte items make 72; the wide name adds 40
    // more.
    answers[{WTI_INTERFACE, 0}] = {72, 72, 112, 112};
    answers[{WTI_INTERFACE, IFC_WINTABID}] = {40, 7, 80, 14};
    answers[{WTI_INTERFACE, IFC_SPECVERSION}] = both(2);
    answers[{WTI_INTERFACE, IFC_IMPLVERSION}] = both(2);
    for (unsigned index : {IFC_NDEVICES, IFC_NCURSORS, IFC_NCONTEXTS, IFC_CTXOPTIONS, IFC_NMANAGERS})
        answers[{WTI_INTERFACE, index}] = both(4);
    // Announced as 4 bytes but answered with 0 once a buffer is passed, unlike the items in the
    // loop above.
    answers[{WTI_INTERFACE, IFC_CTXSAVESIZE}] = {4, 0, 4, 0};
    answers[{WTI_INTERFACE, IFC_NEXTENSIONS}] = {4, 0, 4, 0};
    answers[{WTI_STATUS, 0}] = both(32);
    for (unsigned index = STA_CONTEXTS; index <= STA_SYSBTNUSE; ++index)
        answers[{WTI_STATUS, index}] = both(4);
    for (unsigned category : {WTI_DEFCONTEXT, WTI_DEFSYSCTX}) {
        // The 40-byte name and 33 items of 4 bytes; only the name doubles in the wide form, giving
        // 80 + 132 = 212.
        answers[{category, 0}] = {172, 172, 212, 212};
        answers[{category, CTX_NAME}] = {40, 40, 80, 80};
        for (unsigned index = CTX_OPTIONS; index <= CTX_SYSSENSY; ++index)
            answers[{category, index}] = both(4);
    }
    answers[{WTI_DEVICES, 0}] = {296, 296, 336, 336};
    answers[{WTI_DEVICES, DVC_NAME}] = {40, 15, 80, 30};
    for (unsigned index = DVC_HARDWARE; index <= DVC_ZMARGIN; ++index)
        answers[{WTI_DEVICES, index}] = both(4);
    for (unsigned index : {DVC_X, DVC_Y, DVC_NPRESSURE})
        answers[{WTI_DEVICES, index}] = both(16);
    answers[{WTI_DEVICES, DVC_Z}] = {16, 0, 16, 0};
    answers[{WTI_DEVICES, DVC_ORIENTATION}] = both(48);
    answers[{WTI_DEVICES, DVC_ROTATION}] = {48, 0, 48, 0};
    for (unsigned cursor = 0; cursor < 3; ++cursor) {
        const unsigned category = WTI_CURSORS + cursor;
        // The same for both widths, although the names inside are wider in the wide form.
        answers[{category, 0}] = both(2048);
        // Indexed by cursor: the first has no name and so answers 0 with a buffer; the others
        // count their text plus terminator, 15 + 1 and 6 + 1.
        const Sizes names[] = {{40, 0, 80, 0}, {40, 16, 80, 32}, {40, 7, 80, 14}};
        answers[{category, CSR_NAME}] = names[cursor];
        answers[{category, CSR_ACTIVE}] = both(4);
        answers[{category, CSR_PKTDATA}] = both(4);
        answers[{category, CSR_BUTTONS}] = both(1);
        answers[{category, CSR_BUTTONBITS}] = both(1);
        // Two names of 19 characters, each with its terminator, and one more terminator to end the
        // list: 20 + 20 + 1 = 41.
        answers[{category, CSR_BTNNAMES}] = {41, 41, 82, 82};
        answers[{category, CSR_BUTTONMAP}] = both(32);
        answers[{category, CSR_SYSBTNMAP}] = both(32);
        answers[{category, CSR_NPRESPONSE}] = both(1024);
        answers[{category, CSR_PHYSID}] = both(4);
        if (cursor == 1) {
            answers[{category, CSR_NPBUTTON}] = both(1);
            answers[{category, CSR_NPBTNMARKS}] = both(8);
        }
        if (cursor != 0)
            answers[{category, CSR_TYPE}] = both(4);
    }
    return answers;
}

struct Query
{
    unsigned result;
    std::vector<uint8_t> buffer;
};

// Returns the answer together with the whole buffer, so a caller can also look at the bytes behind
// the answer.
Query query(unsigned category, unsigned index, bool wide, const WintabInfoState &state = testState())
{
    Query q{0, std::vector<uint8_t>(kBufferSize, kGuard)};
    q.result = wintabInfo(category, index, q.buffer.data(), wide, state);
    return q;
}

// Copies the bytes out instead of casting the pointer, so the offset needs no alignment for T. The
// caller keeps offset + sizeof(T) within the buffer.
template <typename T> T at(const std::vector<uint8_t> &bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string narrowText(const std::vector<uint8_t> &bytes, size_t offset)
{
    return std::string(reinterpret_cast<const char *>(bytes.data() + offset));
}

// Needs a terminating zero unit in the buffer: the guard bytes read as 0xCDCD, which does not end
// the text.
std::u16string wideText(const std::vector<uint8_t> &bytes, size_t offset)
{
    std::u16string text;
    for (char16_t c = at<char16_t>(bytes, offset); c; c = at<char16_t>(bytes, offset += 2))
        text += c;
    return text;
}

TEST(WintabInfo, EveryCategoryAndIndexWithAndWithoutBuffer)
{
    const auto answers = expectedAnswers();
    // Besides the answered categories the list holds neighbours that must answer 0, such as 99 and
    // 101 around the device and 203 after the third cursor.
    const unsigned categories[] = {WTI_INTERFACE, WTI_STATUS, WTI_DEFCONTEXT,
                                   WTI_DEFSYSCTX, 5,          99,
                                   WTI_DEVICES,   101,        WTI_CURSORS,
                                   201,           202,        203,
                                   300,           400,        500};
    const WintabInfoState state = testState();
    for (unsigned category : categories) {
        // Runs past the highest index in the table, CTX_SYSSENSY, so that indexes beyond each
        // category's end are tried too. A table entry above 40 would go unchecked.
        for (unsigned index = 0; index <= 40; ++index) {
            for (bool wide : {false, true}) {
                auto found = answers.find({category, index});
                // A pair missing from the table is itself an expectation: all four sizes are 0.
                const Sizes sizes = found == answers.end() ? Sizes{0, 0, 0, 0} : found->second;
                SCOPED_TRACE(std::to_string(category) + "/" + std::to_string(index) + (wide ? " wide" : " narrow"));
                EXPECT_EQ(wintabInfo(category, index, nullptr, wide, state), wide ? sizes.wideNull : sizes.narrowNull);
                const Query q = query(category, index, wide, state);
                EXPECT_EQ(q.result, wide ? sizes.wideBuffer : sizes.narrowBuffer);
                // Nothing is written beyond the size that a query without a buffer announces.
                const unsigned announced = wide ? sizes.wideNull : sizes.narrowNull;
                // Starts at the announced size, not at the returned one, because a name query may
                // clear its whole field: the nameless cursor returns 0 yet writes 40 or 80 bytes.
                for (size_t i = announced; i < q.buffer.size(); ++i)
                    ASSERT_EQ(q.buffer[i], kGuard) << "byte " << i;
            }
        }
    }
    // Category 0 reports the size of everything and writes nothing.
    for (unsigned index : {0u, 1u, 7u}) {
        const Query q = query(0, index, false);
        EXPECT_EQ(q.result, kWintabInfoAllSize);
        EXPECT_EQ(q.buffer[0], kGuard);
    }
}

TEST(WintabInfo, InterfaceStatusAndDefaultContextValues)
{
    EXPECT_EQ(narrowText(query(WTI_INTERFACE, IFC_WINTABID, false).buffer, 0), "WINTAB");
    EXPECT_EQ(wideText(query(WTI_INTERFACE, IFC_WINTABID, true).buffer, 0), u"WINTAB");
    EXPECT_EQ(at<uint16_t>(query(WTI_INTERFACE, IFC_SPECVERSION, false).buffer, 0), 0x0104);
    EXPECT_EQ(at<uint32_t>(query(WTI_INTERFACE, IFC_CTXOPTIONS, false).buffer, 0), 0xC00Fu);
    EXPECT_EQ(at<uint32_t>(query(WTI_STATUS, STA_CONTEXTS, false).buffer, 0), 3u);
    // Differs from the 0x15C0 that the state's default context holds; the status category does not
    // simply repeat that field.
    EXPECT_EQ(at<uint32_t>(query(WTI_STATUS, STA_PKTDATA, false).buffer, 0), 0x1C0u);
    EXPECT_EQ(at<uint32_t>(query(WTI_DEFCONTEXT, CTX_PKTDATA, false).buffer, 0), 0x15C0u);
    EXPECT_EQ(at<uint32_t>(query(WTI_DEFSYSCTX, CTX_SYSSENSY, true).buffer, 0), 0x10000u);
    EXPECT_EQ(narrowText(query(WTI_DEFCONTEXT, CTX_NAME, false).buffer, 0), "Default Context");

    // The whole context: narrow as stored, wide with the UTF-16 name and the same 132 bytes.
    const WintabInfoState state = testState();
    const Query narrow = query(WTI_DEFCONTEXT, 0, false);
    EXPECT_EQ(std::memcmp(narrow.buffer.data(), &state.defaultContext, sizeof(WintabLogContextA)), 0);
    const Query wide = query(WTI_DEFCONTEXT, 0, true);
    EXPECT_EQ(wideText(wide.buffer, 0), u"Default Context");
    // Skips the name on both sides, 80 bytes in the wide answer and 40 in the stored context, and
    // compares the 33 items behind it.
    EXPECT_EQ(std::memcmp(wide.buffer.data() + 80, reinterpret_cast<const uint8_t *>(&state.defaultContext) + 40, 132),
              0);
}

TEST(WintabInfo, IndexZeroWritesTheItemsInOrder)
{
    // Interface: the identifier's field, both versions, then the 4-byte items.
    const Query narrow = query(WTI_INTERFACE, 0, false);
    EXPECT_EQ(narrowText(narrow.buffer, 0), "WINTAB");
    EXPECT_EQ(at<uint16_t>(narrow.buffer, 40), 0x0104);
    EXPECT_EQ(at<uint16_t>(narrow.buffer, 42), 0x0104);
    // In index order. The two zeros are IFC_CTXSAVESIZE and IFC_NEXTENSIONS: they answer 0 when
    // asked alone but keep their 4 bytes here, which puts the last item at 44 + 6 * 4 = 68.
    const std::vector<uint32_t> items = {1, 2, 16, 0xC00F, 0, 0, 1};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(at<uint32_t>(narrow.buffer, 44 + i * 4), items[i]) << i;
    const Query wide = query(WTI_INTERFACE, 0, true);
    EXPECT_EQ(wideText(wide.buffer, 0), u"WINTAB");
    EXPECT_EQ(at<uint32_t>(wide.buffer, 84 + 8), 16u); // IFC_NCONTEXTS after the 80-byte name and the versions
    EXPECT_EQ(at<uint32_t>(wide.buffer, 108), 1u);

    const Query status = query(WTI_STATUS, 0, false);
    const std::vector<uint32_t> statusItems = {3, 1, 200, 0x1C0, 1, 1, 7, 7};
    for (size_t i = 0; i < statusItems.size(); ++i)
        EXPECT_EQ(at<uint32_t>(status.buffer, i * 4), statusItems[i]) << i;

    // Device: name field, ten 4-byte items, then the axes; zero-filled to the announced 296 bytes.
    const Query device = query(WTI_DEVICES, 0, false);
    EXPECT_EQ(narrowText(device.buffer, 0), "Generic Tablet");
    EXPECT_EQ(at<uint32_t>(device.buffer, 40), 12u);            // DVC_HARDWARE
    EXPECT_EQ(at<uint32_t>(device.buffer, 56), 0x15C0u);        // DVC_PKTDATA
    EXPECT_EQ(at<uint32_t>(device.buffer, 72), 125u);           // DVC_YMARGIN
    EXPECT_EQ(at<WintabAxis>(device.buffer, 80).axMax, 0x7FFF); // DVC_X
    // The resolution is 16.16 fixed point, so the whole number 5080 sits in the upper half.
    EXPECT_EQ(at<WintabAxis>(device.buffer, 80).axResolution, 5080u << 16);
    EXPECT_EQ(at<WintabAxis>(device.buffer, 128).axMax, 8191); // DVC_NPRESSURE after X, Y, Z
    EXPECT_EQ(at<WintabAxis>(device.buffer, 144).axMax, 3600); // DVC_ORIENTATION (no TPRESSURE)
    for (size_t i = 240; i < 296; ++i)
        EXPECT_EQ(device.buffer[i], 0) << i;

    // Pen cursor: name, active, packet data, buttons, button bits, button names, ...
    const Query pen = query(WTI_CURSORS + 1, 0, false);
    EXPECT_EQ(narrowText(pen.buffer, 0), "Pressure Stylus");
    EXPECT_EQ(at<uint32_t>(pen.buffer, 40), 1u);
    EXPECT_EQ(at<uint32_t>(pen.buffer, 44), 0x15FFu);
    EXPECT_EQ(pen.buffer[48], 3);
    EXPECT_EQ(pen.buffer[49], 7);
    EXPECT_EQ(narrowText(pen.buffer, 50), "Lower Barrel Button");
    EXPECT_EQ(narrowText(pen.buffer, 70), "Upper Barrel Button");
    EXPECT_EQ(pen.buffer[91], 0); // the button map 0 .. 31
    EXPECT_EQ(pen.buffer[122], 31);
    EXPECT_EQ(pen.buffer[123], SBN_LCLICK);                   // system button map
    EXPECT_EQ(at<uint32_t>(pen.buffer, 155 + 1 + 4), 1u);     // second button mark
    EXPECT_EQ(at<uint32_t>(pen.buffer, 164 + 255 * 4), 255u); // last pressure response
    EXPECT_EQ(at<uint32_t>(pen.buffer, 1188), 0xF01u);        // physical id
    EXPECT_EQ(at<uint32_t>(pen.buffer, 1192), 0x822u);        // type
    for (size_t i = 1196; i < 2048; ++i)
        ASSERT_EQ(pen.buffer[i], 0) << i;
    // The first byte after the 2048-byte answer, still untouched.
    EXPECT_EQ(pen.buffer[2048], kGuard);
}

TEST(WintabInfo, DeviceAndCursorValues)
{
    EXPECT_EQ(at<WintabAxis>(query(WTI_DEVICES, DVC_NPRESSURE, false).buffer, 0).axMax, 8191);
    // Three axes of 16 bytes: azimuth at 0, altitude at 16.
    const Query orientation = query(WTI_DEVICES, DVC_ORIENTATION, false);
    EXPECT_EQ(at<WintabAxis>(orientation.buffer, 0).axMax, 3600);
    EXPECT_EQ(at<WintabAxis>(orientation.buffer, 0).axUnits, TU_CIRCLE);
    EXPECT_EQ(at<WintabAxis>(orientation.buffer, 16).axMax, 900);
    EXPECT_EQ(wideText(query(WTI_DEVICES, DVC_NAME, true).buffer, 0), u"Generic Tablet");
    EXPECT_EQ(narrowText(query(WTI_CURSORS + 2, CSR_NAME, false).buffer, 0), "Eraser");
    EXPECT_EQ(at<uint32_t>(query(WTI_CURSORS + 2, CSR_TYPE, false).buffer, 0), 0x82Au);
    EXPECT_EQ(at<uint32_t>(query(WTI_CURSORS, CSR_PHYSID, false).buffer, 0), 0xF00u);

    // The nameless cursor clears the name field and answers 0.
    const Query nameless = query(WTI_CURSORS, CSR_NAME, true);
    for (size_t i = 0; i < 80; ++i)
        EXPECT_EQ(nameless.buffer[i], 0) << i;

    // The button names in the wide form are UTF-16 text.
    const Query names = query(WTI_CURSORS + 1, CSR_BTNNAMES, true);
    EXPECT_EQ(wideText(names.buffer, 0), u"Lower Barrel Button");
    EXPECT_EQ(wideText(names.buffer, 40), u"Upper Barrel Button");
    EXPECT_EQ(at<char16_t>(names.buffer, 80), 0);

    // A query without a buffer writes nothing, however large its answer.
    EXPECT_EQ(wintabInfo(WTI_CURSORS + 1, CSR_TYPE, nullptr, false, testState()), 4u);
}

} // namespace
