#pragma once
// The thin lines from the pen picture's buttons to their rows on the pen page: an upper and a
// lower line, each drawn only when it runs to the right, and a base line along the bottom.

#include <QLine>
#include <QWidget>
#include <memory>

namespace Ui {
class ZIndicatorBox;
}

class ZIndicatorBox : public QWidget
{
    Q_OBJECT

public:
    explicit ZIndicatorBox(QWidget *parent = nullptr);
    ~ZIndicatorBox() override;

    void setUpperLine(const QPoint &from, const QPoint &to);
    void setLowerLine(const QPoint &from, const QPoint &to);
    QLine upperLine() const { return upper; }
    QLine lowerLine() const { return lower; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZIndicatorBox> ui;
    QLine upper;
    QLine lower;
};
