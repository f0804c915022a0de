/*
 * Checks the two steps that place a toast: toastArea() picks the screen area for a cursor
 * position, and toastGeometry() turns an area and a text size into the label and window
 * rectangles. Both take plain values, so made-up screens can replace the real desktop. Each test
 * reads its rows from the _data() function named after it.
 */
#include <QTest>

#include "dialogs/toastplacement.h"
#include "tests/common/qtestregistry.h"

Q_DECLARE_METATYPE(DesktopSnapshot)

namespace {

// Primary 1920 x 1080 with a task bar; a second screen of 1280 x 1024 to its right.
const ScreenArea primaryScreen{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const ScreenArea secondScreen{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984)};

DesktopSnapshot desktop(const QPoint &cursor, const QVector<ScreenArea> &screens)
{
    // The primary screen is stored apart from the list, so there is an area to fall back on when
    // the list is empty.
    return DesktopSnapshot{cursor, screens, primaryScreen};
}

} // namespace

class TestToastPlacement : public QObject
{
    Q_OBJECT

private slots:
    void area_data()
    {
        QTest::addColumn<DesktopSnapshot>("snapshot");
        QTest::addColumn<QRect>("area");
        const QVector<ScreenArea> both{primaryScreen, secondScreen};
        QTest::newRow("primary") << desktop({500, 500}, both) << primaryScreen.available;
        QTest::newRow("second") << desktop({2500, 300}, both) << secondScreen.available;
        QTest::newRow("last column of primary") << desktop({1919, 10}, both) << primaryScreen.available;
        QTest::newRow("first column of second") << desktop({1920, 10}, both) << secondScreen.available;
        // A y of 1000 lies below the 984 available rows but inside the full 1024, so the full
        // rectangle decides which screen is hit.
        QTest::newRow("on a task bar") << desktop({2000, 1000}, both) << secondScreen.available;
        QTest::newRow("outside every screen") << desktop({2500, 1050}, both) << primaryScreen.available;
        QTest::newRow("no screens") << desktop({10, 10}, {}) << primaryScreen.available;
        // Its available area starts at y 30, unlike the primary's, so the result tells which of
        // the two was taken.
        const ScreenArea mirror{QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050)};
        QTest::newRow("overlap: first listed") << desktop({10, 10}, {mirror, primaryScreen}) << mirror.available;
    }

    void area()
    {
        QFETCH(DesktopSnapshot, snapshot);
        QFETCH(QRect, area);
        QCOMPARE(toastArea(snapshot), area);
    }

    void geometry_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("text");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("window");
        // The label is 8 wider than the text, the window 64 wider and 24 higher than the label.
        // Centred, (1920 - 172) / 2 = 874; 8 above the bottom, 1040 - 8 - 56 = 976.
        QTest::newRow("short text") << primaryScreen.available << QSize(100, 32) << QRect(32, 12, 108, 32)
                                    << QRect(874, 976, 172, 56);
        QTest::newRow("700 wide is capped")
            << primaryScreen.available << QSize(700, 32) << QRect(32, 12, 708, 32) << QRect(640, 976, 640, 56);
        QTest::newRow("exactly the cap") << primaryScreen.available << QSize(568, 32) << QRect(32, 12, 576, 32)
                                         << QRect(640, 976, 640, 56);
        QTest::newRow("second screen") << secondScreen.available << QSize(201, 30) << QRect(32, 12, 209, 30)
                                       << QRect(1920 + 503, 984 - 8 - 54, 273, 54);
        // Wider than the area: the odd difference rounds toward zero.
        QTest::newRow("narrow area") << QRect(100, 0, 600, 400) << QSize(569, 20) << QRect(32, 12, 577, 20)
                                     << QRect(80, 400 - 8 - 44, 640, 44);
        // (599 - 640) / 2 is -20 in integer division, so the left edge is 80 as in the row above;
        // rounding down would give 79.
        QTest::newRow("narrow area odd") << QRect(100, 0, 599, 400) << QSize(569, 20) << QRect(32, 12, 577, 20)
                                         << QRect(80, 400 - 8 - 44, 640, 44);
    }

    void geometry()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, text);
        QFETCH(QRect, label);
        QFETCH(QRect, window);
        const ToastGeometry result = toastGeometry(area, text);
        QCOMPARE(result.label, label);
        QCOMPARE(result.window, window);
        QCOMPARE(result.window.bottom(), area.bottom() - 8);
    }
};

OX_REGISTER_QTEST(TestToastPlacement);
#include "tst_toastplacement.moc"
