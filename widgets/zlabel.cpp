#include "widgets/zlabel.h"

#include <QPainter>

ZLabel::ZLabel(QWidget *parent) : QLabel(parent) {}

void ZLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    painter.translate(rect().center());
    painter.rotate(-90);
    // The text starts half the widget's height below the centre.
    painter.drawText(QPoint(-height() / 2, 0), text());
    painter.restore();
}
