#pragma once
// The transparent overlay of the mapping preview. It draws the selected monitor's frame, the screen
// rectangle and the tablet rectangle with their handles and the lines that join their corners, and
// lets the user drag a handle or draw a new rectangle. A finished edit is reported in pixels of the
// selected monitor (screenSelectChanged) or in percent of the tablet's active area
// (tabletSelectChanged).

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "pages/mappinggeometry.h"
#include "pages/monitormappingentry.h"

class QLabel;
class ZDisplayPanel;
class ZTabletPanel;

class ZMappingConnector : public QWidget
{
    Q_OBJECT

public:
    explicit ZMappingConnector(QWidget *parent = nullptr);

    // Takes the panels' geometry now and after every display change of the display panel.
    void bindPanels(ZDisplayPanel *display, ZTabletPanel *tablet);

    // A monitor index; an index past the monitors selects all of them (kAllScreensIndex), a negative
    // one monitor 0.
    void selectScreen(int index);
    int selectedIndex() const { return selected; }
    // The selected monitor's mode rectangle, the desktop box for all monitors; empty without monitors.
    QRect selectedScreenRect() const;
    // False when index is not below the monitor count.
    bool entryAt(int index, MonitorMappingEntry &entry) const;

    // The screen area in pixels of the selection (0-based) and the tablet area in percent (0..99).
    void setScreenArea(const QRect &pixels);
    void setTabletArea(const QRect &percent);
    // Turns the tablet panel and resets the tablet area to the whole active area (reported).
    void setRotation(int rotation);
    void setEditable(bool on);
    bool isEditable() const { return editable; }

    // The tablet's active area in overlay coordinates.
    QRect tabletRectInOverlay() const;
    // The rectangles as drawn, in overlay coordinates.
    QRect screenRect() const { return screenArea; }
    QRect tabletRect() const { return tabletArea; }

signals:
    void screenSelectChanged(int index, QRect r);
    void tabletSelectChanged(QRect r);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    // The selection's rectangle in the overlay: the monitor, or the desktop for all monitors.
    QRect selectionBounds() const;
    QRect displayPanelRect() const;
    void rebuildScreenHandles();
    void rebuildTabletHandles();
    // What a release now would report, in pixels or percent; null when nothing.
    QRect pendingResult(QRect *overlayPart) const;
    QRect gestureSelection() const;
    void showTip(QPoint at);
    void hideTip();

    QPointer<ZDisplayPanel> displayPanel;
    QPointer<ZTabletPanel> tabletPanel;
    std::vector<MonitorMappingEntry> entries;

    PressTarget target = PressTarget::None;
    bool onHandle = false;
    bool pressed = false;
    bool moved = false;
    QPoint pressPoint;
    QPoint currentPoint;
    int selected = 0;
    QRect screenArea;
    QRect tabletArea;
    std::vector<ConnectorHandle> screenHandles;
    std::vector<ConnectorHandle> tabletHandles;
    QRect grabbedAtPress;
    int grabbedHandle = -1;
    QPointer<QLabel> tip;
    bool editable = true;
};
