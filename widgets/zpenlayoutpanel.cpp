/*
 * Holds one picture and stretches it over the panel at each paint, without keeping its
 * proportions. Before the first setPixmap the picture is null and nothing is drawn.
 */
#include "widgets/zpenlayoutpanel.h"

#include <QPainter>

#include "ui_zpenlayoutpanel.h"

ZPenLayoutPanel::ZPenLayoutPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZPenLayoutPanel>())
{
    ui->setupUi(this);
}

ZPenLayoutPanel::~ZPenLayoutPanel() = default;

void ZPenLayoutPanel::setPixmap(const QPixmap &pixmap)
{
    picture = pixmap;
    update();
}

void ZPenLayoutPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.drawPixmap(rect(), picture);
}
