// Monitors through the system's display calls, and DDC/CI's answers when no monitor answers it
// (as under Wine): every failure is reported, none becomes a value.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "service/displays/ddcinterface.h"
#include "service/displays/displaydevices.h"
#include "tests/common/qtestregistry.h"

class TestWindowsDisplays : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own view of the screens is the yardstick: the snapshot must agree with it in count,
    // total area and primary monitor, and the lookups by device name must agree with the snapshot.
    void snapshotMatchesTheDesktop()
    {
        const DisplaySnapshot snapshot = readDisplaySnapshot();
        const QScreen *primary = QGuiApplication::primaryScreen();
        QVERIFY(primary);
        QCOMPARE(int(snapshot.monitors.size()), QGuiApplication::screens().size());
        QCOMPARE(snapshot.virtualScreen, primary->virtualGeometry());

        // The checks in the loop run only for a primary monitor, so a snapshot that marks none
        // would pass them all unseen; the count of exactly one at the end rules that out.
        int primaries = 0;
        for (const DisplayMonitor &monitor : snapshot.monitors) {
            if (!monitor.primary)
                continue;
            ++primaries;
            QCOMPARE(monitor.monitorRect, primary->geometry());
            // The adapter of the primary monitor: its mode covers the same pixels, and DDC/CI
            // counts its handle where the snapshot lists it.
            const auto adapter = std::find_if(snapshot.adapters.begin(), snapshot.adapters.end(),
                                              [&](const DisplayAdapter &a) { return a.deviceName == monitor.deviceName; });
            // The iterator is dereferenced from here on, so a missing adapter must end the test
            // first.
            QVERIFY(adapter != snapshot.adapters.end());
            QVERIFY(adapter->hasMode);
            QCOMPARE(QRect(adapter->mode.x, adapter->mode.y, adapter->mode.width, adapter->mode.height),
                     monitor.monitorRect);
            // The mode is read a second time by device name alone, and must give the size that the
            // snapshot holds.
            DisplayMode mode;
            QVERIFY(readDisplayMode(adapter->deviceName, mode));
            QCOMPARE(mode.width, adapter->mode.width);
            QCOMPARE(mode.height, adapter->mode.height);
            const int number = monitorHandleNumber(adapter->deviceName);
            // A name that is not found gives -1, which the cast to size_t below would turn into a
            // huge index.
            QVERIFY(number >= 0);
            // The number is a position in the snapshot's monitor list, and the same number must
            // also fetch a handle.
            QCOMPARE(snapshot.monitors.at(size_t(number)).deviceName, monitor.deviceName);
            QVERIFY(monitorHandleAt(number) != nullptr);
        }
        QCOMPARE(primaries, 1);
        // A device name that no monitor bears must fail in both lookups: false for the mode, -1
        // for the number.
        DisplayMode none;
        QVERIFY(!readDisplayMode("\\\\.\\DISPLAY99", none));
        QCOMPARE(monitorHandleNumber("\\\\.\\DISPLAY99"), -1);
    }

    // The expectations hold only where the first monitor does not answer DDC/CI; one that does
    // would fail the checks, and could have its settings changed by the setters.
    void ddcFailuresAreReported()
    {
        const DDCInterfacePtr ddc = makeDDCInterface();
        // Either result is accepted and merely logged, because the calls below must fail in the
        // same way whether or not the handles were fetched.
        const bool opened = ddc->open(0);
        qInfo("the first monitor's physical monitors %s", opened ? "were fetched" : "could not be fetched");
        QCOMPARE(ddc->capabilities(), 0);
        // The starting values are neither zero nor a plausible reading: a failed call that cleared
        // even one of them would bring the sum below 21.
        unsigned min = 7, current = 7, max = 7;
        QVERIFY(!ddc->getBrightness(&min, &current, &max));
        QVERIFY(!ddc->getContrast(&min, &current, &max));
        QCOMPARE(min + current + max, 21u); // written only on success
        // Unlike the brightness values, these are written on failure too: the vectors go in empty
        // and come back with three zeros each.
        std::vector<int> red, green, blue;
        QVERIFY(!ddc->getRGBGain(red, green, blue));
        QCOMPARE(red, (std::vector<int>{0, 0, 0}));
        QCOMPARE(green, (std::vector<int>{0, 0, 0}));
        QCOMPARE(blue, (std::vector<int>{0, 0, 0}));
        QCOMPARE(ddc->getColorPreset(), 0);
        QVERIFY(!ddc->setBrightness(50));
        QVERIFY(!ddc->setContrast(50));
        QVERIFY(!ddc->setColorPreset(DDCPresetSRGB));
        QVERIFY(!ddc->setColorPreset(DDCPreset4000K));
        QVERIFY(!ddc->setRGBGain(50, 50, 50));
        QVERIFY(!ddc->restoreFactoryColor());
        QVERIFY(!ddc->saveSettings());
        QVERIFY(!ddc->open(kMaxMonitorHandles)); // no such monitor handle
    }
};

OX_REGISTER_QTEST(TestWindowsDisplays);
#include "tst_windisplays.moc"
