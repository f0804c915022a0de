/*
 * Drives the display colour dialog and its background worker against a simulated two-monitor
 * desktop, then compares the commands the simulation recorded with the expected ones. A dialog
 * test sets up the displays, installs a modal runner whose callback plays the user while
 * openForMonitor() runs, and checks the commands and the monitor's state afterwards. The worker
 * tests call the worker directly. Both fixtures replace the pause after a write with a gate, which
 * lets a test hold the worker busy and decide what queues up behind it. The gate must outlive its
 * hook, and a held gate must be released before anything waits for the worker.
 */
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "dialogs/ddcworker.h"
#include "dialogs/zddccontroldlg.h"
#include "service/displays/monitors.h"
#include "service/simulation/displaysimulation.h"
#include "tests/common/qtestregistry.h"
#include "widgets/modalrunner.h"
#include "widgets/ztitlebar.h"

// Lets a whole simulated monitor state be a column of a data-driven test: addColumn and QFETCH
// need the type as a metatype.
Q_DECLARE_METATYPE(SimulatedDdc)

namespace {

// These strings tie the simulation together: an adapter, its monitor handle and its DDC state
// belong to each other when they carry the same name.
const std::string kDisplay1 = "\\\\.\\DISPLAY1";
const std::string kDisplay2 = "\\\\.\\DISPLAY2";

// Stands for the monitor's settle time after a write: open (no wait) unless held; a held gate keeps
// the worker inside the pause until released.
class PauseGate
{
public:
    // Affects pauses that have not returned yet, so a test calls it before sending the value whose
    // pause it wants to catch.
    void hold()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_held = true;
    }
    void release()
    {
        {
            // The inner scope gives up the mutex before the notification, so that the woken worker
            // can take it at once.
            std::lock_guard<std::mutex> guard(m_lock);
            m_held = false;
        }
        // Both a paused worker and a test in waitEntered() may wait on this one condition, so
        // waking a single thread could pick the wrong one.
        m_changed.notify_all();
    }
    // Runs on the worker's thread. The entry is counted and announced before the wait, so a test
    // learns that the worker is inside while the gate still holds it there. With an open gate it
    // counts and returns at once.
    void pause()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        ++m_entered;
        m_changed.notify_all();
        m_changed.wait(guard, [this] { return !m_held; });
    }
    // Waits (60 s at most, a hang guard) until the worker has entered the pause n times.
    bool waitEntered(int n)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // The predicate is tested before sleeping, so an entry that happened earlier is not
        // missed. Returns false when the time runs out.
        return m_changed.wait_for(guard, std::chrono::seconds(60), [this, n] { return m_entered >= n; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_held = false;
    // Total since the gate was made, open passes included; release() does not reset it, so
    // waitEntered(1) means the first pause of the test.
    int m_entered = 0;
};

// Builds one adapter with an active mode. The plug-and-play id becomes the second part of the
// device id, so "OXL1234" gives "MONITOR\OXL1234\..." and tells the pen display from the plain
// monitor.
DisplayAdapter adapter(const std::string &name, QRect mode, const char *pnpId)
{
    DisplayAdapter a;
    a.deviceName = name;
    a.hasMode = true;
    a.mode = DisplayMode{mode.x(), mode.y(), mode.width(), mode.height(), 0, true};
    a.monitorName = name + "\\Monitor0";
    a.monitorDeviceId = std::string("MONITOR\\") + pnpId + "\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0001";
    return a;
}

// A plain monitor (\\.\DISPLAY1, no DDC/CI) and a pen display (\\.\DISPLAY2) with the DDC state;
// returns the pen display's record.
MonitorRecord setUpPenDisplay(const SimulatedDdc &ddc)
{
    DisplaySnapshot snapshot;
    snapshot.adapters = {adapter(kDisplay1, QRect(0, 0, 1920, 1080), "DEL4321"),
                         adapter(kDisplay2, QRect(1920, 0, 1920, 1080), "OXL1234")};
    snapshot.monitors = {{kDisplay1, QRect(0, 0, 1920, 1080), true}, {kDisplay2, QRect(1920, 0, 1920, 1080), false}};
    snapshot.virtualScreen = QRect(0, 0, 3840, 1080);
    // Only the second display gets a DDC state, which leaves the first one without DDC/CI.
    setSimulatedDisplays(snapshot, {{kDisplay2, ddc}});
    // Position 1 is the second adapter of the snapshot; at() throws rather than reading past the
    // end if fewer were enumerated.
    return enumerateMonitors(false).at(1);
}

// Turns the recorded commands into one comparable line, in the order they were sent. The code is
// two-digit hex and the value decimal: code 0x1a with value 50 reads "1a=50", code 0x08 with value
// 1 reads "08=1". No commands give an empty string.
QString writesText(const std::vector<SimulatedDdcCommand> &commands)
{
    QStringList texts;
    for (const SimulatedDdcCommand &command : commands)
        texts << QStringLiteral("%1=%2").arg(command.code, 2, 16, QLatin1Char('0')).arg(command.value);
    return texts.join(QLatin1Char(' '));
}

// Finds a widget by object name and type; a widget of that name but another type counts as absent.
// Absence ends the whole test program through qFatal, so callers use the result without a null
// check.
template <typename T> T *child(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the dialog", name);
    return widget;
}

// Imitates a mouse drag: pressed, moved through the positions, released. The pressed state
// matters, because the dialog sends values for a drag but not for a keyboard step.
void drag(QSlider *slider, std::initializer_list<int> positions)
{
    slider->setSliderDown(true);
    for (int position : positions)
        slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// Runs the button's slots before returning. A disabled button ignores the click.
void click(QDialog &dialog, const char *button)
{
    child<QAbstractButton>(dialog, button)->click();
}

void showDialog(QDialog &dialog)
{
    dialog.show();
    // On failure this macro leaves only this helper; the test is marked failed and the caller
    // carries on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

class TestZDDCControlDlg : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture, new for each test, so that entry counts and a held state do not carry
    // over.
    PauseGate *m_gate = nullptr;

private slots:
    void init()
    {
        m_gate = new PauseGate;
        PauseGate *gate = m_gate;
        // The requested length of the pause is ignored: the gate alone decides how long the worker
        // waits, and the tests spend no real settle time.
        setDDCPause([gate](unsigned) { gate->pause(); });
    }

    void cleanup()
    {
        // The hook goes first, since it holds a bare pointer to the gate deleted next.
        setDDCPause({});
        delete m_gate;
        m_gate = nullptr;
        clearSimulatedDisplays();
        // The test's dialog is destroyed by now, so a count above 0 means that a physical monitor
        // handle was opened and not closed.
        QCOMPARE(simulatedPhysicalMonitorsOpen(), 0);
    }

    void form()
    {
        setUpPenDisplay(SimulatedDdc());
        ZDDCControlDlg dialog;
        // The whole flag value is compared, so an added flag fails as well as a missing one.
        QCOMPARE(int(dialog.windowFlags()), 0x901);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog.size(), QSize(540, 470));
        QCOMPARE(child<ZTitleBar>(dialog, "ddcdWidgetTitle")->buttons(), int(ZTitleBar::CloseButton));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Display color temperature"));
        QCOMPARE(child<QGroupBox>(dialog, "groupBoxBrightness")->geometry(), QRect(20, 40, 481, 80));
        QCOMPARE(child<QGroupBox>(dialog, "groupBoxColorTemp")->geometry(), QRect(20, 130, 481, 80));
        QCOMPARE(child<QGroupBox>(dialog, "groupBoxRGBGain")->geometry().topLeft(), QPoint(20, 220));
        QCOMPARE(child<QPushButton>(dialog, "btnDefault")->geometry(), QRect(220, 400, 75, 22));
        QCOMPARE(child<QPushButton>(dialog, "btnCancel")->geometry(), QRect(320, 400, 75, 22));
        QCOMPARE(child<QPushButton>(dialog, "btnConfirm")->geometry(), QRect(420, 400, 75, 22));
        auto *group = dialog.findChild<QButtonGroup *>();
        QVERIFY(group->exclusive());
        // Button ids are not the values written to the monitor: the 6500K button has id 4 but
        // writes 5, 9300K has id 6 but writes 8, and User has id 7 but writes 11.
        const QList<QPair<const char *, int>> ids = {{"radiosRGB", 1}, {"radio50K", 3}, {"radio65K", 4},
                                                     {"radio75K", 5},  {"radio93K", 6}, {"radioUser1", 7}};
        for (const auto &id : ids)
            QCOMPARE(group->id(child<QRadioButton>(dialog, id.first)), id.second);
        // No monitor has been opened yet, so the gains start disabled; reading a preset of 11 is
        // what enables them.
        QVERIFY(!child<QSlider>(dialog, "sliderR")->isEnabled());
        QVERIFY(!child<QSlider>(dialog, "sliderB")->isEnabled());
    }

    // The monitor is found by its adapter's monitor handle, whose position differs from the adapter's;
    // a record of no monitor shows nothing.
    void openForMonitorChangesItsOwnMonitor()
    {
        DisplaySnapshot snapshot;
        snapshot.adapters = {adapter(kDisplay1, QRect(0, 0, 1920, 1080), "OXL1101"),
                             adapter(kDisplay2, QRect(1920, 0, 1920, 1080), "OXL1234")};
        // The handles are listed in the opposite order to the adapters and both displays answer
        // DDC. Position 1 is DISPLAY2 among the adapters but DISPLAY1 among the handles, so a
        // lookup by position would quietly change the wrong monitor.
        snapshot.monitors = {{kDisplay2, QRect(1920, 0, 1920, 1080), false},
                             {kDisplay1, QRect(0, 0, 1920, 1080), true}};
        snapshot.virtualScreen = QRect(0, 0, 3840, 1080);
        setSimulatedDisplays(snapshot, {{kDisplay1, SimulatedDdc()}, {kDisplay2, SimulatedDdc()}});
        const std::vector<MonitorRecord> records = enumerateMonitors(false);
        QCOMPARE(records.at(1).adapterName, kDisplay2);

        // Counts how often a dialog was run, which shows later that the refused record never got
        // that far.
        int runs = 0;
        ScopedModalRunner runner([&runs](QDialog &dialog) {
            ++runs;
            drag(child<QSlider>(dialog, "sliderBrightness"), {70, 80});
            click(dialog, "btnConfirm");
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(records.at(1)));
        QCOMPARE(runs, 1);
        const std::vector<SimulatedDdcCommand> commands = takeSimulatedDdcCommands();
        // Without this the loop below would pass on an empty list.
        QVERIFY(!commands.empty());
        for (const SimulatedDdcCommand &command : commands)
            QCOMPARE(command.deviceName, kDisplay2);
        // Final states are compared rather than the exact commands, because 70 may or may not be
        // overtaken by 80 before the worker takes it. Brightness must end at 80 with one store
        // from Confirm, while the other monitor keeps its initial 50 and has no store.
        SimulatedDdc changed, untouched;
        QVERIFY(simulatedDdc(kDisplay2, changed));
        QVERIFY(simulatedDdc(kDisplay1, untouched));
        QCOMPARE(changed.brightness.current, 80u);
        QCOMPARE(changed.stores, 1);
        QCOMPARE(untouched.brightness.current, 50u);
        QCOMPARE(untouched.stores, 0);

        // A copy of a good record with only the adapter name changed, so the name alone is what
        // makes the lookup fail.
        MonitorRecord nowhere = records.at(1);
        nowhere.adapterName = "\\\\.\\DISPLAY9";
        ZDDCControlDlg other;
        QVERIFY(!other.openForMonitor(nowhere));
        QCOMPARE(runs, 1);
        QVERIFY(takeSimulatedDdcCommands().empty());
    }

    void presets_data()
    {
        QTest::addColumn<int>("opening");     // the monitor's VCP 0x14
        QTest::addColumn<int>("afterWrite");  // what VCP 0x14 becomes after a write (-1: the value written)
        QTest::addColumn<QString>("checked"); // the button checked at opening
        QTest::addColumn<bool>("gainsAtOpening");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("writes");
        QTest::addColumn<QString>("reported"); // the button checked after the re-read
        QTest::addColumn<bool>("gainsAfter");

        // The monitor opens on 11, so User is checked and the gains are on. Clicking 6500K writes
        // 5, the simulated monitor turns that into 1, and the re-read moves the check to sRGB and
        // disables the gains.
        QTest::newRow("user preset enables the gains; 6500K comes back as sRGB")
            << 11 << 1 << "radioUser1" << true << "radio65K"
            << "14=5"
            << "radiosRGB" << false;
        QTest::newRow("6500K leaves the gains off; User turns them on")
            << 5 << -1 << "radio65K" << false << "radioUser1"
            << "14=11"
            << "radioUser1" << true;
        QTest::newRow("a preset outside the table checks none") << 2 << -1 << "" << false << "radio93K"
                                                                << "14=8"
                                                                << "radio93K" << false;
        // The click writes 1, the monitor ends up at 3, and no button stands for 3. An exclusive
        // button group does not let its checked button simply be unchecked, so this case needs
        // handling of its own in the dialog.
        QTest::newRow("a re-read outside the table unchecks the clicked preset")
            << 5 << 3 << "radio65K" << false << "radiosRGB"
            << "14=1"
            << "" << false;
    }

    void presets()
    {
        QFETCH(int, opening);
        QFETCH(int, afterWrite);
        QFETCH(QString, checked);
        QFETCH(bool, gainsAtOpening);
        QFETCH(QString, clicked);
        QFETCH(QString, writes);
        QFETCH(QString, reported);
        QFETCH(bool, gainsAfter);
        SimulatedDdc ddc;
        ddc.colorPreset = unsigned(opening);
        ddc.colorPresetAfterWrite = afterWrite;
        const MonitorRecord pen = setUpPenDisplay(ddc);

        auto checkedName = [](QDialog &dialog) {
            QAbstractButton *button = dialog.findChild<QButtonGroup *>()->checkedButton();
            // No checked button gives an empty name, which matches the "" used in the data rows.
            return button ? button->objectName() : QString();
        };
        ScopedModalRunner runner([&](QDialog &dialog) {
            // A failing QCOMPARE returns without a value, which a callback returning int could not
            // do. The inner lambda takes that return, and the lines after it still close the
            // dialog. The other callbacks with checks are built the same way.
            [&] {
                QCOMPARE(checkedName(dialog), checked);
                QCOMPARE(child<QSlider>(dialog, "sliderG")->isEnabled(), gainsAtOpening);
                child<QAbstractButton>(dialog, qPrintable(clicked))->click();
                // The click checks the clicked button at once; the monitor's answer comes later
                // from the worker, through the event loop, so the result has to be waited for.
                QTRY_COMPARE_WITH_TIMEOUT(checkedName(dialog), reported, 60000);
                QCOMPARE(child<QSlider>(dialog, "sliderR")->isEnabled(), gainsAfter);
            }();
            // Closes as Esc does, with no write-back. Cancel would add the opening values to the
            // commands compared below.
            dialog.reject();
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        QCOMPARE(writesText(takeSimulatedDdcCommands()), writes);
    }

    // A drag sends its newest value whenever the monitor is ready, from the worker thread: only the red
    // gain, far fewer commands than moves, the release's value last. A keyboard step sends nothing.
    // Esc sends what is still queued before the dialog closes.
    void redDragLeavesTheGuiThreadFree()
    {
        SimulatedDdc ddc;
        ddc.colorPreset = 11;
        // The middle number is the current value and the last one the maximum; 255 leaves room for
        // the drag up to 120.
        ddc.red = {0, 50, 255};
        const MonitorRecord pen = setUpPenDisplay(ddc);
        PauseGate *gate = m_gate;
        const std::thread::id guiThread = std::this_thread::get_id();

        ScopedModalRunner runner([gate](QDialog &dialog) {
            [&] {
                showDialog(dialog);
                QSlider *red = child<QSlider>(dialog, "sliderR");
                QVERIFY(red->isEnabled());
                // Held before the first move, so the worker stops in the pause that follows the
                // write of 60.
                gate->hold();
                red->setSliderDown(true);
                red->setSliderPosition(60);
                // Without this wait, a later position could replace 60 before it was taken, and
                // the count of two commands would not be certain.
                QVERIFY(gate->waitEntered(1)); // the monitor is busy with 60
                // Sixty moves arrive while the worker is held; each replaces the one waiting, so
                // only 120 is left to send.
                for (int position = 61; position <= 120; ++position)
                    red->setSliderPosition(position);
                red->setSliderDown(false);
                QCOMPARE(child<QLabel>(dialog, "labRValue")->text(), QStringLiteral("120"));
                // Must come before the dialog closes: closing sends what is queued and would wait
                // on a worker still stuck at the gate.
                gate->release();
                red->setFocus();
                QTest::keyClick(red, Qt::Key_Right);
                QCOMPARE(red->value(), 121);
                QCOMPARE(child<QLabel>(dialog, "labRValue")->text(), QStringLiteral("121"));
            }();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        QVERIFY(!dialog.isVisible());

        const std::vector<SimulatedDdcCommand> commands = takeSimulatedDdcCommands();
        QCOMPARE(commands.size(), std::size_t(2)); // 60, then the newest value once the monitor was ready
        for (const SimulatedDdcCommand &command : commands) {
            QCOMPARE(command.code, uint8_t(0x16));
            QVERIFY(command.thread != guiThread);
        }
        QCOMPARE(commands.front().value, 60u);
        QCOMPARE(commands.back().value, 120u);
        SimulatedDdc after;
        QVERIFY(simulatedDdc(kDisplay2, after));
        QCOMPARE(after.red.current, 120u);
        QCOMPARE(after.green.current, 50u);
        // Esc neither stores nor restores: red stays at the dragged 120 and no store was made.
        QCOMPARE(after.stores, 0);
    }

    void cancelWritesBackWhatWasRead_data()
    {
        QTest::addColumn<SimulatedDdc>("ddc");
        QTest::addColumn<QString>("writeBack");
        SimulatedDdc zero;
        zero.brightness = {0, 0, 100};
        zero.contrast = {0, 40, 100};
        QTest::newRow("brightness 0 and the contrast come back") << zero << "10=0 12=40 14=5 16=50 18=50 1a=50";
        // A gain read as 0 is left out of the write-back, unlike a brightness of 0 in the row
        // above: red and green are missing from the expected text and only blue's 120 follows the
        // preset.
        SimulatedDdc gains;
        gains.colorPreset = 11;
        gains.red = {0, 0, 255};
        gains.green = {0, 0, 255};
        gains.blue = {0, 120, 255};
        QTest::newRow("gains read as 0, 0, 120: blue comes back") << gains << "10=50 12=50 14=11 1a=120";
        SimulatedDdc unread;
        // Contrast, preset and green fail to read. The commands must end with the brightness, so
        // red and blue are not written back either, although their reads do not fail.
        unread.failingReads = DdcReadContrast | DdcReadColorPreset | DdcReadGreen;
        QTest::newRow("what was not read is not written") << unread << "10=50";
    }

    void cancelWritesBackWhatWasRead()
    {
        QFETCH(SimulatedDdc, ddc);
        QFETCH(QString, writeBack);
        const MonitorRecord pen = setUpPenDisplay(ddc);
        ScopedModalRunner runner([](QDialog &dialog) {
            drag(child<QSlider>(dialog, "sliderBrightness"), {90});
            drag(child<QSlider>(dialog, "sliderContrast"), {10});
            click(dialog, "btnCancel");
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        const QString writes = writesText(takeSimulatedDdcCommands());
        // Only the end is fixed. How many of the drags' own writes come first depends on what the
        // worker took before Cancel dropped the rest.
        QVERIFY2(writes.endsWith(writeBack), qPrintable(writes));
        SimulatedDdc after;
        QVERIFY(simulatedDdc(kDisplay2, after));
        QCOMPARE(after.brightness.current, ddc.brightness.current);
        // A contrast that was not read has no old value to return to, so the monitor may keep what
        // the drag left.
        if (!(ddc.failingReads & DdcReadContrast))
            QCOMPARE(after.contrast.current, ddc.contrast.current);
    }

    // Default restores the factory colour and shows it; Cancel then writes back the opening values.
    void defaultThenCancel()
    {
        SimulatedDdc factory;
        factory.colorPreset = 11;
        factory.red = {0, 80, 100};
        const MonitorRecord pen = setUpPenDisplay(factory);
        // The state given at setup is the one Default brings back; setSimulatedDdc() then changes
        // just the present one. The dialog therefore opens with red at 30 and preset 5, and
        // Default takes it to red 80 and preset 11.
        SimulatedDdc current = factory;
        current.colorPreset = 5;
        current.red = {0, 30, 100};
        current.brightness = {0, 20, 100};
        setSimulatedDdc(kDisplay2, current);

        ScopedModalRunner runner([](QDialog &dialog) {
            [&] {
                QSlider *red = child<QSlider>(dialog, "sliderR");
                QCOMPARE(red->value(), 30);
                QVERIFY(!red->isEnabled());
                click(dialog, "btnDefault");
                // The restored values arrive from the worker after the click has returned, so both
                // the value and the enabled state are waited for.
                QTRY_COMPARE_WITH_TIMEOUT(red->value(), 80, 60000);
                QTRY_VERIFY_WITH_TIMEOUT(red->isEnabled(), 60000);
                QVERIFY(child<QRadioButton>(dialog, "radioUser1")->isChecked());
            }();
            click(dialog, "btnCancel");
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        // The reset is followed by the values read at opening, not those shown after it. The order
        // is fixed: brightness, contrast, preset, then the gains.
        QCOMPARE(writesText(takeSimulatedDdcCommands()), QStringLiteral("08=1 10=20 12=50 14=5 16=30 18=50 1a=50"));
        SimulatedDdc after;
        QVERIFY(simulatedDdc(kDisplay2, after));
        QCOMPARE(after.colorPreset, 5u);
        QCOMPARE(after.red.current, 30u);
    }

    // A monitor that refuses writes: a refused value is read back and shown, and Confirm and Cancel
    // say that the monitor refused and leave the dialog open, until the monitor takes them.
    void refusedWritesAreShown()
    {
        const MonitorRecord pen = setUpPenDisplay(SimulatedDdc());
        QStringList messages;
        int finished = 0;
        ScopedModalRunner runner([&](QDialog &dialog) {
            // Message boxes come through the same runner as the dialog. They are answered first,
            // since looking for the dialog's widgets in one would end the program.
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                messages << box->text();
                return int(QMessageBox::Ok);
            }
            // Counts actual closings, so the test can tell a dialog that stayed open from one that
            // closed.
            connect(&dialog, &QDialog::finished, [&finished] { ++finished; });
            [&] {
                // Replaces the whole state with the initial values plus the refusal. Brightness is
                // 50 there, so the slider dragged to 80 must fall back to 50 after the re-read.
                SimulatedDdc refusing;
                refusing.refusesWrites = true;
                setSimulatedDdc(kDisplay2, refusing);
                QSlider *brightness = child<QSlider>(dialog, "sliderBrightness");
                drag(brightness, {80});
                QTRY_COMPARE_WITH_TIMEOUT(brightness->value(), 50, 60000);
                QCOMPARE(child<QLabel>(dialog, "labBrightnessValue")->text(), QStringLiteral("50"));
                // Each click has shown its message by the time it returns, so the texts can be
                // compared right after, in the order Confirm, Cancel.
                click(dialog, "btnConfirm");
                click(dialog, "btnCancel");
                QCOMPARE(messages, QStringList({"The monitor did not store the settings.",
                                                "The monitor did not take back its previous settings."}));
                QCOMPARE(finished, 0);
                // The monitor accepts writes again, so the last Cancel closes the dialog without a
                // third message.
                setSimulatedDdc(kDisplay2, SimulatedDdc());
            }();
            click(dialog, "btnCancel");
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        QCOMPARE(finished, 1);
        QCOMPARE(messages.size(), 2);
    }

    void unreadableBrightnessLeavesOnlyCancel()
    {
        SimulatedDdc ddc;
        ddc.failingReads = DdcReadBrightness;
        const MonitorRecord pen = setUpPenDisplay(ddc);
        ScopedModalRunner runner([](QDialog &dialog) {
            [&] {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("*DDC/CI - Display adapter/slot not supported"));
                for (const char *name : {"groupBoxBrightness", "groupBoxColorTemp", "groupBoxRGBGain"})
                    QVERIFY(!child<QWidget>(dialog, name)->isEnabled());
                QVERIFY(!child<QPushButton>(dialog, "btnConfirm")->isEnabled());
                QVERIFY(!child<QPushButton>(dialog, "btnDefault")->isEnabled());
                QVERIFY(child<QPushButton>(dialog, "btnCancel")->isEnabled());
            }();
            click(dialog, "btnCancel");
            return dialog.result();
        });
        ZDDCControlDlg dialog;
        QVERIFY(dialog.openForMonitor(pen));
        // The dialog still opens, and Cancel writes back everything that could be read; only
        // brightness, code 10, is missing.
        QCOMPARE(writesText(takeSimulatedDdcCommands()), QStringLiteral("12=50 14=5 16=50 18=50 1a=50"));
    }
};

// The worker alone: which values reach the monitor, and in which order.
class TestDDCWorker : public QObject
{
    Q_OBJECT

private:
    PauseGate *m_gate = nullptr;
    // Opened in init() and handed to the worker by each test, which then drops this reference so
    // that the worker holds the interface.
    DDCInterfacePtr m_ddc;

private slots:
    void init()
    {
        m_gate = new PauseGate;
        PauseGate *gate = m_gate;
        setDDCPause([gate](unsigned) { gate->pause(); });
        setUpPenDisplay(SimulatedDdc());
        m_ddc = makeDDCInterface();
        QVERIFY(m_ddc->open(1));
    }

    void cleanup()
    {
        // The interface goes while the simulation it was opened on still exists, and the hook goes
        // before the gate it points to.
        m_ddc.reset();
        setDDCPause({});
        delete m_gate;
        m_gate = nullptr;
        clearSimulatedDisplays();
    }

    // While the monitor is busy: each control's newest value waits, overtaken ones are skipped, a
    // task waits behind the values asked for before it, and a value asked for after a task behind it.
    void newestValuesAndTasksInOrder()
    {
        DDCWorker worker(m_ddc);
        m_ddc.reset();
        m_gate->hold();
        worker.send(DDCWorker::Brightness, 10);
        // The first value is already written and the worker is inside its pause, so everything
        // sent below has to queue.
        QVERIFY(m_gate->waitEntered(1));
        // Brightness 20 is replaced by 30 before it can leave. The later 40 does not replace 30,
        // because the preset task stands between them: 30, contrast 5 and blue 7 go before the
        // preset, 40 after it and before the store.
        worker.send(DDCWorker::Brightness, 20);
        worker.send(DDCWorker::Contrast, 5);
        worker.send(DDCWorker::Brightness, 30);
        worker.send(DDCWorker::BlueGain, 7);
        worker.setColorPreset(DDCPreset6500K);
        worker.send(DDCWorker::Brightness, 40);
        worker.saveSettings();
        // Released before finish(), which sends what is queued and so needs the worker to move
        // again.
        m_gate->release();
        worker.finish();
        worker.send(DDCWorker::Brightness, 99); // after finish: nothing
        QCOMPARE(writesText(takeSimulatedDdcCommands()), QStringLiteral("10=10 10=30 12=5 1a=7 14=5 10=40 b0=1"));
    }

    void writeBackDropsUnsentValues()
    {
        DDCWorker worker(m_ddc);
        m_ddc.reset();
        // Only brightness and contrast are marked as read, with current values 3 and 4; the others
        // keep their default and are not written.
        DDCReadings saved;
        saved.brightness = DDCRange{true, 0, 3, 100};
        saved.contrast = DDCRange{true, 0, 4, 100};
        m_gate->hold();
        worker.send(DDCWorker::Brightness, 10);
        QVERIFY(m_gate->waitEntered(1));
        worker.send(DDCWorker::Brightness, 20);
        worker.send(DDCWorker::RedGain, 9);
        // Brightness 20 and red 9 are still waiting and are dropped. The 10 has already reached
        // the monitor, so the commands are 10, then the saved 3 and 4, with no red at all.
        worker.writeBack(saved);
        m_gate->release();
        worker.finish();
        QCOMPARE(writesText(takeSimulatedDdcCommands()), QStringLiteral("10=10 10=3 12=4"));
    }

    // A re-read reaches its receivers on the worker's own thread (the dialog's), never on the thread
    // that talks to the monitor; one that was not delivered when finish() began is dropped.
    void resultsOnTheOwnersThreadAndNoneAfterFinish()
    {
        DDCWorker worker(m_ddc);
        m_ddc.reset();
        std::vector<std::pair<int, QThread *>> presets;
        // Connected without a context object, the lambda runs on whichever thread emits the
        // signal, so the recorded thread shows where presetRead is really emitted.
        connect(&worker, &DDCWorker::presetRead,
                [&presets](int code) { presets.emplace_back(code, QThread::currentThread()); });
        worker.setColorPreset(DDCPreset6500K);
        // The waiting macro runs the event loop, without which a result handed over from the
        // worker would not arrive on this thread.
        QTRY_COMPARE(presets.size(), size_t(1));
        QCOMPARE(presets.front().first, int(DDCPreset6500K));
        QCOMPARE(presets.front().second, QThread::currentThread());

        // Created after the first result was received, so its count covers the second preset
        // alone.
        QSignalSpy later(&worker, &DDCWorker::presetRead);
        worker.setColorPreset(DDCPreset6500K);
        // No event loop runs between the request and this call, so the second result cannot have
        // been delivered before finishing begins.
        worker.finish(); // the preset is still set and read, but nobody hears of it
        // Gives a result left in the queue the chance to arrive, so that a count of 0 means it was
        // dropped and not merely late.
        QCoreApplication::processEvents();
        QCOMPARE(later.count(), 0);
        QCOMPARE(writesText(takeSimulatedDdcCommands()), QStringLiteral("14=5 14=5"));
    }
};

// Both classes are declared with Q_OBJECT in a .cpp file, which is why the generated .moc file is
// included at the end, after their definitions.
OX_REGISTER_QTEST(TestZDDCControlDlg);
OX_REGISTER_QTEST(TestDDCWorker);
#include "tst_zddccontroldlg.moc"
