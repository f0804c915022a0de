/*
 * Turns the x of a left-button press into a value by plain proportion, then passes every press on
 * to QSlider.
 */
#include "widgets/zhslider.h"

#include <QMouseEvent>
#include <QtGlobal>

ZHSlider::ZHSlider(QWidget *parent) : QSlider(parent) {}

ZHSlider::ZHSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {}

void ZHSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setValue(sliderValueAt(event->pos().x(), width(), minimum(), maximum()));
    QSlider::mousePressEvent(event);
}

// At x 50 of width 200, the range 0 to 100 gives 25; x -10 gives -5, clamped to 0.
int sliderValueAt(int x, int width, int minimum, int maximum)
{
    if (width <= 0)
        return minimum;
    // 64-bit: the span times x overflows an int for wide ranges.
    const qint64 value = minimum + (qint64(maximum) - minimum) * x / width;
    return int(qBound<qint64>(minimum, value, maximum));
}
