#pragma once
// The picture of the tablet on the hotkey page: the model's picture with its express keys,
// virtual keys, dials and touch areas drawn over it. A press or a release on a component selects
// it and tells the page; the component the user presses on the tablet lights up. The view owns no
// settings.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "config/tabletlayout.h"
#include "pages/componentstate.h"

namespace Ui {
class ZHotkeyLayoutPanel;
}

class ZHotkeyLayoutPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZHotkeyLayoutPanel(QWidget *parent = nullptr);
    ~ZHotkeyLayoutPanel() override;

    // Takes a copy of the layout's tablet part, selects its first component (and signals it) and
    // shows the model's picture, or none when the model has no picture.
    void setTabletLayout(const TabletLayout &layout);
    // The selected component; null when nothing is selected.
    TabletLayoutComponentPtr selectedComponent() const { return selected; }
    // The component pressed on the tablet. A virtual key, a dial or a touch stays lit for 80 ms
    // (each one restarts the time); an express key until its release.
    void setComponentState(const ComponentState &state);

    const TabletLayoutBody &tabletLayout() const { return layout; }
    const ComponentState &componentState() const { return state; }
    bool hasPicture() const { return !picture.isNull(); }
    // The single-shot timer that ends a timed highlight.
    QTimer &highlightTimer() { return timer; }

public slots:
    // Ends a timed highlight: no component has number 0.
    void clearHighlight();

signals:
    void componentSelected();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Selects each component under the point in list order, telling the page of each.
    void selectAt(const QPoint &position);
    void drawComponent(QPainter &painter, const TabletLayoutComponent &component, bool fill) const;

    std::unique_ptr<Ui::ZHotkeyLayoutPanel> ui;
    TabletLayoutBody layout;
    TabletLayoutComponentPtr selected;
    QPixmap picture;
    ComponentState state;
    QTimer timer;
    QPixmap arrowLeft;
    QPixmap arrowRight;
    QPixmap arrowUp;
    QPixmap arrowDown;
};
