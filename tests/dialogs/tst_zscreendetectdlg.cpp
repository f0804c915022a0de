/*
 * Checks the overlay that shows a screen's number: its fixed look, its place on a monitor and its
 * timed closing. The placement arithmetic is tested on the free function screenIdPosition() with
 * made-up monitor rectangles, so no real screens are needed. The last test then goes through
 * showScreenId() and expects the same positions, together with the label text and the timer's
 * state.
 */
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "dialogs/zscreendetectdlg.h"
#include "tests/common/qtestregistry.h"
#include "widgets/windowshadow.h"

class TestZScreenDetectDlg : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZScreenDetectDlg overlay;
        // Equality on the full value means that no further flag may be set.
        QCOMPARE(int(overlay.windowFlags()), 0x901 | int(Qt::WindowStaysOnTopHint) | int(Qt::BypassWindowManagerHint));
        QVERIFY(overlay.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(overlay.size(), QSize(320, 240));
        QVERIFY(overlay.windowTitle().isEmpty());
        QVERIFY(overlay.styleSheet().contains(QStringLiteral("150px")));

        auto *frame = overlay.findChild<QFrame *>(QStringLiteral("sddFrame"));
        QCOMPARE(frame->geometry(), QRect(10, 10, 300, 220));
        WindowShadow *shadow = WindowShadow::of(frame);
        QVERIFY(shadow);
        QCOMPARE(shadow->colour(), QColor(100, 100, 108, 100));
        QCOMPARE(shadow->blurRadius(), 10.0);
        auto *label = overlay.findChild<QLabel *>(QStringLiteral("labelScreenId"));
        QCOMPARE(label->geometry(), QRect(0, 0, 300, 220));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(!overlay.isVisible());
    }

    void position_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QPoint>("expected");
        // The overlay is centred across and its top is 368 above the monitor's lower edge, which
        // leaves 128 below its 240: x = 1920 + (1920 - 320) / 2 = 2720, y = 1080 - 368 = 712.
        QTest::newRow("right of the primary") << QRect(1920, 0, 1920, 1080) << QPoint(2720, 712);
        QTest::newRow("left of the primary") << QRect(-1280, 0, 1280, 1024) << QPoint(-800, 656);
        // (1365 - 320) / 2 = 522.5 becomes 522.
        QTest::newRow("odd width: the half pixel is cut") << QRect(0, 0, 1365, 768) << QPoint(522, 400);
        // The exact x is -1365 + 522.5 = -842.5, cut to -842. Halving in integers before adding
        // the monitor's left edge would give -843, so the order of the arithmetic matters.
        QTest::newRow("odd width left of 0: cut towards 0") << QRect(-1365, -768, 1365, 768) << QPoint(-842, -368);
    }

    void position()
    {
        QFETCH(QRect, monitor);
        QFETCH(QPoint, expected);
        QCOMPARE(screenIdPosition(monitor, QSize(320, 240)), expected);
    }

    // A second number within the two seconds moves the overlay and restarts the time; when the time is
    // up the overlay closes and its timer stops.
    void showAgainThenClose()
    {
        ZScreenDetectDlg overlay;
        auto *label = overlay.findChild<QLabel *>(QStringLiteral("labelScreenId"));
        auto *timer = overlay.findChild<QTimer *>();
        QVERIFY(timer);

        overlay.showScreenId(1, QRect(0, 0, 1920, 1080));
        QVERIFY(overlay.isVisible());
        QCOMPARE(label->text(), QStringLiteral("1"));
        // (1920 - 320) / 2 = 800 across and 1080 - 368 = 712 down.
        QCOMPARE(overlay.pos(), QPoint(800, 712));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);

        // This call comes while the first number is still showing, so the same overlay and timer
        // are used again.
        overlay.showScreenId(2, QRect(1920, 0, 1920, 1080));
        QVERIFY(overlay.isVisible());
        QCOMPARE(label->text(), QStringLiteral("2"));
        QCOMPARE(overlay.pos(), QPoint(2720, 712));
        QVERIFY(timer->isActive());

        // The 60 seconds are only an upper limit for a slow machine; the wait ends as soon as the
        // overlay is hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay.isVisible(), 60000);
        QVERIFY(!timer->isActive());
    }
};

OX_REGISTER_QTEST(TestZScreenDetectDlg);
#include "tst_zscreendetectdlg.moc"
