/*
 * Turns the raw bytes of a tablet's indexed strings into fields of its description, and that
 * description into the output reports that set its working mode. The coordinate width is needed
 * first, because offsets in the dimensions string depend on it; the counts read there later decide
 * which reports are built.
 */
#include "service/hid/tabletprotocol.h"

std::string tabletModelName(const std::string &modelString, uint16_t productId)
{
    return modelString == "TM09" && productId == 11 ? std::string("TM10") : modelString;
}

uint16_t tabletCoordinateWidth(const std::vector<uint8_t> &string22)
{
    // A string of two bytes or fewer has no byte 2 and gives width 2.
    return string22.size() > 2 && string22[2] != 0 ? 3 : 2;
}

void readTabletDimensions(const std::vector<uint8_t> &string20, uint16_t coordinateWidth, TabletDeviceInfo &info)
{
    const size_t width = coordinateWidth;
    auto byte = [&](size_t i) -> uint32_t { return i < string20.size() ? string20[i] : 0; };
    auto value = [&](size_t offset, size_t bytes) {
        uint32_t result = 0;
        for (size_t i = 0; i < bytes; ++i)
            result |= byte(offset + i) << (8 * i);
        return result;
    };
    // With width 3, bytes 40 9C 00 give a maximum X of 0x009C40 = 40000; Y then starts at 3, the
    // pressure at 6, and the virtual key count is at 14. With width 2 these are at 2, 4 and 12.
    info.maximumX = int32_t(value(0, width));
    info.maximumY = int32_t(value(width, width));
    info.maximumPressure = uint16_t(value(2 * width, 2));
    info.descriptorWord = uint16_t(value(2 * width + 2, 2));
    info.descriptorByte = uint16_t(byte(2 * width + 4));
    info.keyCount = uint16_t(byte(2 * width + 5));
    info.touchCount = uint16_t(byte(2 * width + 6));
    info.dialCount = uint16_t(byte(2 * width + 7));
    info.virtualKeyCount = uint16_t(byte(2 * width + 8));
}

std::vector<std::vector<uint8_t>> workModeReports(int mode, size_t reportLength, const TabletDeviceInfo &info)
{
    auto report = [reportLength](uint8_t command, uint8_t value) {
        std::vector<uint8_t> bytes(reportLength, 0);
        const uint8_t content[] = {0x09, command, value};
        // A report length below 3 cuts the content short instead of writing past the buffer.
        for (size_t i = 0; i < sizeof content && i < reportLength; ++i)
            bytes[i] = content[i];
        return bytes;
    };
    std::vector<std::vector<uint8_t>> reports = {report(0x01, mode == 9 ? 0x04 : 0x02)};
    if (info.keyCount != 0 || info.virtualKeyCount != 0)
        reports.push_back(report(0x02, 0x02));
    if (info.touchCount != 0)
        reports.push_back(report(0x03, 0x02));
    return reports;
}
