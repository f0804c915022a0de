/*
 * Draws a tablet model's picture across the panel's width and marks the four corners of the active
 * area. Setting the layout or the rotation recomputes that area and schedules a repaint. Without a
 * usable picture nothing is painted.
 */
#include "pages/ztabletpanel.h"

#include <QPainter>

#include "config/resourcecatalogue.h"
#include "config/tabletlayout.h"
#include "pages/mappinggeometry.h"

ZTabletPanel::ZTabletPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZTabletPanel"));
    resize(200, 200);
}

void ZTabletPanel::setTabletLayout(const TabletLayout &layout)
{
    body = layout.body;
    recompute();
    update();
}

void ZTabletPanel::setOrientation(int orientation)
{
    turns = orientation;
    recompute();
    update();
}

const QPixmap *ZTabletPanel::picture() const
{
    if (body.model.isEmpty())
        return nullptr;
    const QPixmap *pixmap = resourcePixmap(body.model);
    return pixmap && !pixmap->isNull() ? pixmap : nullptr;
}

void ZTabletPanel::recompute()
{
    if (const QPixmap *pixmap = picture())
        area = tabletActiveArea(pixmap->size(), body.workrect, size(), turns);
}

void ZTabletPanel::paintEvent(QPaintEvent *)
{
    const QPixmap *pixmap = picture();
    if (!pixmap || !area.isValid())
        return;
    const int W = width();
    const int H = height();
    // The height follows the picture's proportions, centred vertically: an 800 by 400 picture in a
    // 200 by 200 panel gives P = 100 and o = 50.
    const int P = int(double(W) * pixmap->height() / pixmap->width());
    const int o = (H - P) / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // Turns about the panel's centre; other values leave the picture upright.
    if (turns >= 1 && turns <= 3) {
        painter.translate(W / 2, H / 2);
        painter.rotate(turns * 90);
        painter.translate(-(W / 2), -(H / 2));
    }
    painter.drawPixmap(QRect(0, o, W, P), *pixmap);
    // Undoes the rotation before the marks are drawn, because the area was already computed for
    // the turned tablet.
    painter.restore();
    QPen pen(QColor(205, 245, 100), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    for (const QPoint &corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        painter.drawRect(QRect(corner - QPoint(1, 1), QSize(1, 1)));
}
