/*
 * Walks the present HID interfaces through SetupAPI and turns each usable one into a path string.
 * An interface is kept only when its details and its device's hardware id can both be read. If the
 * device set cannot be made, the list is empty.
 */
#include "service/hid/hidenumeration.h"

#include "service/hid/hidsdk_win32.h"

#include "service/hid/hidstrings.h"

namespace {

// Whether the device of an interface has a readable hardware id.
bool hasHardwareId(HDEVINFO set, SP_DEVINFO_DATA *device)
{
    DWORD size = 0;
    // Asks only for the size; it stays 0 when the property cannot be found.
    SetupDiGetDeviceRegistryPropertyW(set, device, SPDRP_HARDWAREID, nullptr, nullptr, 0, &size);
    if (size == 0)
        return false;
    std::vector<BYTE> hardwareId(size);
    return SetupDiGetDeviceRegistryPropertyW(set, device, SPDRP_HARDWAREID, nullptr, hardwareId.data(), size,
                                             nullptr) != FALSE;
}

} // namespace

std::vector<std::string> listHidInterfacePaths()
{
    std::vector<std::string> paths;
    GUID hidGuid;
    HidD_GetHidGuid(&hidGuid);
    HDEVINFO set = SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE)
        return paths;

    // The interfaces are walked by their own index; one whose details cannot be read is skipped.
    for (DWORD index = 0;; ++index) {
        SP_DEVICE_INTERFACE_DATA interfaceData = {};
        // SetupAPI checks cbSize to recognise the structure, so it is set before the call.
        interfaceData.cbSize = sizeof(interfaceData);
        if (!SetupDiEnumDeviceInterfaces(set, nullptr, &hidGuid, index, &interfaceData))
            break; // ERROR_NO_MORE_ITEMS: the end of the list
        DWORD required = 0;
        // This call is expected to fail for want of a buffer; it is made for the required size.
        SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, nullptr, 0, &required, nullptr);
        if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
            continue;
        // DWORD elements give the structure its alignment, and the size is rounded up: 101 bytes
        // need 26 elements, or 104 bytes.
        std::vector<DWORD> storage((required + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto *detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W *>(storage.data());
        // The size of the fixed structure, not of the buffer with the path behind it.
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        SP_DEVINFO_DATA device = {};
        device.cbSize = sizeof(device);
        if (!SetupDiGetDeviceInterfaceDetailW(set, &interfaceData, detail, required, nullptr, &device))
            continue;
        if (!hasHardwareId(set, &device))
            continue;
        paths.push_back(wideToLocal8Bit(std::u16string(reinterpret_cast<const char16_t *>(detail->DevicePath))));
    }
    SetupDiDestroyDeviceInfoList(set);
    return paths;
}
