#include "service/displays/displaymanager_win32.h"

#include "service/simulation/displaysimulation.h"

// A change of the simulated displays reaches the listener as a change of the virtual desktop,
// which is how Qt reports a real change of the screens.
DisplayManager_Win32::DisplayManager_Win32()
{
    setSimulatedDisplayListener([this] {
        QMetaObject::invokeMethod(
            this, [this] { slotVirtualGeometryChanged(QRect()); }, Qt::QueuedConnection);
    });
}

namespace {
// Never deleted: the listener outlives the application object and every window.
DisplayManager_Win32 *const globalDisplayManager = new DisplayManager_Win32;
} // namespace

DisplayManager_Win32 *displayManager()
{
    return globalDisplayManager;
}
