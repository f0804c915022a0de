#pragma once
// The tablet's side of the HID protocol outside input report 9: what its indexed strings mean and the
// output reports that switch it into its working mode. Pure functions.

#include <cstdint>
#include <string>
#include <vector>

#include "service/hid/tabletdeviceinfo.h"

// Indexed strings of the tablet.
enum TabletString : unsigned {
    TabletModelString = 2,
    TabletVersionString = 3,
    TabletDimensionsString = 20,
    TabletCoordinateString = 22,
    TabletExtraString = 23,
};

// The model name of indexed string 2: "TM09" from a tablet with product id 11 is a TM10.
std::string tabletModelName(const std::string &modelString, uint16_t productId);

// Bytes per coordinate from indexed string 22: 3 when its byte 2 is non-zero, else 2.
uint16_t tabletCoordinateWidth(const std::vector<uint8_t> &string22);

// Fills maxima, maximum pressure, descriptor fields and the key, touch, dial and virtual key counts
// from the raw bytes of indexed string 20 (little-endian; coordinates of `coordinateWidth` bytes).
// Bytes beyond the string read as 0.
void readTabletDimensions(const std::vector<uint8_t> &string20, uint16_t coordinateWidth, TabletDeviceInfo &info);

// The output reports that switch a tablet into a working mode, in the order they are sent, each
// `reportLength` bytes long: [09 01 04] (mode 9; 02 for another mode), then [09 02 02] when the
// tablet has keys or virtual keys, then [09 03 02] when it has touch areas.
std::vector<std::vector<uint8_t>> workModeReports(int mode, size_t reportLength, const TabletDeviceInfo &info);
