// The pieces the pages share: the application combo and the live pressure display.

#include <QComboBox>
#include <QTest>

#include "config/tabletappconfigure.h"
#include "pages/pageutils.h"
#include "tests/common/qtestregistry.h"

// Exercises the shared page helpers straight through their return values, with no page or window
// built. The profile list and the device info source are process-wide state, so the tests that set
// them also empty them again. The pressure checks are pure arithmetic on table rows, and the
// refresh gate is fed made-up times, so no test waits on a clock.
class TestPageUtils : public QObject
{
    Q_OBJECT

private slots:
    void appComboListsTheProfiles()
    {
        TabletAppConfigure krita;
        krita.name = QStringLiteral("Krita");
        TabletAppConfigure gimp;
        gimp.name = QStringLiteral("GIMP");
        setAppConfigures({krita, gimp});
        QComboBox combo;
        combo.addItem(QStringLiteral("stale"));
        fillAppCombo(&combo, QStringLiteral("All"), QStringLiteral("Edit"));
        // Emptied before the first check, since a failing one returns at once; the texts checked
        // below therefore live in the combo alone. The count of 4 is two profiles between the two
        // fixed entries, with "stale" gone.
        setAppConfigures({});
        QCOMPARE(combo.count(), 4);
        const QStringList texts{combo.itemText(0), combo.itemText(1), combo.itemText(2), combo.itemText(3)};
        QCOMPARE(texts, (QStringList{"All", "Krita", "GIMP", "Edit"}));
        QCOMPARE(combo.currentIndex(), 0);
        QVERIFY(!combo.itemIcon(0).isNull());
        QVERIFY(combo.itemIcon(3).isNull());
        QCOMPARE(combo.iconSize(), QSize(16, 16));

        retranslateAppCombo(&combo, QStringLiteral("Alle"), QStringLiteral("Bearbeiten"));
        QCOMPARE(combo.itemText(0), QStringLiteral("Alle"));
        QCOMPARE(combo.itemText(1), QStringLiteral("Krita"));
        QCOMPARE(combo.itemText(3), QStringLiteral("Bearbeiten"));
    }

    void pressureOnTheDeviceScale_data()
    {
        QTest::addColumn<int>("processed");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("percent");
        // Percent rounds down: 4095 * 100 / 8191 is 49.99, shown as 49.
        QTest::newRow("8191 levels") << 4095 << 8191 << 4095 << 49;
        QTest::newRow("16383 levels, full") << 8191 << 16383 << 16383 << 100;
        // Above 8191 levels an odd value is doubled plus one (1 gives 3, 8191 gives the full
        // 16383), an even one just doubled.
        QTest::newRow("16383 levels, lowest") << 1 << 16383 << 3 << 0;
        QTest::newRow("16383 levels, even") << 100 << 16383 << 200 << 1;
        QTest::newRow("no pressure") << 0 << 16383 << 0 << 0;
        // A maximum of 0 must give 0 percent, not a division by zero.
        QTest::newRow("no maximum") << 10 << 0 << 10 << 0;
    }
    void pressureOnTheDeviceScale()
    {
        QFETCH(int, processed);
        QFETCH(int, maximum);
        QFETCH(int, shown);
        QFETCH(int, percent);
        QCOMPARE(displayedPressure(processed, maximum), shown);
        QCOMPARE(pressurePercent(shown, maximum), percent);
    }

    void deviceInfoComesFromTheInstalledSource()
    {
        QVERIFY(!currentDeviceInfo()); // no main window: no device
        TabletDeviceInfo info;
        info.productId = 0x1005;
        setCurrentDeviceInfoSource([info] { return std::optional<TabletDeviceInfo>(info); });
        QCOMPARE(int(currentDeviceInfo()->productId), 0x1005);
        setCurrentDeviceInfoSource({});
        QVERIFY(!currentDeviceInfo());
    }

    void liveDisplayRefreshesAtMostEvery25Ms()
    {
        LivePressureGate gate;
        QVERIFY(!gate.accept(0, 0));    // hovering shows nothing
        QVERIFY(!gate.accept(100, 10)); // within 25 ms of the last refresh
        QVERIFY(gate.accept(110, 30));
        // Packets 10 ms apart: every third one refreshes.
        QVERIFY(!gate.accept(120, 40));
        QVERIFY(!gate.accept(130, 50));
        // 30 ms after the refresh at 30; the packets at 40 and 50 came only 10 and 20 ms after it.
        QVERIFY(gate.accept(140, 60));
        QVERIFY(!gate.accept(150, 70));
        // Lifting the pen shows 0 at once; hovering afterwards shows nothing.
        QVERIFY(gate.accept(0, 72));
        QVERIFY(!gate.accept(0, 200));
        QVERIFY(gate.accept(50, 230));
    }
};

OX_REGISTER_QTEST(TestPageUtils);
#include "tst_pageutils.moc"
