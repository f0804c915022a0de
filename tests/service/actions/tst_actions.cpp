// The bound actions end to end: a simulated tablet's reports reach AppLogic's worker, which runs the
// actions through the injection drivers; the tests read what the virtual device's HID class received
// and what SendInput took on the Linux stand-ins, and record the signals and toasts. Also runs under
// ThreadSanitizer. Signals are received with direct connections on the worker.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "driver/injectionreport.h"
#include "service/applogic.h"
#include "service/displays/cursorposition.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/qtestregistry.h"
#include "tests/ipc/ipctestsupport.h"
#include "tests/service/desktopconfiguration.h"
#include "tests/service/simulation/simulatedservice.h"

namespace {

using Report = std::vector<uint8_t>;
using Reports = std::vector<Report>;

constexpr uint16_t english = 0x0409; // a layout of the virtual keyboard
constexpr uint16_t german = 0x0407;  // a layout of SendInput
constexpr uint16_t british = 0x0809; // a layout of the virtual keyboard with other places for some characters

// HID keyboard usages.
constexpr uint8_t usageA = 0x04, usageB = 0x05, usageC = 0x06, usageD = 0x07, usageE = 0x08, usageG = 0x0A,
                  usageH = 0x0B, usageI = 0x0C, usageX = 0x1B, usageZ = 0x1D, usage1 = 0x1E, usage2 = 0x1F,
                  usageReturn = 0x28, usageEsc = 0x29, usageSpace = 0x2C, usageEquals = 0x2E, usageSemicolon = 0x33,
                  usageF5 = 0x3E, usagePgUp = 0x4B, usageDel = 0x4C, usageLeft = 0x50, usageNumPlus = 0x57,
                  usageNum7 = 0x5F;
// Report modifier bits.
constexpr uint8_t hidCtrl = 0x01, hidShift = 0x02, hidAlt = 0x04, hidWin = 0x08;
constexpr uint8_t noKey = 0;

// Keyboard report 4 with its modifiers and keys.
Report kb(uint8_t modifiers, uint8_t key1 = noKey, uint8_t key2 = noKey)
{
    return {VirtualKeyboardReportId, modifiers, 0, key1, key2, 0, 0, 0, 0};
}
const Report allUp = {VirtualKeyboardReportId, 0, 0, 0, 0, 0, 0, 0, 0};

// An absolute mouse report.
Report mouse(uint8_t buttons, int x, int y, int8_t wheel = 0)
{
    return {VirtualMouseReportId, buttons,         uint8_t(x & 0xFF), uint8_t(x >> 8),
            uint8_t(y & 0xFF),    uint8_t(y >> 8), uint8_t(wheel)};
}

Reports withId(const Reports &reports, uint8_t id)
{
    Reports chosen;
    for (const Report &report : reports)
        if (!report.empty() && report[0] == id)
            chosen.push_back(report);
    return chosen;
}

// SendInput's inputs as (virtual key, released).
using Stroke = std::pair<int, bool>;
std::vector<Stroke> strokes(const std::vector<KeyInput> &inputs)
{
    std::vector<Stroke> result;
    for (const KeyInput &input : inputs)
        result.emplace_back(input.virtualKey, (input.flags & KeyInput::KeyUp) != 0);
    return result;
}
Stroke down(int key)
{
    return {key, false};
}
Stroke up(int key)
{
    return {key, true};
}

TabletActionPtr keys(const QString &text, int mode = KeyboardHotkey)
{
    return std::make_shared<TabletKeyboardAction>(text, text, mode);
}

// What the worker announced.
struct Signals
{
    explicit Signals(AppLogic &logic)
    {
        QObject::connect(
            &logic, &AppLogic::actionTip, &logic,
            [this](const QString &text) {
                std::lock_guard<std::mutex> guard(lock);
                tips << text;
            },
            Qt::DirectConnection);
        QObject::connect(
            &logic, &AppLogic::switchScreen, &logic,
            [this] {
                std::lock_guard<std::mutex> guard(lock);
                ++screens;
            },
            Qt::DirectConnection);
        QObject::connect(
            &logic, &AppLogic::switchDialAction, &logic,
            [this](int id) {
                std::lock_guard<std::mutex> guard(lock);
                dialActions.push_back(id);
            },
            Qt::DirectConnection);
        QObject::connect(
            &logic, &AppLogic::tabletStatusChanged, &logic,
            [this](bool state) {
                std::lock_guard<std::mutex> guard(lock);
                arrivals += state ? 1 : 0;
            },
            Qt::DirectConnection);
    }
    QStringList takeTips()
    {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(tips, {});
    }
    std::vector<int> takeDialActions()
    {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(dialActions, {});
    }
    int screenCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return screens;
    }
    // Tablets opened and bound after start.
    int arrivalCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return arrivals;
    }

    std::mutex lock;
    QStringList tips;
    int screens = 0;
    int arrivals = 0;
    std::vector<int> dialActions;
};

// A pen report of the 2-byte models; the status byte also carries a held side button (0xA2 lower,
// 0xA4 upper).
Report pen(uint8_t status, int x = 25400, int y = 15875)
{
    return SimulatedTablet::penReport(2, status, x, y, (status & 1) ? 4000 : 0);
}

// The button bits of the absolute mouse reports.
std::vector<int> mouseButtons(const Reports &reports)
{
    std::vector<int> buttons;
    for (const Report &report : withId(reports, VirtualMouseReportId))
        buttons.push_back(report[1]);
    return buttons;
}

// SendInput's Unicode inputs of a text, each pressed and released.
std::vector<KeyInput> unicodeTyped(const char16_t *text)
{
    std::vector<KeyInput> inputs;
    for (; *text; ++text)
        for (const uint32_t flags : {uint32_t(KeyInput::Unicode), uint32_t(KeyInput::Unicode | KeyInput::KeyUp)})
            inputs.push_back(KeyInput{0, uint16_t(*text), flags});
    return inputs;
}

} // namespace

namespace QTest {
template <> inline char *toString(const Reports &reports)
{
    QByteArray text;
    for (const Report &report : reports)
        text += QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size())).toHex(' ') + " | ";
    return qstrdup(text.constData());
}
template <> inline char *toString(const std::vector<KeyInput> &inputs)
{
    QByteArray text;
    for (const KeyInput &input : inputs)
        text += QByteArray::number(input.virtualKey, 16) + "/" + QByteArray::number(input.scanCode, 16) + "/" +
                QByteArray::number(input.flags, 16) + ", ";
    return qstrdup(text.constData());
}
template <> inline char *toString(const std::vector<Stroke> &inputs)
{
    QByteArray text;
    for (const Stroke &input : inputs)
        text += QByteArray::number(input.first, 16) + (input.second ? " up, " : " down, ");
    return qstrdup(text.constData());
}
} // namespace QTest

class TestActions : public QObject
{
    Q_OBJECT

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    TestRuntimeFolder folder;
    WintabServerOptions wintab;
    std::shared_ptr<SimulatedTablet> tablet;
    std::unique_ptr<AppLogic> logic;
    std::unique_ptr<Signals> announced; // outlives the logic: the worker writes into it
    std::atomic<int64_t> now{1000};

    // A TM06 (eight express keys, the last two the centre keys of its two dials) on a started AppLogic.
    AppLogic &start(TabletConfigurePtr configure)
    {
        SimulatedTabletOptions options;
        options.model = "TM06";
        tablet = bus.plugTablet(options);
        logic = std::make_unique<AppLogic>(wintab);
        logic->setActionClock([this] { return now.load(); });
        announced = std::make_unique<Signals>(*logic);
        logic->start();
        if (bus.virtualDevice())
            injected(); // what the start let go of
        logic->setConfiguration(std::move(configure));
        return *logic;
    }
    // Sends the reports one by one, each once the worker has taken the one before.
    void send(const Reports &reports)
    {
        for (const Report &report : reports) {
            const uint64_t before = logic->packetCounters().processed;
            tablet->sendReport(report);
            QVERIFY(waitFor([&] { return logic->packetCounters().processed > before; }));
        }
    }
    void pressKey(unsigned key) { send({SimulatedTablet::keyReport(true, 1u << (key - 1))}); }
    void releaseKeys() { send({SimulatedTablet::keyReport(false, 0)}); }
    Reports keyboard() { return withId(bus.virtualDevice()->takeInputReports(), VirtualKeyboardReportId); }
    Reports injected() { return bus.virtualDevice()->takeInputReports(); }
    // Empty when the keyboard reports since the last call are the expected ones, else both.
    QByteArray keyboardDiffers(const Reports &expected)
    {
        const Reports actual = keyboard();
        if (actual == expected)
            return QByteArray();
        std::unique_ptr<char[]> got(QTest::toString(actual));
        std::unique_ptr<char[]> wanted(QTest::toString(expected));
        return QByteArray(": got ") + QByteArray(got.get()) + "; expected " + QByteArray(wanted.get());
    }

    static TabletConfigurePtr configuration()
    {
        TabletConfigurePtr configure = desktopConfiguration();
        configure->general.message = true;
        return configure;
    }

private slots:
    void initTestCase() { setUpSimulatedDesktop(); }
    void cleanupTestCase() { clearSimulatedDisplays(); }

    void init()
    {
        QVERIFY(resetSimulatedInput());
        setStandInKeyboardLanguage(english);
        setStandInCursorPosition(0, 0);
        wintab = WintabServerOptions();
        wintab.ipc = testIpcOptions(folder);
        now = 1000;
    }
    void cleanup()
    {
        logic.reset();
        announced.reset();
        tablet.reset();
        resetSimulatedInput();
        setAppConfigures(TabletAppConfigureList());
    }

    // ---- keyboard shortcuts

    void hotkeyTexts()
    {
        struct Case
        {
            const char *text;
            bool hotkeySync;
            Reports onPress;
            Reports onRelease;
        };
        const std::vector<Case> cases = {
            // A shortcut with modifiers runs whole on the press, unless the hotkey-sync setting holds it.
            {"Ctrl+Z", false, {kb(hidCtrl, usageZ), allUp}, {}},
            {"Ctrl+Z", true, {kb(hidCtrl, usageZ)}, {allUp}},
            {"ctrl+SHIFT+z", false, {kb(hidCtrl | hidShift, usageZ), allUp}, {}},
            {"Alt+A+B", true, {kb(hidAlt, usageA, usageB)}, {allUp}},
            {"Win+D", false, {kb(hidWin, usageD), allUp}, {}},
            {"Ctrl++", false, {kb(hidCtrl, usageEquals), allUp}, {}},
            {"Ctrl+Semicolon", false, {kb(hidCtrl, usageSemicolon), allUp}, {}},
            // A sequence runs on the press, each combination pressed and released.
            {"Ctrl+C;Ctrl+X", false, {kb(hidCtrl, usageC), allUp, kb(hidCtrl, usageX), allUp}, {}},
            {"Ctrl+C;Ctrl+X", true, {kb(hidCtrl, usageC), allUp, kb(hidCtrl, usageX), allUp}, {}},
            // A single key and a modifier alone follow the tablet key, whatever the setting.
            {"F5", false, {kb(0, usageF5)}, {allUp}},
            {"F5", true, {kb(0, usageF5)}, {allUp}},
            {"Ctrl", false, {kb(hidCtrl)}, {allUp}},
            {"Ctrl", true, {kb(hidCtrl)}, {allUp}},
            // The names the capture edit writes.
            {"Esc", false, {kb(0, usageEsc)}, {allUp}},
            {"Del", false, {kb(0, usageDel)}, {allUp}},
            {"PgUp", false, {kb(0, usagePgUp)}, {allUp}},
            {"Num(7)", false, {kb(0, usageNum7)}, {allUp}},
            {"Num(+)", false, {kb(0, usageNumPlus)}, {allUp}},
            {"Ctrl+NUM(+)", true, {kb(hidCtrl, usageNumPlus)}, {allUp}},
            {"Reture", false, {kb(0, usageReturn)}, {allUp}},
            {"Shift+Reture", true, {kb(hidShift, usageReturn)}, {allUp}},
            // Names no key has.
            {"Hyper", false, {}, {}},
            {"", false, {}, {}},
        };
        AppLogic &app = start(configuration());
        for (const Case &c : cases) {
            TabletConfigurePtr configure = configuration();
            configure->general.hotkeySync = c.hotkeySync;
            configure->hotkey.keys[2] = keys(c.text);
            app.setConfiguration(configure);
            const QByteArray name = QByteArray(c.text) + (c.hotkeySync ? " (sync)" : "");
            pressKey(2);
            const QByteArray onPress = keyboardDiffers(c.onPress);
            QVERIFY2(onPress.isEmpty(), (name + " pressed" + onPress).constData());
            releaseKeys();
            const QByteArray onRelease = keyboardDiffers(c.onRelease);
            QVERIFY2(onRelease.isEmpty(), (name + " released" + onRelease).constData());
        }
    }

    // On a layout of SendInput the modifiers go down first and come up last; a release takes the
    // press's path even when the layout changed while the key was held.
    void sendInputPathAndLayoutChanges()
    {
        setStandInKeyboardLanguage(german);
        TabletConfigurePtr configure = configuration();
        configure->general.hotkeySync = true;
        configure->hotkey.keys[1] = keys("Ctrl+Z");
        start(configure);
        pressKey(1);
        releaseKeys();
        QVERIFY(keyboard().empty());
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x11), down(0x5A), up(0x5A), up(0x11)}));

        pressKey(1);
        setStandInKeyboardLanguage(english);
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x11), down(0x5A), up(0x5A), up(0x11)}));
        QVERIFY(keyboard().empty());

        pressKey(1);
        setStandInKeyboardLanguage(german);
        releaseKeys();
        QCOMPARE(keyboard(), (Reports{kb(hidCtrl, usageZ), allUp}));
        QVERIFY(takeStandInKeyInputs().empty());
    }

    void typedText()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("Hi!\n", KeyboardText);
        configure->hotkey.virtualKeys[1] = keys("a b", KeyboardText);
        start(configure);
        pressKey(1);
        QCOMPARE(keyboard(), (Reports{kb(hidShift, usageH), allUp, kb(0, usageI), allUp, kb(hidShift, usage1), allUp,
                                      kb(0, usageReturn), allUp}));
        releaseKeys();
        QVERIFY(keyboard().empty());
        send({SimulatedTablet::virtualKeyReport(true, 1)});
        QCOMPARE(keyboard(), (Reports{kb(0, usageA), allUp, kb(0, 0x2C), allUp, kb(0, usageB), allUp}));
    }

    // ---- which binding, and the release of what was pressed

    void profilesAndReleasePairing()
    {
        setStandInKeyboardLanguage(german); // SendInput names the released key
        TabletAppConfigure krita;
        krita.name = "krita";
        krita.path = "C:\\Apps\\krita.exe";
        krita.keys[1] = keys("F6");
        setAppConfigures({krita});
        TabletConfigurePtr configure = configuration();
        configure->hotkey.app = true;
        configure->hotkey.keys[1] = keys("F5");
        AppLogic &app = start(configure);

        // Krita (another installation: the same family) in front: its profile answers.
        setStandInForegroundPath("D:\\Krita\\bin\\krita.exe");
        pressKey(1);
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x75), up(0x75)}));

        // The program in front changes while the key is held: the release is F6's.
        pressKey(1);
        setStandInForegroundPath("C:\\Tools\\notepad.exe");
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x75), up(0x75)}));
        pressKey(1);
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x74), up(0x74)}));
        QCOMPARE(std::static_pointer_cast<TabletKeyboardAction>(app.activeConfiguration()->hotkey.keys[1])->keys,
                 QString("F5"));

        // The configuration changes while the key is held: the release is the press's action's.
        pressKey(1);
        TabletConfigurePtr other = configuration();
        other->hotkey.keys[1] = keys("F7");
        app.setConfiguration(other);
        send({SimulatedTablet::touchReport(8)}); // the worker takes the new configuration
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x74), up(0x74)}));

        // With the per-application switch off the profile is not asked.
        setStandInForegroundPath("C:\\Apps\\krita.exe");
        pressKey(1);
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0x76), up(0x76)}));
    }

    // Both side buttons change in one packet: the release runs first, then the press.
    void sideButtons()
    {
        setStandInKeyboardLanguage(german);
        TabletConfigurePtr configure = configuration();
        configure->pen.buttons[1] = keys("F5");
        configure->pen.buttons[2] = keys("F6");
        start(configure);
        send({pen(0xA0), pen(0xA2)});
        QCOMPARE(strokes(takeStandInKeyInputs()), std::vector<Stroke>{down(0x74)});
        send({pen(0xA4)});
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{up(0x74), down(0x75)}));
        send({pen(0xA4), pen(0xA0)});
        QCOMPARE(strokes(takeStandInKeyInputs()), std::vector<Stroke>{up(0x75)});
    }

    // ---- dials and touch areas

    void dialStepsOnTheClock()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.dials[1].pairs = {ActionPair{keys("C"), keys("X")}};
        start(configure);
        for (const int64_t t : {0, 60, 120, 180, 240}) {
            now = 1000 + t;
            send({SimulatedTablet::dialReport(1, 1)});
        }
        QCOMPARE(keyboard(), (Reports{kb(0, usageC), allUp, kb(0, usageC), allUp, kb(0, usageC), allUp}));
        now = 1250; // the other direction runs at once
        send({SimulatedTablet::dialReport(1, 2)});
        QCOMPARE(keyboard(), (Reports{kb(0, usageX), allUp}));

        // Without the setting every step runs; the unbound dial runs nothing.
        TabletConfigurePtr eager = configuration();
        eager->hotkey.dials = configure->hotkey.dials;
        eager->hotkey.dialSensitivity = false;
        logic->setConfiguration(eager);
        send({SimulatedTablet::dialReport(1, 1), SimulatedTablet::dialReport(1, 1), SimulatedTablet::dialReport(2, 1)});
        QCOMPARE(keyboard(), (Reports{kb(0, usageC), allUp, kb(0, usageC), allUp}));

        // The centre keys (express keys 7 and 8): only the bound dial asks to switch its action.
        pressKey(7);
        releaseKeys();
        pressKey(8);
        releaseKeys();
        QCOMPARE(announced->takeDialActions(), std::vector<int>{1});
    }

    void touchEvents()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.touches[3] = keys("Ctrl+Z");
        start(configure);
        send({SimulatedTablet::touchReport(3), SimulatedTablet::touchReport(2)});
        QCOMPARE(keyboard(), (Reports{kb(hidCtrl, usageZ), allUp}));
    }

    // ---- the special functions

    void penEraserByApplication()
    {
        struct Case
        {
            const char *foreground;
            bool ink;
            Reports toEraser;
            Reports toPen;
        };
        const Reports defaultEraser{kb(0, usageE), allUp};
        const Reports defaultPen{kb(0, usageB), allUp};
        const std::vector<Case> cases = {
            {"", true, defaultEraser, defaultPen},
            {"C:\\Program Files\\Adobe\\Photoshop CS6\\Photoshop.exe", true, defaultEraser, defaultPen},
            {"C:\\Program Files\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe", true, {}, {}},
            {"C:\\Program Files\\Krita\\bin\\krita.exe", true, {}, {}},
            {"C:\\GIMP\\bin\\gimp-2.10.exe", false, {}, {}},
            {"C:\\Adobe\\Illustrator.exe", true, {kb(hidShift, usageE), allUp}, defaultPen},
            {"C:\\Tools\\notepad.exe", false, defaultEraser, defaultPen},
            {"C:\\Tools\\notepad.exe", true, {}, {}},
        };
        AppLogic &app = start(configuration());
        for (const Case &c : cases) {
            TabletConfigurePtr configure = configuration();
            configure->pen.ink = c.ink;
            configure->hotkey.keys[1] = std::make_shared<TabletMiscAction>("Pen/Eraser", MiscPenEraser);
            app.setConfiguration(configure);
            setStandInForegroundPath(c.foreground);
            const QByteArray name = QByteArray(c.foreground) + (c.ink ? " (ink)" : "");
            pressKey(1);
            releaseKeys();
            const QByteArray toEraser = keyboardDiffers(c.toEraser);
            QVERIFY2(toEraser.isEmpty(), (name + " to the eraser" + toEraser).constData());
            QVERIFY(app.eraserFlag());
            QVERIFY(app.firstEventFlag());
            app.setFirstEventFlag(false);
            pressKey(1);
            releaseKeys();
            const QByteArray toPen = keyboardDiffers(c.toPen);
            QVERIFY2(toPen.isEmpty(), (name + " to the pen" + toPen).constData());
            QVERIFY(!app.eraserFlag());
            QVERIFY(app.firstEventFlag());
            QCOMPARE(announced->takeTips(), (QStringList{"Eraser", "Pen"}));
        }
    }

    void customToolsCycle()
    {
        auto tools = std::make_shared<TabletMiscAction>("Custom Tool", MiscCustomTool);
        tools->tools = {"B", "E", "G"};
        // The settings window's configuration: the worker only ever gets clones of it.
        TabletConfigurePtr current = configuration();
        current->hotkey.keys[1] = tools;
        current->hotkey.keys[2] = std::make_shared<TabletMiscAction>("", MiscCustomTool); // no tools
        AppLogic &app = start(current->clone());
        for (int press = 0; press < 4; ++press) {
            pressKey(1);
            releaseKeys();
            // A settings change hands the worker a new clone: the cycle goes on where it stood.
            app.setConfiguration(current->clone());
        }
        pressKey(2);
        releaseKeys();
        QCOMPARE(keyboard(),
                 (Reports{kb(0, usageB), allUp, kb(0, usageE), allUp, kb(0, usageG), allUp, kb(0, usageB), allUp}));
        QCOMPARE(announced->takeTips(), (QStringList{"B", "E", "G", "B", "Custom Tool"}));
    }

    void switchRequests()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletMiscAction>("", MiscSwitchMonitor);
        configure->hotkey.keys[2] = std::make_shared<TabletMiscAction>("", MiscChangeDialAction);
        start(configure);
        pressKey(1);
        releaseKeys();
        pressKey(2);
        releaseKeys();
        QCOMPARE(announced->screenCount(), 1);
        QCOMPARE(announced->takeDialActions(), std::vector<int>{1}); // the TM06 has dials
        QCOMPARE(announced->takeTips(), (QStringList{"Switch Monitor", "Change Dial Action"}));
    }

    // ---- mouse actions

    // A click bound to a side button rides on the pen's events while the button is held.
    void clickOnASideButton()
    {
        TabletConfigurePtr configure = configuration();
        configure->pen.buttons[1] = std::make_shared<TabletMouseAction>("", MouseLeftClick);
        start(configure);
        send({pen(0xA2)}); // no event injected before: the button is not taken
        send({pen(0xA0), pen(0xA2), pen(0xA2), pen(0xA0)});
        Reports reports = withId(injected(), VirtualPenReportId);
        QCOMPARE(int(reports.size()), 5);
        std::vector<int> flags;
        for (const Report &report : reports)
            flags.push_back(report[1]);
        QCOMPARE(flags, (std::vector<int>{0x20, 0x20, 0x21, 0x21, 0x20}));
        QCOMPARE(reports[2][6] | reports[2][7] << 8, 8191);
    }

    void wheelAndDoubleClick()
    {
        TabletConfigurePtr configure = configuration();
        configure->general.message = false;
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseLeftDoubleClick);
        configure->hotkey.keys[2] = std::make_shared<TabletMouseAction>("", MouseWheelUp);
        configure->hotkey.keys[3] = std::make_shared<TabletMouseAction>("", MouseCtrlWheelDown);
        start(configure);
        pressKey(1); // the pen has injected nothing yet: nothing to double-click on
        releaseKeys();
        QVERIFY(injected().empty());

        send({pen(0xA0)});
        const Report last = withId(injected(), VirtualPenReportId).at(0);
        const int x = last[2] | last[3] << 8;
        const int y = last[4] | last[5] << 8;
        pressKey(1);
        releaseKeys();
        const Report click = mouse(0x01, x, y);
        const Report unclick = mouse(0x00, x, y);
        QCOMPARE(injected(), (Reports{click, unclick, click, unclick}));

        // The wheel turns where the cursor is: the desktop point under it.
        setStandInCursorPosition(960, 540);
        pressKey(2);
        releaseKeys();
        QCOMPARE(injected(), Reports{mouse(0, 16392, 16398, 1)});
        pressKey(3);
        releaseKeys();
        QCOMPARE(injected(), (Reports{kb(hidCtrl), mouse(0, 16392, 16398, -1), allUp}));
        QVERIFY(announced->takeTips().isEmpty()); // the message setting is off
    }

    // ---- programs and media keys

    void programs()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString marker = root.filePath("started");
        const QString program = root.filePath("draw.sh");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletExecAction>("Missing", root.filePath("missing.sh"));
        configure->hotkey.keys[2] = std::make_shared<TabletExecAction>("Draw", program);
        start(configure);
        pressKey(1);
        releaseKeys();
        QVERIFY(!QFile::exists(marker));
        pressKey(2);
        releaseKeys();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), kHangGuardMs);
        QCOMPARE(announced->takeTips(), (QStringList{"Missing", "Draw"}));
    }

    void mediaKeys()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletMediaAction>("", MediaVolumeUp);
        configure->hotkey.keys[2] = std::make_shared<TabletMediaAction>("", MediaBrowserBack);
        start(configure);
        // A media key goes through SendInput even on a layout of the virtual keyboard.
        pressKey(1);
        releaseKeys();
        QCOMPARE(strokes(takeStandInKeyInputs()), (std::vector<Stroke>{down(0xAF), up(0xAF)}));
        QVERIFY(keyboard().empty());
        pressKey(2);
        releaseKeys();
        QCOMPARE(keyboard(), (Reports{kb(hidAlt, usageLeft), allUp}));
        const QStringList tips = announced->takeTips();
        QCOMPARE(tips.size(), 2);
        QCOMPARE(tips, (QStringList{TabletMediaAction("", MediaVolumeUp).displayText(),
                                    TabletMediaAction("", MediaBrowserBack).displayText()}));
    }

    void keyboardToastsAreTranslatedTips()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = std::make_shared<TabletKeyboardAction>("Undo", "Ctrl+Z", KeyboardHotkey);
        configure->hotkey.keys[2] = std::make_shared<TabletMouseAction>("", MouseRightClick);
        start(configure);
        pressKey(1);
        releaseKeys();
        pressKey(2);
        releaseKeys();
        QCOMPARE(announced->takeTips(), (QStringList{"Undo", TabletMouseAction("", MouseRightClick).displayText()}));
    }

    // ---- nothing stays pressed

    // The tablet goes away, another one is selected, the worker stops: whatever the bindings and the
    // pen held goes up (the pen leaves the range where it was), and the next press runs again.
    void letGoWhenTheTabletGoes()
    {
        enum Way { Unplugged, Switched, Stopped };
        for (const Way way : {Unplugged, Switched, Stopped}) {
            for (const bool ink : {true, false}) {
                const QByteArray name = QByteArray(way == Unplugged  ? "unplugged"
                                                   : way == Switched ? "another tablet selected"
                                                                     : "stopped") +
                                        (ink ? ", pen" : ", mouse");
                TabletConfigurePtr configure = configuration();
                configure->general.hotkeySync = true;
                configure->pen.ink = ink;
                configure->pen.buttons[1] = std::make_shared<TabletMouseAction>("", MouseRightClick);
                configure->hotkey.keys[1] = keys("Space");
                configure->hotkey.virtualKeys[1] = keys("Ctrl+Z");
                AppLogic &app = start(configure);
                std::shared_ptr<SimulatedTablet> other;
                if (way == Switched) {
                    SimulatedTabletOptions options;
                    options.model = "TM06";
                    other = bus.plugTablet(options);
                    QVERIFY2(waitFor([&] { return announced->arrivalCount() == 1; }), name.constData());
                }

                // The tip down with the side button's click, Space and Ctrl+Z held.
                send({pen(0xA0), pen(0xA3)});
                pressKey(1);
                send({SimulatedTablet::virtualKeyReport(true, 1)});
                const Reports held = injected();
                QCOMPARE(withId(held, VirtualKeyboardReportId).back(), kb(hidCtrl, usageSpace, usageZ));
                const Report tip = withId(held, ink ? VirtualPenReportId : VirtualMouseReportId).back();
                QCOMPARE(int(tip[1]), ink ? 0x23 : 0x03);

                if (way == Unplugged)
                    bus.unplugTablet(tablet);
                else if (way == Switched)
                    QVERIFY(app.selectDevice(1));
                else
                    app.stop();
                Reports after;
                const bool letGo = waitFor([&] {
                    const Reports more = injected();
                    after.insert(after.end(), more.begin(), more.end());
                    const Reports keyboardReports = withId(after, VirtualKeyboardReportId);
                    const Reports pointer = withId(after, ink ? VirtualPenReportId : VirtualMouseReportId);
                    return !keyboardReports.empty() && keyboardReports.back() == allUp && !pointer.empty() &&
                           pointer.back()[1] == (ink ? 0xC0 : 0x00);
                });
                QVERIFY2(letGo, (name + ": still held" + keyboardDiffers({allUp})).constData());
                const Report away = withId(after, ink ? VirtualPenReportId : VirtualMouseReportId).back();
                QVERIFY2(std::equal(away.begin() + 2, away.begin() + 6, tip.begin() + 2), name.constData());

                if (way == Unplugged) {
                    SimulatedTabletOptions options;
                    options.model = "TM06";
                    tablet = bus.plugTablet(options);
                    QVERIFY2(waitFor([&] { return announced->arrivalCount() == 1; }), name.constData());
                } else if (way == Switched) {
                    tablet = other;
                } else {
                    app.start();
                }
                pressKey(1);
                const QByteArray again = keyboardDiffers({kb(0, usageSpace)});
                QVERIFY2(again.isEmpty(), (name + ": pressed again" + again).constData());
                cleanup();
                init();
            }
        }
    }

    // Keys held together: each binding follows its own bit of the report's mask, whatever order the
    // keys go up in; the groups are apart; a report of no key down (or a dial's centre key, the
    // lowest key of its report) lets go of every key of its group.
    void keysHeldTogether()
    {
        const Report space = kb(0, usageSpace);
        const Report both = kb(hidCtrl, usageSpace, usageZ);
        const Report ctrlZ = kb(hidCtrl, usageZ);
        const Report ctrlZX = kb(hidCtrl, usageZ, usageX);
        const std::vector<std::pair<Report, Reports>> steps = {
            {SimulatedTablet::keyReport(true, 0b01), {space}},
            {SimulatedTablet::keyReport(true, 0b11), {both}},
            {SimulatedTablet::keyReport(true, 0b10), {ctrlZ}},
            {SimulatedTablet::virtualKeyReport(true, 0b1), {ctrlZX}},
            {SimulatedTablet::virtualKeyReport(false, 0), {ctrlZ}},
            {SimulatedTablet::keyReport(false, 0b10), {allUp}},
            {SimulatedTablet::keyReport(true, 0b10), {ctrlZ}},
            {SimulatedTablet::keyReport(true, 0b11), {kb(hidCtrl, usageZ, usageSpace)}},
            {SimulatedTablet::keyReport(true, 0b01), {space}},
            {SimulatedTablet::keyReport(true, 0b1000000), {allUp}}, // key 7: the first dial's centre
            {SimulatedTablet::keyReport(false, 0), {}},
        };
        TabletConfigurePtr configure = configuration();
        configure->general.hotkeySync = true;
        configure->general.message = false;
        configure->hotkey.keys[1] = keys("Space");
        configure->hotkey.keys[2] = keys("Ctrl+Z");
        configure->hotkey.virtualKeys[1] = keys("X");
        configure->hotkey.dials[1].pairs = {ActionPair{keys("C"), keys("V")}};
        start(configure);
        for (size_t i = 0; i < steps.size(); ++i) {
            send({steps[i].first});
            const QByteArray differs = keyboardDiffers(steps[i].second);
            QVERIFY2(differs.isEmpty(), (QByteArray("step ") + QByteArray::number(int(i)) + differs).constData());
        }
        QCOMPARE(announced->takeDialActions(), std::vector<int>{1});
    }

    // A click bound to a dial step or a touch area is tapped: pressed and released where the pen was.
    void tappedClicks()
    {
        TabletConfigurePtr configure = configuration();
        configure->general.message = false;
        configure->hotkey.dialSensitivity = false;
        configure->hotkey.dials[1].pairs = {
            ActionPair{std::make_shared<TabletMouseAction>("", MouseRightClick), keys("X")}};
        configure->hotkey.touches[2] = std::make_shared<TabletMouseAction>("", MouseLeftClick);
        configure->hotkey.touches[3] = std::make_shared<TabletMouseAction>("", MouseMiddleClick);
        start(configure);
        send({pen(0xA0)});
        const Report last = withId(injected(), VirtualPenReportId).at(0);
        const int x = last[2] | last[3] << 8;
        const int y = last[4] | last[5] << 8;
        send({SimulatedTablet::dialReport(1, 1), SimulatedTablet::touchReport(2), SimulatedTablet::touchReport(3)});
        QCOMPARE(injected(), (Reports{mouse(0x02, x, y), mouse(0x00, x, y), mouse(0x01, x, y), mouse(0x00, x, y),
                                      mouse(0x04, x, y), mouse(0x00, x, y)}));
        // Nothing is left riding on the pen's next event.
        send({pen(0xA0)});
        QCOMPARE(int(withId(injected(), VirtualPenReportId).at(0)[1]), 0x20);
    }

    // Bindings that hold the same modifier or key: one letting go never releases what another holds.
    void sharedKeysAndModifiers()
    {
        struct Case
        {
            const char *name;
            uint16_t layout;
            Reports reports;
            Reports keyboard;
            std::vector<Stroke> sendInput;
        };
        const Report ctrlWheel = SimulatedTablet::keyReport(true, 1);
        const Report space = SimulatedTablet::keyReport(true, 2);
        const Report keysUp = SimulatedTablet::keyReport(false, 0);
        const Report ctrlZ = SimulatedTablet::virtualKeyReport(true, 1);
        const Report ctrl = SimulatedTablet::virtualKeyReport(true, 2);
        const Report virtualKeysUp = SimulatedTablet::virtualKeyReport(false, 0);
        // Ctrl held by the side button; Ctrl+wheel and Ctrl+Z (held with the key) on top of it.
        const Reports twoHolders = {pen(0xA2), ctrlWheel, keysUp, ctrlZ, virtualKeysUp, pen(0xA0)};
        const std::vector<Case> cases = {
            {"two holders of Ctrl",
             english,
             twoHolders,
             {kb(hidCtrl), kb(hidCtrl), kb(hidCtrl), kb(hidCtrl, usageZ), kb(hidCtrl), allUp},
             {}},
            {"two holders of Ctrl, SendInput", german, twoHolders, {}, {down(0x11), down(0x5A), up(0x5A), up(0x11)}},
            {"Space held while Ctrl is tapped",
             english,
             {space, ctrl, virtualKeysUp, keysUp},
             {kb(0, usageSpace), kb(hidCtrl, usageSpace), kb(0, usageSpace), allUp},
             {}},
        };
        TabletConfigurePtr configure = configuration();
        configure->general.hotkeySync = true;
        configure->pen.buttons[1] = keys("Ctrl");
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseCtrlWheelUp);
        configure->hotkey.keys[2] = keys("Space");
        configure->hotkey.virtualKeys[1] = keys("Ctrl+Z");
        configure->hotkey.virtualKeys[2] = keys("Ctrl");
        start(configure);
        for (const Case &c : cases) {
            setStandInKeyboardLanguage(c.layout);
            send(c.reports);
            const QByteArray reports = keyboardDiffers(c.keyboard);
            QVERIFY2(reports.isEmpty(), (c.name + reports).constData());
            QCOMPARE(strokes(takeStandInKeyInputs()), c.sendInput);
        }
    }

    // Two bound clicks each hold their own button; a click let go while the pen is away goes up at once.
    void boundClicks()
    {
        TabletConfigurePtr configure = configuration();
        configure->general.message = false;
        configure->pen.ink = false;
        configure->pen.buttons[1] = std::make_shared<TabletMouseAction>("", MouseLeftClick);
        configure->hotkey.keys[1] = std::make_shared<TabletMouseAction>("", MouseRightClick);
        start(configure);
        send({pen(0xA0), pen(0xA2)}); // the side button's click rides on the pen's events
        pressKey(1);
        send({pen(0xA2)});
        releaseKeys(); // the key's click goes up at once, the side button's stays
        send({pen(0xA0)});
        QCOMPARE(mouseButtons(injected()), (std::vector<int>{0x00, 0x01, 0x03, 0x01, 0x00}));

        send({pen(0xA0)});
        pressKey(1);
        send({pen(0xA0), pen(0xC0)});
        releaseKeys();
        QCOMPARE(mouseButtons(injected()), (std::vector<int>{0x00, 0x02, 0x02, 0x00}));
    }

    // Typed text is characters: the virtual keyboard presses only the keys that type them on the
    // layout in front; the other characters, and all of them on a layout of SendInput, go as such.
    void typedTextIsCharacters()
    {
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("a@2", KeyboardText);
        start(configure);
        setStandInKeyboardLanguage(british);
        pressKey(1);
        releaseKeys();
        QCOMPARE(keyboard(), (Reports{kb(0, usageA), allUp, kb(0, usage2), allUp}));
        QCOMPARE(takeStandInKeyInputs(), unicodeTyped(u"@"));

        setStandInKeyboardLanguage(german);
        pressKey(1);
        releaseKeys();
        QVERIFY(keyboard().empty());
        QCOMPARE(takeStandInKeyInputs(), unicodeTyped(u"a@2"));
    }

    // Without the virtual keyboard, key actions take SendInput on every layout, with the scan codes
    // of the layout in front when the key was pressed.
    void keyActionsWithoutTheVirtualDevice()
    {
        bus.unplugVirtualDevice();
        TabletConfigurePtr configure = configuration();
        configure->hotkey.keys[1] = keys("Ctrl+Z");
        start(configure);
        constexpr uint32_t up = KeyInput::KeyUp;
        pressKey(1);
        releaseKeys();
        QCOMPARE(takeStandInKeyInputs(),
                 (std::vector<KeyInput>{{0x11, 0x1D, 0}, {0x5A, 0x2C, 0}, {0x5A, 0x2C, up}, {0x11, 0x1D, up}}));
        setStandInKeyboardLanguage(german); // Z where a United States keyboard has Y
        pressKey(1);
        releaseKeys();
        QCOMPARE(takeStandInKeyInputs(),
                 (std::vector<KeyInput>{{0x11, 0x1D, 0}, {0x5A, 0x15, 0}, {0x5A, 0x15, up}, {0x11, 0x1D, up}}));
    }
};

OX_REGISTER_QTEST(TestActions);
#include "tst_actions.moc"
