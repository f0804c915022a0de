/*
 * Paints a switch from two flags, on and clickable, and flips the first when the mouse is
 * released. The setters only store a flag and schedule a repaint, so paintEvent is the one place
 * that turns state into looks. A switch that is not clickable can still be changed through setOn.
 */
#include "widgets/zswitchbutton.h"

#include <QPainter>

#include "ui_zswitchbutton.h"

namespace {

const QColor trackOn(185, 225, 80);
const QColor trackOff(235, 235, 235);
const QColor outlineClickable(189, 189, 189);
const QColor outlineFixed(195, 195, 195);
const QColor knobClickable(120, 120, 120);
const QColor knobFixed(179, 179, 179);
constexpr qreal trackRadius = 11;

} // namespace

ZSwitchButton::ZSwitchButton(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZSwitchButton>())
{
    ui->setupUi(this);
}

ZSwitchButton::~ZSwitchButton() = default;

void ZSwitchButton::setOn(bool value)
{
    on = value;
    update();
}

void ZSwitchButton::setClickable(bool value)
{
    clickable = value;
    update();
}

void ZSwitchButton::mouseReleaseEvent(QMouseEvent *)
{
    if (!clickable)
        return;
    on = !on;
    update();
    // Sent last, so a slot that calls isOn gets the same value as the argument.
    emit stateChanged(on);
}

void ZSwitchButton::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (on)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(clickable ? outlineClickable : outlineFixed);
    painter.setBrush(on ? trackOn : trackOff);
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), trackRadius, trackRadius);

    painter.setPen(Qt::NoPen);
    if (on) {
        // 3 pixels from the right, top and bottom edges.
        painter.setBrush(Qt::white);
        // QRect includes both corner points: with w = 44 and h = 24 they are (23, 3) and (40, 20),
        // a circle 18 pixels across.
        painter.drawEllipse(QRect(QPoint(w - h + 3, 3), QPoint(w - 4, h - 4)));
    } else {
        painter.setBrush(clickable ? knobClickable : knobFixed);
        // The off knob is smaller: with h = 24 it runs from 6 to 17, 12 pixels across.
        painter.drawEllipse(QRect(QPoint(6, 6), QPoint(h - 7, h - 7)));
    }
}
