#pragma once
// The arithmetic of the mapping page and its preview, as pure functions: where the desktop and each
// monitor lie in the display panel, where the tablet's active area lies in the tablet panel, the
// conversions between overlay pixels and monitor pixels or percent of the active area, handle drags,
// the aspect-ratio fit, the next monitor of "Switch Monitor" and the texts of the screens combo.
//
// Every "integer part of a / b x c" is computed in double and truncated once; a size of 0 on the
// dividing side makes a function give nothing (an empty optional or rectangle) rather than divide.
// Rectangles are QRects with inclusive corners.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pages/monitormappingentry.h"

// The monitor index that stands for all monitors.
constexpr int kAllScreensIndex = 99;
// A dragged edge stays this far from the opposite edge; a press this close to a panel still starts a
// new rectangle there.
constexpr int kMinimumDragSpan = 16;
constexpr int kPressZoneMargin = 16;

// ---- preview ----

// The desktop box (f x g) fitted into a panel (W x H), centred along the axis it does not fill.
// Empty when either size is not positive.
std::optional<QRect> fitDesktop(QSize desktop, QSize panel);

// A monitor's mode rectangle (device pixels, desktop starting at 0, 0) inside the fitted desktop.
QRect monitorPreviewRect(const QRect &mode, QSize desktop, const QRect &fitted);

// The preview entries of a monitor list (the overlay rectangles left empty). Empty for no monitors
// or a desktop box of size 0.
std::vector<MonitorMappingEntry> buildPreviewEntries(const std::vector<MonitorRecord> &monitors, QSize panel);

// The tablet's active area in a panel: the picture scaled to the panel's width and centred
// vertically, the layout's work rectangle (picture pixels) on it, the whole turned clockwise about
// the panel's centre by `orientation` quarter turns (other values count as 0). Empty for a picture
// of size 0.
QRect tabletActiveArea(QSize picture, const QRect &work, QSize panel, int orientation);

// ---- overlay and release ----

// A screen area (pixels of the selection S, 0-based) drawn inside the selection's overlay rectangle
// B; at least one pixel each way. Empty when B or S is empty.
std::optional<QRect> screenAreaInOverlay(const QRect &pixels, const QRect &bounds, const QRect &screen);

// A tablet area (percent, 0..99) drawn inside the active area T. Empty when T is empty or the area
// would be less than one pixel wide or high.
std::optional<QRect> tabletAreaInOverlay(const QRect &percent, const QRect &activeArea);

// The part `selection` of the overlay rectangle B in pixels of the selection S (0-based), rounded to
// the nearest pixel and kept inside S. Null for an empty B.
QRect overlayToPixels(const QRect &selection, const QRect &bounds, const QRect &screen);

// The part `selection` of the active area T in percent, rounded and kept inside 0..99. Null for an
// empty T.
QRect overlayToPercent(const QRect &selection, const QRect &activeArea);

// The tooltip of a drag: "(x,y),(wxh)".
QString areaTipText(const QRect &area);

struct ConnectorHandle
{
    QRect rect;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// The eight 6 x 6 handles of a rectangle: left, top-left, right, top-right, top, bottom, bottom-left,
// bottom-right.
std::array<ConnectorHandle, 8> connectorHandles(const QRect &rect);

// The rectangle while handle `handle` is dragged by `delta` from the press: each edge the handle
// moves follows the pointer but stays at least kMinimumDragSpan from the opposite edge of `current`.
QRect dragHandle(int handle, const QRect &atPress, const QRect &current, QPoint delta);

enum class PressTarget { None = 0, Screen = 1, Tablet = 2 };

// What a press outside the handles starts a rectangle in: the screen near the display panel, else
// the tablet near its active area (both grown by kPressZoneMargin).
PressTarget pressTarget(QPoint point, const QRect &displayPanel, const QRect &activeArea);

// The zone a new rectangle of a target is drawn in.
QRect pressZone(const QRect &area);

QPoint clampIntoRect(QPoint point, const QRect &rect);

// ---- page ----

// The spin coupling: when `changed` + `partner` passes the axis maximum, the partner's new value.
std::optional<int> coupledPartner(int changed, int partner, int maximum);

// A stored screen area clipped to the selection (maxima as x, y, w, h); the whole selection when
// nothing of it remains.
QRect clipScreenArea(const QRect &stored, int maximumWidth, int maximumHeight);

// A screen area stored for a selection of size `from`, on the selection as it is now (`to`): kept in
// proportion to the selection, so the whole selection stays whole and a part keeps its place, then
// clipped as above. Only clipped when `from` is not a size.
QRect fitScreenArea(const QRect &stored, QSize from, QSize to);

// The tablet area (x, y, w, h in percent) that gives the screen area's proportions on a tablet of
// maximumX x maximumY (swapped for rotations 1 and 3), centred along the shortened axis. Empty when
// a size is 0 or the result would be outside 1..100 %.
std::optional<QRect> aspectTabletArea(double maximumX, double maximumY, int rotation, int screenWidth,
                                      int screenHeight);

// The identify code that a stored mapping of all monitors carries.
constexpr const char kAllScreensCode[] = "ALL7A3C";

// The item of the screens combo that a stored choice selects on the monitors as they are now (their
// PnP ids in list order; the combo ends with "All" from two monitors on). "All" is known by its
// identify code; a monitor by its code (the first seven characters of its PnP id) and its index:
// the monitor at the stored index when it carries the code (of twins, which carry one code, the
// stored index decides), else the monitor carrying the code nearest to the stored index, the lower
// of two as near (the chosen monitor moved, or a twin in the place of one that left: they look
// alike; a monitor leaving from before twins moves each one place down), else, when no
// monitor carries the code (no code stored, or the monitor is gone), the stored index. When the
// item is not the stored choice itself (a single monitor for "All", a monitor found elsewhere, a
// monitor that is gone) it is a stand-in and `standIn` is set: the page shows and maps it but
// keeps the stored choice, for the chosen monitor's return. -1 for no monitors.
struct StoredScreenItem
{
    int item = -1;
    bool standIn = true;
};
StoredScreenItem storedScreenItem(int storedIndex, const std::string &identifyCode,
                                  const std::vector<std::string> &pnpIds);

// The monitor "Switch Monitor" selects in a combo of `count` items (the last being "All" from two
// monitors on); -1 when nothing changes.
int nextScreenIndex(int current, int count);

// "<screen word><n> [X:<x>, Y:<y>,  <w> x <h>]" with n = index + 1, of a monitor's mode rectangle.
QString screenItemText(const QString &screenWord, int index, const QRect &mode);
// "<all word> [X:<x>, Y:<y>,  <w> x <h>]" of the desktop box.
QString allItemText(const QString &allWord, const QRect &desktopBox);
// The same items with their words in another language (the last item is "All" when there are two
// or more).
QStringList retranslateScreenItems(QStringList items, const QString &screenWord, const QString &allWord);
