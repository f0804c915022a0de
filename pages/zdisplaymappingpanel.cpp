/*
 * Lays out the monitor panel, the tablet panel and the overlay at fixed places in a 460 x 460
 * widget, then binds the overlay to both panels.
 */
#include "pages/zdisplaymappingpanel.h"

#include "pages/zdisplaypanel.h"
#include "pages/zmappingconnector.h"
#include "pages/ztabletpanel.h"

ZDisplayMappingPanel::ZDisplayMappingPanel(QWidget *parent)
    : QWidget(parent), display(new ZDisplayPanel(this)), tablet(new ZTabletPanel(this)),
      overlay(new ZMappingConnector(this))
{
    setObjectName(QStringLiteral("ZDisplayMappingPanel"));
    resize(460, 460);
    display->setObjectName(QStringLiteral("display"));
    // The corners are inclusive: 20 to 439 and 20 to 229 give 420 x 210, the size ZDisplayPanel
    // takes in its constructor.
    display->setGeometry(QRect(QPoint(20, 20), QPoint(439, 229)));
    tablet->setObjectName(QStringLiteral("tablet"));
    tablet->setGeometry(QRect(QPoint(120, 260), QPoint(319, 459)));
    overlay->setObjectName(QStringLiteral("connector"));
    overlay->setGeometry(QRect(QPoint(0, 0), QPoint(459, 459)));
    overlay->raise();
    // The display panel computed its entries for its own size, which the geometry above keeps.
    overlay->bindPanels(display, tablet);
}
