/*
 * Converts rectangles between the coordinate systems of the mapping page: desktop pixels, preview
 * panel, overlay above it, and percent of the tablet's active area. The preview functions fit the
 * desktop and the tablet picture into their panels; the overlay functions then carry stored areas
 * into that preview and drawn selections back out. Further functions fit stored areas and monitor
 * choices to the present screens and write the combo texts. No state is kept, so results depend on
 * the arguments alone, and a selection must be converted with the same bounds it was drawn in.
 */
#include "pages/mappinggeometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Integer part of a double, as a C++ conversion truncates.
int truncated(double value)
{
    return int(value);
}

// Halves go up, so 2.5 gives 3. This is nearest rounding only from -0.5 upwards, because the
// conversion cuts toward zero: -1.2 gives 0.
int rounded(double value)
{
    return int(value + 0.5);
}

// Both corners belong to the rectangle: edges 0 and 99 make a width of 100. Callers that start
// from a size must therefore subtract 1.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// a / b x c in double, in that order.
double ratioOf(int a, int b, int c)
{
    // The conversion comes before the division, as an integer division would turn every part
    // smaller than b into 0. b must not be 0, which the callers rule out first.
    return double(a) / b * c;
}

// `selection` (inside `area`) as a 0-based rectangle of a target `width` x `height`, rounded and
// kept inside it.
QRect scaleOut(const QRect &selection, const QRect &area, int width, int height)
{
    if (area.isEmpty() || width <= 0 || height <= 0)
        return QRect();
    int left = rounded(ratioOf(selection.left() - area.left(), area.width(), width));
    int top = rounded(ratioOf(selection.top() - area.top(), area.height(), height));
    // The far edge comes from the rounded size, not from a rounded position. With an area 200 wide
    // at 10, a selection at 60 that is 100 wide and a target of 1920, left is 480 and right is 960
    // + 480 - 1 = 1439.
    int right = rounded(ratioOf(selection.width(), area.width(), width)) + left - 1;
    int bottom = rounded(ratioOf(selection.height(), area.height(), height)) + top - 1;
    // Left and top are clamped first because they are the lower bounds for right and bottom. This
    // order keeps each clamp's range valid and leaves at least one pixel each way.
    left = std::clamp(left, 0, width - 1);
    top = std::clamp(top, 0, height - 1);
    right = std::clamp(right, left, width - 1);
    bottom = std::clamp(bottom, top, height - 1);
    return fromEdges(left, top, right, bottom);
}

} // namespace

std::optional<QRect> fitDesktop(QSize desktop, QSize panel)
{
    if (desktop.width() <= 0 || desktop.height() <= 0 || panel.width() <= 0 || panel.height() <= 0)
        return std::nullopt;
    const double desktopRatio = double(desktop.width()) / desktop.height();
    const double panelRatio = double(panel.width()) / panel.height();
    // A panel wider in proportion than the desktop is filled in height, otherwise in width. A 1920
    // x 1080 desktop in a 400 x 200 panel becomes 355 wide at x = 22; in a 300 x 200 panel it
    // becomes 169 high at y = 15.
    if (panelRatio > desktopRatio) {
        const int width = truncated(panel.height() * desktopRatio);
        return QRect((panel.width() - width) / 2, 0, width, panel.height());
    }
    const int height = rounded(panel.width() / desktopRatio);
    return QRect(0, (panel.height() - height) / 2, panel.width(), height);
}

QRect monitorPreviewRect(const QRect &mode, QSize desktop, const QRect &fitted)
{
    if (desktop.width() <= 0 || desktop.height() <= 0)
        return QRect();
    return QRect(truncated(ratioOf(mode.left(), desktop.width(), fitted.width())) + fitted.left(),
                 truncated(ratioOf(mode.top(), desktop.height(), fitted.height())) + fitted.top(),
                 truncated(ratioOf(mode.width(), desktop.width(), fitted.width())),
                 truncated(ratioOf(mode.height(), desktop.height(), fitted.height())));
}

std::vector<MonitorMappingEntry> buildPreviewEntries(const std::vector<MonitorRecord> &monitors, QSize panel)
{
    std::vector<MonitorMappingEntry> entries;
    if (monitors.empty())
        return entries;
    // The first record's desktop box serves for the whole list, so all entries share one scale and
    // one fitted desktop.
    const QSize desktop = monitors.front().desktopBox.size();
    const std::optional<QRect> fitted = fitDesktop(desktop, panel);
    if (!fitted)
        return entries;
    entries.reserve(monitors.size());
    for (const MonitorRecord &record : monitors) {
        MonitorMappingEntry entry;
        entry.record = record;
        entry.desktopPreview = *fitted;
        entry.monitorPreview = monitorPreviewRect(record.modeRect, desktop, *fitted);
        entries.push_back(entry);
    }
    return entries;
}

QRect tabletActiveArea(QSize picture, const QRect &work, QSize panel, int orientation)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const int W = panel.width();
    const int H = panel.height();
    // P is the picture's height once its width fills the panel, and o the gap above it, negative
    // when P exceeds H. An 800 x 400 picture in a 400 x 300 panel gives P = 200 and o = 50.
    const int P = truncated(double(W) * picture.height() / picture.width());
    const int o = (H - P) / 2;
    const double sx = double(W) / picture.width();
    const double sy = double(P) / picture.height();
    const int X = truncated(work.left() * sx);
    const int Y = truncated(work.top() * sy);
    const int w = truncated(work.width() * sx);
    const int h = truncated(work.height() * sy);
    switch (orientation) {
    case 1:
        // In the quarter turns x runs along H and y along W, so width and height trade places.
        // With H = 300, o = 50, X = 50, Y = 25, w = 300 and h = 150, the edges are 75, 50, 224 and
        // 349: 150 wide and 300 high.
        return fromEdges(H - o - Y - h, X, H - o - Y - 1, X + w - 1);
    case 2:
        return fromEdges(W - X - w, o + P - Y - h, W - X - 1, o + P - Y - 1);
    case 3:
        return fromEdges(o + Y, W - X - w, o + Y + h - 1, W - X - 1);
    default:
        return fromEdges(X, o + Y, X + w - 1, o + Y + h - 1);
    }
}

std::optional<QRect> screenAreaInOverlay(const QRect &pixels, const QRect &bounds, const QRect &screen)
{
    if (bounds.isEmpty() || screen.isEmpty())
        return std::nullopt;
    const int width = truncated(ratioOf(pixels.width(), screen.width(), bounds.width()));
    const int height = truncated(ratioOf(pixels.height(), screen.height(), bounds.height()));
    if (width < 0 || height < 0)
        return std::nullopt;
    const int left = truncated(ratioOf(pixels.left(), screen.width(), bounds.width()) + bounds.left());
    const int top = truncated(ratioOf(pixels.top(), screen.height(), bounds.height()) + bounds.top());
    // A small area stays visible: 3 pixels of a 1920 wide screen in a 400 wide overlay come to
    // 0.6, truncated to 0 and raised to 1.
    return QRect(left, top, std::max(width, 1), std::max(height, 1));
}

std::optional<QRect> tabletAreaInOverlay(const QRect &percent, const QRect &activeArea)
{
    if (activeArea.isEmpty())
        return std::nullopt;
    const int width = truncated(ratioOf(percent.width(), 100, activeArea.width()));
    const int height = truncated(ratioOf(percent.height(), 100, activeArea.height()));
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QRect(truncated(ratioOf(percent.left(), 100, activeArea.width()) + activeArea.left()),
                 truncated(ratioOf(percent.top(), 100, activeArea.height()) + activeArea.top()), width, height);
}

QRect overlayToPixels(const QRect &selection, const QRect &bounds, const QRect &screen)
{
    return scaleOut(selection, bounds, screen.width(), screen.height());
}

QRect overlayToPercent(const QRect &selection, const QRect &activeArea)
{
    // With a target of 100 x 100 the positions run from 0 to 99, and the whole active area gives
    // 0, 0, 100, 100.
    return scaleOut(selection, activeArea, 100, 100);
}

QString areaTipText(const QRect &area)
{
    return QStringLiteral("(%1,%2),(%3x%4)").arg(area.left()).arg(area.top()).arg(area.width()).arg(area.height());
}

std::array<ConnectorHandle, 8> connectorHandles(const QRect &rect)
{
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int cx = rect.center().x();
    const int cy = rect.center().y();
    const auto handle = [](int x, int y, Qt::CursorShape cursor) {
        return ConnectorHandle{fromEdges(x - 3, y - 3, x + 2, y + 2), cursor};
    };
    // The position in this array is the handle number that dragHandle looks up in its edge tables,
    // so the order must change in both places together.
    return {handle(l, cy, Qt::SizeHorCursor),  handle(l, t, Qt::SizeFDiagCursor), handle(r, cy, Qt::SizeHorCursor),
            handle(r, t, Qt::SizeBDiagCursor), handle(cx, t, Qt::SizeVerCursor),  handle(cx, b, Qt::SizeVerCursor),
            handle(l, b, Qt::SizeBDiagCursor), handle(r, b, Qt::SizeFDiagCursor)};
}

QRect dragHandle(int handle, const QRect &atPress, const QRect &current, QPoint delta)
{
    // Which edges each handle moves, in the handle order of connectorHandles.
    static constexpr bool movesLeft[8] = {true, true, false, false, false, false, true, false};
    static constexpr bool movesTop[8] = {false, true, false, true, true, false, false, false};
    static constexpr bool movesRight[8] = {false, false, true, true, false, false, false, true};
    static constexpr bool movesBottom[8] = {false, false, false, false, false, true, true, true};
    if (handle < 0 || handle > 7)
        return current;
    int left = current.left();
    int top = current.top();
    int right = current.right();
    int bottom = current.bottom();
    // The edge is taken from the press position plus the whole delta, so a drag that ran into the
    // limit follows the pointer again when it comes back. With right at 100, left stops at 84. No
    // handle moves two opposite edges, so the edge used as the limit is still the current one.
    if (movesLeft[handle])
        left = std::min(atPress.left() + delta.x(), right - kMinimumDragSpan);
    if (movesRight[handle])
        right = std::max(atPress.right() + delta.x(), left + kMinimumDragSpan);
    if (movesTop[handle])
        top = std::min(atPress.top() + delta.y(), bottom - kMinimumDragSpan);
    if (movesBottom[handle])
        bottom = std::max(atPress.bottom() + delta.y(), top + kMinimumDragSpan);
    return fromEdges(left, top, right, bottom);
}

QRect pressZone(const QRect &area)
{
    return area.adjusted(-kPressZoneMargin, -kPressZoneMargin, kPressZoneMargin, kPressZoneMargin);
}

PressTarget pressTarget(QPoint point, const QRect &displayPanel, const QRect &activeArea)
{
    if (pressZone(displayPanel).contains(point))
        return PressTarget::Screen;
    // The validity check must come before growing: a null rectangle grown by 16 on each side would
    // become a real zone around the origin. The screen is tested first and so wins where both
    // zones overlap.
    if (activeArea.isValid() && pressZone(activeArea).contains(point))
        return PressTarget::Tablet;
    return PressTarget::None;
}

QPoint clampIntoRect(QPoint point, const QRect &rect)
{
    // std::clamp needs a lower bound not above the upper one, but an empty rectangle has right =
    // left - 1. The max then makes the result the left or top edge.
    return QPoint(std::clamp(point.x(), rect.left(), std::max(rect.left(), rect.right())),
                  std::clamp(point.y(), rect.top(), std::max(rect.top(), rect.bottom())));
}

std::optional<int> coupledPartner(int changed, int partner, int maximum)
{
    // A sum equal to the maximum is left alone. With a maximum of 100, changed = 70 and partner =
    // 40 give 30; `changed` must not exceed the maximum itself, or the result is negative.
    if (changed + partner > maximum)
        return maximum - changed;
    return std::nullopt;
}

QRect clipScreenArea(const QRect &stored, int maximumWidth, int maximumHeight)
{
    const QRect whole(0, 0, maximumWidth, maximumHeight);
    const QRect clipped = stored.intersected(whole);
    return clipped.isEmpty() ? whole : clipped;
}

QRect fitScreenArea(const QRect &stored, QSize from, QSize to)
{
    if (from.width() <= 0 || from.height() <= 0 || from == to)
        return clipScreenArea(stored, to.width(), to.height());
    const double sx = double(to.width()) / from.width();
    const double sy = double(to.height()) / from.height();
    // The edges are scaled, so that neighbouring parts stay neighbours.
    const int left = rounded(stored.left() * sx);
    const int top = rounded(stored.top() * sy);
    // Left plus width is the edge just past the area, so right - left below is the size without
    // adding 1. The left half of 1920, scaled to 2560, has edges 0 and 1280.
    const int right = rounded((stored.left() + stored.width()) * sx);
    const int bottom = rounded((stored.top() + stored.height()) * sy);
    return clipScreenArea(QRect(left, top, right - left, bottom - top), to.width(), to.height());
}

std::optional<QRect> aspectTabletArea(double maximumX, double maximumY, int rotation, int screenWidth, int screenHeight)
{
    double a = maximumX;
    double b = maximumY;
    if (rotation == 1 || rotation == 3)
        std::swap(a, b);
    if (a <= 0 || b <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return std::nullopt;
    const double r = double(screenWidth) / screenHeight;
    // Only the ratio of a to b counts, not their unit. With a / b = 1.6, a 1920 x 1080 screen is
    // wider and gives h = 90 at y = 5, while a 1280 x 1024 screen gives w = 78 at x = 11.
    if (r >= a / b) {
        const int h = rounded(a / r / b * 100);
        if (h < 1 || h > 100)
            return std::nullopt;
        return QRect(0, (100 - h) / 2, 100, h);
    }
    const int w = rounded(b * r / a * 100);
    if (w < 1 || w > 100)
        return std::nullopt;
    return QRect((100 - w) / 2, 0, w, 100);
}

StoredScreenItem storedScreenItem(int storedIndex, const std::string &identifyCode,
                                  const std::vector<std::string> &pnpIds)
{
    const int monitors = int(pnpIds.size());
    if (monitors == 0)
        return {};
    if (identifyCode == kAllScreensCode)
        return monitors >= 2 ? StoredScreenItem{monitors, false} : StoredScreenItem{0, true};
    // A code containing a zero byte counts as no code, which leaves the choice to the stored
    // index.
    const size_t codeLength = identifyCode.find('\0') == std::string::npos ? identifyCode.size() : 0;
    std::vector<int> carriers;
    // The length is tested because an empty prefix would match every monitor.
    for (int i = 0; codeLength > 0 && i < monitors; ++i) {
        if (pnpIds[size_t(i)].compare(0, codeLength, identifyCode) == 0)
            carriers.push_back(i);
    }
    if (!carriers.empty()) {
        // Twins carry one code, so the code alone cannot say which one was chosen: the stored
        // index decides. Without a carrier there, the carrier nearest to it stands in (of two as
        // near, the lower): a monitor leaving from before the chosen one moves it down the list,
        // past none of its twins. The choice stays for the chosen monitor's return.
        int nearest = carriers.front();
        for (const int carrier : carriers) {
            if (std::abs(carrier - storedIndex) < std::abs(nearest - storedIndex))
                nearest = carrier;
        }
        return {nearest, nearest != storedIndex};
    }
    if (storedIndex >= 0 && storedIndex < monitors)
        return {storedIndex, codeLength > 0};
    return {0, true};
}

int nextScreenIndex(int current, int count)
{
    if (count <= 2)
        return -1;
    // The last item is skipped: with three items 0 leads to 1, and both 1 and 2 lead to 0.
    return current + 1 < count - 1 ? current + 1 : 0;
}

namespace {
QString itemGeometry(const QRect &rect)
{
    // retranslateScreenItems finds the words by the "[" and the single blank before it, so both
    // must stay as they are.
    return QStringLiteral(" [X:%1, Y:%2,  %3 x %4]")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}
} // namespace

QString screenItemText(const QString &screenWord, int index, const QRect &mode)
{
    return screenWord + QString::number(index + 1) + itemGeometry(mode);
}

QString allItemText(const QString &allWord, const QRect &desktopBox)
{
    return allWord + itemGeometry(desktopBox);
}

QStringList retranslateScreenItems(QStringList items, const QString &screenWord, const QString &allWord)
{
    // The word stands before the monitor's number (one digit: at most eight monitors are listed)
    // and the blank before "[".
    for (QString &item : items) {
        const int p = item.indexOf(QLatin1Char('['));
        // In "Screen1 [" the bracket is at 8, so the first 6 characters are replaced and "1 ["
        // stays.
        if (p > 2)
            item.replace(0, p - 2, screenWord);
    }
    // The loop has already changed the start of the last item too, so the bracket is searched
    // again and everything before the blank is replaced.
    if (items.size() > 1) {
        QString &last = items.last();
        const int p = last.indexOf(QLatin1Char('['));
        if (p > 0)
            last.replace(0, p - 1, allWord);
    }
    return items;
}
