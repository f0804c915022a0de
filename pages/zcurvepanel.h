#pragma once
// The pressure-curve editor of the pen page: three handles the user drags to shape the pen's
// pressure curve. It knows nothing of the configuration: the page reads and sets the handles as
// normalised points and stores them when paramChanged() reports a finished drag or a reset.

#include <QPointF>
#include <QVector>
#include <QWidget>
#include <memory>

#include "pages/curvehandles.h"

namespace Ui {
class ZCurvePanel;
}

class ZCurvePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZCurvePanel(QWidget *parent = nullptr);
    ~ZCurvePanel() override;

    // (x0 / W, 1), (x1 / W, y1 / H), (1, 1 - y2 / H).
    QVector<QPointF> curveParam() const;
    // Places the handles; setting what curveParam() gave restores them. Fewer than three points
    // change nothing.
    void setCurveParam(const QVector<QPointF> &points);
    // The default curve (the diagonal), then paramChanged().
    void resetCurve();
    // While disabled the mouse does nothing and the handles are grey.
    void setCurveDisabled(bool disabled);
    bool isCurveDisabled() const { return handles.isDisabled(); }

    const CurveHandles &curveHandles() const { return handles; }

signals:
    void paramChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void syncSize();

    std::unique_ptr<Ui::ZCurvePanel> ui;
    CurveHandles handles;
};
