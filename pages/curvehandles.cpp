/*
 * Keeps the three curve handles in widget pixels and converts them to and from normalised points.
 * A press chooses the active handle, moves drag it within the limits set by its neighbours, and a
 * release ends the drag. The square and curve-end getters derive what is painted without changing
 * the handles, so clamping there never alters the curve.
 */
#include "pages/curvehandles.h"

#include <algorithm>

namespace {

constexpr double kPickHalf = 8;   // half the side of a handle's pick square
constexpr float kHandleSide = 8;  // side of a drawn handle
constexpr double kCurveInset = 4; // the drawn curve stays this far inside the frame

// The square is centred on the handle: one at x = 50 is hit from 42 to 58, edges included.
bool inPickSquare(const QPointF &handle, const QPoint &pt)
{
    return QRectF(handle - QPointF(kPickHalf, kPickHalf), QSizeF(2 * kPickHalf, 2 * kPickHalf)).contains(pt);
}

} // namespace

QVector<QPointF> curvePresetParam(double m)
{
    return {QPointF(0, 0), QPointF(m, m), QPointF(0, 1)};
}

CurveHandles::CurveHandles(double width, double height) : w(width), h(height)
{
    points[0] = QPointF(0, h);
    points[1] = QPointF(w * 0.5, h * 0.5);
    points[2] = QPointF(w, 0);
}

QVector<QPointF> CurveHandles::curveParam() const
{
    // P1's y is measured from the top but P2's from the bottom, so P2 in the top right corner
    // gives (1, 1).
    return {QPointF(points[0].x() / w, 1.0), QPointF(points[1].x() / w, points[1].y() / h),
            QPointF(1.0, 1 - points[2].y() / h)};
}

bool CurveHandles::setCurveParam(const QVector<QPointF> &param)
{
    if (param.size() < 3)
        return false;
    // In a 200 x 100 editor the preset with m = 0.3 gives P0 (0, 100), P1 (60, 30) and P2 (200,
    // 0).
    points[0] = QPointF(param[0].x() * w, h);
    points[1] = QPointF(param[1].x() * w, param[1].y() * h);
    points[2] = QPointF(w, h - param[2].y() * h);
    return true;
}

bool CurveHandles::press(const QPoint &pt)
{
    if (disabled)
        return false;
    pressing = true;
    // Picking P0 or P2 moves nothing until the first drag, while a press elsewhere makes P1 jump
    // at once.
    if (inPickSquare(points[0], pt))
        active = HandleP0;
    else if (inPickSquare(points[2], pt))
        active = HandleP2;
    else {
        active = HandleP1;
        moveP1(pt, true);
    }
    return true;
}

bool CurveHandles::move(const QPoint &pt)
{
    if (!pressing || disabled)
        return false;
    switch (active) {
    case HandleP0:
        points[0].setY(h);
        // A position outside the open range between the frame's edge and P1 is ignored, not
        // clamped: the handle stays at its last accepted x.
        if (pt.x() > 0 && pt.x() < points[1].x()) {
            points[0].setX(pt.x());
            return true;
        }
        return false;
    case HandleP2:
        points[2].setX(w);
        if (pt.y() > 0 && pt.y() < points[1].y()) {
            points[2].setY(pt.y());
            return true;
        }
        return false;
    default:
        moveP1(pt, false);
        return true;
    }
}

bool CurveHandles::release()
{
    if (disabled)
        return false;
    pressing = false;
    return true;
}

// P1 jumps to the point inside the frame and pushes P0 to its left and P2 above it. Only a press
// keeps the pushed handles at the frame's edge; a drag may push them one pixel past it.
void CurveHandles::moveP1(const QPoint &pt, bool clampAtZero)
{
    points[1] = QPointF(std::clamp<double>(pt.x(), 0, w), std::clamp<double>(pt.y(), 0, h));
    // If P1 lands at x = 40 while P0 is at 60, P0 goes to 39. With P1 at 0, P0 goes to -1, which
    // the clamp for a press brings back to 0.
    if (points[0].x() >= points[1].x())
        points[0].setX(points[1].x() - 1);
    if (clampAtZero)
        points[0].setX(std::max(points[0].x(), 0.0));
    if (points[2].y() >= points[1].y())
        points[2].setY(points[1].y() - 1);
    if (clampAtZero)
        points[2].setY(std::max(points[2].y(), 0.0));
}

QRectF CurveHandles::p1Square() const
{
    // Centres the square on P1, then keeps it whole inside the frame: at width 200 and P1 at x =
    // 200, the left edge is 192, not 196.
    const float a = std::min(float(w) - kHandleSide, std::max(0.0f, float(points[1].x()) - 4));
    const float b = std::min(float(h) - kHandleSide, std::max(0.0f, float(points[1].y()) - 4));
    return QRectF(a, b, kHandleSide, kHandleSide);
}

QRectF CurveHandles::p0Square() const
{
    const float a = float(p1Square().x());
    // P0's square never starts to the right of P1's square, even where the frame has shifted that
    // one.
    const float x = std::min(a, std::max(0.0f, float(points[0].x()) - 4));
    return QRectF(x, float(h) - kHandleSide, kHandleSide, kHandleSide);
}

QRectF CurveHandles::p2Square() const
{
    const float b = float(p1Square().y());
    const float y = std::min(b, std::max(0.0f, float(points[2].y()) - 8));
    return QRectF(float(w) - kHandleSide, y, kHandleSide, kHandleSide);
}

QPointF CurveHandles::curveStart() const
{
    return QPointF(std::max(points[0].x(), kCurveInset), std::min(points[0].y(), h - kCurveInset));
}

QPointF CurveHandles::curveEnd() const
{
    return QPointF(std::min(points[2].x(), w - kCurveInset), std::max(points[2].y(), kCurveInset));
}
