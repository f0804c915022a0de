#pragma once
// DDCInterface_Win32: IDDCInterface over the Monitor Configuration API. The logic is the same on
// Windows and on the Linux stand-in; the monitor is reached through the platform layer
// (ddcplatform.h). One interface is used by one thread at a time.

#include <vector>

#include "service/displays/ddcinterface.h"
#include "service/displays/ddcplatform.h"

class DDCInterface_Win32 : public IDDCInterface
{
public:
    // The physical monitors a monitor handle may have for open to take them.
    static constexpr unsigned maxPhysicalMonitors = 15;

    DDCInterface_Win32() = default;
    ~DDCInterface_Win32() override;
    DDCInterface_Win32(const DDCInterface_Win32 &) = delete;
    DDCInterface_Win32 &operator=(const DDCInterface_Win32 &) = delete;

    bool open(int n) override;
    int capabilities() override;
    bool getBrightness(unsigned *min, unsigned *current, unsigned *max) override;
    bool getContrast(unsigned *min, unsigned *current, unsigned *max) override;
    bool getRGBGain(std::vector<int> &red, std::vector<int> &green, std::vector<int> &blue) override;
    int getColorPreset() override;
    bool setBrightness(int value) override;
    bool setContrast(int value) override;
    bool setColorPreset(unsigned code) override;
    bool setRGBGain(int red, int green, int blue) override;
    bool restoreFactoryColor() override;
    bool saveSettings() override;

private:
    // The first physical monitor; null when none is held.
    void *physicalMonitor() const;
    // Destroys the physical monitors held and empties the list.
    void releasePhysicalMonitors();
    // A VCP set followed by the pause; false at once without a physical monitor.
    bool setAndSettle(uint8_t code, int value);

    void *m_monitor = nullptr; // the monitor handle of the last open
    std::vector<PhysicalMonitor> m_physicalMonitors;
};
