#pragma once
// Helpers of the mapping page's tests: mouse gestures (QTest moves the mouse without buttons, so
// the move of a drag is sent as an event that carries the held left button) and simulated monitors
// whose change has been announced before the test goes on.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <vector>

#include "service/displays/displaymanager_win32.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/hangguard.h"

inline void moveMouse(QWidget *widget, QPoint to, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Press at `from`, move with the left button to `to`, release there.
inline void dragMouse(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    moveMouse(widget, to, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// A move with no button pressed.
inline void hoverMouse(QWidget *widget, QPoint to)
{
    moveMouse(widget, to, Qt::NoButton);
}

// Waits (at most a minute, a hang guard) for the display manager's announcement of a change of the
// simulated displays, with a short debounce.
template <typename Change> bool changeDisplaysAndSettle(Change change)
{
    displayManager()->setInterval(10);
    QSignalSpy announced(displayManager(), &ScreenStatusListen::displayChanged);
    change();
    return announced.wait(kHangGuardMs);
}

// Replaces the simulated monitors (none: back to the screens) and waits for the announcement, so
// that none arrives later in the middle of a test.
inline bool setMonitorsAndSettle(const std::vector<SimulatedMonitor> &monitors)
{
    return changeDisplaysAndSettle(
        [&] { monitors.empty() ? clearSimulatedDisplays() : setSimulatedMonitors(monitors); });
}
