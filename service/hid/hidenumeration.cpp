/*
 * Narrows the platform's list of HID interface paths in two ways: by text alone for the tablet,
 * and by text followed by a query of the device for the virtual one. The tablet paths come back in
 * lower case, the unfiltered list unchanged.
 */
#include "service/hid/hidenumeration.h"

#include "service/hid/hidstrings.h"
#include "service/hid/usbdevice_win32.h"

bool isTabletInterfacePath(const std::string &path, const char *vendorId)
{
    const std::string upper = toUpperAscii(path);
    // Both sides are upper-cased, so a path with vid_7a3c and mi_02 matches.
    return upper.find("VID_" + toUpperAscii(vendorId)) != std::string::npos && upper.find("MI_02") != std::string::npos;
}

std::vector<std::string> enumerateHidPaths(const char *vendorId)
{
    std::vector<std::string> paths = listHidInterfacePaths();
    if (!vendorId)
        return paths;
    std::vector<std::string> tablets;
    for (const std::string &path : paths)
        if (isTabletInterfacePath(path, vendorId))
            tablets.push_back(toLowerAscii(path));
    return tablets;
}

std::vector<std::string> enumerateTabletPaths()
{
    return enumerateHidPaths(tabletVendorIdText);
}

std::string findVirtualDevicePath(uint16_t vendorId, uint16_t productId)
{
    for (const std::string &path : enumerateHidPaths()) {
        // The text test comes first, so unrelated devices are not queried.
        if (path.find("tablet") == std::string::npos)
            continue;
        HidInterfaceInfo info;
        uint16_t usagePage = 0;
        if (queryHidInterface(path, info, usagePage) && info.vendorId == vendorId && info.productId == productId &&
            usagePage == 0xFF00)
            return path;
    }
    return std::string();
}
