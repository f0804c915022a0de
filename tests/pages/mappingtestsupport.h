#pragma once
// Helpers of the mapping page's tests: mouse gestures (QTest moves the mouse without buttons, so
// the move of a drag is sent as an event that carries the held left button), simulated monitors
// whose change has been announced before the test goes on, and the page opened for a device.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "pages/pageutils.h"
#include "pages/zmappingpanel.h"
#include "service/configureloader.h"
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

// A TM09 tablet (16:10) and a TM07 pen display.
inline TabletDeviceInfo tm09()
{
    TabletDeviceInfo info;
    info.model = "TM09";
    info.productId = 0x0008;
    info.maximumX = 50800;
    info.maximumY = 31750;
    info.maximumPressure = 8191;
    return info;
}

inline TabletDeviceInfo tm07()
{
    TabletDeviceInfo info;
    info.model = "TM07";
    info.productId = 0x1005;
    info.maximumX = 118872;
    info.maximumY = 66865;
    info.maximumPressure = 16383;
    info.edgeFlag = true;
    return info;
}

// The page as the main window shows it after selecting the device on these monitors: the model's
// defaults, built, reloaded, committed.
inline void openMappingPage(std::unique_ptr<ZMappingPanel> &page, const TabletDeviceInfo &device,
                            const std::vector<SimulatedMonitor> &monitors)
{
    page.reset();
    QVERIFY(setMonitorsAndSettle(monitors));
    setCurrentDeviceInfoSource([device] { return std::optional<TabletDeviceInfo>(device); });
    const TabletConfigurePtr configure = loadConfigure(QString::fromStdString(device.model), true);
    QVERIFY(configure);
    setCurrentConfigure(configure);
    page = std::make_unique<ZMappingPanel>();
    page->reloadFromConfiguration();
    page->commitConfiguration();
}
