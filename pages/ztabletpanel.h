#pragma once
// The tablet of the mapping preview: the model's picture, turned by the mapping's rotation, with
// marks at the corners of the pen's active area.

#include <QWidget>

#include "config/tabletlayoutbody.h"

struct TabletLayout;

class ZTabletPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZTabletPanel(QWidget *parent = nullptr);

    // Copies the layout's tablet part, recomputes the active area and repaints.
    void setTabletLayout(const TabletLayout &layout);
    // Quarter turns clockwise, 0..3; recomputes and repaints.
    void setOrientation(int orientation);
    int orientation() const { return turns; }
    // The active area in panel pixels; empty while no picture is known.
    QRect activeArea() const { return area; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void recompute();
    const QPixmap *picture() const;

    TabletLayoutBody body;
    int turns = 0;
    QRect area;
};
