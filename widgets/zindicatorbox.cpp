/*
 * Keeps two lines in the widget's own coordinates and schedules a repaint whenever one is set;
 * paintEvent draws them and the base line with the same grey pen.
 */
#include "widgets/zindicatorbox.h"

#include <QPainter>

#include "ui_zindicatorbox.h"

namespace {

constexpr int baseInset = 12;

} // namespace

ZIndicatorBox::ZIndicatorBox(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZIndicatorBox>())
{
    ui->setupUi(this);
}

ZIndicatorBox::~ZIndicatorBox() = default;

void ZIndicatorBox::setUpperLine(const QPoint &from, const QPoint &to)
{
    upper = QLine(from, to);
    update();
}

void ZIndicatorBox::setLowerLine(const QPoint &from, const QPoint &to)
{
    lower = QLine(from, to);
    update();
}

void ZIndicatorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QLine &line : {upper, lower}) {
        // A line never set runs from (0, 0) to (0, 0) and so stays undrawn.
        if (line.x2() > line.x1())
            painter.drawLine(line);
    }
    // In a box of 200 x 100 this runs from (12, 88) to (200, 88).
    painter.drawLine(baseInset, height() - baseInset, width(), height() - baseInset);
}
