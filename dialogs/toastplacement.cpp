/*
 * Places the toast in two steps that depend on their arguments alone: toastArea picks an area from
 * a desktop snapshot, and toastGeometry fits label and window into it. Live state is read in
 * currentDesktop, which asks the installed source or, when that is null, the running application.
 */
#include "dialogs/toastplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int maximumWidth = 640;
constexpr int labelLeft = 32;
constexpr int labelTop = 12;
constexpr int labelExtraWidth = 8;
constexpr int windowExtraWidth = 72;
constexpr int windowExtraHeight = 24;
constexpr int bottomGap = 8;

ScreenArea areaOf(const QScreen *screen)
{
    // primaryScreen() is null when there is no screen; the areas are then empty rectangles.
    if (screen == nullptr)
        return ScreenArea{};
    return ScreenArea{screen->geometry(), screen->availableGeometry()};
}

DesktopSnapshot applicationDesktop()
{
    DesktopSnapshot desktop;
    desktop.cursor = QCursor::pos();
    for (const QScreen *screen : QGuiApplication::screens())
        desktop.screens.append(areaOf(screen));
    desktop.primary = areaOf(QGuiApplication::primaryScreen());
    return desktop;
}

// Set and read on the GUI thread only.
DesktopSource desktopSource = nullptr;

} // namespace

DesktopSnapshot currentDesktop()
{
    return desktopSource ? desktopSource() : applicationDesktop();
}

void setDesktopSource(DesktopSource source)
{
    desktopSource = source;
}

QRect toastArea(const DesktopSnapshot &desktop)
{
    for (const ScreenArea &screen : desktop.screens) {
        if (screen.geometry.contains(desktop.cursor))
            return screen.available;
    }
    return desktop.primary.available;
}

ToastGeometry toastGeometry(const QRect &area, const QSize &text)
{
    ToastGeometry geometry;
    geometry.label = QRect(labelLeft, labelTop, text.width() + labelExtraWidth, text.height());
    const int width = std::min(text.width() + windowExtraWidth, maximumWidth);
    const int height = text.height() + windowExtraHeight;
    // Integer division rounds toward zero, also when the toast is wider than the area.
    const int x = area.left() + (area.width() - width) / 2;
    // bottom() is the last row inside a QRect, hence height - 1: with bottom 1039 and height 44, y
    // is 988 and the toast ends at row 1031, 8 above.
    const int y = area.bottom() - bottomGap - (height - 1);
    geometry.window = QRect(x, y, width, height);
    return geometry;
}
