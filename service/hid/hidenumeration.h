#pragma once
// Finding the tablet and the virtual device among the HID interfaces of the computer.

#include <cstdint>
#include <string>
#include <vector>

// The maker's vendor id as it appears in interface paths.
constexpr const char *tabletVendorIdText = "7A3C";

// Whether a path names the tablet interface that the system uses: in upper case it contains "VID_"
// followed by the vendor id, and "MI_02".
bool isTabletInterfacePath(const std::string &path, const char *vendorId = tabletVendorIdText);

// The present HID interface paths. With a vendor id: only tablet interfaces of that vendor,
// lower-cased; without: every path as the system reports it.
std::vector<std::string> enumerateHidPaths(const char *vendorId = nullptr);
std::vector<std::string> enumerateTabletPaths();

// The path of the virtual device's vendor collection, or an empty string: among the paths that
// contain "tablet", the first whose attributes carry the ids and whose top-level usage page is 0xFF00.
std::string findVirtualDevicePath(uint16_t vendorId, uint16_t productId);

// Platform layer: every present HID interface path as the system reports it.
std::vector<std::string> listHidInterfacePaths();
