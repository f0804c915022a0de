/*
 * Builds the replies to WTInfo queries from constants and the state the caller passes in, keeping
 * nothing between calls. wintabInfo filters the category, then either asks for one item or has
 * allItems pack a whole category. Both routes end in item(), which hands over to the function for
 * that category, and that function replies through an Answer. An Answer with a null buffer only
 * measures, so the same code serves the size query and the write, and allItems relies on this by
 * running each item it packs twice.
 */
#include "wintab/wintabinfo.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "wintab/wintabdefs.h"

namespace {

// Also used as a character count: a name field has 40 characters, which take 40 bytes as 8-bit
// text and 80 as UTF-16.
constexpr unsigned kNarrowFieldBytes = 40;
constexpr unsigned kWideFieldBytes = 80;
constexpr unsigned kDeviceCount = 1;
// Counts the pen and the eraser but not the nameless cursor, so it is one less than
// kCursorCategories; DVC_FIRSTCSR answers 1 to step over the nameless one.
constexpr unsigned kCursorCount = 2;
constexpr unsigned kCursorCategories = 3; // WTI_CURSORS + 0 (nameless), + 1 pen, + 2 eraser
constexpr unsigned kContextCount = 16;
constexpr uint32_t kInterfaceOptions =
    CXO_SYSTEM | CXO_PEN | CXO_MESSAGES | CXO_CSRMESSAGES | CXO_MGRFOCUS | CXO_MARGIN;
constexpr uint32_t kPacketRate = 200;
constexpr uint32_t kStatusPacketData = PK_BUTTONS | PK_X | PK_Y;
constexpr uint32_t kCursorPacketData = 0x15FF;
constexpr uint32_t kDeviceCursorData = PK_NORMAL_PRESSURE;
constexpr uint32_t kButtonCount = 3;
// One bit for each of the kButtonCount buttons: 3 buttons give binary 111, which is 7. The two
// constants have to change together.
constexpr uint32_t kButtonBits = 7;
constexpr uint32_t kMaxPressure = 8191;
constexpr uint32_t kResolution = 5080;
constexpr uint32_t kPenType = 0x822;
constexpr uint32_t kEraserType = 0x82A;
constexpr uint32_t kPhysicalIdBase = 0xF00;
constexpr char kButtonNames[] = "Lower Barrel Button\0Upper Barrel Button\0"; // plus the array's own zero

// The number of indices of a category, for the answer of index 0 ("all").
unsigned lastIndex(unsigned category)
{
    // The result is an inclusive loop bound for allItems. The default branch stands for the cursor
    // categories, so the category must have passed knownCategory first.
    switch (category) {
    case WTI_INTERFACE:
        return IFC_NMANAGERS;
    case WTI_STATUS:
        return STA_SYSBTNUSE;
    case WTI_DEFCONTEXT:
    case WTI_DEFSYSCTX:
        return CTX_SYSSENSY;
    case WTI_DEVICES:
        return DVC_PNPID;
    default:
        return CSR_TYPE;
    }
}

// Writes into the caller's buffer when there is one and returns the size of the answer.
class Answer
{
public:
    // Borrows the buffer and never learns its length; whoever supplies it must have room for the
    // whole item.
    Answer(void *out, bool wide) : out(static_cast<uint8_t *>(out)), wide(wide) {}

    bool writing() const { return out != nullptr; }
    unsigned fieldBytes() const { return wide ? kWideFieldBytes : kNarrowFieldBytes; }

    unsigned bytes(const void *data, size_t n) const
    {
        if (out)
            std::memcpy(out, data, n);
        return static_cast<unsigned>(n);
    }
    // The type argument sets the width of the answer: uint16_t gives 2 bytes, uint8_t gives 1.
    // Changing it also shifts the items that follow in the index 0 block.
    template <typename T> unsigned value(T v) const { return bytes(&v, sizeof(T)); }

    // The text with its terminating zero (bounded by the 40-character field); null buffer: the field.
    // clearField first clears the whole field.
    unsigned text(const char *value, bool clearField = false) const
    {
        // Size query and write differ here: "WINTAB" announces 40 bytes (80 wide), but writing it
        // returns 7 (14 wide).
        if (!out)
            return fieldBytes();
        // Touches all 40 or 80 bytes, so the buffer must hold the full field even for a short
        // text.
        if (clearField)
            std::memset(out, 0, fieldBytes());
        const size_t length = std::min<size_t>(std::strlen(value), kNarrowFieldBytes - 1);
        return characters(value, length + 1);
    }
    // length characters of value (zeros included), as 8-bit or widened text.
    unsigned characters(const char *value, size_t length) const
    {
        if (!wide)
            return bytes(value, length);
        for (size_t i = 0; i < length && out; ++i) {
            // Going through unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9, not
            // 0xFFE9. The memcpy below allows a buffer that is not aligned for 16-bit access.
            const char16_t c = static_cast<unsigned char>(value[i]);
            std::memcpy(out + i * 2, &c, 2);
        }
        return static_cast<unsigned>(length * 2);
    }
    // Nothing is written; the answer is 0 with a buffer and size without.
    unsigned sizeOnly(unsigned size) const { return out ? 0 : size; }

private:
    uint8_t *out;
    bool wide;
};

unsigned interfaceItem(unsigned index, const Answer &a)
{
    switch (index) {
    case IFC_WINTABID:
        return a.text("WINTAB");
    case IFC_SPECVERSION:
    case IFC_IMPLVERSION:
        return a.value<uint16_t>(0x0104);
    case IFC_NDEVICES:
        return a.value<uint32_t>(kDeviceCount);
    case IFC_NCURSORS:
        return a.value<uint32_t>(kCursorCount);
    case IFC_NCONTEXTS:
        return a.value<uint32_t>(kContextCount);
    case IFC_CTXOPTIONS:
        return a.value<uint32_t>(kInterfaceOptions);
    case IFC_CTXSAVESIZE:
    case IFC_NEXTENSIONS:
        return a.sizeOnly(4);
    case IFC_NMANAGERS:
        return a.value<uint32_t>(1);
    default:
        return 0;
    }
}

unsigned statusItem(unsigned index, const Answer &a, const WintabInfoState &state)
{
    switch (index) {
    case STA_CONTEXTS:
        return a.value<uint32_t>(static_cast<uint32_t>(state.contextCount));
    case STA_SYSCTXS:
    case STA_MANAGERS:
    case STA_SYSTEM:
        return a.value<uint32_t>(1);
    case STA_PKTRATE:
        return a.value<uint32_t>(kPacketRate);
    case STA_PKTDATA:
        return a.value<uint32_t>(kStatusPacketData);
    case STA_BUTTONUSE:
    case STA_SYSBTNUSE:
        return a.value<uint32_t>(kButtonBits);
    default:
        return 0;
    }
}

unsigned contextItem(unsigned index, const Answer &a, const WintabLogContextA &context)
{
    // The name is handled apart because it is the one member whose width depends on wide; all 40
    // characters are sent, zeros included.
    if (index == CTX_NAME)
        return a.characters(context.lcName, kNarrowFieldBytes);
    if (index < CTX_OPTIONS || index > CTX_SYSSENSY)
        return 0;
    // Treats what follows the name as an array of 4-byte members in index order: CTX_OPTIONS + 2
    // reads bytes 8 to 11. Reordering the structure or giving a member another size would break
    // this.
    const auto *members = reinterpret_cast<const uint8_t *>(&context) + kContextNameBytes;
    return a.bytes(members + (index - CTX_OPTIONS) * 4, 4);
}

unsigned deviceItem(unsigned index, const Answer &a, const WintabLogContextA &context)
{
    switch (index) {
    case DVC_NAME:
        return a.text("Generic Tablet", true);
    case DVC_HARDWARE:
        return a.value<uint32_t>(HWC_HARDPROX | HWC_PHYSID_CURSORS);
    case DVC_NCSRTYPES:
        return a.value<uint32_t>(kCursorCount);
    case DVC_FIRSTCSR:
        return a.value<uint32_t>(1);
    case DVC_PKTRATE:
        return a.value<uint32_t>(context.lcPktRate);
    case DVC_PKTDATA:
        return a.value<uint32_t>(context.lcPktData);
    case DVC_PKTMODE:
        return a.value<uint32_t>(context.lcPktMode);
    case DVC_CSRDATA:
        return a.value<uint32_t>(kDeviceCursorData);
    case DVC_XMARGIN:
        return a.value<uint32_t>(0);
    case DVC_YMARGIN:
        return a.value<uint32_t>(125);
    case DVC_ZMARGIN:
        return a.value<uint32_t>(1);
    case DVC_X:
        // The default context's input extent becomes the upper end of the axis, at 5080 counts per
        // inch, which is 200 per millimetre.
        return a.value(WintabAxis{0, context.lcInExtX, TU_INCHES, fix32(kResolution)});
    case DVC_Y:
        return a.value(WintabAxis{0, context.lcInExtY, TU_INCHES, fix32(kResolution)});
    case DVC_Z:
        // A zeroed axis does reach the buffer, although the return value is then 0; without a
        // buffer the size of one axis is announced.
        a.value(WintabAxis{});
        return a.sizeOnly(sizeof(WintabAxis));
    case DVC_NPRESSURE:
        return a.value(WintabAxis{0, static_cast<int32_t>(kMaxPressure), 0, 0});
    case DVC_ORIENTATION: {
        // Angles are in tenths of a degree: 3600 is a full circle and 900 is 90 degrees. The third
        // axis is all zero.
        const WintabAxis axes[3] = {{0, 3600, TU_CIRCLE, fix32(3600)}, {0, 900, TU_CIRCLE, fix32(3600)}, {0, 0, 0, 0}};
        return a.bytes(axes, sizeof(axes));
    }
    case DVC_ROTATION:
        return a.sizeOnly(3 * sizeof(WintabAxis));
    default:
        return 0;
    }
}

// cursor: 0 the nameless cursor, 1 the pen, 2 the eraser.
unsigned cursorItem(unsigned cursor, unsigned index, const Answer &a)
{
    switch (index) {
    case CSR_NAME:
        if (cursor == 0) {
            // The nameless cursor announces a full name field, so it keeps its place in the index
            // 0 block, yet a write clears the field and returns 0.
            if (!a.writing())
                return a.fieldBytes();
            a.text("", true);
            return 0;
        }
        return a.text(cursor == 1 ? "Pressure Stylus" : "Eraser");
    case CSR_ACTIVE:
        return a.value<uint32_t>(1);
    case CSR_PKTDATA:
        return a.value<uint32_t>(kCursorPacketData);
    case CSR_BUTTONS:
        return a.value<uint8_t>(kButtonCount);
    case CSR_BUTTONBITS:
        return a.value<uint8_t>(kButtonBits);
    case CSR_BTNNAMES:
        // Uses characters rather than text because strlen would stop after the first name. The
        // size is 20 + 20 + 1 = 41 bytes, or 82 wide.
        return a.characters(kButtonNames, sizeof(kButtonNames));
    case CSR_BUTTONMAP: {
        uint8_t map[32];
        for (uint8_t i = 0; i < 32; ++i)
            map[i] = i;
        return a.bytes(map, sizeof(map));
    }
    case CSR_SYSBTNMAP: {
        // The 29 entries after the first three are zero-initialized.
        const uint8_t map[32] = {SBN_LCLICK, SBN_RCLICK, SBN_MCLICK};
        return a.bytes(map, sizeof(map));
    }
    case CSR_NPBUTTON:
        // A 0 here means no such item for this cursor, whereas the pen gets a one-byte answer
        // whose value is 0.
        return cursor == 1 ? a.value<uint8_t>(0) : 0;
    case CSR_NPBTNMARKS: {
        const uint32_t marks[2] = {0, 1};
        return cursor == 1 ? a.bytes(marks, sizeof(marks)) : 0;
    }
    case CSR_NPRESPONSE: {
        uint32_t response[256];
        for (uint32_t i = 0; i < 256; ++i)
            response[i] = i;
        return a.bytes(response, sizeof(response));
    }
    case CSR_PHYSID:
        // Gives 0xF00, 0xF01 and 0xF02 for cursors 0, 1 and 2.
        return a.value<uint32_t>(kPhysicalIdBase + cursor);
    case CSR_TYPE:
        return cursor == 0 ? 0 : a.value<uint32_t>(cursor == 1 ? kPenType : kEraserType);
    default:
        return 0;
    }
}

unsigned item(unsigned category, unsigned index, const Answer &a, const WintabInfoState &state)
{
    switch (category) {
    case WTI_INTERFACE:
        return interfaceItem(index, a);
    case WTI_STATUS:
        return statusItem(index, a, state);
    case WTI_DEFCONTEXT:
    case WTI_DEFSYSCTX:
        return contextItem(index, a, state.defaultContext);
    case WTI_DEVICES:
        return deviceItem(index, a, state.defaultContext);
    default:
        // The subtraction yields 0 to 2 only for categories that knownCategory accepts. A new
        // category needs a case here and in lastIndex and allSize, or it is answered as a cursor.
        return cursorItem(category - WTI_CURSORS, index, a);
    }
}

// The announced size of index 0 of a category.
unsigned allSize(unsigned category, bool wide)
{
    switch (category) {
    case WTI_INTERFACE:
        // The name field plus 32 bytes of numbers: two 2-byte versions and seven 4-byte values, so
        // 40 + 32 = 72 or 80 + 32 = 112.
        return wide ? 112 : 72;
    case WTI_STATUS:
        return 32;
    case WTI_DEFCONTEXT:
    case WTI_DEFSYSCTX:
        return wide ? sizeof(WintabLogContextW) : sizeof(WintabLogContextA);
    case WTI_DEVICES:
        return wide ? 336 : 296;
    default:
        return kWintabInfoAllSize;
    }
}

// Index 0: items 1..n in index order, each at the width it announces, zero-filled to the size that
// index 0 announces.
unsigned allItems(unsigned category, void *out, bool wide, const WintabInfoState &state)
{
    const unsigned size = allSize(category, wide);
    if (!out)
        return size;
    std::vector<uint8_t> answer(size, 0);
    std::vector<uint8_t> field;
    size_t at = 0;
    for (unsigned index = 1; index <= lastIndex(category); ++index) {
        // The width has to come from the null-buffer call, since a write may return less, as names
        // do, or 0, as DVC_Z does.
        const unsigned width = item(category, index, Answer(nullptr, wide), state);
        // Items without an answer take no space, so the next one moves up. An item that would
        // overrun the block is left out, and later, smaller ones may still fit.
        if (width == 0 || at + width > answer.size())
            continue;
        // Zeroed for each item so that the unused tail of a short name holds no bytes from the
        // previous one.
        field.assign(width, 0);
        item(category, index, Answer(field.data(), wide), state);
        std::copy(field.begin(), field.end(), answer.begin() + static_cast<std::ptrdiff_t>(at));
        at += width;
    }
    // Copies the whole block including its zero tail, so out must hold allSize bytes however few
    // the items filled.
    std::memcpy(out, answer.data(), answer.size());
    return size;
}

bool knownCategory(unsigned category)
{
    return category == WTI_INTERFACE || category == WTI_STATUS || category == WTI_DEFCONTEXT ||
           category == WTI_DEFSYSCTX || category == WTI_DEVICES ||
           (category >= WTI_CURSORS && category < WTI_CURSORS + kCursorCategories);
}

} // namespace

bool wintabInfoUsesDefaultContext(unsigned category)
{
    // Has to match the categories for which item() passes on state.defaultContext. Devices belong
    // here because their packet settings and X and Y extents come from it.
    return category == WTI_DEFCONTEXT || category == WTI_DEFSYSCTX || category == WTI_DEVICES;
}

unsigned wintabInfo(unsigned category, unsigned index, void *out, bool wide, const WintabInfoState &state)
{
    // Comes before knownCategory, which does not list 0. It returns 2048 whether or not out is
    // given.
    if (category == 0)
        return kWintabInfoAllSize;
    if (!knownCategory(category))
        return 0;
    if (index == 0)
        return allItems(category, out, wide, state);
    return item(category, index, Answer(out, wide), state);
}
