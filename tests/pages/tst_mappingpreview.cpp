// The mapping preview under the mouse, on two simulated monitors: a 1920 x 1080 primary with a
// 1280 x 1024 monitor to its right, and a TM09 tablet.

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "config/resourcecatalogue.h"
#include "pages/zdisplaymappingpanel.h"
#include "pages/zdisplaypanel.h"
#include "pages/zmappingconnector.h"
#include "pages/ztabletpanel.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/mappingtestsupport.h"
#include "tests/service/simulation/simulatedmonitor.h"

class TestMappingPreview : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;
    std::unique_ptr<ZDisplayMappingPanel> preview;
    ZMappingConnector *connector = nullptr;

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
    }
    void cleanupTestCase()
    {
        QVERIFY(setMonitorsAndSettle({}));
        home.reset();
    }

    void init()
    {
        setSimulatedMonitors(
            {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), monitor("GSM5B7F", QRect(1920, 0, 1280, 1024))});
        preview = std::make_unique<ZDisplayMappingPanel>();
        connector = preview->connector();
        preview->tabletPanel()->setTabletLayout(*layoutForModel(QStringLiteral("TM09")));
        connector->setRotation(0);
        connector->selectScreen(0);
    }
    void cleanup() { preview.reset(); }

    void previewPlacesTheMonitorsAndTheTablet()
    {
        // The desktop (3200 x 1080) fills the panel's width; the panel lies at 20, 20.
        MonitorMappingEntry first;
        MonitorMappingEntry second;
        QVERIFY(connector->entryAt(0, first));
        QVERIFY(connector->entryAt(1, second));
        QVERIFY(!connector->entryAt(2, second));
        QCOMPARE(first.monitorOverlay, QRect(20, 54, 252, 142));
        QCOMPARE(second.monitorOverlay.left(), 272);
        QCOMPARE(first.desktopOverlay, QRect(20, 54, 420, 142));
        QVERIFY(!first.record.thumbnail.isNull());
        // TM09's work rectangle on its 620 x 350 picture, in the 200 x 200 panel at 120, 260.
        QCOMPARE(connector->tabletRectInOverlay(), QRect(QPoint(167, 326), QPoint(286, 395)));
        QCOMPARE(connector->screenRect(), first.monitorOverlay);
    }

    void drawnRectanglesReportPixelsAndPercent()
    {
        QSignalSpy screens(connector, &ZMappingConnector::screenSelectChanged);
        QSignalSpy tablets(connector, &ZMappingConnector::tabletSelectChanged);

        // Drawn from bottom right to top left, ten overlay pixels into the first monitor.
        dragMouse(connector, QPoint(145, 124), QPoint(30, 64));
        QCOMPARE(screens.size(), 1);
        QCOMPARE(screens.at(0).at(0).toInt(), 0);
        QCOMPARE(screens.at(0).at(1).toRect(), QRect(QPoint(76, 76), QPoint(959, 539)));
        QCOMPARE(connector->screenRect(), QRect(QPoint(30, 64), QPoint(145, 124)));

        // A quarter of the tablet's active area (120 x 70 overlay pixels), from its centre.
        dragMouse(connector, QPoint(227, 361), QPoint(257, 378));
        QCOMPARE(tablets.size(), 1);
        QCOMPARE(tablets.at(0).at(0).toRect(), QRect(QPoint(50, 50), QPoint(75, 75)));
        QCOMPARE(screens.size(), 1);
    }

    void areasOutsideTheSelectionAreCut()
    {
        QSignalSpy screens(connector, &ZMappingConnector::screenSelectChanged);
        // Into the second monitor and below the desktop: cut to the first monitor.
        dragMouse(connector, QPoint(200, 150), QPoint(300, 230));
        QCOMPARE(screens.size(), 1);
        const QRect cut = screens.at(0).at(1).toRect();
        QCOMPARE(cut.right(), 1919);
        QCOMPARE(cut.bottom(), 1079);
        QCOMPARE(connector->screenRect().bottomRight(), QPoint(271, 195));

        // Wholly on the second monitor while the first is selected, a click, a press far from
        // both panels: nothing.
        dragMouse(connector, QPoint(300, 80), QPoint(400, 150));
        QTest::mouseClick(connector, Qt::LeftButton, {}, QPoint(100, 100));
        dragMouse(connector, QPoint(10, 300), QPoint(100, 400));
        QCOMPARE(screens.size(), 1);

        // The right handle dragged far to the left stops 16 overlay pixels right of the left edge.
        hoverMouse(connector, QPoint(271, 172));
        QCOMPARE(connector->cursor().shape(), Qt::SizeHorCursor);
        dragMouse(connector, QPoint(271, 172), QPoint(-300, 172));
        QCOMPARE(screens.size(), 2);
        QCOMPARE(connector->screenRect().width(), 17);
    }

    void selectionAndRotation()
    {
        connector->selectScreen(5);
        QCOMPARE(connector->selectedIndex(), 99);
        QCOMPARE(connector->selectedScreenRect(), QRect(0, 0, 3200, 1080));
        QCOMPARE(connector->screenRect(), QRect(20, 54, 420, 142));
        connector->selectScreen(1);
        QCOMPARE(connector->selectedScreenRect(), QRect(1920, 0, 1280, 1024));
        connector->selectScreen(-3);
        QCOMPARE(connector->selectedIndex(), 0);

        QSignalSpy tablets(connector, &ZMappingConnector::tabletSelectChanged);
        connector->setTabletArea(QRect(10, 10, 50, 50));
        connector->setRotation(1);
        QCOMPARE(tablets.size(), 1);
        QCOMPARE(tablets.at(0).at(0).toRect(), QRect(QPoint(0, 0), QPoint(99, 99)));
        QCOMPARE(connector->tabletRect(), connector->tabletRectInOverlay());
        QCOMPARE(connector->tabletRect().size(), QSize(70, 120));
    }

    void notEditableIgnoresTheMouse()
    {
        connector->setScreenArea(QRect(0, 0, 1920, 1080));
        connector->setEditable(false);
        QSignalSpy screens(connector, &ZMappingConnector::screenSelectChanged);
        hoverMouse(connector, QPoint(271, 125));
        QCOMPARE(connector->cursor().shape(), Qt::ArrowCursor);
        dragMouse(connector, QPoint(30, 64), QPoint(145, 124));
        dragMouse(connector, QPoint(271, 125), QPoint(200, 125));
        QCOMPARE(screens.size(), 0);
        QCOMPARE(connector->screenRect(), QRect(20, 54, 252, 142));
    }
};

OX_REGISTER_QTEST(TestMappingPreview);
#include "tst_mappingpreview.moc"
