/*
 * Turns the bytes of a HID report descriptor into top-level collections with the fields of their
 * reports. walkReportDescriptor first cuts the bytes into items; parseReportDescriptor then runs
 * through them with global state that lasts until changed, local state that every main item
 * clears, and a running bit offset for each report id and kind. The lengths are worked out later
 * from the finished fields. When either function returns false, its output may hold what was
 * gathered up to that point, so test the result first.
 */
#include "driver/hiddescriptorparser.h"

#include <algorithm>
#include <map>
#include <utility>

// Extends the sign from the item's own width: one byte 0xFF gives -1, but two bytes 0x00FF give
// 255. An item without data gives 0.
int32_t HidDescriptorItem::signedData() const
{
    switch (size) {
    case 1:
        return int8_t(data);
    case 2:
        return int16_t(data);
    case 4:
        return int32_t(data);
    default:
        return 0;
    }
}

// Each id once, in the order of first appearance; fields read before any Report ID item carry 0.
std::vector<uint8_t> HidTopCollection::reportIds() const
{
    std::vector<uint8_t> ids;
    for (const HidDescriptorField &field : fields)
        if (std::find(ids.begin(), ids.end(), field.reportId) == ids.end())
            ids.push_back(field.reportId);
    return ids;
}

// The furthest end of any matching field, rounded up to bytes, plus one byte for the report id,
// which is counted even for id 0. Fields ending at bits 3, 8 and 24 give 1 + 3 = 4. Without a
// matching field the result is 0.
size_t HidTopCollection::reportLength(uint8_t reportId, HidDescriptorField::Kind kind) const
{
    uint32_t bits = 0;
    bool any = false;
    for (const HidDescriptorField &field : fields) {
        if (field.reportId != reportId || field.kind != kind)
            continue;
        any = true;
        bits = std::max(bits, field.bitOffset + field.reportSize * field.reportCount);
    }
    return any ? 1 + (bits + 7) / 8 : 0;
}

size_t HidTopCollection::maximumReportLength(HidDescriptorField::Kind kind) const
{
    size_t length = 0;
    for (uint8_t id : reportIds())
        length = std::max(length, reportLength(id, kind));
    return length;
}

bool walkReportDescriptor(const uint8_t *descriptor, size_t size, std::vector<HidDescriptorItem> &items)
{
    items.clear();
    size_t i = 0;
    while (i < size) {
        const uint8_t prefix = descriptor[i];
        if (prefix == 0xFE)
            return false; // long items are reserved and never used here
        HidDescriptorItem item;
        item.offset = i;
        // The two low bits give the data size, where 3 means four bytes. Prefix 0x26, for example,
        // splits into size 2, type 1 (global) and tag 2.
        item.size = uint8_t((prefix & 3) == 3 ? 4 : prefix & 3);
        item.type = uint8_t((prefix >> 2) & 3);
        item.tag = uint8_t(prefix >> 4);
        // An item whose data would run past the end is refused before any of it is read.
        if (size - i - 1 < item.size)
            return false;
        // Data is little-endian: the bytes FF 7F become 0x7FFF.
        for (uint8_t b = 0; b < item.size; ++b)
            item.data |= uint32_t(descriptor[i + 1 + b]) << (8 * b);
        items.push_back(item);
        i += 1 + item.size;
    }
    return true;
}

namespace {

// Push and Pop save and restore this as a whole, report id included.
struct GlobalState
{
    uint16_t usagePage = 0;
    int32_t logicalMinimum = 0;
    int32_t logicalMaximum = 0;
    int32_t physicalMinimum = 0;
    int32_t physicalMaximum = 0;
    int32_t unitExponent = 0;
    uint32_t unit = 0;
    uint32_t reportSize = 0;
    uint8_t reportId = 0;
    uint32_t reportCount = 0;
};

// Usages collect here until the next main item takes or drops them. hasMinimum marks a Usage
// Minimum still waiting for its maximum.
struct LocalState
{
    std::vector<uint32_t> usages;
    bool hasMinimum = false;
    uint32_t usageMinimum = 0;
};

// A usage of one byte or two belongs to the current usage page; one of four bytes names its own.
uint32_t extendedUsage(const HidDescriptorItem &item, const GlobalState &global)
{
    return item.size == 4 ? item.data : (uint32_t(global.usagePage) << 16) | item.data;
}

} // namespace

bool parseReportDescriptor(const uint8_t *descriptor, size_t size, std::vector<HidTopCollection> &collections)
{
    collections.clear();
    std::vector<HidDescriptorItem> items;
    if (!walkReportDescriptor(descriptor, size, items))
        return false;

    GlobalState global;
    std::vector<GlobalState> stack;
    LocalState local;
    int depth = 0;
    // Bit offsets per (report id, kind) across the whole descriptor, as the report bytes are shared.
    std::map<std::pair<uint8_t, int>, uint32_t> offsets;

    for (const HidDescriptorItem &item : items) {
        switch (item.type) {
        case HidDescriptorItem::Main:
            switch (item.tag) {
            case 0x8: // Input
            case 0x9: // Output
            case 0xB: // Feature
            {
                // Inside a collection, collections.back() is the top-level one now open; outside
                // there is none to take the field.
                if (depth == 0)
                    return false;
                HidDescriptorField field;
                field.kind = item.tag == 0x8   ? HidDescriptorField::Input
                             : item.tag == 0x9 ? HidDescriptorField::Output
                                               : HidDescriptorField::Feature;
                field.reportId = global.reportId;
                // A reference into the map, starting at 0 for a new pair, so the addition below
                // moves the stored offset. After three fields of one bit, the next field with the
                // same id and kind starts at bit 3.
                uint32_t &offset = offsets[{global.reportId, int(field.kind)}];
                field.bitOffset = offset;
                field.reportSize = global.reportSize;
                field.reportCount = global.reportCount;
                field.flags = item.data;
                field.usagePage = global.usagePage;
                field.usages = local.usages;
                field.logicalMinimum = global.logicalMinimum;
                field.logicalMaximum = global.logicalMaximum;
                field.physicalMinimum = global.physicalMinimum;
                field.physicalMaximum = global.physicalMaximum;
                field.unitExponent = global.unitExponent;
                field.unit = global.unit;
                offset += global.reportSize * global.reportCount;
                collections.back().fields.push_back(std::move(field));
                break;
            }
            case 0xA: // Collection
                if (depth == 0) {
                    HidTopCollection collection;
                    // The last usage before the collection names it: 0x000D0002 gives page 0x0D
                    // and usage 2. Nested collections only change the depth, and their fields go
                    // to the top-level one.
                    const uint32_t usage = local.usages.empty() ? 0 : local.usages.back();
                    collection.usagePage = uint16_t(usage >> 16);
                    collection.usage = uint16_t(usage);
                    collections.push_back(std::move(collection));
                }
                ++depth;
                break;
            case 0xC: // End Collection
                if (depth == 0)
                    return false;
                --depth;
                break;
            default:
                return false;
            }
            // Local items apply to one main item only, and collection starts and ends count as
            // such.
            local = LocalState();
            break;
        case HidDescriptorItem::Global:
            switch (item.tag) {
            case 0x0:
                global.usagePage = uint16_t(item.data);
                break;
            case 0x1:
                global.logicalMinimum = item.signedData();
                break;
            case 0x2:
                global.logicalMaximum = item.signedData();
                break;
            case 0x3:
                global.physicalMinimum = item.signedData();
                break;
            case 0x4:
                global.physicalMaximum = item.signedData();
                break;
            case 0x5:
                global.unitExponent = item.signedData();
                break;
            case 0x6:
                global.unit = item.data;
                break;
            case 0x7:
                global.reportSize = item.data;
                break;
            case 0x8:
                global.reportId = uint8_t(item.data);
                break;
            case 0x9:
                global.reportCount = item.data;
                break;
            case 0xA:
                stack.push_back(global);
                break;
            case 0xB:
                if (stack.empty())
                    return false;
                global = stack.back();
                stack.pop_back();
                break;
            default:
                return false;
            }
            break;
        case HidDescriptorItem::Local:
            switch (item.tag) {
            case 0x0:
                // The usage page is applied as the item is read, so a later Usage Page item does
                // not change usages already collected.
                local.usages.push_back(extendedUsage(item, global));
                break;
            case 0x1:
                local.hasMinimum = true;
                local.usageMinimum = extendedUsage(item, global);
                break;
            case 0x2: {
                const uint32_t maximum = extendedUsage(item, global);
                // Refuses a maximum without a minimum, a reversed range and one of more than 65536
                // usages. On page 9, minimum 1 and maximum 3 add 0x00090001 to 0x00090003.
                if (!local.hasMinimum || maximum < local.usageMinimum || maximum - local.usageMinimum > 0xFFFF)
                    return false;
                for (uint32_t usage = local.usageMinimum; usage <= maximum; ++usage)
                    local.usages.push_back(usage);
                local.hasMinimum = false;
                break;
            }
            default:
                break; // designators and strings carry nothing we read
            }
            break;
        default:
            return false;
        }
    }
    // A collection left open makes the descriptor invalid; an empty descriptor passes with no
    // collections.
    return depth == 0;
}
