#pragma once
// Where the toast goes: bottom centre of the available area of the screen under the cursor.
// The cursor and the screens come through a replaceable source, so that a test can put the
// cursor on any screen of any desktop.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

struct ScreenArea
{
    QRect geometry;  // the whole screen, in virtual desktop coordinates
    QRect available; // without task bars and docks
};

struct DesktopSnapshot
{
    QPoint cursor;
    QVector<ScreenArea> screens; // in the order of the application's screen list
    ScreenArea primary;
};

using DesktopSource = DesktopSnapshot (*)();

// The desktop as the installed source reports it; by default the cursor and the screens of
// the running application (GUI thread only).
DesktopSnapshot currentDesktop();
// Replaces the source; null restores the default.
void setDesktopSource(DesktopSource source);

// The available area of the first screen that contains the cursor, else of the primary screen.
QRect toastArea(const DesktopSnapshot &desktop);

struct ToastGeometry
{
    QRect label;  // inside the toast
    QRect window; // on the desktop
};

// The label and the window for a text whose bounding rectangle has the given size: the label
// 8 pixels wider than the text at (32, 12), the window 72 pixels wider (at most 640) and 24
// pixels higher, centred in the area with its bottom 8 pixels above the area's bottom.
ToastGeometry toastGeometry(const QRect &area, const QSize &text);
