// The mapping page's arithmetic: desktop fit, active area, overlay conversions, drags, aspect fit,
// "Switch Monitor" and the screens combo's texts.

#include <QTest>

#include "pages/mappinggeometry.h"
#include "tests/common/qtestregistry.h"

namespace {

MonitorRecord record(QRect mode, QRect desktop)
{
    MonitorRecord r;
    r.modeRect = mode;
    r.desktopBox = desktop;
    return r;
}

} // namespace

class TestMappingGeometry : public QObject
{
    Q_OBJECT

private slots:
    void desktopFitsThePanel()
    {
        // One 1920 x 1080 monitor in the 420 x 210 panel: as high as the panel, centred.
        const QRect desktop(0, 0, 1920, 1080);
        const std::vector<MonitorMappingEntry> one = buildPreviewEntries({record(desktop, desktop)}, QSize(420, 210));
        QCOMPARE(one.size(), size_t(1));
        QCOMPARE(one[0].desktopPreview, QRect(23, 0, 373, 210));
        QCOMPARE(one[0].monitorPreview, one[0].desktopPreview);

        // A 1920 x 1080 monitor with a 1280 x 1024 one to its right: wider than the panel, so
        // centred vertically; the second preview starts right after the first.
        const QRect box(0, 0, 3200, 1080);
        const std::vector<MonitorMappingEntry> two = buildPreviewEntries(
            {record(QRect(0, 0, 1920, 1080), box), record(QRect(1920, 0, 1280, 1024), box)}, QSize(420, 210));
        QCOMPARE(two[0].desktopPreview, QRect(0, 34, 420, 142));
        QCOMPARE(two[0].monitorPreview.left(), 0);
        QCOMPARE(two[1].monitorPreview.left(), two[0].monitorPreview.right() + 1);
        QVERIFY(two[1].monitorPreview.height() < two[0].monitorPreview.height());
        QVERIFY(two[0].desktopPreview.contains(two[1].monitorPreview));

        // No monitors, or a desktop of size 0: nothing to show (and no division).
        QVERIFY(buildPreviewEntries({}, QSize(420, 210)).empty());
        QVERIFY(buildPreviewEntries({record(QRect(), QRect(0, 0, 0, 0))}, QSize(420, 210)).empty());
        QVERIFY(!fitDesktop(QSize(1920, 1080), QSize(0, 0)));
    }

    void activeAreaTurnsInsideThePanel()
    {
        // A 620 x 350 picture with its work rectangle, in the 200 x 200 tablet panel.
        const QSize picture(620, 350);
        const QRect work(110, 60, 400, 230);
        const QRect panel(0, 0, 200, 200);
        const QRect upright = tabletActiveArea(picture, work, panel.size(), 0);
        QVERIFY(upright.isValid());
        for (int orientation : {0, 1, 2, 3}) {
            const QRect area = tabletActiveArea(picture, work, panel.size(), orientation);
            QVERIFY2(panel.contains(area), qPrintable(QString::number(orientation)));
            const QSize expected = orientation % 2 ? upright.size().transposed() : upright.size();
            QCOMPARE(area.size(), expected);
        }
        QCOMPARE(tabletActiveArea(picture, work, panel.size(), 7), upright);
        QVERIFY(tabletActiveArea(QSize(0, 0), work, panel.size(), 0).isNull());
    }

    void overlayRoundTripsWithinOnePixel()
    {
        // What the user draws in the overlay comes back, through pixels or percent and the spins,
        // with its position and size each within one overlay pixel of what was drawn.
        const QRect bounds(43, 20, 373, 210);
        const QRect screen(0, 0, 1920, 1080);
        const QRect active(131, 309, 177, 102);
        const auto near = [](const QRect &a, const QRect &b) {
            return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.width() - b.width()) <= 1 &&
                   qAbs(a.height() - b.height()) <= 1;
        };
        for (int x = 0; x < 150; x += 7) {
            for (int w = 1; x + w <= 170; w += 13) {
                const QRect drawn(bounds.left() + x, bounds.top() + x / 2, w, w / 2 + 1);
                const std::optional<QRect> back =
                    screenAreaInOverlay(overlayToPixels(drawn, bounds, screen), bounds, screen);
                QVERIFY(back && near(*back, drawn));
                const QRect onTablet(active.left() + x / 2, active.top() + x / 3, w / 2 + 2, w / 3 + 2);
                const std::optional<QRect> backOnTablet =
                    tabletAreaInOverlay(overlayToPercent(onTablet, active), active);
                QVERIFY(backOnTablet && near(*backOnTablet, onTablet));
            }
        }
        // The whole bounds give the whole monitor and the whole tablet.
        QCOMPARE(overlayToPixels(bounds, bounds, screen), QRect(0, 0, 1920, 1080));
        QCOMPARE(overlayToPercent(active, active), QRect(0, 0, 100, 100));
    }

    void releaseStaysInsideTheTarget()
    {
        // Rounding the left edge and the width up together would end one past the target:
        // 1 x 0.5 and 199 x 0.5 both round up.
        const QRect active(0, 0, 200, 100);
        QCOMPARE(overlayToPercent(QRect(1, 0, 199, 100), active), QRect(QPoint(1, 0), QPoint(99, 99)));
        const QRect bounds(0, 0, 200, 100);
        QCOMPARE(overlayToPixels(QRect(1, 0, 199, 100), bounds, QRect(0, 0, 100, 50)).right(), 99);
        // Nothing to convert into.
        QVERIFY(overlayToPixels(QRect(0, 0, 5, 5), QRect(), QRect(0, 0, 100, 50)).isNull());
        QVERIFY(!screenAreaInOverlay(QRect(0, 0, 10, 10), bounds, QRect()));
        QVERIFY(!tabletAreaInOverlay(QRect(0, 0, 1, 1), QRect(0, 0, 50, 50))); // less than a pixel
    }

    void handleDragsStopShortOfTheOppositeEdge_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left, past the right edge") << 0 << QPoint(500, 0) << QRect(QPoint(184, 100), QPoint(200, 180));
        QTest::newRow("left, outwards") << 0 << QPoint(-30, 9) << QRect(QPoint(70, 100), QPoint(200, 180));
        QTest::newRow("top-left") << 1 << QPoint(10, 200) << QRect(QPoint(110, 164), QPoint(200, 180));
        QTest::newRow("right, past the left edge") << 2 << QPoint(-500, 0) << QRect(QPoint(100, 100), QPoint(116, 180));
        QTest::newRow("top-right") << 3 << QPoint(5, -5) << QRect(QPoint(100, 95), QPoint(205, 180));
        QTest::newRow("top") << 4 << QPoint(40, 20) << QRect(QPoint(100, 120), QPoint(200, 180));
        QTest::newRow("bottom, past the top") << 5 << QPoint(0, -300) << QRect(QPoint(100, 100), QPoint(200, 116));
        QTest::newRow("bottom-left") << 6 << QPoint(-1, 1) << QRect(QPoint(99, 100), QPoint(200, 181));
        QTest::newRow("bottom-right") << 7 << QPoint(3, 4) << QRect(QPoint(100, 100), QPoint(203, 184));
    }
    void handleDragsStopShortOfTheOppositeEdge()
    {
        QFETCH(int, handle);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        const QRect r(QPoint(100, 100), QPoint(200, 180));
        QCOMPARE(dragHandle(handle, r, r, delta), expected);
    }

    void handlesAndPressZones()
    {
        const QRect r(QPoint(100, 100), QPoint(200, 180));
        const std::array<ConnectorHandle, 8> handles = connectorHandles(r);
        QCOMPARE(handles[0].rect, QRect(QPoint(97, 137), QPoint(102, 142)));
        QCOMPARE(handles[7].rect.center(), QPoint(199, 179));
        QCOMPARE(handles[3].cursor, Qt::SizeBDiagCursor);
        const QRect display(20, 20, 420, 210);
        const QRect active(131, 309, 177, 102);
        QCOMPARE(pressTarget(QPoint(5, 5), display, active), PressTarget::Screen);
        QCOMPARE(pressTarget(QPoint(3, 5), display, active), PressTarget::None);
        QCOMPARE(pressTarget(QPoint(120, 300), display, active), PressTarget::Tablet);
        QCOMPARE(pressTarget(QPoint(10, 300), display, active), PressTarget::None);
        QCOMPARE(pressTarget(QPoint(10, 10), display, QRect()), PressTarget::Screen);
        QCOMPARE(clampIntoRect(QPoint(-50, 500), pressZone(display)), QPoint(4, 245));
    }

    void aspectFitCentresTheShortenedAxis()
    {
        // A 16:9 screen area on a 16:10 tablet keeps 90 % of the height.
        QCOMPARE(aspectTabletArea(16000, 10000, 0, 1920, 1080), QRect(0, 5, 100, 90));
        // Turned by a quarter, the tablet is 10:16: a narrow band of its height.
        QCOMPARE(aspectTabletArea(16000, 10000, 1, 1920, 1080), QRect(0, 32, 100, 35));
        QCOMPARE(aspectTabletArea(16000, 10000, 3, 1920, 1080), QRect(0, 32, 100, 35));
        // A 4:3 screen area on the same tablet keeps the height and narrows the width.
        QCOMPARE(aspectTabletArea(16000, 10000, 0, 1024, 768), QRect(8, 0, 83, 100));
        // Nothing to divide by: nothing changes.
        QVERIFY(!aspectTabletArea(16000, 0, 0, 1920, 1080));
        QVERIFY(!aspectTabletArea(0, 10000, 0, 1920, 1080));
        QVERIFY(!aspectTabletArea(16000, 10000, 0, 1920, 0));
        // A result below 1 % changes nothing either.
        QVERIFY(!aspectTabletArea(16000, 10000, 0, 100000, 10));
    }

    void spinCouplingAndClipping()
    {
        QCOMPARE(coupledPartner(1900, 1920, 1920), std::optional<int>(20));
        QCOMPARE(coupledPartner(100, 1820, 1920), std::nullopt);
        QCOMPARE(clipScreenArea(QRect(100, 50, 3000, 2000), 1920, 1080), QRect(100, 50, 1820, 1030));
        QCOMPARE(clipScreenArea(QRect(2000, 0, 100, 100), 1920, 1080), QRect(0, 0, 1920, 1080));
    }

    void nextScreen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("one monitor") << 1 << 0 << -1;
        QTest::newRow("two + All, first") << 3 << 0 << 1;
        QTest::newRow("two + All, second") << 3 << 1 << 0;
        QTest::newRow("two + All, All") << 3 << 2 << 0;
        QTest::newRow("three + All, second") << 4 << 1 << 2;
        QTest::newRow("three + All, third") << 4 << 2 << 0;
        QTest::newRow("three + All, All") << 4 << 3 << 0;
    }
    void nextScreen()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, next);
        QCOMPARE(nextScreenIndex(current, count), next);
    }

    // A stored choice on the monitors as they are: by identify code and index, by index only
    // without a monitor that carries the code; a stand-in when the monitor at the stored index is
    // not one with the code (a moved monitor and a twin in the place of the chosen one look alike).
    void storedChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("monitors");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("standIn");
        const QStringList three{"DEL4321", "GSM5B7F", "BNQ78A6"};
        const QString none = QString(7, QChar(0));
        QTest::newRow("All on three") << 0 << "ALL7A3C" << three << 3 << false;
        QTest::newRow("All on one") << 3 << "ALL7A3C" << QStringList{"DEL4321"} << 0 << true;
        QTest::newRow("moved up") << 1 << "GSM5B7F" << QStringList{"GSM5B7F", "BNQ78A6"} << 0 << true;
        QTest::newRow("moved down") << 0 << "GSM5B7F" << three << 1 << true;
        QTest::newRow("gone, index there") << 1 << "AOC2402" << three << 1 << true;
        QTest::newRow("gone, index beyond") << 2 << "AOC2402" << QStringList{"DEL4321"} << 0 << true;
        QTest::newRow("no code") << 2 << none << three << 2 << false;
        QTest::newRow("no code, index beyond") << 3 << none << three << 0 << true;
        QTest::newRow("twins, the stored one")
            << 2 << "GSM5B7F" << QStringList{"DEL4321", "GSM5B7F", "GSM5B7F"} << 2 << false;
        QTest::newRow("twins, index elsewhere")
            << 0 << "GSM5B7F" << QStringList{"DEL4321", "GSM5B7F", "GSM5B7F"} << 1 << true;
        // The second of two twins chosen and gone: the first looks the same, and stands in.
        QTest::newRow("twins, the chosen one gone") << 1 << "GSM5B7F" << QStringList{"GSM5B7F"} << 0 << true;
        QTest::newRow("twins, the other one gone") << 0 << "GSM5B7F" << QStringList{"GSM5B7F"} << 0 << false;
        // A monitor before the twins leaves and each moves one place down: the chosen twin is the
        // nearest to its place; of two as near, the lower.
        QTest::newRow("twins behind one that leaves")
            << 2 << "GSM5B7F" << QStringList{"GSM5B7F", "GSM5B7F"} << 1 << true;
        QTest::newRow("twins behind two, one leaves")
            << 3 << "GSM5B7F" << QStringList{"DEL4321", "GSM5B7F", "GSM5B7F"} << 2 << true;
        QTest::newRow("twins, as near on both sides")
            << 3 << "GSM5B7F" << QStringList{"GSM5B7F", "DEL4321", "GSM5B7F", "BNQ78A6", "GSM5B7F"} << 2 << true;
        QTest::newRow("no monitors") << 0 << "DEL4321" << QStringList{} << -1 << true;
    }
    void storedChoice()
    {
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(QStringList, monitors);
        QFETCH(int, item);
        QFETCH(bool, standIn);
        std::vector<std::string> pnpIds;
        for (const QString &id : monitors)
            pnpIds.push_back(id.toStdString());
        const StoredScreenItem stored = storedScreenItem(index, code.toStdString(), pnpIds);
        QCOMPARE(stored.item, item);
        QCOMPARE(stored.standIn, standIn);
    }

    void screenTextsAndTheirTranslation()
    {
        const QStringList english{screenItemText(QStringLiteral("Screen"), 0, QRect(1280, 0, 1920, 1080)),
                                  screenItemText(QStringLiteral("Screen"), 1, QRect(0, 0, 1280, 1024)),
                                  allItemText(QStringLiteral("All"), QRect(0, 0, 3200, 1080))};
        QCOMPARE(english, (QStringList{"Screen1 [X:1280, Y:0,  1920 x 1080]", "Screen2 [X:0, Y:0,  1280 x 1024]",
                                       "All [X:0, Y:0,  3200 x 1080]"}));
        const QStringList german =
            retranslateScreenItems(english, QStringLiteral("Bildschirm"), QStringLiteral("Alle"));
        QCOMPARE(german, (QStringList{"Bildschirm1 [X:1280, Y:0,  1920 x 1080]", "Bildschirm2 [X:0, Y:0,  1280 x 1024]",
                                      "Alle [X:0, Y:0,  3200 x 1080]"}));
        QCOMPARE(retranslateScreenItems(german, QStringLiteral("Screen"), QStringLiteral("All")), english);
        // One monitor has no "All" item.
        const QStringList one{english.first()};
        QCOMPARE(retranslateScreenItems(one, QStringLiteral("Écran"), QStringLiteral("Tout")),
                 QStringList{"Écran1 [X:1280, Y:0,  1920 x 1080]"});
    }
};

OX_REGISTER_QTEST(TestMappingGeometry);
#include "tst_mappinggeometry.moc"
