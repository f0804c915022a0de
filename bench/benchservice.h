#pragma once
// What the programs that run the input service on the simulated bus share: the platform, the
// desktop and a Wintab session of their own.

#include <QtGlobal>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "service/wintabserver/wintabserveroptions.h"
#include "tests/service/simulation/simulatedmonitor.h"

// Before the QApplication: the offscreen platform, unless QT_QPA_PLATFORM names another.
inline void preferOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// One 1920 x 1080 monitor, the desktop of the tests' configuration.
inline void useOneSimulatedMonitor()
{
    setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
}

// A Wintab session and runtime folder of this process's own, a new one at each call.
inline WintabServerOptions privateWintabOptions(const std::string &prefix)
{
    static int count = 0;
    WintabServerOptions options;
    options.ipc.session = prefix + std::to_string(getpid()) + "x" + std::to_string(++count);
    char folder[] = "/tmp/oxbench-XXXXXX";
    if (mkdtemp(folder))
        options.ipc.runtimeDir = folder;
    return options;
}

// The simulated bus with the virtual device and one tablet of the model, no other.
inline std::shared_ptr<SimulatedTablet> plugOnlyTablet(const char *model)
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    bus.unplugAllTablets();
    bus.plugVirtualDevice();
    SimulatedTabletOptions options;
    options.model = model;
    return bus.plugTablet(options);
}
