#include "service/displays/displaymanager_win32.h"

DisplayManager_Win32::DisplayManager_Win32() = default;

namespace {
// Never deleted: the listener outlives the application object and every window.
DisplayManager_Win32 *const globalDisplayManager = new DisplayManager_Win32;
} // namespace

DisplayManager_Win32 *displayManager()
{
    return globalDisplayManager;
}
