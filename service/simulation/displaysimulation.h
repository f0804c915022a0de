#pragma once
// Linux stand-in for the system's display configuration. By default the monitors are Qt's screens;
// a simulated set of adapters and monitors takes their place when one is set, from a test or, for a
// person running the program, from the JSON file named by OX_SIMULATED_DISPLAYS. The simulation
// changes modes (rotations) and paints what each screen shows, so that the shared monitor logic
// runs unchanged. Monitors given a DDC state also answer DDC/CI (brightness, contrast, colour preset,
// gains); other monitors, and Qt's screens, answer none.

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/displays/displaydevices.h"

constexpr const char *kSimulatedDisplaysVariable = "OX_SIMULATED_DISPLAYS";

// A monitor's DDC/CI state: what it reports and what writes change.
struct SimulatedDdcRange
{
    unsigned min = 0;
    unsigned current = 50;
    unsigned max = 100;
};

// Reads that a monitor refuses.
enum SimulatedDdcRead : unsigned {
    DdcReadCapabilities = 0x01,
    DdcReadBrightness = 0x02,
    DdcReadContrast = 0x04,
    DdcReadRed = 0x08,
    DdcReadGreen = 0x10,
    DdcReadBlue = 0x20,
    DdcReadColorPreset = 0x40, // VCP 0x14
};

struct SimulatedDdc
{
    unsigned physicalMonitors = 1; // what the monitor handle reports; the first one answers
    bool fetchFails = false;       // the physical monitors are counted but cannot be fetched
    unsigned capabilities = 0x1E;  // MC_CAPS flags: brightness, contrast, colour temperature, RGB gain
    SimulatedDdcRange brightness;
    SimulatedDdcRange contrast;
    SimulatedDdcRange red;
    SimulatedDdcRange green;
    SimulatedDdcRange blue;
    unsigned colorPreset = 5;       // VCP 0x14 (MCCS: 1 sRGB, 3 4000 K, 5 6500 K, 11 user 1, ...)
    int colorPresetAfterWrite = -1; // the value VCP 0x14 takes after any write; -1: the written one
    unsigned failingReads = 0;      // SimulatedDdcRead bits
    bool refusesWrites = false;     // every write (values, presets, store) is refused, though recorded
    int stores = 0;                 // how often the monitor stored its settings (VCP 0xB0)
};

// One write that reached a simulated monitor: a VCP set, or the colour temperature (recorded as
// VCP 0x14 with its MCCS value and colorTemperature set). Writes apply: 0x10 brightness, 0x12
// contrast, 0x14 colour preset, 0x16/0x18/0x1A gains, 0x08 factory colour (preset and gains as
// the monitor was set up), 0xB0 store.
struct SimulatedDdcCommand
{
    std::string deviceName; // the monitor handle's device name
    uint8_t code = 0;
    uint32_t value = 0;
    bool colorTemperature = false;
    std::thread::id thread;
};

// One adapter with one monitor, the common case.
struct SimulatedMonitor
{
    std::string pnpId;     // e.g. OXL1234; the monitor device id becomes MONITOR\<pnpId>\{...}\0000
    QRect mode;            // the adapter's mode in device pixels (position and size)
    QRect monitorRect;     // virtual-desktop rectangle; a null rectangle means the same as mode
    int orientation = 0;   // 0..3
    bool rotatable = true; // the mode carries an orientation
    bool primary = false;
    QColor content = Qt::white;      // what the screen shows; black for a screen that stays dark
    std::string adapterName;         // empty: \\.\DISPLAYn, n = position + 1
    std::optional<SimulatedDdc> ddc; // none: the monitor answers no DDC/CI
};

// Replaces the displays by monitors, one adapter each.
void setSimulatedMonitors(const std::vector<SimulatedMonitor> &monitors);

// Replaces the displays by any adapter and monitor-handle layout. Every adapter shows white. The DDC
// states are keyed by the monitor handles' device names.
void setSimulatedDisplays(const DisplaySnapshot &snapshot, const std::map<std::string, SimulatedDdc> &ddc = {});

// What an adapter's screen shows in grabs.
void setSimulatedContent(const std::string &adapterName, const QColor &content);

// Back to Qt's screens.
void clearSimulatedDisplays();

bool simulatedDisplaysActive();

// The simulated displays as they are now (after rotations).
DisplaySnapshot simulatedDisplays();

// Number of display-mode changes applied to the simulation since it was last set.
int simulatedModeChanges();

// Reads a JSON array of monitors ({"pnpId", "x", "y", "width", "height", "orientation", "primary",
// "rotatable", "content", "adapter", "ddc"}) into the simulation. "ddc" is an object: {"physicalMonitors",
// "capabilities", "brightness", "contrast", "red", "green", "blue" (each [min, current, max]),
// "colorPreset" (the VCP 0x14 value), "failingReads" (names of SimulatedDdcRead: "capabilities",
// "brightness", "contrast", "red", "green", "blue", "colorPreset")}. False when the file cannot be read.
bool loadSimulatedMonitors(const QString &path);

// Called after each change of the simulated displays, as the system would announce a display change.
void setSimulatedDisplayListener(std::function<void()> listener);

// The DDC state of the monitor handle with that device name; false when it answers no DDC/CI.
bool simulatedDdc(const std::string &deviceName, SimulatedDdc &state);
// Changes the DDC state of a monitor that has one (the factory colour stays as it was set up).
void setSimulatedDdc(const std::string &deviceName, const SimulatedDdc &state);
// The writes since the displays were set or the last take, in order.
std::vector<SimulatedDdcCommand> takeSimulatedDdcCommands();
// Physical-monitor handles fetched and not yet destroyed.
int simulatedPhysicalMonitorsOpen();
