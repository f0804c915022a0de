#pragma once
// Linux only: the state of the display simulation, shared by the display devices
// (displaydevices_linux.cpp) and the DDC/CI layer (ddcplatform_linux.cpp). One lock guards all of it,
// so a DDC command from any thread sees the displays as they are.

#include <QColor>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "service/simulation/displaysimulation.h"

class QJsonObject;

struct SimulatedDdcMonitor
{
    SimulatedDdc state;
    SimulatedDdc factory; // as set up: what the factory colour restores
};

struct Simulation
{
    std::mutex mutex;
    bool active = false;
    DisplaySnapshot snapshot;
    std::map<std::string, QColor> content;
    int modeChanges = 0;
    std::function<void()> listener;

    // DDC/CI, by the monitor handles' device names.
    std::map<std::string, SimulatedDdcMonitor> ddc;
    std::vector<SimulatedDdcCommand> ddcCommands;
    // Monitor handles (stable per device name, also for Qt's screens) and open physical monitors.
    std::map<std::uintptr_t, std::string> monitorHandles;
    std::map<std::uintptr_t, std::string> physicalMonitors;
    std::uintptr_t nextHandle = 0x10000;
};

Simulation &simulation();

// Replaces the DDC states and forgets the recorded commands; the caller holds the lock.
void resetSimulatedDdc(Simulation &state, const std::map<std::string, SimulatedDdc> &ddc);

// Reads a monitor's "ddc" object of the OX_SIMULATED_DISPLAYS file; absent members keep their defaults.
SimulatedDdc readSimulatedDdc(const QJsonObject &object);
