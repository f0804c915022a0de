// The mapping page on simulated monitors, with a TM09 tablet or a TM07 pen display as the current
// device and a counting stand-in for the main window's apply.

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "config/configfolders.h"
#include "config/modelloading.h"
#include "config/resourcecatalogue.h"
#include "config/tabletlanguage.h"
#include "dialogs/zmappingoptiondlg.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/pageutils.h"
#include "pages/zdisplaymappingpanel.h"
#include "pages/zdisplaypanel.h"
#include "pages/zhotkeypanel.h"
#include "pages/zmappingconnector.h"
#include "pages/zmappingpanel.h"
#include "pages/zpenpanel.h"
#include "service/configureloader.h"
#include "service/displays/monitors.h"
#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/mappingtestsupport.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "widgets/modalrunner.h"
#include "widgets/uiconfigure.h"
#include "widgets/zunitedit.h"

namespace {

int applies = 0;
void countApply()
{
    ++applies;
}

qint64 fakeNow = 5000000;
qint64 fakeClock()
{
    return fakeNow;
}

// A 1920 x 1080 primary with a 1280 x 1024 monitor to its right.
std::vector<SimulatedMonitor> twoMonitors()
{
    return {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), monitor("GSM5B7F", QRect(1920, 0, 1280, 1024))};
}

// A 1920 x 1080 primary with a pen display of the same size to its right.
std::vector<SimulatedMonitor> withPenDisplay()
{
    return {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), monitor("OXL1234", QRect(1920, 0, 1920, 1080))};
}

QVariant penPacket(int pressure)
{
    TabletPenPacketWrapper wrapper;
    wrapper.reported.pressure = uint16_t(pressure);
    wrapper.maximumPressure = 16383;
    wrapper.valid = 1;
    return QVariant::fromValue(wrapper);
}

} // namespace

class TestMappingPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;
    std::unique_ptr<ZMappingPanel> page;

    template <typename T> T *child(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    ZUnitEdit *edit(const char *name) const { return child<ZUnitEdit>(name); }
    QComboBox *screens() const { return child<QComboBox>("comboScreens"); }
    QComboBox *rotation() const { return child<QComboBox>("comboRotation"); }
    ZMappingConnector *connector() const { return child<ZDisplayMappingPanel>("mappingPanel")->connector(); }
    TabletMappingConfigure &mapping() const { return currentConfigure()->mapping; }
    QRect spins(const char *prefix) const
    {
        const auto value = [&](const char *axis) { return edit((QByteArray(prefix) + axis).constData())->value(); };
        return QRect(value("X"), value("Y"), value("W"), value("H"));
    }

    void setCode(const char *code) const
    {
        std::copy_n(code, mapping().identifyCode.size(), mapping().identifyCode.begin());
    }
    QString code() const
    {
        return QString::fromLatin1(reinterpret_cast<const char *>(mapping().identifyCode.data()),
                                   int(mapping().identifyCode.size()));
    }

    void openPage(const TabletDeviceInfo &device, const std::vector<SimulatedMonitor> &monitors)
    {
        openMappingPage(page, device, monitors);
    }

    void tap(ZScreenCalibrateDlg *overlay, QPoint at)
    {
        QCursor::setPos(overlay->mapToGlobal(at));
        fakeNow += 600;
        overlay->onPenData(penPacket(0));
        overlay->onPenData(penPacket(16383));
    }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
        tabletLanguage.setLanguage(TabletLanguage::English);
        UIConfigure::setApplyHandler(countApply);
        ZScreenCalibrateDlg::setClock(fakeClock);
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    }
    void cleanupTestCase()
    {
        page.reset();
        UIConfigure::setApplyHandler(nullptr);
        ZScreenCalibrateDlg::setClock(nullptr);
        ZTipMsgboxDlg::tipInstance()->hide();
        setCurrentDeviceInfoSource({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        QVERIFY(setMonitorsAndSettle({}));
        home.reset();
    }
    void cleanup() { page.reset(); }

    void storedAreaIsClippedOnReload()
    {
        openPage(tm09(), twoMonitors());
        QCOMPARE(screens()->count(), 3);
        QCOMPARE(screens()->itemText(1), QStringLiteral("Screen2 [X:1920, Y:0,  1280 x 1024]"));
        QCOMPARE(screens()->itemText(2), QStringLiteral("All [X:0, Y:0,  3200 x 1080]"));
        mapping().screenIndex = 1;
        setCode("GSM5B7F");
        mapping().absrect = QRect(1920, 0, 1280, 1024);
        mapping().screenPart = QRect(100, 100, 3000, 3000);
        applies = 0;
        page->reloadFromConfiguration();
        QCOMPARE(applies, 0);
        QCOMPARE(screens()->currentIndex(), 1);
        QCOMPARE(mapping().screenPart, QRect(100, 100, 1180, 924));
        QCOMPARE(spins("screen"), QRect(100, 100, 1180, 924));
        QCOMPARE(mapping().absrect, QRect(1920, 0, 1280, 1024));

        // Position and size keep within the monitor: the partner gives way.
        edit("screenX")->setValue(1200);
        QCOMPARE(edit("screenW")->value(), 80);
        edit("screenX")->setValue(1279);
        QCOMPARE(edit("screenX")->value(), 1270);
        QCOMPARE(edit("screenW")->value(), 10);
        QCOMPARE(mapping().screenPart, QRect(1270, 100, 10, 924));
        QVERIFY(applies > 0);
    }

    void selectionRotationAndAspect()
    {
        openPage(tm09(), twoMonitors());
        QCOMPARE(screens()->currentIndex(), 0);
        QCOMPARE(mapping().screenPart, QRect(0, 0, 1920, 1080));
        // The tablet is 16:10, the screen area 16:9: the height shrinks, centred.
        child<QPushButton>("btnAspectRatio")->click();
        QCOMPARE(mapping().workPart, QRect(0, 5, 100, 90));

        applies = 0;
        rotation()->setCurrentIndex(1);
        QCOMPARE(mapping().rotation, 1);
        QCOMPARE(mapping().workPart, QRect(0, 0, 100, 100));
        QVERIFY(applies > 0);

        screens()->setCurrentIndex(2);
        QCOMPARE(mapping().screenIndex, 2);
        QCOMPARE(mapping().absrect, QRect(0, 0, 3200, 1080));
        QCOMPARE(mapping().screenPart, QRect(0, 0, 3200, 1080));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mapping().identifyCode.data()), 7), QByteArray("ALL7A3C"));
        QVERIFY(!child<QPushButton>("btnCalibrate")->isEnabled());
        screens()->setCurrentIndex(1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mapping().identifyCode.data()), 7), QByteArray("GSM5B7F"));
    }

    void switchMonitorSkipsAll()
    {
        openPage(tm09(), twoMonitors());
        page->selectNextScreen();
        QCOMPARE(screens()->currentIndex(), 1);
        QCOMPARE(mapping().screenIndex, 1);
        page->selectNextScreen();
        QCOMPARE(screens()->currentIndex(), 0);
        screens()->setCurrentIndex(2);
        page->selectNextScreen();
        QCOMPARE(screens()->currentIndex(), 0);

        openPage(tm09(), {monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
        QCOMPARE(screens()->count(), 1);
        page->selectNextScreen();
        QCOMPARE(screens()->currentIndex(), 0);
    }

    void restoreDefaultPutsTheModelsMappingBack()
    {
        openPage(tm09(), twoMonitors());
        const TabletMappingConfigure defaults = mapping();
        screens()->setCurrentIndex(1);
        rotation()->setCurrentIndex(2);
        edit("tabletW")->setValue(40);
        applies = 0;
        child<QPushButton>("btnRestoreDefault")->click();
        QCOMPARE(mapping().screenIndex, defaults.screenIndex);
        QCOMPARE(mapping().screenPart, defaults.screenPart);
        QCOMPARE(mapping().workPart, defaults.workPart);
        QCOMPARE(mapping().rotation, defaults.rotation);
        QCOMPARE(rotation()->currentIndex(), defaults.rotation);
        QCOMPARE(spins("tablet"), defaults.workPart);
        QVERIFY(applies > 0);
        QVERIFY(!readModelConfigure(QStringLiteral("TM09"), false)); // nothing saved
    }

    void penDisplayMapsWholeTabletOntoItsMonitor()
    {
        openPage(tm07(), withPenDisplay());
        // The pen display's own monitor is selected, whatever the file said.
        QCOMPARE(screens()->currentIndex(), 1);
        mapping().screenPart = QRect(10, 10, 500, 500);
        mapping().workPart = QRect(20, 20, 30, 30);
        page->reloadFromConfiguration();
        page->commitConfiguration();
        for (const char *name :
             {"screenX", "screenY", "screenW", "screenH", "tabletX", "tabletY", "tabletW", "tabletH"})
            QVERIFY2(!edit(name)->isEnabled(), name);
        QVERIFY(child<QPushButton>("btnAspectRatio")->isHidden());
        QVERIFY(child<QPushButton>("btnFullScreen")->isHidden());
        QVERIFY(child<QPushButton>("btnFullTablet")->isHidden());
        QVERIFY(!child<QPushButton>("btnCalibrate")->isHidden());
        QVERIFY(child<QPushButton>("btnCalibrate")->isEnabled());
        QVERIFY(!connector()->isEditable());
        QCOMPARE(mapping().screenPart, QRect(0, 0, 1920, 1080));
        QCOMPARE(mapping().workPart, QRect(0, 0, 100, 100));
        // The preview shows the whole active area, not the area stored before.
        QCOMPARE(connector()->tabletRect(), connector()->tabletRectInOverlay());
        // Calibrating needs the pen display's own monitor.
        screens()->setCurrentIndex(0);
        QVERIFY(!child<QPushButton>("btnCalibrate")->isEnabled());
    }

    void displayChangeKeepsTheUsersArea()
    {
        openPage(tm09(), twoMonitors());
        screens()->setCurrentIndex(1);
        edit("screenX")->setValue(100);
        edit("screenY")->setValue(50);
        edit("screenW")->setValue(800);
        edit("screenH")->setValue(600);
        QCOMPARE(mapping().screenPart, QRect(100, 50, 800, 600));

        // The same monitors again: nothing is lost.
        applies = 0;
        QVERIFY(setMonitorsAndSettle(twoMonitors()));
        QCOMPARE(screens()->currentIndex(), 1);
        QCOMPARE(mapping().screenIndex, 1);
        QCOMPARE(mapping().screenPart, QRect(100, 50, 800, 600));
        QCOMPARE(spins("screen"), QRect(100, 50, 800, 600));
        QVERIFY(applies > 0);

        // The second monitor shrinks from 1280 x 1024 to 800 x 600: the part keeps its place in
        // proportion.
        QVERIFY(setMonitorsAndSettle(
            {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), monitor("GSM5B7F", QRect(1920, 0, 800, 600))}));
        QCOMPARE(screens()->itemText(1), QStringLiteral("Screen2 [X:1920, Y:0,  800 x 600]"));
        QCOMPARE(mapping().screenPart, QRect(63, 29, 500, 352));
        QCOMPARE(mapping().absrect, QRect(1920, 0, 800, 600));

        // The whole monitor stays whole when it grows or turns.
        child<QPushButton>("btnFullScreen")->click();
        QVERIFY(setMonitorsAndSettle(
            {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), monitor("GSM5B7F", QRect(1920, 0, 2560, 1440))}));
        QCOMPARE(mapping().screenPart, QRect(0, 0, 2560, 1440));
        QVERIFY(setMonitorsAndSettle({monitor("DEL4321", QRect(0, 0, 1920, 1080), true),
                                      monitor("GSM5B7F", QRect(1920, 0, 1440, 2560), false, 1)}));
        QCOMPARE(mapping().screenPart, QRect(0, 0, 1440, 2560));
        QCOMPARE(spins("screen"), QRect(0, 0, 1440, 2560));
    }

    void allStaysAll()
    {
        openPage(tm09(), twoMonitors());
        screens()->setCurrentIndex(2);
        QCOMPARE(mapping().screenPart, QRect(0, 0, 3200, 1080));

        // A third monitor: still all of them, the whole desktop.
        std::vector<SimulatedMonitor> three = twoMonitors();
        three.push_back(monitor("AOC2402", QRect(3200, 0, 1920, 1200)));
        QVERIFY(setMonitorsAndSettle(three));
        QCOMPARE(screens()->count(), 4);
        QCOMPARE(screens()->currentIndex(), 3);
        QCOMPARE(mapping().screenIndex, 3);
        QCOMPARE(mapping().absrect, QRect(0, 0, 5120, 1200));
        QCOMPARE(mapping().screenPart, QRect(0, 0, 5120, 1200));

        // A stored "All" is known by its identify code, whatever index was stored with it.
        mapping().screenIndex = 1;
        page->reloadFromConfiguration();
        QCOMPARE(screens()->currentIndex(), 3);
        QCOMPARE(mapping().screenIndex, 3);
        // A monitor that is gone is not "All": the first monitor stands in for it, and the stored
        // choice waits for the monitor's return.
        screens()->setCurrentIndex(2);
        QVERIFY(setMonitorsAndSettle(twoMonitors()));
        QCOMPARE(screens()->currentIndex(), 0);
        QCOMPARE(mapping().absrect, QRect(0, 0, 1920, 1080));
        QCOMPARE(mapping().screenIndex, 2);
        QCOMPARE(code(), QStringLiteral("AOC2402"));
        QVERIFY(setMonitorsAndSettle(three));
        QCOMPARE(screens()->currentIndex(), 2);
        QCOMPARE(mapping().absrect, QRect(3200, 0, 1920, 1200));

        // Gone again; picking the monitor that stands in makes it the choice.
        QVERIFY(setMonitorsAndSettle(twoMonitors()));
        emit screens()->activated(0);
        QCOMPARE(mapping().screenIndex, 0);
        QCOMPARE(code(), QStringLiteral("DEL4321"));
    }

    // Two monitors of one make and model carry one identify code: which of them the user chose is
    // the stored index. The chosen twin gone, the other one stands in (shown and mapped, the choice
    // kept); the chosen twin back, the page shows it again.
    void twinsAreToldApartByTheStoredIndex_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<int>("shownWhileGone");
        QTest::addColumn<int>("storedWhileGone");
        QTest::newRow("second chosen, second leaves") << 1 << 1 << 0 << 1;
        QTest::newRow("second chosen, first leaves") << 1 << 0 << 0 << 1;
        QTest::newRow("first chosen, second leaves") << 0 << 1 << 0 << 0;
    }
    void twinsAreToldApartByTheStoredIndex()
    {
        QFETCH(int, chosen);
        QFETCH(int, leaving);
        QFETCH(int, shownWhileGone);
        QFETCH(int, storedWhileGone);
        const std::vector<SimulatedMonitor> twins{monitor("DEL4321", QRect(0, 0, 1920, 1080), true),
                                                  monitor("DEL4321", QRect(1920, 0, 2560, 1440))};
        openPage(tm09(), twins);
        screens()->setCurrentIndex(chosen); // the user's pick
        emit screens()->activated(chosen);
        QCOMPARE(mapping().screenIndex, chosen);
        QCOMPARE(code(), QStringLiteral("DEL4321"));

        std::vector<SimulatedMonitor> left{twins.at(size_t(1 - leaving))};
        left.front().mode.moveTopLeft(QPoint(0, 0));
        left.front().primary = true;
        QVERIFY(setMonitorsAndSettle(left));
        QCOMPARE(screens()->currentIndex(), shownWhileGone);
        QCOMPARE(mapping().absrect.size(), left.front().mode.size());
        QCOMPARE(mapping().screenIndex, storedWhileGone);
        QCOMPARE(code(), QStringLiteral("DEL4321"));

        QVERIFY(setMonitorsAndSettle(twins));
        QCOMPARE(screens()->currentIndex(), chosen);
        QCOMPARE(mapping().screenIndex, chosen);
        QCOMPARE(mapping().absrect, twins.at(size_t(chosen)).mode);
    }

    // A monitor before two twins leaves, and each moves one place down the list (each stays on its
    // adapter): the chosen twin is still shown and mapped, also after a reload, and the stored choice
    // stays for the list as it was; the monitor back, all is as before. Each twin chosen in turn.
    void chosenTwinFoundWhenAMonitorBeforeLeaves_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::newRow("first twin") << 1;
        QTest::newRow("second twin") << 2;
    }
    void chosenTwinFoundWhenAMonitorBeforeLeaves()
    {
        QFETCH(int, chosen);
        std::vector<SimulatedMonitor> three{monitor("BNQ78A6", QRect(0, 0, 1280, 1024), true),
                                            monitor("DEL4321", QRect(1280, 0, 1920, 1080)),
                                            monitor("DEL4321", QRect(3200, 0, 2560, 1440))};
        for (size_t i = 0; i < three.size(); ++i)
            three[i].adapterName = "\\\\.\\DISPLAY" + std::to_string(i + 1);
        openPage(tm09(), three);
        screens()->setCurrentIndex(chosen); // the user's pick
        emit screens()->activated(chosen);
        QCOMPARE(mapping().screenIndex, chosen);

        std::vector<SimulatedMonitor> twins{three[1], three[2]};
        twins[0].mode.moveLeft(0);
        twins[0].primary = true;
        twins[1].mode.moveLeft(1920);
        QVERIFY(setMonitorsAndSettle(twins));
        const SimulatedMonitor &chosenTwin = twins[size_t(chosen - 1)];
        for (int reload = 0; reload < 2; ++reload) {
            if (reload)
                page->reloadFromConfiguration();
            QCOMPARE(screens()->currentIndex(), chosen - 1);
            QCOMPARE(mapping().absrect, chosenTwin.mode);
            QCOMPARE(mapping().screenIndex, chosen);
            QCOMPARE(code(), QStringLiteral("DEL4321"));
        }

        QVERIFY(setMonitorsAndSettle(three));
        QCOMPARE(screens()->currentIndex(), chosen);
        QCOMPARE(mapping().screenIndex, chosen);
        QCOMPARE(mapping().absrect, three[size_t(chosen)].mode);
    }

    void calibrationCancelledOrFinished()
    {
        openPage(tm07(), withPenDisplay());
        mapping().kx = 1.1;
        mapping().ky = 1.05;
        mapping().kcx = 0.95;
        mapping().kcy = 1.02;
        ZScreenCalibrateDlg *overlay = page->calibrationOverlay();

        applies = 0;
        child<QPushButton>("btnCalibrate")->click();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), QRect(1920, 0, 1920, 1080));
        QCOMPARE(mapping().kx, 1.0);
        QCOMPARE(mapping().kcy, 1.0);
        QCOMPARE(applies, 1); // the pen runs uncalibrated meanwhile
        tap(overlay, calibrationMarks(overlay->size())[0]);
        QTest::keyClick(overlay, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(mapping().kx, 1.1, 60000);
        QCOMPARE(mapping().ky, 1.05);
        QCOMPARE(mapping().kcx, 0.95);
        QCOMPARE(mapping().kcy, 1.02);
        QCOMPARE(applies, 2);

        // Five taps, the centre one 96 pixels right of its mark: Kcx 1.1.
        child<QPushButton>("btnCalibrate")->click();
        std::array<QPoint, 5> marks = calibrationMarks(overlay->size());
        marks[4] += QPoint(96, 0);
        for (const QPoint &mark : marks)
            tap(overlay, mark);
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(mapping().kcx, 1.1), 60000);
        QCOMPARE(mapping().kx, 1.0);
        QCOMPARE(mapping().ky, 1.0);
        QCOMPARE(mapping().kcy, 1.0);
    }

    void runningCalibrationKeepsThePreviousFactors()
    {
        openPage(tm07(), withPenDisplay());
        QSignalSpy toast(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        mapping().kx = 1.1;
        mapping().kcx = 0.95;
        ZScreenCalibrateDlg *overlay = page->calibrationOverlay();
        auto *calibrate = child<QPushButton>("btnCalibrate");
        calibrate->click();
        QVERIFY(overlay->isVisible());
        QVERIFY(!calibrate->isEnabled());

        // A second start while the overlay runs changes nothing (the button may be reachable on
        // another monitor through the keyboard).
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnCalibrate_clicked"));
        // Save, and the automatic rotation's save, write the factors from before the overlay.
        child<QPushButton>("btnOK")->click();
        TabletConfigurePtr saved = readModelConfigure(QStringLiteral("TM07"), false);
        QVERIFY(saved);
        QCOMPARE(saved->mapping.kx, 1.1);
        QCOMPARE(saved->mapping.kcx, 0.95);
        QCOMPARE(mapping().kx, 1.0); // the pen still runs uncalibrated

        // Five taps, the centre one a quarter off: refused with a message, the factors kept.
        const int toasts = toast.size();
        std::array<QPoint, 5> marks = calibrationMarks(overlay->size());
        marks[4] += QPoint(240, 0);
        for (const QPoint &mark : marks)
            tap(overlay, mark);
        QVERIFY(!overlay->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(mapping().kx, 1.1, 60000);
        QCOMPARE(mapping().kcx, 0.95);
        QVERIFY(calibrate->isEnabled());
        QCOMPARE(toast.size(), toasts + 1);
        QCOMPARE(toast.last().at(0).toString(), QStringLiteral("Calibration cancelled: taps too far from the marks"));

        // After a calibration the saves write what it found.
        calibrate->click();
        for (const QPoint &mark : calibrationMarks(overlay->size()))
            tap(overlay, mark);
        QTRY_VERIFY_WITH_TIMEOUT(calibrate->isEnabled(), 60000);
        child<QPushButton>("btnOK")->click();
        saved = readModelConfigure(QStringLiteral("TM07"), false);
        QVERIFY(saved);
        QCOMPARE(saved->mapping.kx, 1.0);
        QCOMPARE(saved->mapping.kcx, 1.0);
    }

    void calibrationOfAReplacedConfigurationIsCancelled()
    {
        openPage(tm07(), withPenDisplay());
        QSignalSpy toast(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        mapping().kx = 1.1;
        const TabletConfigurePtr calibrated = currentConfigure();
        ZScreenCalibrateDlg *overlay = page->calibrationOverlay();
        child<QPushButton>("btnCalibrate")->click();
        std::array<QPoint, 5> marks = calibrationMarks(overlay->size());
        tap(overlay, marks[0]);

        // The main window selects the device again while the overlay runs.
        setCurrentConfigure(loadConfigure(QStringLiteral("TM07"), true));
        currentConfigure()->mapping.kx = 1.05;
        page->reloadFromConfiguration();
        QVERIFY(!overlay->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(toast.size(), 1, 60000);
        QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Calibration cancelled"));
        QCOMPARE(mapping().kx, 1.05);
        QCOMPARE(calibrated->mapping.kx, 1.1);

        // One that finishes after the switch (no reload in between) says the same and stores nothing.
        child<QPushButton>("btnCalibrate")->click();
        for (size_t i = 0; i < 4; ++i)
            tap(overlay, marks[i]);
        setCurrentConfigure(loadConfigure(QStringLiteral("TM07"), true));
        tap(overlay, marks[4] + QPoint(96, 0));
        QTRY_COMPARE_WITH_TIMEOUT(toast.size(), 2, 60000);
        QCOMPARE(toast.at(1).at(0).toString(), QStringLiteral("Calibration cancelled"));
        QCOMPARE(mapping().kcx, 1.0);
    }

    void automaticRotationFollowsATurn()
    {
        openPage(tm09(), twoMonitors());
        currentConfigure()->general.orientation = true;
        // Left-handed: the tablet turned by 180° on an upright monitor.
        rotation()->setCurrentIndex(2);

        // A monitor connected: nothing turned, the rotation stays.
        std::vector<SimulatedMonitor> three = twoMonitors();
        three.push_back(monitor("AOC2402", QRect(3200, 0, 1920, 1200)));
        QVERIFY(setMonitorsAndSettle(three));
        QCOMPARE(mapping().rotation, 2);
        QCOMPARE(rotation()->currentIndex(), 2);

        // The selected monitor turned to portrait: the tablet follows and the page saves.
        three[0] = monitor("DEL4321", QRect(0, 0, 1080, 1920), true, 1);
        three[1].mode.moveLeft(1080);
        three[2].mode.moveLeft(2360);
        QVERIFY(setMonitorsAndSettle(three));
        QCOMPARE(mapping().rotation, 1);
        const TabletConfigurePtr saved = readModelConfigure(QStringLiteral("TM09"), false);
        QVERIFY(saved);
        QCOMPARE(saved->mapping.rotation, 1);
    }

    void rotatingAPenDisplay()
    {
        openPage(tm07(), withPenDisplay());
        QVERIFY(currentConfigure()->general.orientation);
        // 90° chosen by the user turns the pen display; the page then follows the display change.
        QVERIFY(changeDisplaysAndSettle([&] {
            rotation()->setCurrentIndex(1);
            emit rotation()->activated(1);
        }));
        QCOMPARE(simulatedModeChanges(), 1);
        QCOMPARE(simulatedDisplays().adapters.at(1).mode.orientation, 1);
        QCOMPARE(mapping().rotation, 1);
        QCOMPARE(screens()->itemText(1), QStringLiteral("Screen2 [X:1920, Y:0,  1080 x 1920]"));

        // Turned behind the page's back: the system's display-change message rebuilds the preview
        // at once, and the page takes the display's orientation and saves it.
        ZDisplayPanel *display = child<ZDisplayMappingPanel>("mappingPanel")->displayPanel();
        QSignalSpy rebuilt(display, &ZDisplayPanel::displayChanged);
        QVERIFY(changeDisplaysAndSettle([&] {
            QVERIFY(rotateDisplay(enumerateMonitors(false).at(1), 2));
            page->checkScreenChange();
            QCOMPARE(rebuilt.size(), 1);
            QCOMPARE(display->screens().at(1).record.orientation, 2);
        }));
        QCOMPARE(mapping().rotation, 2);
        QCOMPARE(rotation()->currentIndex(), 2);
        const TabletConfigurePtr saved = readModelConfigure(QStringLiteral("TM07"), false);
        QVERIFY(saved);
        QCOMPARE(saved->mapping.rotation, 2);

        // Without automatic rotation the page keeps its rotation.
        currentConfigure()->general.orientation = false;
        QVERIFY(changeDisplaysAndSettle([&] { QVERIFY(rotateDisplay(enumerateMonitors(false).at(1), 0)); }));
        QCOMPARE(mapping().rotation, 2);
    }

    // The dialog edits nothing of the mapping: a configuration that replaced the one it opened on
    // keeps its own rotation.
    void moreOptionsWritesNoRotation()
    {
        openPage(tm07(), withPenDisplay());
        mapping().rotation = 3;
        const TabletConfigurePtr before = currentConfigure();
        MappingOptions shown;
        ScopedModalRunner runner([&](QDialog &dialog) {
            shown = static_cast<ZMappingOptionDlg &>(dialog).options();
            // A device switch while the dialog runs.
            setCurrentConfigure(before->clone());
            currentConfigure()->mapping.rotation = 0;
            return int(QDialog::Accepted);
        });
        child<QPushButton>("btnMoreOptions")->click();
        QCOMPARE(shown.rotation, 3);
        QCOMPARE(shown.screenIndex, 1);
        QVERIFY(shown.penDisplay);
        QVERIFY(shown.ownMonitor);
        QVERIFY(currentConfigure() != before);
        QCOMPARE(mapping().rotation, 0);
        QCOMPARE(rotation()->currentIndex(), 0);
    }

    void retranslatesTheScreenItems()
    {
        openPage(tm09(), twoMonitors());
        tabletLanguage.setLanguage(TabletLanguage::German);
        page->retranslate();
        const QString screen = QCoreApplication::translate("ZMappingPanel", "Screen");
        const QString all = QCoreApplication::translate("ZMappingPanel", "All");
        tabletLanguage.setLanguage(TabletLanguage::English);
        QVERIFY(screen != QLatin1String("Screen"));
        QCOMPARE(screens()->itemText(0), screen + QStringLiteral("1 [X:0, Y:0,  1920 x 1080]"));
        QCOMPARE(screens()->itemText(2), all + QStringLiteral(" [X:0, Y:0,  3200 x 1080]"));
    }

    // Save names the settings it could not write; with both files written it says nothing more.
    void saveSaysWhatWasNotSaved()
    {
        openPage(tm09(), twoMonitors());
        QStringList messages;
        ScopedModalRunner runner([&messages](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            messages << (box ? box->windowTitle() + ": " + box->text() : dialog.objectName());
            return int(QMessageBox::Ok);
        });
        QFile::remove(generalConfigPath()); // an earlier test may have saved
        QVERIFY(QDir().mkpath(generalConfigPath()));
        child<QPushButton>("btnOK")->click();
        QCOMPARE(messages, QStringList{"Save Settings: The general settings could not be saved.\n"
                                       "comm.xml could not be written: Filename refers to a directory"});
        QVERIFY(QFileInfo(userConfigPath(QStringLiteral("TM09"))).isFile()); // the model file is written

        QVERIFY(QDir().rmdir(generalConfigPath()));
        messages.clear();
        child<QPushButton>("btnOK")->click();
        QCOMPARE(messages, QStringList());
        QVERIFY(readModelConfigure(QStringLiteral("TM09"), false));
        QVERIFY(QFile::remove(userConfigPath(QStringLiteral("TM09"))));
        QVERIFY(QFile::remove(generalConfigPath()));
    }

    // The page saves on its own when the tablet follows a monitor that turned: a failure of that
    // save is said then, with its reason, and a later Save on any page that succeeds says only
    // that it saved.
    void aSaveOfItsOwnSaysItsOwnFailure_data()
    {
        QTest::addColumn<QString>("savedOn");
        QTest::newRow("mapping page") << "mapping";
        QTest::newRow("pen page") << "pen";
        QTest::newRow("hotkey page") << "hotkey";
    }
    void aSaveOfItsOwnSaysItsOwnFailure()
    {
        QFETCH(QString, savedOn);
        openPage(tm09(), twoMonitors());
        currentConfigure()->general.orientation = true;
        QStringList messages;
        ScopedModalRunner runner([&messages](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            messages << (box ? box->windowTitle() + ": " + box->text() : dialog.objectName());
            return int(QMessageBox::Ok);
        });
        QSignalSpy toasts(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        QFile::remove(generalConfigPath()); // an earlier test may have saved
        QVERIFY(QDir().mkpath(generalConfigPath()));

        // The selected monitor turns to portrait: the page follows and saves, and comm.xml fails.
        QVERIFY(setMonitorsAndSettle({monitor("DEL4321", QRect(0, 0, 1080, 1920), true, 1),
                                      monitor("GSM5B7F", QRect(1080, 0, 1280, 1024))}));
        QCOMPARE(mapping().rotation, 1);
        QCOMPARE(messages, QStringList{"Save Settings: The general settings could not be saved.\n"
                                       "comm.xml could not be written: Filename refers to a directory"});
        QCOMPARE(toasts.size(), 0);

        QVERIFY(QDir().rmdir(generalConfigPath()));
        messages.clear();
        std::unique_ptr<QWidget> other;
        if (savedOn == "pen") {
            auto pen = std::make_unique<ZPenPanel>();
            pen->refreshAppList();
            pen->reloadFromConfiguration();
            other = std::move(pen);
        } else if (savedOn == "hotkey") {
            auto hotkey = std::make_unique<ZHotkeyPanel>();
            hotkey->reloadFromConfiguration();
            hotkey->refreshAppList();
            other = std::move(hotkey);
        }
        QWidget *saving = other ? other.get() : page.get();
        saving->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(messages, QStringList());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Configuration saved"));
        other.reset();
        QVERIFY(QFile::remove(userConfigPath(QStringLiteral("TM09"))));
        QVERIFY(QFile::remove(generalConfigPath()));
    }
};

OX_REGISTER_QTEST(TestMappingPanel);
#include "tst_zmappingpanel.moc"
