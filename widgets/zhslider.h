#pragma once
// A slider that jumps to the clicked position: a left-button press sets the value under the
// pointer before the slider's own handling runs.

#include <QSlider>

class ZHSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ZHSlider(QWidget *parent = nullptr);
    ZHSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The value at x in a slider of the given width: minimum + (maximum - minimum) * x / width,
// truncated towards zero and clamped to [minimum, maximum].
int sliderValueAt(int x, int width, int minimum, int maximum);
