#pragma once
// The platform layer of DDCInterface_Win32: the Monitor Configuration API of dxva2 on Windows
// (ddcplatform_win32.cpp), the display simulation's monitors on Linux (ddcplatform_linux.cpp).
// Handles are opaque; values and results are those of the API. monitorHandleAt (ddcinterface.h)
// belongs to this layer too.

#include <cstdint>
#include <string>
#include <vector>

// MCCS VCP codes.
constexpr uint8_t kVcpRestoreFactoryColor = 0x08;
constexpr uint8_t kVcpLuminance = 0x10;
constexpr uint8_t kVcpContrast = 0x12;
constexpr uint8_t kVcpColorPreset = 0x14;
constexpr uint8_t kVcpRedGain = 0x16;
constexpr uint8_t kVcpGreenGain = 0x18;
constexpr uint8_t kVcpBlueGain = 0x1A;
constexpr uint8_t kVcpSaveSettings = 0xB0;

// One physical monitor of a monitor handle (PHYSICAL_MONITOR).
struct PhysicalMonitor
{
    void *handle = nullptr;
    std::u16string description;
};

// MC_GAIN_TYPE.
enum class DDCGain { Red = 0, Green = 1, Blue = 2 };

// MC_COLOR_TEMPERATURE.
enum class DDCColorTemperature { Unknown = 0, K4000, K5000, K6500, K7500, K8200, K9300, K10000, K11500 };

// GetNumberOfPhysicalMonitorsFromHMONITOR.
bool ddcPhysicalMonitorCount(void *monitor, unsigned &count);
// GetPhysicalMonitorsFromHMONITOR for count monitors; out holds them on success.
bool ddcPhysicalMonitors(void *monitor, unsigned count, std::vector<PhysicalMonitor> &out);
// DestroyPhysicalMonitors.
void ddcDestroyPhysicalMonitors(const std::vector<PhysicalMonitor> &monitors);

// GetMonitorCapabilities.
bool ddcCapabilities(void *physical, unsigned &capabilities, unsigned &temperatures);
// GetMonitorBrightness, GetMonitorContrast, GetMonitorRedGreenOrBlueGain.
bool ddcBrightness(void *physical, unsigned &min, unsigned &current, unsigned &max);
bool ddcContrast(void *physical, unsigned &min, unsigned &current, unsigned &max);
bool ddcGain(void *physical, DDCGain gain, unsigned &min, unsigned &current, unsigned &max);
// SetMonitorColorTemperature.
bool ddcSetColorTemperature(void *physical, DDCColorTemperature temperature);
// SetVCPFeature and GetVCPFeatureAndVCPFeatureReply.
bool ddcSetVcpFeature(void *physical, uint8_t code, uint32_t value);
bool ddcGetVcpFeature(void *physical, uint8_t code, uint32_t &current, uint32_t &maximum);
