#pragma once
// Qt 5.15's offscreen platform never frees its screen: its integration's destructor leaves the
// platform screen, its QScreen and its cursor behind. The leak checker at exit would list them,
// and matching a leak against tests/lsan.supp symbolizes the stacks with the debug information of
// every loaded module, the costliest part of a short test program's run. Held from a global here,
// the screen and what hangs from it are reachable and the check at exit has nothing to match.
// Only the offscreen platform's screens are held; every other allocation is checked as before.

#include <QGuiApplication>
#include <QScreen>

class QPlatformScreen;

// Call once the application object exists.
inline void holdOffscreenScreens()
{
    // Plain pointers without a destructor, still there when the checker runs at exit; volatile, so
    // that the compiler keeps stores that nothing reads.
    static QPlatformScreen *volatile held[8];
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    int count = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (count < int(sizeof held / sizeof held[0]))
            held[count++] = screen->handle();
    }
}
