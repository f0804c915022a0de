// The pen-display calibration: the factors of five taps, which packets are taps, and the overlay
// driven by pen packets and the cursor position.

#include <QCursor>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "dialogs/calibration.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"

namespace {

// The overlay's clock: only ever moves forward, across tests, as a steady clock does.
qint64 fakeNow = 1000000;
qint64 fakeClock()
{
    return fakeNow;
}

QVariant penPacket(int reportedPressure, int processedPressure = 0, int maximumPressure = 8191, bool valid = true)
{
    TabletPenPacketWrapper wrapper;
    wrapper.reported.pressure = uint16_t(reportedPressure);
    wrapper.processed.pressure = uint16_t(processedPressure);
    wrapper.maximumPressure = int16_t(maximumPressure);
    wrapper.valid = valid ? 1 : 0;
    return QVariant::fromValue(wrapper);
}

std::array<QPoint, 5> shifted(std::array<QPoint, 5> points, QPoint by)
{
    for (QPoint &p : points)
        p += by;
    return points;
}

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZScreenCalibrateDlg::setClock(fakeClock);
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    }
    void cleanupTestCase()
    {
        ZScreenCalibrateDlg::setClock(nullptr);
        ZTipMsgboxDlg::tipInstance()->hide();
    }

    void exactTapsNeedNoCorrection_data()
    {
        QTest::addColumn<int>("rotation");
        for (int rotation : {0, 1, 2, 3, 9})
            QTest::newRow(qPrintable(QString::number(rotation))) << rotation;
    }
    void exactTapsNeedNoCorrection()
    {
        QFETCH(int, rotation);
        const QSize window(1920, 1080);
        const std::optional<CalibrationFactors> f = calibrationFactors(calibrationMarks(window), window, rotation);
        QVERIFY(f);
        QCOMPARE(f->kx, 1.0);
        QCOMPARE(f->ky, 1.0);
        QCOMPARE(f->kcx, 1.0);
        QCOMPARE(f->kcy, 1.0);
    }

    void factorsFollowTheRotation()
    {
        // A 2000 x 1000 window: marks 200 and 1800 apart by 1600; taps 1760 apart give Kx = 1.1; the
        // centre tapped 50 pixels right and 20 low gives Kcx = 1.05, Kcy = 1.04.
        const QSize window(2000, 1000);
        const std::array<QPoint, 5> taps{QPoint(120, 100), QPoint(120, 900), QPoint(1880, 100), QPoint(1880, 900),
                                         QPoint(1050, 520)};
        struct Case
        {
            int rotation;
            double kx, ky, kcx, kcy;
        };
        // The factors are the tablet's: a quarter turn swaps the axes; an axis the turn reverses
        // keeps its scale and mirrors its centre factor.
        const Case cases[] = {{0, 1.1, 1.0, 1.05, 1.04},
                              {1, 1.0, 1.1, 1.04, 0.95},
                              {2, 1.1, 1.0, 0.95, 0.96},
                              {3, 1.0, 1.1, 0.96, 1.05}};
        for (const Case &c : cases) {
            const std::optional<CalibrationFactors> f = calibrationFactors(taps, window, c.rotation);
            QVERIFY(f);
            const QString row = QStringLiteral("rotation %1: %2 %3 %4 %5")
                                    .arg(c.rotation)
                                    .arg(f->kx)
                                    .arg(f->ky)
                                    .arg(f->kcx)
                                    .arg(f->kcy);
            QVERIFY2(qFuzzyCompare(f->kx, c.kx) && qFuzzyCompare(f->ky, c.ky) && qFuzzyCompare(f->kcx, c.kcx) &&
                         qFuzzyCompare(f->kcy, c.kcy),
                     qPrintable(row));
        }

        // Integer division would make the centre factor 1 here.
        std::array<QPoint, 5> offCentre = calibrationMarks(window);
        offCentre[4] = QPoint(1099, 500);
        QVERIFY(qFuzzyCompare(calibrationFactors(offCentre, window, 0)->kcx, 1.099));
    }

    void unusableTapsAreRefused()
    {
        const QSize window(1920, 1080);
        const std::array<QPoint, 5> marks = calibrationMarks(window);
        // All five taps on one point: no spread.
        QVERIFY(!calibrationFactors({QPoint(5, 5), QPoint(5, 5), QPoint(5, 5), QPoint(5, 5), QPoint(5, 5)}, window, 0));
        // Left and right swapped: negative spread.
        QVERIFY(!calibrationFactors({marks[2], marks[3], marks[0], marks[1], marks[4]}, window, 0));
        // The cursor on a monitor left of the overlay: negative positions.
        QVERIFY(!calibrationFactors(shifted(marks, QPoint(-1920, 0)), window, 0));
        // A window too small to tell the marks apart.
        QVERIFY(!calibrationFactors(calibrationMarks(QSize(1, 1)), QSize(1, 1), 0));

        // Factors the model file holds (above 0, up to 1.2, in the tablet's axes) are taken; beyond,
        // the taps are refused rather than the factor cut to the limit. A rotation that reverses an
        // axis mirrors its centre factor (2 - k). The marks' centre is at 960, 540; their spread 1536.
        struct Case
        {
            const char *name;
            std::array<QPoint, 5> taps;
            std::array<bool, 4> usable; // by rotation
        };
        const auto withCentre = [&](QPoint centre) {
            std::array<QPoint, 5> taps = marks;
            taps[4] = centre;
            return taps;
        };
        std::array<QPoint, 5> wide = marks; // a spread of 1920: Kx = 1.25
        wide[0].rx() = wide[1].rx() = 0;
        wide[2].rx() = wide[3].rx() = 1920;
        std::array<QPoint, 5> narrow = marks; // a spread of 1152: Kx = 0.75
        narrow[0].rx() = narrow[1].rx() = 384;
        narrow[2].rx() = narrow[3].rx() = 1536;
        const Case cases[] = {
            {"centre factor 1.2", withCentre(QPoint(1152, 540)), {true, true, true, true}},
            {"centre factor 0.8", withCentre(QPoint(960, 432)), {true, true, true, true}},
            {"centre factor 0.75", withCentre(QPoint(960, 405)), {true, true, false, false}},
            {"centre factor 1.3", withCentre(QPoint(1248, 540)), {false, true, true, false}},
            {"centre factor 0", withCentre(QPoint(0, 540)), {false, false, false, false}},
            {"scale 1.25", wide, {false, false, false, false}},
            {"scale 0.75", narrow, {true, true, true, true}},
        };
        for (const Case &c : cases) {
            for (int rotation = 0; rotation < 4; ++rotation)
                QVERIFY2(bool(calibrationFactors(c.taps, window, rotation)) == c.usable[size_t(rotation)],
                         qPrintable(QStringLiteral("%1, rotation %2").arg(QLatin1String(c.name)).arg(rotation)));
        }
    }

    void tapsAreEdgesOfTheReportedPressure()
    {
        QCOMPARE(calibrationPenState(1500, 8191), std::optional<int>(kCalibrationTipUp));
        QCOMPARE(calibrationPenState(1501, 8191), std::optional<int>(kCalibrationTipDown));
        // A 16383-level pen presses at 3004 (1501 on the 8191 scale), not at 3002.
        QCOMPARE(calibrationPenState(3002, 16383), std::optional<int>(kCalibrationTipUp));
        QCOMPARE(calibrationPenState(3004, 16383), std::optional<int>(kCalibrationTipDown));
        QCOMPARE(calibrationPenState(5000, 0), std::nullopt);

        CalibrationTapTracker tracker;
        qint64 lastAccept = 0;
        QVERIFY(!tracker.handle(kCalibrationTipDown, 10000, lastAccept)); // no edge from the start
        QVERIFY(!tracker.handle(kCalibrationTipUp, 10010, lastAccept));
        QVERIFY(tracker.handle(kCalibrationTipDown, 10020, lastAccept));
        QCOMPARE(lastAccept, qint64(10020));
        QVERIFY(!tracker.handle(kCalibrationTipDown, 10030, lastAccept)); // held
        QVERIFY(!tracker.handle(kCalibrationTipUp, 10100, lastAccept));
        // 499 ms after the last tap: ignored, and the state is not taken, so a tip still held
        // counts on the first packet 500 ms after the last tap.
        QVERIFY(!tracker.handle(kCalibrationTipDown, 10519, lastAccept));
        QCOMPARE(tracker.lastState(), kCalibrationTipUp);
        QVERIFY(tracker.handle(kCalibrationTipDown, 10520, lastAccept));
        // A clock that went back counts as too early.
        QVERIFY(!tracker.handle(kCalibrationTipUp, 10600, lastAccept));
        QVERIFY(!tracker.handle(kCalibrationTipDown, 9000, lastAccept));
    }

    void fiveTapsOnTheMarksFinish()
    {
        ZScreenCalibrateDlg overlay;
        QCOMPARE(overlay.windowFlags(), Qt::WindowFlags(0x40d03));
        QSignalSpy finished(&overlay, &ZScreenCalibrateDlg::calibrateFinish);
        QSignalSpy cancelled(&overlay, &ZScreenCalibrateDlg::calibrateCancelled);
        overlay.startCalibrate({QRect(100, 50, 800, 600), 0});
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.geometry(), QRect(100, 50, 800, 600));
        QCOMPARE(overlay.findChild<QPushButton *>(QStringLiteral("btnCancel"))->geometry(), QRect(264, 72, 271, 71));

        for (const QPoint &mark : calibrationMarks(overlay.size())) {
            QCursor::setPos(overlay.mapToGlobal(mark));
            fakeNow += 600;
            // "Disable pen click" keeps the processed pressure at 0: the reported one decides.
            overlay.onPenData(penPacket(0));
            overlay.onPenData(penPacket(4000, 0));
            overlay.onPenData(penPacket(0, 0, 8191, false)); // not from the worker: ignored
        }
        QCOMPARE(finished.size(), 1);
        QCOMPARE(cancelled.size(), 0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(qAbs(finished.at(0).at(i).toDouble() - 1.0) < 0.01);
        QVERIFY(!overlay.isVisible());
        QCOMPARE(overlay.currentMark(), 0);
    }

    void everyWayOutCancels_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("window closed") << 2;
        QTest::newRow("fifth tap on the Cancel button") << 3;
        QTest::newRow("taps that give no factors") << 4;
        QTest::newRow("a centre factor beyond 1.2") << 5;
    }
    void everyWayOutCancels()
    {
        QFETCH(int, way);
        ZScreenCalibrateDlg overlay;
        QSignalSpy finished(&overlay, &ZScreenCalibrateDlg::calibrateFinish);
        QSignalSpy cancelled(&overlay, &ZScreenCalibrateDlg::calibrateCancelled);
        QSignalSpy toast(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        overlay.startCalibrate({QRect(0, 0, 800, 600), 1});
        const std::array<QPoint, 5> marks = calibrationMarks(overlay.size());
        auto *cancel = overlay.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        const auto tap = [&](QPoint at) {
            QCursor::setPos(overlay.mapToGlobal(at));
            fakeNow += 600;
            overlay.onPenData(penPacket(0));
            overlay.onPenData(penPacket(8191));
        };
        tap(marks[0]);
        QCOMPARE(overlay.currentMark(), 1);
        switch (way) {
        case 0:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(&overlay, Qt::Key_Escape);
            break;
        case 2:
            overlay.close();
            break;
        case 3:
            for (int i = 1; i < 4; ++i)
                tap(marks[size_t(i)]);
            tap(cancel->geometry().center());
            break;
        case 4:
            for (int i = 1; i < 5; ++i)
                tap(marks[0]);
            break;
        default:
            for (int i = 1; i < 4; ++i)
                tap(marks[size_t(i)]);
            tap(marks[4] + QPoint(0, 98)); // 1.327 times the centre's y, Kcy in the turned tablet's axes
            break;
        }
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(finished.size(), 0);
        // Taps that give no factors say so; the user's own ways out need no message.
        QCOMPARE(toast.size(), way >= 4 ? 1 : 0);
        if (way >= 4)
            QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Calibration cancelled: taps too far from the marks"));
        QVERIFY(!overlay.isVisible());
        QCOMPARE(overlay.currentMark(), 0);
    }

    void tapOutsideTheWindowIsNoMark()
    {
        ZScreenCalibrateDlg overlay;
        QSignalSpy finished(&overlay, &ZScreenCalibrateDlg::calibrateFinish);
        overlay.startCalibrate({QRect(0, 0, 800, 600), 0});
        const std::array<QPoint, 5> marks = calibrationMarks(overlay.size());
        const auto tapAt = [&](QPoint global) {
            QCursor::setPos(global);
            fakeNow += 600;
            overlay.onPenData(penPacket(0));
            overlay.onPenData(penPacket(8191));
        };
        // The pointer on a monitor right of the overlay: no mark is taken.
        tapAt(overlay.mapToGlobal(QPoint(900, 300)));
        tapAt(overlay.mapToGlobal(QPoint(-1, 300)));
        QCOMPARE(overlay.currentMark(), 0);
        for (const QPoint &mark : marks)
            tapAt(overlay.mapToGlobal(mark));
        QCOMPARE(finished.size(), 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(qAbs(finished.at(0).at(i).toDouble() - 1.0) < 0.01);
    }

    void hiddenOverlayIgnoresThePen()
    {
        ZScreenCalibrateDlg overlay;
        overlay.startCalibrate({QRect(0, 0, 800, 600), 0});
        QCursor::setPos(overlay.mapToGlobal(calibrationMarks(overlay.size())[0]));
        fakeNow += 600;
        overlay.onPenData(penPacket(0));
        overlay.onPenData(penPacket(8191)); // mark 0, and the tip stays down
        QTest::keyClick(&overlay, Qt::Key_Escape);

        // Lifted and pressed while hidden: nothing recorded, not even the lift.
        fakeNow += 600;
        overlay.onPenData(penPacket(0));
        overlay.onPenData(penPacket(8191));
        QCOMPARE(overlay.currentMark(), 0);

        // The next start waits at mark 0; the tip, down since the last packet it saw, must lift first.
        overlay.startCalibrate({QRect(0, 0, 800, 600), 0});
        QCOMPARE(overlay.currentMark(), 0);
        overlay.onPenData(penPacket(8191));
        QCOMPARE(overlay.currentMark(), 0);
        overlay.onPenData(penPacket(0));
        overlay.onPenData(penPacket(8191));
        QCOMPARE(overlay.currentMark(), 1);
        overlay.hide();
    }
};

OX_REGISTER_QTEST(TestCalibration);
#include "tst_calibration.moc"
