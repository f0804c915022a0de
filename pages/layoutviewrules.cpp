/*
 * Decides what a pressed state does to the drawn tablet layout and builds the outlines and arrow
 * positions used to draw it. The state rules compare only the values handed in, and the shape
 * functions read only the component's geometry. Nothing is remembered between calls, so the caller
 * keeps the current state and the timer.
 */
#include "pages/layoutviewrules.h"

#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"

bool isComponentLit(const TabletLayoutComponent &component, const ComponentState &state)
{
    if (state.kind != component.type || int(state.number) != component.id)
        return false;
    switch (component.type) {
    case LayoutKey:
        // Both flags must disagree: with mainGroup true only a key with isVirtual false lights,
        // with mainGroup false only a virtual one, even when the numbers are equal.
        return static_cast<const TabletLayoutKey &>(component).isVirtual == !state.mainGroup;
    case LayoutTouch:
        return int(state.value) == static_cast<const TabletLayoutTouch &>(component).event;
    default:
        return true;
    }
}

bool isTimedHighlight(const ComponentState &state)
{
    return state.kind == ComponentState::Dial || state.kind == ComponentState::Touch ||
           (state.kind == ComponentState::Key && !state.mainGroup);
}

bool replacesComponentState(const ComponentState &current, const ComponentState &next)
{
    const bool expressKeyLit = current.kind == ComponentState::Key && current.mainGroup && current.number != 0;
    const bool virtualRelease = next.kind == ComponentState::Nothing && !next.mainGroup;
    return !(expressKeyLit && virtualRelease);
}

QPainterPath keyPath(const TabletLayoutKey &key)
{
    const QRectF rect(key.rect);
    QPainterPath path;
    path.addRoundedRect(rect, key.radius[4], key.radius[5]);
    // The halves are truncated and the quarter takes the rest, so the far quarters end exactly on
    // the edge. A width of 25 gives an offset of 12 and a quarter 13 wide.
    const int halfWidth = int(rect.width()) / 2;
    const int halfHeight = int(rect.height()) / 2;
    const QSizeF quarter(rect.width() - halfWidth, rect.height() - halfHeight);
    const QPointF offsets[4] = {{0, 0}, {double(halfWidth), 0}, {double(halfWidth), double(halfHeight)},
                                {0, double(halfHeight)}};
    for (int corner = 0; corner < 4; ++corner) {
        if (key.radius[corner] != 0)
            continue;
        QPainterPath square;
        square.addRect(QRectF(rect.topLeft() + offsets[corner], quarter));
        path = path.united(square);
    }
    return path;
}

QPainterPath dialPath(const TabletLayoutDial &dial)
{
    const QRectF rect(dial.rect);
    QPainterPath ring;
    ring.addEllipse(rect);
    QPainterPath inner;
    inner.addEllipse(rect.center(), dial.r, dial.r);
    return ring.subtracted(inner);
}

QString touchArrowPath(int event)
{
    static const char *const names[] = {"up", "down", "left", "right"};
    // Events count from 1 and the names from 0, so this check also keeps the index below inside
    // the array.
    if (event < 1 || event > 4)
        return QString();
    return QStringLiteral(":/res/image/comm/24x24/arrow_%1_24x24.png").arg(QLatin1String(names[event - 1]));
}

QPoint touchArrowTopLeft(const QRect &area, const QSize &arrow)
{
    return QPoint(area.left() + (area.width() - arrow.width()) / 2, area.top() + (area.height() - arrow.height()) / 2);
}
