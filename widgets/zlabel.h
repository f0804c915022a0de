#pragma once
// A label whose text is drawn turned upright, reading from bottom to top.

#include <QLabel>

class ZLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ZLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
