// The DLL's entry point and the exports that need Windows itself.

#include "wintab/stylinkmodule.h"

#include <windows.h>

extern "C" {

// Exported as GetVersion (ordinal 1): the system's answer.
DWORD WINAPI stylinkGetVersion()
{
    return GetVersion();
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(module);
    } else if (reason == DLL_PROCESS_DETACH) {
        // FreeLibrary (reserved null): the process goes on. Nothing here waits for a thread: this runs
        // under the loader lock.
        stylinkUnload(reserved != nullptr);
    }
    return TRUE;
}

} // extern "C"
