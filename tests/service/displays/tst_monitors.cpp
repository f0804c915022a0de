/*
 * Tests the list of monitors, the rotation of pen displays and the listener that reports display
 * changes. Most tests set simulated displays, run the production code and compare records or
 * signals with worked-out values; a few run without a simulation on Qt's own screens. The
 * simulation is global, so cleanup clears it after each test. The two classes are linked by the
 * screen content: the listener holds its signal back while a monitor shows nothing but black.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "service/displays/displaymanager_win32.h"
#include "service/displays/monitorlayout.h"
#include "service/displays/monitors.h"
#include "service/displays/screenstatuslisten.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/service/simulation/simulatedmonitor.h"

namespace {

// The simulation names its monitors by their place in the list, so the first one set is DISPLAY1.
const std::string kDisplay1 = "\\\\.\\DISPLAY1";
const std::string kDisplay2 = "\\\\.\\DISPLAY2";

// The primary at 0, 0 and a second monitor to its left.
std::vector<SimulatedMonitor> twoMonitorsNegativeOrigin()
{
    // The desktop reaches from -1280 to 1920 and is 3200 wide. A negative origin shows whether
    // coordinates are shifted properly.
    return {monitor("OXL1234", QRect(0, 0, 1920, 1080), true), monitor("DEL4321", QRect(-1280, 0, 1280, 1024))};
}

// Builds an attached adapter with one monitor. The mode rectangle is in desktop coordinates and
// may start below zero.
DisplayAdapter adapter(const std::string &name, QRect mode, const std::string &pnpId, int orientation = 0)
{
    DisplayAdapter a;
    a.deviceName = name;
    a.hasMode = true;
    a.mode.x = mode.x();
    a.mode.y = mode.y();
    a.mode.width = mode.width();
    a.mode.height = mode.height();
    a.mode.orientation = orientation;
    // Set for every adapter built here, as a mode without an orientation cannot be rotated.
    a.mode.hasOrientation = true;
    // The monitor's name has to be the adapter's name followed by a backslash and more, which is
    // how the two are matched.
    a.monitorName = name + "\\Monitor0";
    // The PnP id is the part between the first and the second backslash; what follows it does not
    // matter for these tests.
    a.monitorDeviceId = "MONITOR\\" + pnpId + "\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0001";
    return a;
}

// An adapter with neither a mode nor a monitor, which the enumeration has to pass over.
DisplayAdapter detachedAdapter(const std::string &name)
{
    DisplayAdapter a;
    a.deviceName = name;
    return a;
}

struct Expected
{
    std::string adapterName;
    std::string pnpId;
    // The display mode in its own pixels, moved so that the box around the listed modes starts at
    // 0, 0.
    QRect modeRect;
    // The monitor as the desktop sees it, not moved, so it can be negative.
    QRect monitorRect;
    // The monitor rectangle less the origin of the virtual screen.
    QRect shiftedMonitorRect;
    int orientation;
    // Mode pixels per monitor pixel: a mode 2160 wide on a monitor 1080 wide gives 2.0.
    double scale;
    bool penDisplay;
    bool primary;
};

struct GeometryCase
{
    const char *name;
    DisplaySnapshot snapshot;
    // The box around the modes of the listed monitors, moved to 0, 0. It is in mode pixels and can
    // therefore differ in size from the virtual screen.
    QRect desktopBox;
    std::vector<Expected> expected;
};

std::vector<GeometryCase> geometryCases()
{
    std::vector<GeometryCase> cases;
    {
        // The leftmost mode starts at -1280, so everything moves right by 1280: the primary goes
        // from 0 to 1280 and the second monitor to 0.
        GeometryCase c{"two monitors, the second left of the primary", {}, QRect(0, 0, 3200, 1080), {}};
        c.snapshot.adapters = {adapter(kDisplay1, QRect(0, 0, 1920, 1080), "OXL1234"),
                               adapter(kDisplay2, QRect(-1280, 0, 1280, 1024), "DEL4321")};
        c.snapshot.monitors = {{kDisplay1, QRect(0, 0, 1920, 1080), true},
                               {kDisplay2, QRect(-1280, 0, 1280, 1024), false}};
        c.snapshot.virtualScreen = QRect(-1280, 0, 3200, 1080);
        c.expected = {{kDisplay1, "OXL1234", QRect(1280, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
                       QRect(1280, 0, 1920, 1080), 0, 1.0, true, true},
                      {kDisplay2, "DEL4321", QRect(0, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024),
                       QRect(0, 0, 1280, 1024), 0, 1.0, false, false}};
        cases.push_back(c);
    }
    {
        // The pen display stands upright above the primary; its mode has twice the monitor's pixels.
        GeometryCase c{"rotated, scaled pen display above the primary", {}, QRect(0, 0, 2160, 4920), {}};
        // In mode pixels the box is 2160 wide, the larger of the two widths, and 3840 + 1080 =
        // 4920 high.
        c.snapshot.adapters = {adapter(kDisplay1, QRect(0, 0, 1920, 1080), "GSM5B7F"),
                               adapter(kDisplay2, QRect(0, -3840, 2160, 3840), "KXT2200", 1)};
        // In monitor pixels the upper display is half as large and starts at -1920, so the virtual
        // screen is just 1920 + 1080 = 3000 high.
        c.snapshot.monitors = {{kDisplay1, QRect(0, 0, 1920, 1080), true},
                               {kDisplay2, QRect(0, -1920, 1080, 1920), false}};
        c.snapshot.virtualScreen = QRect(0, -1920, 1920, 3000);
        // The primary moves down by a different amount in each system: by 3840 in mode pixels and
        // by 1920 in monitor pixels.
        c.expected = {{kDisplay1, "GSM5B7F", QRect(0, 3840, 1920, 1080), QRect(0, 0, 1920, 1080),
                       QRect(0, 1920, 1920, 1080), 0, 1.0, false, true},
                      {kDisplay2, "KXT2200", QRect(0, 0, 2160, 3840), QRect(0, -1920, 1080, 1920),
                       QRect(0, 0, 1080, 1920), 1, 2.0, true, false}};
        cases.push_back(c);
    }
    {
        // Adapters 2..9 are detached; the second monitor hangs on DISPLAY10.
        GeometryCase c{"DISPLAY1 and DISPLAY10", {}, QRect(0, 0, 4480, 1440), {}};
        // This name begins with the whole of DISPLAY1, so a plain prefix comparison would hand its
        // monitor to the wrong adapter.
        const std::string display10 = "\\\\.\\DISPLAY10";
        c.snapshot.adapters.push_back(adapter(kDisplay1, QRect(0, 0, 1920, 1080), "ORL2201"));
        for (int n = 2; n <= 9; ++n)
            c.snapshot.adapters.push_back(detachedAdapter("\\\\.\\DISPLAY" + std::to_string(n)));
        c.snapshot.adapters.push_back(adapter(display10, QRect(1920, 0, 2560, 1440), "WUG37A"));
        c.snapshot.monitors = {{kDisplay1, QRect(0, 0, 1920, 1080), true},
                               {display10, QRect(1920, 0, 2560, 1440), false}};
        c.snapshot.virtualScreen = QRect(0, 0, 4480, 1440);
        // The detached adapters leave no gap: the second record gets index 1, although its adapter
        // is the tenth.
        c.expected = {{kDisplay1, "ORL2201", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
                       0, 1.0, true, true},
                      {display10, "WUG37A", QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1440),
                       QRect(1920, 0, 2560, 1440), 0, 1.0, true, false}};
        cases.push_back(c);
    }
    {
        // Passed over: an adapter without monitor, one whose device id is too short, one whose
        // monitor has no handle; a ninth handle is not seen.
        GeometryCase c{"adapters passed over", {}, QRect(0, 0, 1920, 1080), {}};
        DisplayAdapter noMonitor = adapter(kDisplay2, QRect(1920, 0, 800, 600), "X");
        noMonitor.monitorName.clear();
        noMonitor.monitorDeviceId.clear();
        DisplayAdapter shortId = adapter("\\\\.\\DISPLAY3", QRect(2720, 0, 800, 600), "X");
        // There is no backslash and so no PnP id to read, in contrast to an id that is merely
        // unknown.
        shortId.monitorDeviceId = "MONITOR";
        DisplayAdapter noHandle = adapter("\\\\.\\DISPLAY4", QRect(3520, 0, 800, 600), "ABC0001");
        // Complete in itself; it is dropped just because its handle comes ninth in the list below.
        DisplayAdapter ninth = adapter("\\\\.\\DISPLAY9", QRect(-800, 0, 800, 600), "ABC0009");
        c.snapshot.adapters = {adapter(kDisplay1, QRect(0, 0, 1920, 1080), "QMW5C1E7"), noMonitor, shortId, noHandle,
                               ninth};
        c.snapshot.monitors.push_back({kDisplay1, QRect(0, 0, 1920, 1080), true});
        // Seven handles, DISPLAY50 to DISPLAY56, that belong to no adapter here. With the primary
        // they fill the eight places looked at.
        for (int n = 0; n < 7; ++n)
            c.snapshot.monitors.push_back({"\\\\.\\DISPLAY5" + std::to_string(n), QRect(), false});
        c.snapshot.monitors.push_back({"\\\\.\\DISPLAY9", QRect(-800, 0, 800, 600), false});
        c.snapshot.virtualScreen = QRect(-800, 0, 2720, 1080);
        // The dropped adapters do not enter the mode box, so the mode stays at 0. The virtual
        // screen still starts at -800, which moves the shifted rectangle to 800.
        c.expected = {{kDisplay1, "QMW5C1E7", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
                       QRect(800, 0, 1920, 1080), 0, 1.0, true, true}};
        cases.push_back(c);
    }
    return cases;
}

} // namespace

class TestMonitors : public QObject
{
    Q_OBJECT

private slots:
    // The global listener follows every simulated change too; keep its waits short.
    void initTestCase() { displayManager()->setInterval(10); }
    // Several tests need to start without a simulation, so that Qt's own screens are enumerated.
    void cleanup() { clearSimulatedDisplays(); }

    void pnpIdsAndPenDisplays()
    {
        // An id is readable as soon as a backslash follows "MONITOR", even if nothing comes after
        // it. A known prefix alone does not make a pen display: "OXL" is too little, and "ORL2" is
        // refused although "ORL2201" counts as one in the geometry cases.
        const struct
        {
            const char *deviceId;
            bool readable;
            const char *pnpId;
            bool penDisplay;
        } cases[] = {
            {"MONITOR\\OXL1234\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0001", true, "OXL1234", true},
            {"MONITOR\\KXD9\\{x}", true, "KXD9", true},
            {"MONITOR\\WUG37A", true, "WUG37A", true},
            {"MONITOR\\JBF7303\\", true, "JBF7303", true},
            {"MONITOR\\ORL2\\{x}", true, "ORL2", false},
            {"MONITOR\\OXL\\{x}", true, "OXL", false},
            {"MONITOR\\DEL4321\\{x}", true, "DEL4321", false},
            {"MONITOR\\", true, "", false},
            {"MONITOR", false, "", false},
        };
        for (const auto &c : cases) {
            std::string pnpId = "unchanged";
            QCOMPARE(pnpIdFromDeviceId(c.deviceId, pnpId), c.readable);
            // An unreadable id is judged by the return value alone; the table does not say what
            // the output string then holds.
            if (c.readable) {
                QCOMPARE(pnpId, std::string(c.pnpId));
                QVERIFY2(isPenDisplayId(pnpId) == c.penDisplay, c.deviceId);
            }
        }
    }

    // The adapter's name has to be followed by a backslash. That separates DISPLAY1 from DISPLAY10
    // in both directions, and it refuses a monitor name equal to the adapter's as well as an empty
    // adapter name.
    void monitorBelongsToItsAdapterOnly()
    {
        const struct
        {
            const char *monitor;
            const char *adapter;
            bool match;
        } cases[] = {
            {"\\\\.\\DISPLAY1\\Monitor0", "\\\\.\\DISPLAY1", true},
            {"\\\\.\\DISPLAY10\\Monitor0", "\\\\.\\DISPLAY10", true},
            {"\\\\.\\DISPLAY10\\Monitor0", "\\\\.\\DISPLAY1", false},
            {"\\\\.\\DISPLAY1\\Monitor0", "\\\\.\\DISPLAY10", false},
            {"\\\\.\\DISPLAY1", "\\\\.\\DISPLAY1", false},
            {"\\\\.\\DISPLAY1\\Monitor0", "", false},
        };
        for (const auto &c : cases)
            QVERIFY2(monitorOnAdapter(c.monitor, c.adapter) == c.match, c.monitor);
    }

    // Through the Linux stand-in and the shared enumeration.
    void geometryTable()
    {
        for (const GeometryCase &c : geometryCases()) {
            setSimulatedDisplays(c.snapshot);
            // False asks for no thumbnails, which the last check of the loop confirms.
            const std::vector<MonitorRecord> records = enumerateMonitors(false);
            // Has to come first, because the loop reads the expected entries by the index of the
            // records.
            QVERIFY2(records.size() == c.expected.size(), c.name);
            for (std::size_t i = 0; i < records.size(); ++i) {
                const MonitorRecord &r = records[i];
                const Expected &e = c.expected[i];
                // Kept in a variable because the checks below take a bare pointer to its text.
                const QByteArray where = QByteArray(c.name) + " #" + QByteArray::number(int(i));
                QVERIFY2(r.index == int(i), where.constData());
                QVERIFY2(r.adapterName == e.adapterName, where.constData());
                QVERIFY2(r.pnpId == e.pnpId, where.constData());
                QVERIFY2(r.modeRect == e.modeRect, where.constData());
                QVERIFY2(r.monitorRect == e.monitorRect, where.constData());
                QVERIFY2(r.shiftedMonitorRect == e.shiftedMonitorRect, where.constData());
                QVERIFY2(r.desktopBox == c.desktopBox, where.constData());
                QVERIFY2(r.virtualScreen == c.snapshot.virtualScreen, where.constData());
                QVERIFY2(r.orientation == e.orientation, where.constData());
                QVERIFY2(qFuzzyCompare(r.scale, e.scale), where.constData());
                QVERIFY2(r.penDisplay == e.penDisplay, where.constData());
                QVERIFY2(r.primary == e.primary, where.constData());
                QVERIFY2(r.thumbnail.isNull(), where.constData());
            }
        }
    }

    void noMonitors()
    {
        // An empty snapshot is a simulation without monitors. It is not the same as no simulation,
        // where Qt's screens would be listed.
        setSimulatedDisplays(DisplaySnapshot());
        QVERIFY(enumerateMonitors(true).empty());
        QVERIFY(buildMonitorRecords(DisplaySnapshot()).empty());
        const MonitorRecord fresh;
        QVERIFY(fresh.modeRect.isNull() && fresh.desktopBox.isNull() && fresh.thumbnail.isNull());
        // A default QRect has its right and bottom edges at -1, which makes it null with a width
        // and height of 0.
        QCOMPARE(fresh.modeRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
        QCOMPARE(fresh.scale, 1.0);
    }

    void thumbnailsAndContent()
    {
        std::vector<SimulatedMonitor> monitors = twoMonitorsNegativeOrigin();
        // The third monitor extends the desktop to 2720 on the right and is small enough to have
        // its thumbnail ignored.
        monitors.push_back(monitor("ABC0001", QRect(1920, 0, 800, 600)));
        monitors[1].content = Qt::black;
        monitors[0].content = QColor(0, 0, 1); // the faintest content still counts
        setSimulatedMonitors(monitors);

        const std::vector<MonitorRecord> records = enumerateMonitors(true);
        QCOMPARE(records.size(), std::size_t(3));
        // Thumbnails are a third of the size, rounded down: 1280 x 1024 gives 426 x 341, and 800 x
        // 600 gives 266 x 200.
        QCOMPARE(records[0].thumbnail.size(), QSize(640, 360));
        QCOMPARE(records[1].thumbnail.size(), QSize(426, 341));
        QCOMPARE(records[2].thumbnail.size(), QSize(266, 200));
        QVERIFY(monitorShowsContent(records[0]));
        QVERIFY(!monitorShowsContent(records[1])); // black
        QVERIFY(!monitorShowsContent(records[2])); // too small to tell
        // The mask removes the alpha byte, so just the colour is compared. The faint blue has to
        // survive the scaling exactly.
        QCOMPARE(records[0].thumbnail.toImage().pixel(0, 0) & 0xFFFFFFu, 0x000001u);

        QPixmap grab;
        // A width or height of 0 or less means as far as the edge. From -1280 to 2720 that is 4000
        // pixels.
        QVERIFY(grabPrimaryScreen(grab, -1280, 0, 0, -5)); // up to the desktop's edge
        QCOMPARE(grab.size(), QSize(4000, 1080));
    }

    void failedGrabLeavesThumbnailsNull()
    {
        // Qt's own offscreen screen: a grab without windows is null.
        QPixmap grab(10, 10);
        QVERIFY(!grabPrimaryScreen(grab, 0, 0, 100, 100));
        // The pixmap started with 10 x 10 pixels, so this shows that the failed grab emptied it.
        QVERIFY(grab.isNull());
        // A failed grab costs the thumbnails but not the records: the monitors are still listed.
        const std::vector<MonitorRecord> records = enumerateMonitors(true);
        QVERIFY(!records.empty());
        QVERIFY(records[0].primary);
        QVERIFY(records[0].thumbnail.isNull());
        QVERIFY(!monitorShowsContent(records[0]));
    }

    void qtScreensWithoutSimulation()
    {
        const std::vector<MonitorRecord> records = enumerateMonitors(false);
        QCOMPARE(int(records.size()), QGuiApplication::screens().size());
        const QRect geometry = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(records[0].adapterName, kDisplay1);
        QCOMPARE(records[0].monitorRect, geometry);
        // Compares the size alone, because the mode rectangle may have been moved into the desktop
        // box.
        QCOMPARE(records[0].modeRect.size(), geometry.size());
        MonitorRecord record = records[0];
        // Set by hand on a copy, so that the refusal below cannot come from the check for a pen
        // display. The orientation asked for is valid and differs from the present one for the
        // same reason.
        record.penDisplay = true;
        QVERIFY(!rotateDisplay(record, (record.orientation + 1) % 4)); // real screens are not turned
    }

    void rotateDisplayTable()
    {
        // Width and height change places when the turn is a quarter, as from 0 to 1 or 3, and stay
        // when it is a half, as from 0 to 2. Asking for the orientation already set succeeds
        // without a mode change; the refused rows leave the mode as it was.
        const struct
        {
            const char *name;
            const char *pnpId;
            QRect mode;
            int orientation;
            bool rotatable;
            unsigned to;
            bool result;
            QSize size; // the mode afterwards
            int changes;
        } cases[] = {
            {"landscape to 1", "OXL1234", QRect(0, 0, 1920, 1080), 0, true, 1, true, QSize(1080, 1920), 1},
            {"landscape to 3", "OXL1234", QRect(0, 0, 1920, 1080), 0, true, 3, true, QSize(1080, 1920), 1},
            {"landscape to 2", "OXL1234", QRect(0, 0, 1920, 1080), 0, true, 2, true, QSize(1920, 1080), 1},
            {"portrait to 0", "KXD9", QRect(0, 0, 1080, 1920), 1, true, 0, true, QSize(1920, 1080), 1},
            {"already there", "OXL1234", QRect(0, 0, 1920, 1080), 0, true, 0, true, QSize(1920, 1080), 0},
            {"not a pen display", "DEL4321", QRect(0, 0, 1920, 1080), 0, true, 1, false, QSize(1920, 1080), 0},
            {"mode without orientation", "OXL1234", QRect(0, 0, 1920, 1080), 0, false, 1, false, QSize(1920, 1080), 0},
            {"orientation out of range", "OXL1234", QRect(0, 0, 1920, 1080), 0, true, 4, false, QSize(1920, 1080), 0},
        };
        for (const auto &c : cases) {
            // The display under test stands right of a primary at 0, 0.
            SimulatedMonitor pen = monitor(c.pnpId, c.mode.translated(1920, 0), false, c.orientation);
            // False makes the simulated mode report no orientation, which is what the refusal in
            // that row rests on.
            pen.rotatable = c.rotatable;
            setSimulatedMonitors({monitor("GSM5B7F", QRect(0, 0, 1920, 1080), true), pen});
            const std::vector<MonitorRecord> before = enumerateMonitors(false);
            QCOMPARE(before.size(), std::size_t(2));

            QVERIFY2(rotateDisplay(before[1], c.to) == c.result, c.name);
            QVERIFY2(simulatedModeChanges() == c.changes, c.name);
            // Reads the adapter's mode from the simulation itself, so the result does not depend
            // on the enumeration.
            const DisplayMode mode = simulatedDisplays().adapters[1].mode;
            QVERIFY2(QSize(mode.width, mode.height) == c.size, c.name);
            // The display turns about its origin: the upper left corner stays at 1920, 0 in the
            // refused rows and in the successful ones.
            QVERIFY2(QPoint(mode.x, mode.y) == QPoint(1920, 0), c.name);
            if (c.changes) {
                QCOMPARE(mode.orientation, int(c.to));
                // The record passed in describes the time before the turn. A new enumeration has
                // to show the new orientation and size.
                const std::vector<MonitorRecord> after = enumerateMonitors(false);
                QCOMPARE(after[1].orientation, int(c.to));
                QCOMPARE(after[1].modeRect.size(), c.size);
                QCOMPARE(after[1].monitorRect.size(), c.size);
            }
        }
    }

    void rotatedModeUsesTheMonitorOrigin()
    {
        MonitorRecord record;
        // A display mode needs real desktop coordinates. Taking 1280 from this moved rectangle
        // would put the primary in the wrong place, so the origin must come from monitorRect.
        record.modeRect = QRect(1280, 0, 1920, 1080); // moved into the desktop box
        record.monitorRect = QRect(0, 0, 1920, 1080);
        const DisplayMode mode = rotatedMode(record, 1);
        QCOMPARE(QRect(mode.x, mode.y, mode.width, mode.height), QRect(0, 0, 1080, 1920));
        QCOMPARE(mode.orientation, 1);
    }

    void monitorListFromFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("monitors.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first monitor names no content and must count as showing some; the second is black
        // and cannot be rotated.
        file.write(R"([{"pnpId": "OXL1234", "x": 0, "y": 0, "width": 1920, "height": 1080, "primary": true},
                       {"pnpId": "DEL4321", "x": -1280, "y": 0, "width": 1280, "height": 1024,
                        "orientation": 1, "rotatable": false, "content": "black"}])");
        file.close();
        QVERIFY(loadSimulatedMonitors(path));
        const std::vector<MonitorRecord> records = enumerateMonitors(true);
        QCOMPARE(records.size(), std::size_t(2));
        // The second monitor's x of -1280 from the file moves the primary right by 1280, as in the
        // geometry cases.
        QCOMPARE(records[0].modeRect, QRect(1280, 0, 1920, 1080));
        QVERIFY(records[0].primary && records[0].penDisplay);
        QCOMPARE(records[1].orientation, 1);
        QVERIFY(monitorShowsContent(records[0]));
        QVERIFY(!monitorShowsContent(records[1]));
        // "rotatable": false arrives as a mode without an orientation, although the record still
        // reports the orientation 1 given in the file.
        QVERIFY(!simulatedDisplays().adapters[1].mode.hasOrientation);
        QVERIFY(!loadSimulatedMonitors(dir.filePath(QStringLiteral("missing.json"))));
    }
};

// The tests play the listener's ticks themselves (slotTimeout): its own timer is set to an hour, so
// only the test decides when a tick comes, however slow the machine. The real timer is used where
// the wiring of the timer is what is tested, with waits that only guard against a hang.
class TestScreenStatusListen : public QObject
{
    Q_OBJECT

    static constexpr int kNeverMs = 3600 * 1000;

private slots:
    // The global listener follows every simulated change too; keep its waits short.
    void initTestCase() { displayManager()->setInterval(10); }
    // Takes the simulated displays away again, so that the next test's content decides its ticks.
    void cleanup() { clearSimulatedDisplays(); }

    void burstOfChangesGivesOneSignal()
    {
        // Neither monitor is black, so the first tick may already end the wait.
        setSimulatedMonitors(twoMonitorsNegativeOrigin());
        // This listener is not started; the test calls its slots directly and so decides the order
        // of events.
        ScreenStatusListen listen;
        listen.setInterval(kNeverMs);
        QSignalSpy spy(&listen, &ScreenStatusListen::displayChanged);
        // Three different notices in a row. The slots have to cope with a null screen and an empty
        // rectangle, as the notice itself is what counts.
        listen.slotScreenAdded(nullptr);
        listen.slotVirtualGeometryChanged(QRect());
        listen.slotScreenRemoved(nullptr);
        QVERIFY(listen.isWaiting());
        // A change starts the wait but gives no signal before a tick.
        QCOMPARE(spy.count(), 0);
        listen.slotTimeout();
        QCOMPARE(spy.count(), 1);
        // The count stays readable after the wait has ended, and starting a new wait is what sets
        // it back to 0.
        QCOMPARE(listen.tickCount(), 1);
        QVERIFY(!listen.isWaiting());
    }

    void blackScreenGivesTheSignalAfterTenTicks()
    {
        std::vector<SimulatedMonitor> monitors = twoMonitorsNegativeOrigin();
        // One black monitor is enough to hold the signal back, even though the other one shows
        // content.
        monitors[1].content = Qt::black;
        setSimulatedMonitors(monitors);
        ScreenStatusListen listen;
        listen.setInterval(kNeverMs);
        QSignalSpy spy(&listen, &ScreenStatusListen::displayChanged);
        listen.slotPrimaryScreenChanged(QGuiApplication::primaryScreen());
        for (int tick = 1; tick <= 4; ++tick)
            listen.slotTimeout();
        // A change in the middle of the wait starts the count again.
        listen.slotScreenAdded(nullptr);
        QCOMPARE(listen.tickCount(), 0);
        // Plays the ticks from 1 to kMaximumTicks - 1. The four ticks before the restart must not
        // count, or the signal would come too early.
        for (int tick = 1; tick < ScreenStatusListen::kMaximumTicks; ++tick) {
            listen.slotTimeout();
            QCOMPARE(spy.count(), 0);
            QVERIFY(listen.isWaiting());
        }
        // The last tick allowed gives the signal although the monitor is still black, so a dark
        // screen cannot hold it back forever.
        listen.slotTimeout();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(listen.tickCount(), ScreenStatusListen::kMaximumTicks);
        QVERIFY(!listen.isWaiting());

        // Content that comes back ends the wait early.
        listen.restartTimer();
        listen.slotTimeout();
        // The first tick of the new wait still finds the monitor black, so the count is the one
        // from before.
        QCOMPARE(spy.count(), 1);
        setSimulatedContent(kDisplay2, Qt::darkBlue);
        listen.slotTimeout();
        QCOMPARE(spy.count(), 2);
        // The wait ended at its second tick. Changing the content did not restart this listener,
        // which is not connected to the simulation.
        QCOMPARE(listen.tickCount(), 2);
        QVERIFY(!listen.isWaiting());
    }

    void noMonitorCountsAsContent()
    {
        // Without any monitor no content could ever appear. The first tick must therefore end the
        // wait instead of running to the maximum.
        setSimulatedDisplays(DisplaySnapshot());
        ScreenStatusListen listen;
        listen.setInterval(kNeverMs);
        QSignalSpy spy(&listen, &ScreenStatusListen::displayChanged);
        listen.restartTimer();
        listen.slotTimeout();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(listen.tickCount(), 1);
    }

    void notifyEmitsAtOnce()
    {
        // No simulation and no start are needed: the call emits directly, without going through
        // the timer.
        ScreenStatusListen listen;
        QSignalSpy spy(&listen, &ScreenStatusListen::displayChanged);
        listen.notifyDisplayChanged();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!listen.isWaiting());
    }

    // The screen signals start the listener's own timer, whose tick emits.
    void startFollowsTheScreenSignals()
    {
        setSimulatedMonitors(twoMonitorsNegativeOrigin());
        ScreenStatusListen listen;
        // Short, because here the listener's own timer has to fire.
        listen.setInterval(10);
        QSignalSpy spy(&listen, &ScreenStatusListen::displayChanged);
        listen.start();
        // Starting twice and hooking the primary screen again must do no harm: at the end there is
        // still one signal for each change.
        listen.start();
        listen.hookPrimaryScreen();
        // Connecting to the screen signals is no change in itself and must not begin a wait.
        QVERIFY(!listen.isWaiting());
        QScreen *primary = QGuiApplication::primaryScreen();
        // Emitted by the test on Qt's behalf, as the real screens do not change here. The listener
        // reacts within the call, so the next line can check it at once.
        emit primary->virtualGeometryChanged(QRect());
        QVERIFY(listen.isWaiting());
        QVERIFY(spy.wait(kHangGuardMs));
        emit qGuiApp->screenAdded(primary);
        QVERIFY(listen.isWaiting());
        // Waits for the signal of the second change; the limit is there to end a hang, not to
        // measure time.
        QVERIFY(spy.wait(kHangGuardMs));
        QCOMPARE(spy.count(), 2);
        QVERIFY(!listen.isWaiting());
    }

    // On Linux a change of the simulated displays reaches the global listener like a screen change.
    void globalListenerFollowsTheSimulation()
    {
        DisplayManager_Win32 *manager = displayManager();
        QCOMPARE(displayManager(), manager);
        // The cleanup of an earlier test is a change too, and the shared listener may still be
        // waiting because of it. Its signal has to be over before the spy starts counting.
        QTRY_VERIFY_WITH_TIMEOUT(!manager->isWaiting(), kHangGuardMs);
        QSignalSpy spy(manager, &ScreenStatusListen::displayChanged);
        setSimulatedMonitors(twoMonitorsNegativeOrigin());
        QVERIFY(spy.wait(kHangGuardMs));
        const std::vector<MonitorRecord> records = enumerateMonitors(false);
        // The first record is the monitor with the id OXL1234, a pen display, which is what allows
        // it to be turned.
        MonitorRecord pen = records[0];
        // The rotation changes the simulated mode and so has to reach the listener as a second
        // change.
        QVERIFY(rotateDisplay(pen, 1));
        QVERIFY(spy.wait(kHangGuardMs));
        // Its timer has stopped: no further signal can follow.
        QVERIFY(!manager->isWaiting());
        // One signal for setting the monitors and one for the rotation; listing the monitors in
        // between caused none.
        QCOMPARE(spy.count(), 2);
    }
};

OX_REGISTER_QTEST(TestMonitors);
OX_REGISTER_QTEST(TestScreenStatusListen);

#include "tst_monitors.moc"
