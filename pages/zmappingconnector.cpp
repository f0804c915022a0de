/*
 * Keeps one rectangle over the monitor preview and one over the tablet, both in overlay
 * coordinates, and converts them from and to pixels or percent. bindPanels comes first, since
 * refresh fills the monitor list from the display panel; without monitors nothing is painted and a
 * release reports nothing. A hover picks the handle and its side, a press starts the gesture,
 * moves reshape a rectangle or stretch a new one, and the release clips, stores and emits it. Of
 * the calls from outside, only setRotation emits.
 */
#include "pages/zmappingconnector.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "pages/zdisplaypanel.h"
#include "pages/ztabletpanel.h"

namespace {

const QColor kFrameColour(205, 245, 100);
const QColor kAreaColour(59, 153, 254);
const QColor kDrawingFill(59, 153, 254, 120);
const QColor kJoinColour(19, 103, 254);

QPen connectorPen(const QColor &colour, Qt::PenStyle style)
{
    return QPen(colour, 2, style, Qt::SquareCap, Qt::BevelJoin);
}

QRect spanned(QPoint a, QPoint b)
{
    // The corners are sorted because a drag may run in any direction: (30, 40) to (10, 60) gives
    // the rectangle from (10, 40) to (30, 60). Both points belong to it, so it is 21 wide and 21
    // high.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

std::vector<ConnectorHandle> handlesOf(const QRect &rect)
{
    // A vector, unlike the fixed array, can be empty, and refresh reads an empty one as "no screen
    // area set yet".
    const std::array<ConnectorHandle, 8> handles = connectorHandles(rect);
    return std::vector<ConnectorHandle>(handles.begin(), handles.end());
}

} // namespace

ZMappingConnector::ZMappingConnector(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZMappingConnector"));
    resize(460, 460);
    // Without tracking, moves arrive only while a button is down, and the hover search that finds
    // the handles would not run.
    setMouseTracking(true);
}

void ZMappingConnector::bindPanels(ZDisplayPanel *display, ZTabletPanel *tablet)
{
    // Drops the connections of the panel bound before, so that it no longer triggers refresh and a
    // second bind of the same panel does not double it.
    if (displayPanel)
        disconnect(displayPanel, nullptr, this, nullptr);
    displayPanel = display;
    tabletPanel = tablet;
    refresh();
    // refresh sets only the screen area; the tablet area starts here as the whole active area.
    tabletArea = tabletRectInOverlay();
    if (displayPanel)
        connect(displayPanel, &ZDisplayPanel::displayChanged, this, &ZMappingConnector::refresh);
}

void ZMappingConnector::refresh()
{
    entries = displayPanel ? displayPanel->screens() : std::vector<MonitorMappingEntry>();
    // The previews are relative to the display panel, so its position is added: a preview at (10,
    // 5) in a panel at (20, 0) lies at (30, 5) here. This fits only while the overlay's origin is
    // that of the panels' parent.
    const QPoint offset = displayPanel ? displayPanel->pos() : QPoint();
    for (MonitorMappingEntry &entry : entries) {
        entry.monitorOverlay = entry.monitorPreview.translated(offset);
        entry.desktopOverlay = entry.desktopPreview.translated(offset);
    }
    // The area falls back to the whole first monitor, whatever is selected; a caller with another
    // area sets it again after a display change, as the mapping page does in its reload.
    screenArea = entries.empty() ? QRect() : entries.front().monitorOverlay;
    if (!screenHandles.empty())
        rebuildScreenHandles();
    update();
}

void ZMappingConnector::selectScreen(int index)
{
    if (index < 0) {
        selected = 0;
        return;
    }
    // With two monitors the combo's third item, index 2, is "All" and ends up here.
    if (index >= int(entries.size()))
        index = kAllScreensIndex;
    // Choosing the same item again keeps the area the user has set; only another selection starts
    // with its whole rectangle.
    if (index != selected) {
        selected = index;
        screenArea = selectionBounds();
    }
    update();
}

// The selection in real pixels, where selectionBounds gives it in the overlay. The conversions
// need both for the same selection, so the two choose their case alike.
QRect ZMappingConnector::selectedScreenRect() const
{
    if (entries.empty())
        return QRect();
    if (selected == kAllScreensIndex)
        return entries.front().record.desktopBox;
    if (selected < int(entries.size()))
        return entries[size_t(selected)].record.modeRect;
    // Reached when the monitor list has shrunk below the selected index, which refresh does not
    // adjust.
    return QRect();
}

bool ZMappingConnector::entryAt(int index, MonitorMappingEntry &entry) const
{
    if (index < 0 || index >= int(entries.size()))
        return false;
    entry = entries[size_t(index)];
    return true;
}

QRect ZMappingConnector::selectionBounds() const
{
    if (entries.empty())
        return QRect();
    if (selected == kAllScreensIndex)
        return entries.front().desktopOverlay;
    if (selected < int(entries.size()))
        return entries[size_t(selected)].monitorOverlay;
    return QRect();
}

QRect ZMappingConnector::displayPanelRect() const
{
    return displayPanel ? displayPanel->geometry() : QRect();
}

QRect ZMappingConnector::tabletRectInOverlay() const
{
    if (!tabletPanel)
        return QRect();
    return tabletPanel->activeArea().translated(tabletPanel->pos());
}

void ZMappingConnector::setScreenArea(const QRect &pixels)
{
    // Without a result the rectangle and handles drawn so far stay as they are.
    const std::optional<QRect> area = screenAreaInOverlay(pixels, selectionBounds(), selectedScreenRect());
    if (!area)
        return;
    screenArea = *area;
    rebuildScreenHandles();
    update();
}

void ZMappingConnector::setTabletArea(const QRect &percent)
{
    const std::optional<QRect> area = tabletAreaInOverlay(percent, tabletRectInOverlay());
    if (!area)
        return;
    tabletArea = *area;
    rebuildTabletHandles();
    update();
}

void ZMappingConnector::setRotation(int rotation)
{
    // The panel turns first, because the rectangle read next comes from its active area.
    if (tabletPanel)
        tabletPanel->setOrientation(rotation);
    tabletArea = tabletRectInOverlay();
    rebuildTabletHandles();
    update();
    // QRect counts both corners in, so 0 to 99 is a width and height of 100: the page's spins
    // receive X 0, Y 0, W 100, H 100.
    emit tabletSelectChanged(QRect(QPoint(0, 0), QPoint(99, 99)));
}

void ZMappingConnector::setEditable(bool on)
{
    editable = on;
    if (!editable) {
        // The mouse handlers return at once when editing is off, so a handle's cursor or a visible
        // tip would otherwise stay.
        unsetCursor();
        hideTip();
    }
    update();
}

void ZMappingConnector::rebuildScreenHandles()
{
    screenHandles = handlesOf(screenArea);
}

void ZMappingConnector::rebuildTabletHandles()
{
    tabletHandles = handlesOf(tabletArea);
}

QRect ZMappingConnector::gestureSelection() const
{
    // A handle drag has already changed the stored rectangle during the moves; a new drawing
    // exists only as its two points until the release.
    if (onHandle)
        return target == PressTarget::Screen ? screenArea : tabletArea;
    return spanned(pressPoint, currentPoint);
}

// Serves both the tip during a drag and the report at the release, so the two show the same
// numbers. overlayPart is written only once the clipped part is known not to be empty.
QRect ZMappingConnector::pendingResult(QRect *overlayPart) const
{
    const QRect selection = gestureSelection();
    if (target == PressTarget::Screen) {
        const QRect bounds = selectionBounds();
        const QRect part = bounds.intersected(selection);
        // A drawing may start anywhere the display panel accepts it, also beside the selected
        // monitor, and then nothing of it may be left after clipping.
        if (part.isEmpty())
            return QRect();
        if (overlayPart)
            *overlayPart = part;
        return overlayToPixels(part, bounds, selectedScreenRect());
    }
    if (target == PressTarget::Tablet) {
        const QRect active = tabletRectInOverlay();
        const QRect part = active.intersected(selection);
        if (part.isEmpty())
            return QRect();
        if (overlayPart)
            *overlayPart = part;
        return overlayToPercent(part, active);
    }
    return QRect();
}

void ZMappingConnector::mousePressEvent(QMouseEvent *event)
{
    if (!editable || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->pos();
    pressed = false;
    moved = false;
    // The last hover has already set the side and the handle index, so the press does not search
    // again.
    if (onHandle) {
        pressed = true;
        // The move handler passes the whole offset since the press, not the step since the last
        // move, so it needs the rectangle as it was at the press.
        grabbedAtPress = target == PressTarget::Screen ? screenArea : tabletArea;
        pressPoint = point;
        currentPoint = point;
        return;
    }
    // With no target, pressed stays false, and the moves and the release that follow are ignored.
    target = pressTarget(point, displayPanelRect(), tabletRectInOverlay());
    if (target != PressTarget::None) {
        pressed = true;
        pressPoint = point;
        currentPoint = point;
    }
}

void ZMappingConnector::mouseMoveEvent(QMouseEvent *event)
{
    if (!editable)
        return;
    const QPoint point = event->pos();
    if (event->buttons() == Qt::NoButton) {
        grabbedHandle = -1;
        const auto find = [&](const std::vector<ConnectorHandle> &handles) {
            for (size_t i = 0; i < handles.size(); ++i) {
                if (handles[i].rect.contains(point))
                    return int(i);
            }
            return -1;
        };
        // The screen handles are searched first and win where handles of both rectangles overlap.
        int found = find(screenHandles);
        if (found >= 0) {
            target = PressTarget::Screen;
        } else if ((found = find(tabletHandles)) >= 0) {
            target = PressTarget::Tablet;
        }
        if (found >= 0) {
            onHandle = true;
            grabbedHandle = found;
            setCursor(target == PressTarget::Screen ? screenHandles[size_t(found)].cursor
                                                    : tabletHandles[size_t(found)].cursor);
        } else {
            onHandle = false;
            unsetCursor();
        }
        return;
    }
    if (!pressed)
        return;
    moved = true;
    if (onHandle) {
        const QRect dragged = dragHandle(grabbedHandle, grabbedAtPress,
                                         target == PressTarget::Screen ? screenArea : tabletArea, point - pressPoint);
        if (target == PressTarget::Screen) {
            const QRect clipped = dragged.intersected(selectionBounds());
            // A rectangle dragged wholly out of its bounds stays unclipped, so that it and its
            // handles do not vanish under the mouse. pendingResult is null for it, which hides the
            // tip and lets a release report nothing.
            screenArea = clipped.isEmpty() ? dragged : clipped;
            rebuildScreenHandles();
        } else {
            const QRect clipped = dragged.intersected(tabletRectInOverlay());
            tabletArea = clipped.isEmpty() ? dragged : clipped;
            rebuildTabletHandles();
        }
    } else {
        const QRect zone = pressZone(target == PressTarget::Screen ? displayPanelRect() : tabletRectInOverlay());
        // Only the drawn corner is held to the zone; the tip below follows the real mouse
        // position.
        currentPoint = clampIntoRect(point, zone);
    }
    update();
    showTip(point);
}

void ZMappingConnector::mouseReleaseEvent(QMouseEvent *event)
{
    if (!editable || event->button() != Qt::LeftButton)
        return;
    grabbedHandle = -1;
    if (!pressed || event->pos() == pressPoint || entries.empty())
        return;
    pressed = false;
    moved = false;
    QRect part;
    const QRect result = pendingResult(&part);
    if (!result.isNull()) {
        if (target == PressTarget::Screen) {
            // Stored before the signal, because the page's spins answer it at once by calling
            // setScreenArea, one spin at a time. What stays drawn is then the area converted back
            // from whole pixels.
            screenArea = part;
            rebuildScreenHandles();
            emit screenSelectChanged(selected, result);
        } else {
            tabletArea = part;
            rebuildTabletHandles();
            emit tabletSelectChanged(result);
        }
    }
    hideTip();
    update();
}

void ZMappingConnector::showTip(QPoint at)
{
    const QRect result = pendingResult(nullptr);
    if (result.isNull()) {
        hideTip();
        return;
    }
    if (!tip) {
        // A child widget is cut off at its parent's edges, so the tip goes up to two levels above
        // the overlay and can reach beyond it.
        QWidget *host = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget()
                        : parentWidget()                                 ? parentWidget()
                                                                         : this;
        tip = new QLabel(host);
        tip->setMinimumSize(140, 32);
        tip->setStyleSheet(QStringLiteral(
            "QLabel{background-color: rgba(205, 205, 205,100);color:rgb(250,60,100);border-radius: 3px;}"));
        tip->hide();
    }
    const QString text = areaTipText(result);
    tip->setText(text);
    const QRect bounding = tip->fontMetrics().boundingRect(text);
    // Eight pixels of room around the text, but never below the minimum size: a text of 120 by 15
    // asks for 128 by 23 and gets 140 by 32.
    tip->resize(bounding.width() + 8, bounding.height() + 8);
    QWidget *host = tip->parentWidget();
    // The point is in overlay coordinates and has to be mapped to the host the tip lives in; 8
    // pixels to the right keep the text clear of the mouse.
    tip->move((host == this ? at : mapTo(host, at)) + QPoint(8, 0));
    tip->raise();
    tip->show();
}

void ZMappingConnector::hideTip()
{
    // Null until the first tip is shown, and again if the host has deleted the label.
    if (tip)
        tip->hide();
}

void ZMappingConnector::paintEvent(QPaintEvent *)
{
    if (entries.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(connectorPen(kFrameColour, Qt::SolidLine));
    painter.drawRect(selectionBounds());
    // The fill marks a new drawing only; a handle drag shows in the area's own outline.
    if (pressed && moved && !onHandle)
        painter.fillRect(spanned(pressPoint, currentPoint), kDrawingFill);
    const auto drawArea = [&](const QRect &area, const std::vector<ConnectorHandle> &handles) {
        // An area that was never set is a default QRect, which is not valid, and gets neither
        // outline nor handles.
        if (!area.isValid())
            return;
        painter.setPen(connectorPen(kAreaColour, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        if (!editable)
            return;
        for (const ConnectorHandle &handle : handles)
            painter.fillRect(handle.rect, kAreaColour);
    };
    drawArea(screenArea, screenHandles);
    drawArea(tabletArea, tabletHandles);
    // Equal corners are joined, so the lines show which part of the screen the tablet part maps
    // to.
    if (screenArea.isValid() && tabletArea.isValid()) {
        painter.setPen(connectorPen(kJoinColour, Qt::DotLine));
        painter.drawLine(screenArea.topLeft(), tabletArea.topLeft());
        painter.drawLine(screenArea.topRight(), tabletArea.topRight());
        painter.drawLine(screenArea.bottomLeft(), tabletArea.bottomLeft());
        painter.drawLine(screenArea.bottomRight(), tabletArea.bottomRight());
    }
}
