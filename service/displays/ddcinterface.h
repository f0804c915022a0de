#pragma once
// Control of one monitor's picture over DDC/CI (the VESA Monitor Control Command Set): brightness,
// contrast, colour preset and RGB gains. Every operation talks to the first physical monitor behind
// the monitor handle that open chose; without one (before open, or after an open that failed) each
// answers false or 0 at once.

#include <functional>
#include <memory>
#include <vector>

class IDDCInterface
{
public:
    virtual ~IDDCInterface() = default;

    // Takes the physical monitors of monitor handle number n (the order of the system's monitor
    // enumeration, at most 8), releasing those of an earlier open first. True when 1..15 physical
    // monitors were fetched.
    virtual bool open(int n) = 0;
    // The capability flags of DDCCapability that the monitor reports; 0 on failure.
    virtual int capabilities() = 0;
    // Minimum, current and maximum; the outputs are written only on success (null ones are skipped).
    virtual bool getBrightness(unsigned *min, unsigned *current, unsigned *max) = 0;
    virtual bool getContrast(unsigned *min, unsigned *current, unsigned *max) = 0;
    // Each vector becomes (min, current, max) of its channel, 0, 0, 0 where a read failed; true when all
    // three reads succeeded.
    virtual bool getRGBGain(std::vector<int> &red, std::vector<int> &green, std::vector<int> &blue) = 0;
    // The preset code (DDCPreset) of the monitor's colour preset; 0 for any other preset or a failed read.
    virtual int getColorPreset() = 0;
    // Each set below except setColorPreset waits ddcSettleMs afterwards, so that the monitor has applied
    // it before the next command.
    virtual bool setBrightness(int value) = 0;
    virtual bool setContrast(int value) = 0;
    // The result of the set; false for a code that is not a DDCPreset.
    virtual bool setColorPreset(unsigned code) = 0;
    // Sets each gain above 0 (red, green, blue in turn; 0 leaves the channel as it is), then waits
    // once; the result of the last set made, false when none was.
    virtual bool setRGBGain(int red, int green, int blue) = 0;
    // Restores the monitor's factory colour (VCP 0x08).
    virtual bool restoreFactoryColor() = 0;
    // Makes the monitor store its current settings (VCP 0xB0).
    virtual bool saveSettings() = 0;
};

using DDCInterfacePtr = std::shared_ptr<IDDCInterface>;

DDCInterfacePtr makeDDCInterface();

// The monitor handle number n of the system's monitor enumeration (at most 8), or null.
void *monitorHandleAt(int n);

// Capability flags (those of the Monitor Configuration API) that capabilities() keeps.
enum DDCCapability : int {
    DDCCapsBrightness = 0x2,
    DDCCapsContrast = 0x4,
    DDCCapsColorTemperature = 0x8,
};

// The colour preset codes of the colour dialog.
enum DDCPreset : unsigned {
    DDCPresetSRGB = 1,
    DDCPreset4000K = 2, // set through the colour temperature, not through VCP 0x14
    DDCPreset5000K = 4,
    DDCPreset6500K = 8,
    DDCPreset7500K = 16,
    DDCPreset9300K = 32,
    DDCPresetUser1 = 240,
};

// VCP 0x14 (colour preset) value of a preset code; 0 for code 2 and for codes outside the table.
unsigned colorPresetVcpValue(unsigned code);
// The preset code of a VCP 0x14 value; 0 for values outside the table.
int colorPresetCode(unsigned vcpValue);

// The pause after a set.
constexpr unsigned ddcSettleMs = 300;

// Replaces how the pause after a set is taken (tests make it 0, or hold it); an empty function
// restores delayMs. Applies to every interface, on whichever thread it runs.
using DDCPauseFunction = std::function<void(unsigned milliseconds)>;
void setDDCPause(DDCPauseFunction pause);
