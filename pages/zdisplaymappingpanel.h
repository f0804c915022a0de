#pragma once
// The mapping preview: the monitors (ZDisplayPanel) above the tablet (ZTabletPanel), with the
// overlay (ZMappingConnector) over both, bound to them.

#include <QWidget>

class ZDisplayPanel;
class ZMappingConnector;
class ZTabletPanel;

class ZDisplayMappingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZDisplayMappingPanel(QWidget *parent = nullptr);

    ZMappingConnector *connector() const { return overlay; }
    ZDisplayPanel *displayPanel() const { return display; }
    ZTabletPanel *tabletPanel() const { return tablet; }

private:
    ZDisplayPanel *display;
    ZTabletPanel *tablet;
    ZMappingConnector *overlay;
};
