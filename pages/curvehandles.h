#pragma once
// The three handles of the pressure-curve editor and what the mouse does to them, in widget
// pixels (y grows downwards). P0 lies on the bottom edge, P2 on the right edge, P1 anywhere;
// the mouse keeps x0 < x1 and y2 < y1. Pure: the widget forwards its events here and paints.

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QVector>

// The normalised points of a curve preset: {(0, 0), (m, m), (0, 1)}; m = 0.5 is the diagonal.
QVector<QPointF> curvePresetParam(double m);

class CurveHandles
{
public:
    enum Handle : int { HandleP0 = 1, HandleP1 = 2, HandleP2 = 3 };

    // The default handles of a width x height editor: (0, H), (W / 2, H / 2), (W, 0).
    CurveHandles(double width, double height);

    // The handles as normalised points: (x0 / W, 1), (x1 / W, y1 / H), (1, 1 - y2 / H).
    QVector<QPointF> curveParam() const;
    // The inverse of curveParam (points[0].y and points[2].x are ignored). Fewer than three points
    // change nothing and give false.
    bool setCurveParam(const QVector<QPointF> &points);

    // Left-button press at a widget pixel: picks P0 or P2 by their 16 x 16 squares (P0 first),
    // otherwise moves P1 there. False (and nothing changes) while disabled.
    bool press(const QPoint &pt);
    // A move while pressing drags the active handle; true when a handle moved.
    bool move(const QPoint &pt);
    // Ends a drag; true when the curve counts as changed (every release unless disabled).
    bool release();

    void setDisabled(bool on) { disabled = on; }
    bool isDisabled() const { return disabled; }
    bool isPressing() const { return pressing; }
    int activeHandle() const { return active; }

    QPointF p0() const { return points[0]; }
    QPointF p1() const { return points[1]; }
    QPointF p2() const { return points[2]; }

    // The editor's size follows the widget; the handles keep their pixels.
    void setSize(double width, double height)
    {
        w = width;
        h = height;
    }

    // The 8 x 8 squares the handles are drawn in (single precision, as painted).
    QRectF p0Square() const;
    QRectF p1Square() const;
    QRectF p2Square() const;
    // Where the drawn curve starts and ends: P0 and P2 kept 4 pixels inside the frame.
    QPointF curveStart() const;
    QPointF curveEnd() const;

private:
    void moveP1(const QPoint &pt, bool clampAtZero);

    double w;
    double h;
    QPointF points[3];
    int active = HandleP1;
    bool pressing = false;
    bool disabled = false;
};
