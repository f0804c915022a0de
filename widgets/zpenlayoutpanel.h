#pragma once
// The pen picture of the pen page, scaled to the panel's whole size.

#include <QPixmap>
#include <QWidget>
#include <memory>

namespace Ui {
class ZPenLayoutPanel;
}

class ZPenLayoutPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZPenLayoutPanel(QWidget *parent = nullptr);
    ~ZPenLayoutPanel() override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZPenLayoutPanel> ui;
    QPixmap picture;
};
