// DDC/CI through the Monitor Configuration API of dxva2.

#include "service/displays/ddcinterface.h"
#include "service/displays/ddcplatform.h"
#include "service/displays/monitorhandles_win32.h"

#include <windows.h>

#include <highlevelmonitorconfigurationapi.h>
#include <physicalmonitorenumerationapi.h>

// The low-level part of the Monitor Configuration API (VCP features) is exported by dxva2.dll, but
// mingw-w64's headers do not declare it. Declared here as the Windows SDK documents it.
extern "C" {
// The enumerators take the values 0 and 1 by position, so their order must be kept.
typedef enum _MC_VCP_CODE_TYPE { MC_MOMENTARY, MC_SET_PARAMETER } MC_VCP_CODE_TYPE, *LPMC_VCP_CODE_TYPE;

// C linkage and WINAPI have to match the export in dxva2.dll, otherwise linking fails or the call
// uses the wrong convention.
BOOL WINAPI SetVCPFeature(HANDLE hMonitor, BYTE bVCPCode, DWORD dwNewValue);
BOOL WINAPI GetVCPFeatureAndVCPFeatureReply(HANDLE hMonitor, BYTE bVCPCode, LPMC_VCP_CODE_TYPE pvct,
                                            LPDWORD pdwCurrentValue, LPDWORD pdwMaximumValue);
}

// ddcGain casts DDCGain straight to MC_GAIN_TYPE, so the numbers must agree; a mismatch stops the
// build instead of setting the wrong channel.
static_assert(int(DDCGain::Red) == MC_RED_GAIN && int(DDCGain::Green) == MC_GREEN_GAIN &&
                  int(DDCGain::Blue) == MC_BLUE_GAIN,
              "DDCGain follows MC_GAIN_TYPE");
// Checks the first and last temperature. The enumerators between them count up by one, which the
// cast in ddcSetColorTemperature relies on.
static_assert(int(DDCColorTemperature::K4000) == MC_COLOR_TEMPERATURE_4000K &&
                  int(DDCColorTemperature::K11500) == MC_COLOR_TEMPERATURE_11500K,
              "DDCColorTemperature follows MC_COLOR_TEMPERATURE");
// Equal bits let the flags be passed on and masked without translation.
static_assert(DDCCapsBrightness == MC_CAPS_BRIGHTNESS && DDCCapsContrast == MC_CAPS_CONTRAST &&
                  DDCCapsColorTemperature == MC_CAPS_COLOR_TEMPERATURE,
              "DDCCapability follows the MC_CAPS flags");

namespace {

// One (min, current, max) read of the high-level API.
template <typename Read> bool readRange(Read read, unsigned &min, unsigned &current, unsigned &max)
{
    // DWORD is unsigned long, a different type from unsigned, so the API cannot write into the
    // references directly. The locals also keep the outputs untouched when the read fails.
    DWORD low = 0, now = 0, high = 0;
    if (!read(&low, &now, &high))
        return false;
    min = unsigned(low);
    current = unsigned(now);
    max = unsigned(high);
    return true;
}

} // namespace

void *monitorHandleAt(int n)
{
    // The list is fetched on each call, so n counts in the order of that moment and a handle may
    // differ from one call to the next after displays change.
    const std::vector<void *> handles = desktopMonitorHandles();
    return n >= 0 && std::size_t(n) < handles.size() ? handles[std::size_t(n)] : nullptr;
}

bool ddcPhysicalMonitorCount(void *monitor, unsigned &count)
{
    DWORD number = 0;
    if (!GetNumberOfPhysicalMonitorsFromHMONITOR(static_cast<HMONITOR>(monitor), &number))
        return false;
    count = unsigned(number);
    return true;
}

bool ddcPhysicalMonitors(void *monitor, unsigned count, std::vector<PhysicalMonitor> &out)
{
    // The API fills exactly count entries, so the buffer is sized before the call. A count of 0 is
    // turned away first, as there would be no array to fill.
    std::vector<PHYSICAL_MONITOR> monitors(count);
    if (count == 0 || !GetPhysicalMonitorsFromHMONITOR(static_cast<HMONITOR>(monitor), DWORD(count), monitors.data()))
        return false;
    out.clear();
    for (const PHYSICAL_MONITOR &physical : monitors) {
        PhysicalMonitor entry;
        entry.handle = physical.hPhysicalMonitor;
        const WCHAR *text = physical.szPhysicalMonitorDescription;
        std::size_t length = 0;
        // The bound is tested before the character, so a description that fills the whole array
        // without a terminator is not read past its end.
        while (length < PHYSICAL_MONITOR_DESCRIPTION_SIZE && text[length] != 0)
            ++length;
        // WCHAR has 16 bits on Windows, so its units are taken over unchanged as UTF-16.
        entry.description.assign(reinterpret_cast<const char16_t *>(text), length);
        out.push_back(entry);
    }
    return true;
}

void ddcDestroyPhysicalMonitors(const std::vector<PhysicalMonitor> &monitors)
{
    // The API wants its own structure back, but the handle is what identifies a monitor; the
    // description stays zeroed. The handles must come from ddcPhysicalMonitors and must not be
    // used after this.
    std::vector<PHYSICAL_MONITOR> handles(monitors.size());
    for (std::size_t i = 0; i < monitors.size(); ++i)
        handles[i].hPhysicalMonitor = monitors[i].handle;
    DestroyPhysicalMonitors(DWORD(handles.size()), handles.data());
}

bool ddcCapabilities(void *physical, unsigned &capabilities, unsigned &temperatures)
{
    DWORD flags = 0, supported = 0;
    if (!GetMonitorCapabilities(physical, &flags, &supported))
        return false;
    capabilities = unsigned(flags);
    temperatures = unsigned(supported);
    return true;
}

bool ddcBrightness(void *physical, unsigned &min, unsigned &current, unsigned &max)
{
    // The lambda binds the handle and leaves the three pointers to readRange, so the differing API
    // calls share one way of copying results.
    return readRange([physical](DWORD *low, DWORD *now,
                                DWORD *high) { return GetMonitorBrightness(physical, low, now, high) != FALSE; },
                     min, current, max);
}

bool ddcContrast(void *physical, unsigned &min, unsigned &current, unsigned &max)
{
    return readRange([physical](DWORD *low, DWORD *now,
                                DWORD *high) { return GetMonitorContrast(physical, low, now, high) != FALSE; },
                     min, current, max);
}

bool ddcGain(void *physical, DDCGain gain, unsigned &min, unsigned &current, unsigned &max)
{
    return readRange(
        [physical, gain](DWORD *low, DWORD *now, DWORD *high) {
            // The cast keeps the number, for example Green 1 becomes MC_GREEN_GAIN.
            return GetMonitorRedGreenOrBlueGain(physical, MC_GAIN_TYPE(gain), low, now, high) != FALSE;
        },
        min, current, max);
}

bool ddcSetColorTemperature(void *physical, DDCColorTemperature temperature)
{
    // K4000 is 1 in both enumerations, so the value passes through as it is.
    return SetMonitorColorTemperature(physical, MC_COLOR_TEMPERATURE(temperature)) != FALSE;
}

bool ddcSetVcpFeature(void *physical, uint8_t code, uint32_t value)
{
    return SetVCPFeature(physical, BYTE(code), DWORD(value)) != FALSE;
}

bool ddcGetVcpFeature(void *physical, uint8_t code, uint32_t &current, uint32_t &maximum)
{
    // The call also reports whether the code is momentary or a set parameter; that answer is
    // received here and not passed on.
    MC_VCP_CODE_TYPE type = MC_SET_PARAMETER;
    DWORD now = 0, high = 0;
    if (!GetVCPFeatureAndVCPFeatureReply(physical, BYTE(code), &type, &now, &high))
        return false;
    current = uint32_t(now);
    maximum = uint32_t(high);
    return true;
}
