#pragma once
// Description of one opened tablet, read from its HID attributes and indexed strings.
// Qt-free: the device layer and the report decoder use it on both platforms.

#include <cstdint>
#include <string>

struct TabletDeviceInfo
{
    std::string model;          // indexed string 2 ("TM09" with product id 11 is stored as "TM10")
    std::string path;           // device interface path, lower-case
    std::string version;        // indexed string 3
    std::string extraText;      // indexed string 23 when the tablet answers it, else empty
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    int32_t maximumX = 0;
    int32_t maximumY = 0;
    uint16_t coordinateWidth = 0; // bytes per coordinate in the reports: 2 or 3; 0 = unknown (refused by the decoder)
    uint16_t maximumPressure = 0;
    uint16_t descriptorWord = 0;
    uint16_t descriptorByte = 2;
    uint16_t keyCount = 0;        // express keys, the dials' centre keys included
    uint16_t virtualKeyCount = 0;
    uint16_t touchCount = 0;
    uint16_t dialCount = 0;
    bool edgeFlag = false;        // product id above 0x1000: a pen display, edge calibration applies
};
