#pragma once
// Linux stand-in for the system's display configuration. By default the monitors are Qt's screens;
// a simulated set of adapters and monitors takes their place when one is set, from a test or, for a
// person running the program, from the JSON file named by OX_SIMULATED_DISPLAYS. The simulation
// changes modes (rotations) and paints what each screen shows, so that the shared monitor logic
// runs unchanged.

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "service/displaydevices.h"

constexpr const char *kSimulatedDisplaysVariable = "OX_SIMULATED_DISPLAYS";

// One adapter with one monitor, the common case.
struct SimulatedMonitor
{
    std::string pnpId;     // e.g. OXL1234; the monitor device id becomes MONITOR\<pnpId>\{...}\0000
    QRect mode;            // the adapter's mode in device pixels (position and size)
    QRect monitorRect;     // virtual-desktop rectangle; a null rectangle means the same as mode
    int orientation = 0;   // 0..3
    bool rotatable = true; // the mode carries an orientation
    bool primary = false;
    QColor content = Qt::white; // what the screen shows; black for a screen that stays dark
    std::string adapterName;    // empty: \\.\DISPLAYn, n = position + 1
};

// Replaces the displays by monitors, one adapter each.
void setSimulatedMonitors(const std::vector<SimulatedMonitor> &monitors);

// Replaces the displays by any adapter and monitor-handle layout. Every adapter shows white.
void setSimulatedDisplays(const DisplaySnapshot &snapshot);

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
// "rotatable", "content", "adapter"}) into the simulation. False when the file cannot be read.
bool loadSimulatedMonitors(const QString &path);

// Called after each change of the simulated displays, as the system would announce a display change.
void setSimulatedDisplayListener(std::function<void()> listener);
