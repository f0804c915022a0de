// Where the pen lands: the mapping the page stores, sent through the pen pipeline, on simulated
// monitors that change while the page runs; and a pen display calibrated through the same road.

#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "config/configurefile.h"
#include "config/modelloading.h"
#include "config/resourcecatalogue.h"
#include "config/tabletlanguage.h"
#include "dialogs/calibration.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/pageutils.h"
#include "pages/zmappingpanel.h"
#include "service/configureloader.h"
#include "service/displays/monitors.h"
#include "service/pen/penpipeline.h"
#include "service/pen/pensettings.h"
#include "service/pen/tabletpacketwrapper.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/mappingtestsupport.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "widgets/modalrunner.h"
#include "widgets/uiconfigure.h"
#include "widgets/zunitedit.h"

namespace {

// The first monitor as the changes leave it: 1920 x 1080, then 2560 x 1440, then turned to
// portrait; the last change also connects another monitor.
struct Step
{
    QSize first;
    int orientation;
    bool extra;
};
const Step kSteps[] = {{{1920, 1080}, 0, false}, {{2560, 1440}, 0, false}, {{1440, 2560}, 1, false},
                       {{1440, 2560}, 1, true}};

using MonitorSet = std::function<std::vector<SimulatedMonitor>(const Step &)>;

} // namespace

Q_DECLARE_METATYPE(MonitorSet)

namespace {

// Monitors side by side from x = 0 to the right, the first one primary; the extra one to the right.
std::vector<SimulatedMonitor> inARow(const Step &step, std::vector<std::pair<const char *, QSize>> others)
{
    std::vector<SimulatedMonitor> monitors{monitor("DEL4321", QRect(QPoint(0, 0), step.first), true, step.orientation)};
    int x = step.first.width();
    if (step.extra)
        others.emplace_back("AOC2402", QSize(1920, 1200));
    for (const auto &other : others) {
        monitors.push_back(monitor(other.first, QRect(QPoint(x, 0), other.second), false,
                                   other.second.height() > other.second.width() ? 1 : 0));
        x += other.second.width();
    }
    return monitors;
}

enum Selection { Monitor0, Monitor1, Monitor2, All, Part, PenDisplay };

// The part of the first monitor that Part selects, as fractions of it.
constexpr double kPart[4] = {0.25, 0.2, 0.5, 0.5};

// A point where the pen landed, in desktop pixels (the desktop box from 0, 0).
QPointF landing(const MappedPenPoint &mapped, QSize desktop)
{
    return QPointF(mapped.x / double(kDesktopRange) * desktop.width(), mapped.y / double(kDesktopRange) * desktop.height());
}

// The pipeline of one configuration and device (no outputs: the mapped point tells where the pen
// goes).
struct Pipeline
{
    PenPipeline pipeline{nullptr, nullptr};
    Pipeline(const TabletConfigure &configure, const TabletDeviceInfo &device)
    {
        pipeline.setSettings(std::make_shared<const PenPipelineSettings>(penPipelineSettings(configure)));
        pipeline.setDevice(std::make_shared<const TabletDeviceInfo>(device));
        pipeline.setMonitors(std::make_shared<const MonitorLayout>(monitorLayout(enumerateMonitors(false))));
    }
    // The hovering pen at a tablet point; false when nothing was mapped.
    bool map(int x, int y, MappedPenPoint &mapped)
    {
        TabletPenPacket packet(0xA0, x, y, 0, 0, 0, 0, 0, 0);
        return pipeline.processPenPacket(packet) && pipeline.mapPenPacket(packet, &mapped);
    }
};

// A pen display whose digitizer is off, turned by `rotation` quarter turns with its picture, on a
// monitor of its own at 0, 0. The monitor is portrait for the quarter turns.
struct TurnedPenDisplay
{
    TabletDeviceInfo device = tm07();
    int rotation = 0;
    double scale = 1.0;   // the pen reports this much farther from the centre than it is
    double offsetX = 0.0; // and this part of the active area further right (the digitizer's axes)

    QSize screen() const { return rotation % 2 ? QSize(1080, 1920) : QSize(1920, 1080); }

    TabletConfigurePtr configure(const CalibrationFactors &factors) const
    {
        auto configure = std::make_shared<TabletConfigure>();
        TabletMappingConfigure &mapping = configure->mapping;
        mapping.desktopSize = screen();
        mapping.absrect = QRect(QPoint(0, 0), screen());
        mapping.screenPart = QRect(QPoint(0, 0), screen());
        mapping.rotation = rotation;
        mapping.kx = factors.kx;
        mapping.ky = factors.ky;
        mapping.kcx = factors.kcx;
        mapping.kcy = factors.kcy;
        return configure;
    }

    // What the digitizer reports for the pen on a screen pixel.
    QPoint reported(QPointF pixel) const
    {
        const double X = device.maximumX;
        const double Y = device.maximumY;
        const QSize s = screen();
        // Along the turned tablet, then back into the digitizer's axes.
        const double u = pixel.x() / s.width() * (rotation % 2 ? Y : X);
        const double v = pixel.y() / s.height() * (rotation % 2 ? X : Y);
        double x = u;
        double y = v;
        switch (rotation) {
        case 1:
            x = v;
            y = Y - u;
            break;
        case 2:
            x = X - u;
            y = Y - v;
            break;
        case 3:
            x = X - v;
            y = u;
            break;
        default:
            break;
        }
        x = X / 2 + scale * (x - X / 2) + offsetX * X;
        y = Y / 2 + scale * (y - Y / 2);
        return QPoint(qRound(x), qRound(y));
    }

    // Where the pen on a screen pixel puts the pointer, with these factors.
    QPointF pointer(QPointF pixel, const CalibrationFactors &factors) const
    {
        Pipeline pipeline(*configure(factors), device);
        const QPoint at = reported(pixel);
        MappedPenPoint mapped;
        if (!pipeline.map(at.x(), at.y(), mapped))
            return QPointF(-1e6, -1e6);
        return landing(mapped, screen());
    }

    // The factors of the five marks tapped (on the middle of each mark's pixel) through the
    // pipeline; the cursor is on the pixel the pointer is in.
    std::optional<CalibrationFactors> calibrate() const
    {
        std::array<QPoint, 5> captured;
        const std::array<QPoint, 5> marks = calibrationMarks(screen());
        for (size_t i = 0; i < marks.size(); ++i) {
            const QPointF cursor = pointer(QPointF(marks[i]) + QPointF(0.5, 0.5), CalibrationFactors());
            captured[i] = QPoint(int(cursor.x()), int(cursor.y()));
        }
        return calibrationFactors(captured, screen(), rotation);
    }

    // The mean distance between pen and pointer over a 7 x 7 grid of pixel middles (20 % to 80 % of
    // the screen).
    double meanError(const CalibrationFactors &factors) const
    {
        double sum = 0;
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 7; ++j) {
                const QPointF pixel(int((0.2 + 0.1 * i) * screen().width()) + 0.5,
                                    int((0.2 + 0.1 * j) * screen().height()) + 0.5);
                const QPointF error = pointer(pixel, factors) - pixel;
                sum += std::hypot(error.x(), error.y());
            }
        }
        return sum / 49;
    }
};

qint64 fakeNow = 5000000;
qint64 fakeClock()
{
    return fakeNow;
}

// A tap of the pen tip on the calibration overlay with the cursor at a point of the overlay.
void tapOverlay(ZScreenCalibrateDlg *overlay, QPoint at)
{
    QCursor::setPos(overlay->mapToGlobal(at));
    fakeNow += 600;
    for (int pressure : {0, 16383}) {
        TabletPenPacketWrapper wrapper;
        wrapper.reported.pressure = uint16_t(pressure);
        wrapper.maximumPressure = 16383;
        wrapper.valid = 1;
        overlay->onPenData(QVariant::fromValue(wrapper));
    }
}

QString identifyCode(const TabletMappingConfigure &mapping)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(mapping.identifyCode.data()),
                               int(mapping.identifyCode.size()));
}

// The cases of what the user chose meeting monitors that come, go and turn.
enum Choice {
    AllWhileAMonitorIsAway,
    AllSavedOnOneMonitor,
    MonitorAfterAnEarlierLeaves,
    TurnUnderTheOptions,
    TurnUnderTheCalibration,
    SmallCalibrationFactor,
    PixelsUnit
};

} // namespace

class TestMappingPipeline : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;
    std::unique_ptr<ZMappingPanel> page;

    template <typename T> T *child(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }

    void openPage(const TabletDeviceInfo &device, const std::vector<SimulatedMonitor> &monitors)
    {
        openMappingPage(page, device, monitors);
    }

    // The area the selection stands for now, in desktop pixels.
    static QRectF expectedArea(Selection selection, const std::vector<MonitorRecord> &monitors)
    {
        switch (selection) {
        case All:
            return monitors.front().desktopBox;
        case Part: {
            const QRect first = monitors.front().modeRect;
            return QRectF(first.x() + kPart[0] * first.width(), first.y() + kPart[1] * first.height(),
                          kPart[2] * first.width(), kPart[3] * first.height());
        }
        case PenDisplay:
            for (const MonitorRecord &record : monitors) {
                if (record.penDisplay)
                    return record.modeRect;
            }
            return QRectF();
        default:
            return monitors.at(size_t(selection)).modeRect;
        }
    }

    // The tablet's corners and centre, sent through the pipeline with the page's configuration in
    // every rotation, land on the area's corners and centre.
    void checkLanding(const TabletDeviceInfo &device, Selection selection, const QString &when)
    {
        const std::vector<MonitorRecord> monitors = enumerateMonitors(false);
        const QRectF area = expectedArea(selection, monitors);
        const QSize desktop = monitors.front().desktopBox.size();
        const QPointF tl = area.topLeft();
        const QPointF tr(area.x() + area.width() - 1, area.y());
        const QPointF bl(area.x(), area.y() + area.height() - 1);
        const QPointF br(area.x() + area.width() - 1, area.y() + area.height() - 1);
        // Where the tablet's top-left, top-right, bottom-left and bottom-right corners go, by
        // rotation (the tablet turned clockwise).
        const QPointF corners[4][4] = {{tl, tr, bl, br}, {tr, br, tl, bl}, {br, bl, tr, tl}, {bl, tl, br, tr}};
        const int X = device.maximumX;
        const int Y = device.maximumY;
        const QPoint tablet[5] = {{0, 0}, {X, 0}, {0, Y}, {X, Y}, {X / 2, Y / 2}};
        auto *rotation = child<QComboBox>("comboRotation");
        for (int r = 0; r < 4; ++r) {
            rotation->setCurrentIndex(r);
            Pipeline pipeline(*currentConfigure(), device);
            for (int i = 0; i < 5 && !QTest::currentTestFailed(); ++i) {
                MappedPenPoint mapped;
                const QString where = QStringLiteral("%1, rotation %2, point %3").arg(when).arg(r).arg(i);
                QVERIFY2(pipeline.map(tablet[i].x(), tablet[i].y(), mapped), qPrintable(where));
                const QPointF expected = i < 4 ? corners[r][i] : area.center() - QPointF(0.5, 0.5);
                const QPointF got = landing(mapped, desktop);
                QVERIFY2(qAbs(got.x() - expected.x()) <= 1.0 && qAbs(got.y() - expected.y()) <= 1.0,
                         qPrintable(QStringLiteral("%1: landed at (%2, %3), expected (%4, %5)")
                                        .arg(where)
                                        .arg(got.x())
                                        .arg(got.y())
                                        .arg(expected.x())
                                        .arg(expected.y())));
            }
        }
    }

    // The rows of the landing table, every second one from `half` (0 or 1) on.
    static void landingRows(int half)
    {
        QTest::addColumn<MonitorSet>("monitors");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("penDisplay");
        const MonitorSet one = [](const Step &s) { return inARow(s, {}); };
        const MonitorSet two = [](const Step &s) { return inARow(s, {{"GSM5B7F", QSize(1280, 1024)}}); };
        const MonitorSet three = [](const Step &s) {
            return inARow(s, {{"GSM5B7F", QSize(1280, 1024)}, {"BNQ78A6", QSize(1600, 900)}});
        };
        const MonitorSet portrait = [](const Step &s) { return inARow(s, {{"GSM5B7F", QSize(1080, 1920)}}); };
        // The second monitor left of the primary: the virtual desktop starts at -1280.
        const MonitorSet negative = [](const Step &s) {
            std::vector<SimulatedMonitor> monitors{
                monitor("DEL4321", QRect(QPoint(0, 0), s.first), true, s.orientation),
                monitor("GSM5B7F", QRect(-1280, -200, 1280, 1024))};
            if (s.extra)
                monitors.push_back(monitor("AOC2402", QRect(s.first.width(), 0, 1920, 1200)));
            return monitors;
        };
        const MonitorSet pen = [](const Step &s) { return inARow(s, {{"OXL1234", QSize(1920, 1080)}}); };

        int row = 0;
        const auto rows = [&row, half](const char *name, const MonitorSet &set, std::vector<Selection> selections) {
            const char *names[] = {"monitor 1", "monitor 2", "monitor 3", "All", "part", "pen display"};
            for (Selection selection : selections) {
                if (row++ % 2 != half)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(names[selection]))))
                    << set << int(selection) << (selection == PenDisplay);
            }
        };
        // Each monitor of a set in some row (every change of display takes its time).
        rows("one", one, {Monitor0});
        rows("two", two, {Monitor0, Monitor1, All, Part});
        rows("three", three, {Monitor2, All});
        rows("portrait", portrait, {Monitor1});
        rows("negative origin", negative, {Monitor1, All});
        rows("pen display", pen, {PenDisplay});
    }

    // The page's selection on a set of monitors, then three changes of the monitors.
    void penLands()
    {
        QFETCH(MonitorSet, monitors);
        QFETCH(int, selection);
        QFETCH(bool, penDisplay);
        const TabletDeviceInfo device = penDisplay ? tm07() : tm09();
        openPage(device, monitors(kSteps[0]));
        auto *screens = child<QComboBox>("comboScreens");
        switch (selection) {
        case All:
            screens->setCurrentIndex(screens->count() - 1);
            break;
        case Part: {
            screens->setCurrentIndex(0);
            const char *names[] = {"screenX", "screenY", "screenW", "screenH"};
            const int sizes[] = {1920, 1080, 1920, 1080};
            for (int i = 0; i < 4; ++i)
                child<ZUnitEdit>(names[i])->setValue(int(kPart[i] * sizes[i]));
            break;
        }
        case PenDisplay:
            break; // the page selects the pen display's own monitor
        default:
            screens->setCurrentIndex(selection);
            break;
        }
        checkLanding(device, Selection(selection), QStringLiteral("as selected"));
        for (size_t step = 1; step < std::size(kSteps) && !QTest::currentTestFailed(); ++step) {
            QVERIFY(setMonitorsAndSettle(monitors(kSteps[step])));
            checkLanding(device, Selection(selection), QStringLiteral("after change %1").arg(step));
        }
    }

    // Where the tablet's centre (or another tablet point) lands with the current configuration.
    static QPointF landed(const TabletDeviceInfo &device, QPoint tablet)
    {
        Pipeline pipeline(*currentConfigure(), device);
        MappedPenPoint mapped;
        if (!pipeline.map(tablet.x(), tablet.y(), mapped))
            return QPointF(-1e6, -1e6);
        return landing(mapped, enumerateMonitors(false).front().desktopBox.size());
    }
    static QPointF centreLanded(const TabletDeviceInfo &device)
    {
        return landed(device, QPoint(device.maximumX / 2, device.maximumY / 2));
    }
    // The middle of a rectangle of desktop pixels, as the pen lands on it.
    static QPointF middle(const QRect &pixels) { return QRectF(pixels).center() - QPointF(0.5, 0.5); }
    static bool near(QPointF got, QPointF expected) { return (got - expected).manhattanLength() <= 2.0; }

    void choiceRow(Choice choice);

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(loadResources());
        tabletLanguage.setLanguage(TabletLanguage::English);
        UIConfigure::setApplyHandler(nullptr);
        ZScreenCalibrateDlg::setClock(fakeClock);
        ZTipMsgboxDlg::createTipInstance();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    }
    void cleanupTestCase()
    {
        page.reset();
        ZScreenCalibrateDlg::setClock(nullptr);
        ZTipMsgboxDlg::tipInstance()->hide();
        setCurrentDeviceInfoSource({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        QVERIFY(setMonitorsAndSettle({}));
        home.reset();
    }

    void calibrationCorrectsInEveryRotation()
    {
        double upright = 0;
        for (int rotation = 0; rotation < 4; ++rotation) {
            TurnedPenDisplay scaled;
            scaled.rotation = rotation;
            scaled.scale = 1.05;
            QVERIFY(scaled.meanError(CalibrationFactors()) > 10);
            const std::optional<CalibrationFactors> factors = scaled.calibrate();
            QVERIFY2(factors, qPrintable(QStringLiteral("rotation %1").arg(rotation)));
            const double scaledError = scaled.meanError(*factors);
            QVERIFY2(scaledError < 1.0,
                     qPrintable(QStringLiteral("5 percent scale error, rotation %1: %2 px").arg(rotation).arg(scaledError)));

            TurnedPenDisplay shifted;
            shifted.rotation = rotation;
            shifted.offsetX = 0.01;
            const std::optional<CalibrationFactors> shiftFactors = shifted.calibrate();
            QVERIFY(shiftFactors);
            const double shiftError = shifted.meanError(*shiftFactors);
            if (rotation == 0)
                upright = shiftError;
            QVERIFY2(shiftError <= upright + 0.5,
                     qPrintable(QStringLiteral("1 percent offset, rotation %1: %2 px, upright %3 px")
                                    .arg(rotation)
                                    .arg(shiftError)
                                    .arg(upright)));
        }
    }

    // The table is long (every change of display takes its time), so its rows are split between two
    // functions that the program's ctest shards run side by side.
    void penLandsOnTheMappedArea1_data() { landingRows(0); }
    void penLandsOnTheMappedArea1() { penLands(); }
    void penLandsOnTheMappedArea2_data() { landingRows(1); }
    void penLandsOnTheMappedArea2() { penLands(); }

    // What the user chose stays chosen, and the pen follows it, while monitors come, go and turn.
    void choiceSurvivesMonitorChanges_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("All, a monitor away and back") << int(AllWhileAMonitorIsAway);
        QTest::newRow("All saved, started on one monitor, a second plugged in") << int(AllSavedOnOneMonitor);
        QTest::newRow("a monitor, an earlier one leaving") << int(MonitorAfterAnEarlierLeaves);
        QTest::newRow("a turn under More Options") << int(TurnUnderTheOptions);
        QTest::newRow("a turn under the calibration") << int(TurnUnderTheCalibration);
        QTest::newRow("a calibration factor of 0.75") << int(SmallCalibrationFactor);
        QTest::newRow("the screen fields' unit in English") << int(PixelsUnit);
    }
    void choiceSurvivesMonitorChanges()
    {
        QFETCH(int, choice);
        choiceRow(Choice(choice));
        page.reset();
    }
};

void TestMappingPipeline::choiceRow(Choice choice)
{
    const std::vector<SimulatedMonitor> one{monitor("DEL4321", QRect(0, 0, 1920, 1080), true)};
    const std::vector<SimulatedMonitor> two{monitor("DEL4321", QRect(0, 0, 1920, 1080), true),
                                            monitor("SAM0C4E", QRect(1920, 0, 1920, 1080))};
    QComboBox *screens = nullptr;
    switch (choice) {
    case AllWhileAMonitorIsAway: {
        openPage(tm09(), two);
        screens = child<QComboBox>("comboScreens");
        screens->setCurrentIndex(2);
        QVERIFY(near(centreLanded(tm09()), QPointF(1919.5, 539.5)));
        // Away: the one monitor is mapped, "All" stays the choice.
        QVERIFY(setMonitorsAndSettle(one));
        QCOMPARE(screens->count(), 1);
        QVERIFY(near(centreLanded(tm09()), QPointF(959.5, 539.5)));
        QCOMPARE(identifyCode(currentConfigure()->mapping), QStringLiteral("ALL7A3C"));
        // A save meanwhile keeps the choice too.
        QVERIFY(saveConfigure());
        const TabletConfigurePtr saved = readModelConfigure(QStringLiteral("TM09"), false);
        QVERIFY(saved);
        QCOMPARE(identifyCode(saved->mapping), QStringLiteral("ALL7A3C"));
        // Back: all of them again.
        QVERIFY(setMonitorsAndSettle(two));
        QCOMPARE(screens->currentText(), QStringLiteral("All [X:0, Y:0,  3840 x 1080]"));
        QVERIFY(near(centreLanded(tm09()), QPointF(1919.5, 539.5)));
        QCOMPARE(currentConfigure()->mapping.screenPart, QRect(0, 0, 3840, 1080));
        break;
    }
    case AllSavedOnOneMonitor: {
        QVERIFY(setMonitorsAndSettle(one));
        setCurrentDeviceInfoSource([] { return std::optional<TabletDeviceInfo>(tm09()); });
        const TabletConfigurePtr configure = loadConfigure(QStringLiteral("TM09"), true);
        QVERIFY(configure);
        // As saved on two monitors with "All".
        TabletMappingConfigure &mapping = configure->mapping;
        mapping.screenIndex = 2;
        std::copy_n("ALL7A3C", mapping.identifyCode.size(), mapping.identifyCode.begin());
        mapping.absrect = mapping.screenPart = QRect(0, 0, 3840, 1080);
        setCurrentConfigure(configure);
        page = std::make_unique<ZMappingPanel>();
        page->reloadFromConfiguration();
        page->commitConfiguration();
        screens = child<QComboBox>("comboScreens");
        QVERIFY(near(centreLanded(tm09()), QPointF(959.5, 539.5)));
        QCOMPARE(identifyCode(currentConfigure()->mapping), QStringLiteral("ALL7A3C"));
        QCOMPARE(currentConfigure()->mapping.screenIndex, 2);
        QVERIFY(setMonitorsAndSettle(two));
        QCOMPARE(screens->currentIndex(), 2);
        QVERIFY(near(centreLanded(tm09()), QPointF(1919.5, 539.5)));
        break;
    }
    case MonitorAfterAnEarlierLeaves: {
        const auto gsm = [](int x) { return monitor("GSM5B7F", QRect(x, 0, 1280, 1024), x == 0); };
        const auto bnq = [](int x) { return monitor("BNQ78A6", QRect(x, 0, 1600, 900)); };
        openPage(tm09(), {monitor("DEL4321", QRect(0, 0, 1920, 1080), true), gsm(1920), bnq(3200)});
        screens = child<QComboBox>("comboScreens");
        screens->setCurrentIndex(1);
        QVERIFY(near(centreLanded(tm09()), QPointF(2559.5, 511.5)));
        // The first monitor leaves: GSM is the first now, and stays the one.
        QVERIFY(setMonitorsAndSettle({gsm(0), bnq(1280)}));
        QCOMPARE(screens->currentIndex(), 0);
        QVERIFY(near(centreLanded(tm09()), QPointF(639.5, 511.5)));
        // It comes back: GSM is the second again.
        QVERIFY(setMonitorsAndSettle({monitor("DEL4321", QRect(0, 0, 1920, 1080), true), gsm(1920), bnq(3200)}));
        QCOMPARE(screens->currentIndex(), 1);
        QVERIFY(near(centreLanded(tm09()), QPointF(2559.5, 511.5)));
        break;
    }
    case TurnUnderTheOptions: {
        openPage(tm09(), two);
        QVERIFY(currentConfigure()->general.orientation);
        const std::vector<SimulatedMonitor> turned{monitor("DEL4321", QRect(0, 0, 1080, 1920), true, 1),
                                                   monitor("SAM0C4E", QRect(1080, 0, 1920, 1080))};
        bool settled = false;
        {
            ScopedModalRunner runner([&](QDialog &) {
                // The monitor turns while the dialog is open; the page follows.
                settled = setMonitorsAndSettle(turned);
                return int(QDialog::Accepted);
            });
            child<QPushButton>("btnMoreOptions")->click();
        }
        QVERIFY(settled);
        QCOMPARE(currentConfigure()->mapping.rotation, 1);
        QCOMPARE(child<QComboBox>("comboRotation")->currentIndex(), 1);
        // Turned a quarter clockwise: the tablet's top-left corner on the monitor's top-right.
        QVERIFY(near(landed(tm09(), QPoint(0, 0)), QPointF(1079, 0)));
        QVERIFY(near(centreLanded(tm09()), QPointF(539.5, 959.5)));
        break;
    }
    case TurnUnderTheCalibration: {
        const std::vector<SimulatedMonitor> withPen{monitor("DEL4321", QRect(0, 0, 1920, 1080), true),
                                                    monitor("OXL1234", QRect(1920, 0, 1920, 1080))};
        openPage(tm07(), withPen);
        QSignalSpy toast(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        currentConfigure()->mapping.kx = 1.1;
        ZScreenCalibrateDlg *overlay = page->calibrationOverlay();
        auto *rotation = child<QComboBox>("comboRotation");
        child<QPushButton>("btnCalibrate")->click();
        QVERIFY(overlay->isVisible());
        QVERIFY(!rotation->isEnabled()); // no turn from the page while the marks are shown
        tapOverlay(overlay, calibrationMarks(overlay->size())[0]);
        // The pen display turns all the same (its own buttons, the system's settings).
        QVERIFY(changeDisplaysAndSettle([] { QVERIFY(rotateDisplay(enumerateMonitors(false).at(1), 1)); }));
        QVERIFY(!overlay->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(currentConfigure()->mapping.kx, 1.1, kHangGuardMs);
        QCOMPARE(toast.size(), 1);
        QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Calibration cancelled"));
        QVERIFY(rotation->isEnabled());
        QCOMPARE(currentConfigure()->mapping.rotation, 1);
        // Started again, the overlay covers the turned monitor.
        child<QPushButton>("btnCalibrate")->click();
        QCOMPARE(overlay->geometry(), QRect(1920, 0, 1080, 1920));
        overlay->reject();
        QTRY_VERIFY_WITH_TIMEOUT(rotation->isEnabled(), kHangGuardMs);
        break;
    }
    case SmallCalibrationFactor: {
        // A pen display whose pen reports a quarter nearer the centre than it is: the marks tapped
        // where the uncalibrated pointer goes give Kx = Ky = 0.75.
        TurnedPenDisplay display;
        display.scale = 0.75;
        openPage(display.device, {monitor("OXL1234", QRect(0, 0, 1920, 1080), true)});
        QSignalSpy toast(ZTipMsgboxDlg::tipInstance(), &ZTipMsgboxDlg::showMessage);
        ZScreenCalibrateDlg *overlay = page->calibrationOverlay();
        child<QPushButton>("btnCalibrate")->click();
        QCOMPARE(overlay->size(), display.screen());
        for (const QPoint &mark : calibrationMarks(overlay->size())) {
            const QPointF pointer = display.pointer(QPointF(mark) + QPointF(0.5, 0.5), CalibrationFactors());
            tapOverlay(overlay, QPoint(int(pointer.x()), int(pointer.y())));
        }
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(currentConfigure()->mapping.kx < 0.8, kHangGuardMs);
        QVERIFY(qAbs(currentConfigure()->mapping.ky - 0.75) < 0.01);
        QCOMPARE(toast.size(), 0);
        const TabletMappingConfigure &mapping = currentConfigure()->mapping;
        const CalibrationFactors stored{mapping.kx, mapping.ky, mapping.kcx, mapping.kcy};
        QVERIFY(display.meanError(CalibrationFactors()) > 50);
        QVERIFY2(display.meanError(stored) < 2.0, qPrintable(QString::number(display.meanError(stored))));
        break;
    }
    case PixelsUnit: {
        openPage(tm09(), one);
        for (const char *name : {"screenX", "screenY", "screenW", "screenH"}) {
            auto *unit = child<ZUnitEdit>(name)->findChild<QLabel *>(QStringLiteral("labelUnit"));
            QVERIFY(unit);
            unit->ensurePolished();
            QCOMPARE(unit->text(), QStringLiteral("pixels"));
            // Whole, with the three pixels to spare that every text keeps.
            QVERIFY(QFontMetrics(unit->font()).size(Qt::TextShowMnemonic, unit->text()).width() + 3 <=
                    unit->contentsRect().width());
        }
        break;
    }
    }
}

OX_REGISTER_QTEST(TestMappingPipeline);
#include "tst_mappingpipeline.moc"
