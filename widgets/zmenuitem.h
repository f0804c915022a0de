#pragma once
// A menu row of a picture and a text (180 x 32), of the same family as the rich rows.

#include <QWidget>
#include <memory>

namespace Ui {
class ZMenuItem;
}

class ZMenuItem : public QWidget
{
    Q_OBJECT

public:
    explicit ZMenuItem(QWidget *parent = nullptr);
    ~ZMenuItem() override;

private:
    std::unique_ptr<Ui::ZMenuItem> ui;
};
