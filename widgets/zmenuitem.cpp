/*
 * Builds the row from its form; the destructor stands here, where the Ui class is complete.
 */
#include "widgets/zmenuitem.h"

#include "ui_zmenuitem.h"

ZMenuItem::ZMenuItem(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZMenuItem>())
{
    ui->setupUi(this);
}

ZMenuItem::~ZMenuItem() = default;
