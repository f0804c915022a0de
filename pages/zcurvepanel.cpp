/*
 * Draws an editable curve with three square handles and turns mouse input into handle changes. The
 * geometry lives in one CurveHandles object, which the mouse and paint handlers first bring to the
 * widget's current size through syncSize(). A press, move or release is passed on to it, and its
 * answer decides whether to repaint or to emit paramChanged(). Setting points from code repaints
 * without that signal, while a reset emits it.
 */
#include "pages/zcurvepanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui_zcurvepanel.h"

namespace {

const QColor frameColour(199, 199, 199);
const QColor gridColour(215, 215, 215);
const QColor curveColour(59, 153, 254);
const QColor p1Colour(205, 245, 100);
const QColor endFill(19, 100, 255);
const QColor disabledColour(128, 128, 128);

QPen thinPen(const QColor &colour, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, 1, style, Qt::SquareCap, Qt::BevelJoin);
}

void drawHandle(QPainter &painter, const QRectF &square, const QColor &fill, const QColor &outline)
{
    painter.setPen(thinPen(outline));
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 1, 1);
}

} // namespace

ZCurvePanel::ZCurvePanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZCurvePanel>()), handles(0, 0)
{
    ui->setupUi(this);
    setMouseTracking(true);
    // The size can change in setupUi, so the handles are built again from the size that holds
    // after it.
    handles = CurveHandles(width(), height());
}

ZCurvePanel::~ZCurvePanel() = default;

void ZCurvePanel::syncSize()
{
    handles.setSize(width(), height());
}

QVector<QPointF> ZCurvePanel::curveParam() const
{
    // Being const, this resizes a copy, so the points fit the current size even when no event has
    // run syncSize() since a resize.
    CurveHandles current = handles;
    current.setSize(width(), height());
    return current.curveParam();
}

void ZCurvePanel::setCurveParam(const QVector<QPointF> &points)
{
    syncSize();
    if (handles.setCurveParam(points))
        update();
}

void ZCurvePanel::resetCurve()
{
    // The signal goes out even when the curve already had this shape.
    setCurveParam(curvePresetParam(0.5));
    emit paramChanged();
}

void ZCurvePanel::setCurveDisabled(bool disabled)
{
    handles.setDisabled(disabled);
    update();
}

void ZCurvePanel::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    syncSize();
    if (handles.press(event->pos()))
        update();
}

void ZCurvePanel::mouseMoveEvent(QMouseEvent *event)
{
    syncSize();
    // With mouse tracking on, moves arrive with no button held too, so only a true result leads to
    // a repaint.
    if (handles.move(event->pos()))
        update();
}

void ZCurvePanel::mouseReleaseEvent(QMouseEvent *)
{
    if (handles.release())
        emit paramChanged();
}

void ZCurvePanel::paintEvent(QPaintEvent *)
{
    syncSize();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(thinPen(frameColour));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()), 4, 4);

    painter.setPen(thinPen(gridColour, Qt::DotLine));
    for (int i = 1; i <= 3; ++i) {
        const float x = float(i) * float(w) / 4.0f;
        const float y = float(i) * float(h) / 4.0f;
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }
    painter.setPen(thinPen(gridColour));
    painter.drawLine(QPointF(0, h), QPointF(w, 0));

    QPainterPath curve(handles.curveStart());
    // Both control points are p1, so the curve is pulled towards that handle without having to
    // reach it: its midpoint is 1/8 start + 3/4 p1 + 1/8 end.
    curve.cubicTo(handles.p1(), handles.p1(), handles.curveEnd());
    painter.setPen(thinPen(curveColour));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    const bool grey = handles.isDisabled();
    // The p1 handle is drawn first, so the two others cover it where they overlap.
    drawHandle(painter, handles.p1Square(), grey ? disabledColour : p1Colour, grey ? disabledColour : p1Colour);
    drawHandle(painter, handles.p0Square(), grey ? disabledColour : endFill, grey ? disabledColour : curveColour);
    drawHandle(painter, handles.p2Square(), grey ? disabledColour : endFill, grey ? disabledColour : curveColour);
}
