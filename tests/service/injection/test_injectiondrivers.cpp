// The pointer and keyboard drivers end to end on Linux: events go through the HID layer to the
// ORLIXHID driver on the simulated bus, and the tests read the input reports the HID class received;
// SendInput, the sessions and the keyboard layout are the stand-in's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/injectionreport.h"
#include "driver/virtualhidclass.h"
#include "service/injection/crashrelease.h"
#include "service/injection/keyboarddriverinterface_win32.h"
#include "service/injection/keyboardevent.h"
#include "service/injection/pointerdriverinterface_win32.h"
#include "service/injection/pointerreports.h"
#include "service/simulation/injectionstandin.h"
#include "service/simulation/simulatedhidbus.h"
#include "tests/service/injection/pointercases.h"

namespace {

using Reports = std::vector<std::vector<uint8_t>>;

constexpr uint16_t english = 0x0409;
constexpr uint16_t german = 0x0407;

class Injection : public testing::Test
{
protected:
    SimulatedHidBus &bus = SimulatedHidBus::instance();

    void SetUp() override
    {
        resetInjectionStandIn();
        setStandInKeyboardLanguage(english);
        bus.unplugAllTablets();
        ASSERT_TRUE(bus.plugVirtualDevice());
        bus.virtualDevice()->takeInputReports();
    }
    void TearDown() override
    {
        resetInjectionStandIn();
        bus.plugVirtualDevice();
    }

    Reports received() { return bus.virtualDevice()->takeInputReports(); }

    static KeyInput keyInput(uint16_t virtualKey, uint16_t scanCode, uint32_t flags)
    {
        KeyInput input;
        input.virtualKey = virtualKey;
        input.scanCode = scanCode;
        input.flags = flags;
        return input;
    }
};

std::vector<uint8_t> keyboardReport(uint8_t modifiers, uint8_t key1 = 0, uint8_t key2 = 0)
{
    return {4, modifiers, 0, key1, key2, 0, 0, 0, 0};
}

const std::vector<uint8_t> allReleased = keyboardReport(0);

} // namespace

TEST_F(Injection, PointerReportsReachTheHidClass)
{
    PointerDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    for (const PointerCase &c : pointerCases()) {
        setStandInMouseButtonsSwapped(c.buttonsSwapped);
        driver.setButtonMode(0, c.buttonMode);
        EXPECT_TRUE(driver.send(c.event)) << c.name;
        EXPECT_EQ(received(), Reports{c.report}) << c.name;
    }
}

TEST_F(Injection, PointerDriverRefusals)
{
    PointerDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    driver.setButtonMode(1, PointerButton::Right);
    EXPECT_EQ(driver.heldButtons(), HeldRight);
    EXPECT_TRUE(received().empty()) << "setting the button mode writes nothing";

    // An event whose type does not match its kind, an unknown kind and no event at all.
    auto mouseAsPen = std::make_shared<MousePointerEvent>(PointerEventKind::Digitizer, 1, 1, 0, 0);
    EXPECT_FALSE(driver.send(mouseAsPen));
    auto unknown = std::make_shared<MousePointerEvent>(7, 1, 1, 0, 0);
    EXPECT_FALSE(driver.send(unknown));
    EXPECT_FALSE(driver.send(nullptr));
    EXPECT_TRUE(received().empty());

    // Another user's session at the console: nothing is injected.
    setStandInSessions(std::vector<SessionEntry>{{1, false}, {2, true}}, 1);
    EXPECT_FALSE(driver.send(pen(1, 1, 100, 0xA1)));
    EXPECT_TRUE(received().empty());
    setStandInSessions(std::vector<SessionEntry>{{1, true}, {2, false}}, 1);
    EXPECT_TRUE(driver.send(pen(1, 1, 100, 0xA1)));
    EXPECT_EQ(received().size(), 1u);
}

TEST_F(Injection, WithoutTheVirtualDevice)
{
    bus.unplugVirtualDevice();
    PointerDriverInterface_Win32 pointer;
    KeyboardDriverInterface_Win32 keyboard;
    EXPECT_FALSE(pointer.init());
    EXPECT_FALSE(keyboard.init());
    EXPECT_FALSE(pointer.send(absoluteMouse(1, 1)));
    // Without the virtual keyboard the keys take SendInput, also on a layout of the virtual keyboard.
    EXPECT_FALSE(keyboard.usesVirtualKeyboard(true));
    EXPECT_TRUE(keyboard.sendKey(keyboard.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true), 0));
    EXPECT_TRUE(keyboard.sendKey(keyboard.makeKeyEvent(0, "VolumeUp", "", true, false), 0));
    EXPECT_EQ(takeStandInKeyInputs(), (std::vector<KeyInput>{keyInput(0x11, 0x1D, 0), keyInput(0x5A, 0x2C, 0),
                                                             keyInput(0xAF, 0x30, KeyInput::Extended)}));

    // A device that leaves after init: the writes fail.
    ASSERT_TRUE(bus.plugVirtualDevice());
    PointerDriverInterface_Win32 late;
    ASSERT_TRUE(late.init());
    bus.unplugVirtualDevice();
    EXPECT_FALSE(late.send(absoluteMouse(1, 1)));
}

TEST_F(Injection, KeyTableFollowsTheForegroundLayout)
{
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    int code = 0;
    EXPECT_FALSE(driver.keyCodeFromName("CTRL", code, true)) << "modifiers are bits on the virtual keyboard";
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(driver.keyCodeFromName("Z", code, true));
    EXPECT_EQ(code, 0x1D);
    EXPECT_TRUE(driver.keyCodeFromName("/", code, true));
    EXPECT_EQ(code, 0x38);
    EXPECT_TRUE(driver.keyCodeFromName("Z", code, false)) << "the virtual keyboard not allowed";
    EXPECT_EQ(code, 0x5A);
    EXPECT_TRUE(driver.usesVirtualKeyboard(true));
    EXPECT_FALSE(driver.usesVirtualKeyboard(false));

    setStandInKeyboardLanguage(german);
    EXPECT_TRUE(driver.keyCodeFromName("Z", code, true));
    EXPECT_EQ(code, 0x5A);
    EXPECT_TRUE(driver.keyCodeFromName("CTRL", code, true));
    EXPECT_EQ(code, 0xA2);
    EXPECT_FALSE(driver.keyCodeFromName("/", code, true)) << "\"/\" only on the listed layouts";
    EXPECT_FALSE(driver.usesVirtualKeyboard(true));

    for (uint16_t language : {0x0804, 0x0411, 0x0412, 0x0809}) {
        setStandInKeyboardLanguage(language);
        EXPECT_TRUE(driver.usesVirtualKeyboard(true)) << language;
    }
}

TEST_F(Injection, VirtualKeyboardReports)
{
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    const auto send = [&](int modifiers, const char *key, bool pressed, int pause = 0) {
        const std::shared_ptr<KeyboardEvent> event = driver.makeKeyEvent(modifiers, key, "", pressed, true);
        EXPECT_EQ(event->virtualKeyboard, 1) << key;
        EXPECT_TRUE(driver.sendKey(event, pause)) << key;
    };

    // Ctrl+Z pressed and released.
    send(KeyModifier::Ctrl, "Z", true);
    send(KeyModifier::Ctrl, "Z", false);
    EXPECT_EQ(received(), (Reports{keyboardReport(0x01, 0x1D), allReleased}));

    // Ctrl held by a modifier-only binding meanwhile Z comes and goes.
    send(KeyModifier::Ctrl, "", true);
    send(0, "Z", true);
    send(0, "Z", false);
    send(KeyModifier::Ctrl, "", false);
    EXPECT_EQ(received(),
              (Reports{keyboardReport(0x01), keyboardReport(0x01, 0x1D), keyboardReport(0x01), allReleased}));

    // Shift held while a combination with its own modifiers is pressed and released.
    send(KeyModifier::Shift, "", true);
    send(KeyModifier::Alt, "F4", true);
    send(KeyModifier::Alt, "F4", false);
    send(KeyModifier::Shift, "", false);
    EXPECT_EQ(received(),
              (Reports{keyboardReport(0x02), keyboardReport(0x06, 0x3D), keyboardReport(0x02), allReleased}));

    // Typed text "Hi!": Shift+H, I, Shift+1, each pressed (15 ms) and released (10 ms).
    send(KeyModifier::Shift, "H", true, 15);
    send(KeyModifier::Shift, "H", false, 10);
    send(0, "I", true, 15);
    send(0, "I", false, 10);
    send(KeyModifier::Shift, "1", true, 15);
    send(KeyModifier::Shift, "1", false, 10);
    EXPECT_EQ(received(), (Reports{keyboardReport(0x02, 0x0B), allReleased, keyboardReport(0, 0x0C), allReleased,
                                   keyboardReport(0x02, 0x1E), allReleased}));

    // Two keys, the application key and a name in another spelling.
    const std::shared_ptr<KeyboardEvent> two = driver.makeKeyEvent(KeyModifier::Win, "menu", "Num(7)", true, true);
    EXPECT_TRUE(driver.sendKey(two, 0));
    EXPECT_EQ(received(), Reports{keyboardReport(0x08, 0x65, 0x5F)});
    EXPECT_TRUE(takeStandInKeyInputs().empty()) << "nothing went through SendInput";
}

TEST_F(Injection, SendInputPath)
{
    setStandInKeyboardLanguage(german);
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    constexpr uint32_t up = KeyInput::KeyUp;
    constexpr uint32_t ext = KeyInput::Extended;

    const int ctrlShift = KeyModifier::Ctrl | KeyModifier::Shift;
    std::shared_ptr<KeyboardEvent> event = driver.makeKeyEvent(ctrlShift, "A", "", true, true);
    EXPECT_EQ(event->virtualKeyboard, 0);
    EXPECT_TRUE(driver.sendKey(event, 0));
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(ctrlShift, "A", "", false, true), 0));
    EXPECT_EQ(takeStandInKeyInputs(),
              (std::vector<KeyInput>{keyInput(0x10, 0x2A, 0), keyInput(0x11, 0x1D, 0), keyInput('A', 0x1E, 0),
                                     keyInput('A', 0x1E, up), keyInput(0x10, 0x2A, up), keyInput(0x11, 0x1D, up)}));

    // Extended keys: the Windows key, arrows, Print Screen, the keypad's divide, the application key.
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(KeyModifier::Win, "LEFT", "PRINT", true, true), 0));
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(KeyModifier::Win, "LEFT", "PRINT", false, true), 0));
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(0, "NUM(/)", "MENU", true, true), 0));
    EXPECT_EQ(
        takeStandInKeyInputs(),
        (std::vector<KeyInput>{keyInput(0x5B, 0x5B, ext), keyInput(0x25, 0x4B, ext), keyInput(0x2C, 0x37, ext),
                               keyInput(0x2C, 0x37, ext | up), keyInput(0x25, 0x4B, ext | up),
                               keyInput(0x5B, 0x5B, ext | up), keyInput(0x6F, 0x35, ext), keyInput(0x5D, 0x5D, ext)}));

    // SendInput refusing the inputs is a failure.
    setStandInSendInputAccepted(false);
    EXPECT_FALSE(driver.sendKey(driver.makeKeyEvent(KeyModifier::Ctrl, "C", "", true, true), 0));
    setStandInSendInputAccepted(true);
    EXPECT_TRUE(takeStandInKeyInputs().empty());
    EXPECT_TRUE(received().empty()) << "nothing reached the virtual keyboard";
}

TEST_F(Injection, KeysTheVirtualKeyboardCannotCarry)
{
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    // On a listed layout: media keys (virtual keyboard not allowed), and Clear and the browser keys
    // even when it is allowed, go through SendInput.
    for (const auto &[name, allowed, virtualKey] :
         {std::make_tuple("PlayPause", false, 0xB3), std::make_tuple("CLEAR", true, 0x0C),
          std::make_tuple("BrowserBack", true, 0xA6)}) {
        const std::shared_ptr<KeyboardEvent> event = driver.makeKeyEvent(0, name, "", true, allowed);
        EXPECT_EQ(event->virtualKeyboard, 0) << name;
        EXPECT_EQ(event->key1, virtualKey) << name;
        EXPECT_TRUE(driver.sendKey(event, 0)) << name;
        const std::vector<KeyInput> inputs = takeStandInKeyInputs();
        ASSERT_EQ(inputs.size(), 1u) << name;
        EXPECT_EQ(inputs[0].virtualKey, virtualKey) << name;
    }
    EXPECT_TRUE(received().empty()) << "Clear never toggles Num Lock";
    int code = 0;
    EXPECT_FALSE(driver.keyCodeFromName("CLEAR", code, true));
}

TEST_F(Injection, PathIsDecidedWhenTheEventIsBuilt)
{
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    // Built on an English layout, the focus moves to a German window before it is sent: the HID
    // usages still go to the virtual keyboard, never to SendInput as virtual keys.
    auto english = driver.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true);
    setStandInKeyboardLanguage(german);
    EXPECT_TRUE(driver.sendKey(english, 0));
    english->pressed = 0;
    EXPECT_TRUE(driver.sendKey(english, 0));
    EXPECT_EQ(english->virtualKeyboard, 1);
    EXPECT_EQ(received(), (Reports{keyboardReport(0x01, 0x1D), allReleased}));
    EXPECT_TRUE(takeStandInKeyInputs().empty());

    // And the other way round, with the scan codes of the layout it was built on (German has Z where
    // a United States keyboard has Y).
    auto german = driver.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true);
    setStandInKeyboardLanguage(0x0409);
    EXPECT_TRUE(driver.sendKey(german, 0));
    german->pressed = 0;
    EXPECT_TRUE(driver.sendKey(german, 0));
    EXPECT_EQ(german->virtualKeyboard, 0);
    EXPECT_EQ(takeStandInKeyInputs(),
              (std::vector<KeyInput>{keyInput(0x11, 0x1D, 0), keyInput(0x5A, 0x15, 0),
                                     keyInput(0x5A, 0x15, KeyInput::KeyUp), keyInput(0x11, 0x1D, KeyInput::KeyUp)}));
    EXPECT_TRUE(received().empty());
}

TEST_F(Injection, KeyboardKeepsOutOfAnotherSession)
{
    KeyboardDriverInterface_Win32 driver;
    ASSERT_TRUE(driver.init());
    setStandInSessions(std::vector<SessionEntry>{{1, false}, {3, true}}, 1);
    EXPECT_FALSE(driver.sendKey(driver.makeKeyEvent(KeyModifier::Ctrl, "", "", true, true), 0));
    EXPECT_FALSE(driver.sendKey(driver.makeKeyEvent(0, "VolumeUp", "", true, false), 0));
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(takeStandInKeyInputs().empty());

    // Back at the console: the binding still holds Ctrl, and its release lets go of it.
    setStandInSessions(std::vector<SessionEntry>{{1, true}, {3, false}}, 1);
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(0, "Z", "", true, true), 0));
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(0, "Z", "", false, true), 0));
    EXPECT_TRUE(driver.sendKey(driver.makeKeyEvent(KeyModifier::Ctrl, "", "", false, true), 0));
    EXPECT_EQ(received(), (Reports{keyboardReport(0x01, 0x1D), keyboardReport(0x01), allReleased}));
}

// A switch to another user's session with the pen's tip, a button and keys down: the first event
// refused lets go of what the device still holds (the pen out of range where it was, the buttons
// and keys up), once; releases go on the SendInput path; back at the console, presses are written.
TEST_F(Injection, ReleasesReachTheDeviceFromAnotherSession)
{
    PointerDriverInterface_Win32 pointer;
    KeyboardDriverInterface_Win32 keyboard;
    ASSERT_TRUE(pointer.init());
    ASSERT_TRUE(keyboard.init());
    ASSERT_TRUE(pointer.send(pen(1000, 2000, 100, 0xA1)));
    ASSERT_TRUE(pointer.send(std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, 300, 400,
                                                                 PointerButton::Right, 1)));
    ASSERT_TRUE(keyboard.sendKey(keyboard.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true), 0));
    received();

    setStandInSessions(std::vector<SessionEntry>{{1, false}, {2, true}}, 1);
    EXPECT_FALSE(pointer.send(pen(1200, 2200, 100, 0xA1)));
    EXPECT_FALSE(pointer.send(pen(1200, 2200, 0, 0xC0)));
    EXPECT_FALSE(keyboard.sendKey(keyboard.makeKeyEvent(KeyModifier::Ctrl, "Z", "", false, true), 0));
    const Reports up = received();
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up[0], (std::vector<uint8_t>{VirtualMouseReportId, 0, 300 & 0xFF, 300 >> 8, 400 & 0xFF, 400 >> 8, 0}));
    EXPECT_EQ(int(up[1][0]), int(VirtualPenReportId));
    EXPECT_EQ(int(up[1][1]) & 0x21, 0) << "out of range, tip up";
    EXPECT_EQ(up[1][2] | up[1][3] << 8, 1000) << "where the pen was";
    EXPECT_EQ(up[2], allReleased);

    setStandInKeyboardLanguage(german); // SendInput
    setStandInSessions(std::vector<SessionEntry>{{1, true}, {2, false}}, 1);
    ASSERT_TRUE(keyboard.sendKey(keyboard.makeKeyEvent(0, "F5", "", true, true), 0));
    takeStandInKeyInputs();
    setStandInSessions(std::vector<SessionEntry>{{1, false}, {2, true}}, 1);
    EXPECT_FALSE(keyboard.sendKey(keyboard.makeKeyEvent(0, "F5", "", false, true), 0));
    EXPECT_EQ(takeStandInKeyInputs().size(), 1u);
    EXPECT_TRUE(received().empty());

    setStandInSessions(std::vector<SessionEntry>{{1, true}, {2, false}}, 1);
    EXPECT_TRUE(pointer.send(pen(1200, 2200, 100, 0xA1)));
    EXPECT_EQ(received().size(), 1u);
}

// The crash handler's release: every collection all up through the drivers' open device, the pen
// and the absolute mouse where their last reports were.
TEST_F(Injection, CrashReleaseLetsGoOfEveryCollection)
{
    {
        PointerDriverInterface_Win32 pointer;
        KeyboardDriverInterface_Win32 keyboard;
        ASSERT_TRUE(pointer.init());
        ASSERT_TRUE(keyboard.init());
        pointer.setButtonMode(1, PointerButton::Left);
        ASSERT_TRUE(pointer.send(pen(1000, 2000, 100, 0xA1)));
        ASSERT_TRUE(pointer.send(absoluteMouse(300, 400, PointerButton::Right, 1)));
        ASSERT_TRUE(pointer.send(std::make_shared<MousePointerEvent>(PointerEventKind::MouseRelative, 5, 5,
                                                                     PointerButton::Left, 1)));
        ASSERT_TRUE(keyboard.sendKey(keyboard.makeKeyEvent(KeyModifier::Ctrl, "Z", "", true, true), 0));
        received();

        ASSERT_TRUE(releaseVirtualDeviceOnCrash());
        const Reports up = received();
        ASSERT_EQ(up.size(), 4u);
        EXPECT_EQ(int(up[0][0]), int(VirtualPenReportId));
        EXPECT_EQ(int(up[0][1]) & 0x21, 0) << "out of range, tip up";
        EXPECT_EQ(up[0][2] | up[0][3] << 8, 1000);
        EXPECT_EQ(up[0][4] | up[0][5] << 8, 2000);
        EXPECT_EQ(up[1], (std::vector<uint8_t>{VirtualRelativeMouseReportId, 0, 0, 0, 0}));
        EXPECT_EQ(up[2], (std::vector<uint8_t>{VirtualMouseReportId, 0, 300 & 0xFF, 300 >> 8, 400 & 0xFF, 400 >> 8, 0}));
        EXPECT_EQ(up[3], allReleased);
    }
    EXPECT_FALSE(releaseVirtualDeviceOnCrash()) << "no device once the drivers are gone";
}
