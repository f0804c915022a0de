#pragma once
// A reader of HID report descriptors: the items in order, and the top-level collections with the
// fields and lengths of their reports, the way the HID parser of the operating system sees them.
// Used by the HID class stand-in and by the tests of the descriptors.

#include <cstddef>
#include <cstdint>
#include <vector>

struct HidDescriptorItem
{
    enum Type : uint8_t { Main = 0, Global = 1, Local = 2, Reserved = 3 };

    size_t offset = 0; // of the item's prefix byte
    uint8_t type = Main;
    uint8_t tag = 0;
    uint8_t size = 0; // data bytes: 0, 1, 2 or 4
    uint32_t data = 0;

    int32_t signedData() const;
};

// One Input, Output or Feature main item.
struct HidDescriptorField
{
    enum Kind : uint8_t { Input, Output, Feature };

    Kind kind = Input;
    uint8_t reportId = 0;
    uint32_t bitOffset = 0; // within the report, after the report id byte
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t flags = 0; // the main item's data: bit 0 constant, bit 1 variable, bit 2 relative
    uint16_t usagePage = 0;
    std::vector<uint32_t> usages; // as declared, a usage range expanded
    int32_t logicalMinimum = 0;
    int32_t logicalMaximum = 0;
    int32_t physicalMinimum = 0;
    int32_t physicalMaximum = 0;
    int32_t unitExponent = 0;
    uint32_t unit = 0;

    bool isConstant() const { return flags & 1; }
};

struct HidTopCollection
{
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    std::vector<HidDescriptorField> fields;

    // Report ids of the collection in order of first appearance.
    std::vector<uint8_t> reportIds() const;
    // Length in bytes of one report of that id and kind, the report id byte included; 0 when the
    // collection has no such report.
    size_t reportLength(uint8_t reportId, HidDescriptorField::Kind kind) const;
    // The longest report of that kind, as HidP_GetCaps counts it (report id byte included).
    size_t maximumReportLength(HidDescriptorField::Kind kind) const;
};

// Splits a descriptor into its items. False on a long item or an item cut off by the end.
bool walkReportDescriptor(const uint8_t *descriptor, size_t size, std::vector<HidDescriptorItem> &items);

// Reads the top-level collections. False when the descriptor does not walk, collections do not nest
// properly, Pop has no Push, or a report's fields are given outside every top-level collection.
bool parseReportDescriptor(const uint8_t *descriptor, size_t size, std::vector<HidTopCollection> &collections);
