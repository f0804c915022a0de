#pragma once
// What the tests of AppLogic on the simulated HID bus share: waiting for the worker's threads
// (tests/common/hangguard.h), the simulated desktop, and the bus and the stand-ins set back between tests.

#include "driver/virtualhidclass.h"
#include "service/displays/displaymanager_win32.h"
#include "service/pen/tabletpacketwrapper.h"
#include "service/simulation/displaysimulation.h"
#include "service/simulation/foregroundstandin.h"
#include "service/simulation/injectionstandin.h"
#include "service/simulation/simulatedhidbus.h"
#include "tests/common/hangguard.h"
#include "tests/service/simulation/simulatedmonitor.h"

// Once per test program: the packet metatypes, a quick display listener and one 1920 x 1080 monitor.
inline void setUpSimulatedDesktop()
{
    registerTabletPacketMetaTypes();
    displayManager()->setInterval(10);
    setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
}

// Around each test: no tablet, a virtual device with no reports waiting, the injection and
// foreground stand-ins as at start. False when the virtual device cannot be plugged.
inline bool resetSimulatedInput()
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    bus.unplugAllTablets();
    if (!bus.plugVirtualDevice())
        return false;
    bus.virtualDevice()->takeInputReports();
    resetInjectionStandIn();
    clearStandInForeground();
    return true;
}
