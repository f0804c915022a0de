// The Windows side of injection (run under Wine): the virtual-key table against the VK_ values of the
// system's headers, the extended keys under the system's own scan-code mapping, the platform answers
// and the drivers without the virtual device.
#include <gtest/gtest.h>

#include <windows.h>

#include "service/injection/injectionsystem.h"
#include "service/injection/keyboarddriverinterface_win32.h"
#include "service/injection/keyboardevent.h"
#include "service/injection/keyboardreports.h"
#include "service/injection/keytables.h"
#include "service/injection/pointerdriverinterface_win32.h"
#include "service/injection/pointerevent.h"

namespace {

struct VirtualKeyReference
{
    const char *name;
    int virtualKey;
};

// clang-format off
const VirtualKeyReference virtualKeyReference[] = {
    {"0", '0'}, {"1", '1'}, {"2", '2'}, {"3", '3'}, {"4", '4'}, {"5", '5'}, {"6", '6'}, {"7", '7'}, {"8", '8'},
    {"9", '9'},
    {"A", 'A'}, {"B", 'B'}, {"C", 'C'}, {"D", 'D'}, {"E", 'E'}, {"F", 'F'}, {"G", 'G'}, {"H", 'H'}, {"I", 'I'},
    {"J", 'J'}, {"K", 'K'}, {"L", 'L'}, {"M", 'M'}, {"N", 'N'}, {"O", 'O'}, {"P", 'P'}, {"Q", 'Q'}, {"R", 'R'},
    {"S", 'S'}, {"T", 'T'}, {"U", 'U'}, {"V", 'V'}, {"W", 'W'}, {"X", 'X'}, {"Y", 'Y'}, {"Z", 'Z'},
    {"NUM(0)", VK_NUMPAD0}, {"NUM(1)", VK_NUMPAD1}, {"NUM(2)", VK_NUMPAD2}, {"NUM(3)", VK_NUMPAD3},
    {"NUM(4)", VK_NUMPAD4}, {"NUM(5)", VK_NUMPAD5}, {"NUM(6)", VK_NUMPAD6}, {"NUM(7)", VK_NUMPAD7},
    {"NUM(8)", VK_NUMPAD8}, {"NUM(9)", VK_NUMPAD9},
    {"F1", VK_F1}, {"F2", VK_F2}, {"F3", VK_F3}, {"F4", VK_F4}, {"F5", VK_F5}, {"F6", VK_F6}, {"F7", VK_F7},
    {"F8", VK_F8}, {"F9", VK_F9}, {"F10", VK_F10}, {"F11", VK_F11}, {"F12", VK_F12},
    {"ESC", VK_ESCAPE}, {"TAB", VK_TAB}, {"BACKTAB", VK_TAB}, {"BACKSPACE", VK_BACK}, {"RETURN", VK_RETURN},
    {"ENTER", VK_RETURN}, {"INST", VK_INSERT}, {"INSERT", VK_INSERT}, {"DEL", VK_DELETE}, {"PAUSE", VK_PAUSE},
    {"PRINT", VK_SNAPSHOT}, {"CLEAR", VK_CLEAR}, {"HOME", VK_HOME}, {"END", VK_END}, {"LEFT", VK_LEFT},
    {"UP", VK_UP}, {"RIGHT", VK_RIGHT}, {"DOWN", VK_DOWN}, {"PGUP", VK_PRIOR}, {"PGDN", VK_NEXT},
    {"SHIFT", VK_SHIFT}, {"CTRL", VK_LCONTROL}, {"META", VK_LWIN}, {"WIN", VK_LWIN}, {"ALT", VK_LMENU},
    {"CAPS", VK_CAPITAL}, {"NUM", VK_NUMLOCK}, {"SCROLL", VK_SCROLL}, {"MENU", VK_APPS}, {"SPACE", VK_SPACE},
    {"NUM_ADD", VK_ADD}, {"NUM(PLUS)", VK_ADD}, {"NUM_SUBTRACT", VK_SUBTRACT}, {"NUM(-)", VK_SUBTRACT},
    {"NUM_MULTIPLY", VK_MULTIPLY}, {"NUM(*)", VK_MULTIPLY}, {"NUM_DIVIDE", VK_DIVIDE}, {"NUM(/)", VK_DIVIDE},
    {"NUM_DECIMAL", VK_DECIMAL}, {"NUM(.)", VK_DECIMAL},
    {"_", VK_OEM_MINUS}, {"-", VK_OEM_MINUS}, {"=", VK_OEM_PLUS}, {"+", VK_OEM_PLUS},
    {"SEMICOLON", VK_OEM_1}, {";", VK_OEM_1}, {"`", VK_OEM_3}, {"[", VK_OEM_4}, {"]", VK_OEM_6},
    {"'", VK_OEM_7}, {"\\", VK_OEM_5}, {",", VK_OEM_COMMA}, {".", VK_OEM_PERIOD},
    {"BrowserBack", VK_BROWSER_BACK}, {"BrowserForward", VK_BROWSER_FORWARD},
    {"BrowserRefresh", VK_BROWSER_REFRESH}, {"BrowserHome", VK_BROWSER_HOME},
    {"PrevTrack", VK_MEDIA_PREV_TRACK}, {"NextTrack", VK_MEDIA_NEXT_TRACK}, {"PlayPause", VK_MEDIA_PLAY_PAUSE},
    {"VolumeMute", VK_VOLUME_MUTE}, {"VolumeDown", VK_VOLUME_DOWN}, {"VolumeUp", VK_VOLUME_UP},
};
// clang-format on

} // namespace

TEST(InjectionWin32, VirtualKeysAreTheSystemHeaders)
{
    const KeyTable &table = virtualKeyTable();
    EXPECT_EQ(table.size(), std::size(virtualKeyReference));
    for (const VirtualKeyReference &key : virtualKeyReference) {
        const auto found = table.find(key.name);
        ASSERT_NE(found, table.end()) << key.name;
        EXPECT_EQ(found->second, key.virtualKey) << key.name;
    }
    EXPECT_EQ(ShiftVirtualKey, VK_SHIFT);
    EXPECT_EQ(CtrlVirtualKey, VK_CONTROL);
    EXPECT_EQ(AltVirtualKey, VK_MENU);
    EXPECT_EQ(WinVirtualKey, VK_LWIN);
}

// The system's own mapping, through the SendInput path's builder: every key Windows treats as
// extended is sent with the extended flag and its scan code, the others without.
TEST(InjectionWin32, ExtendedKeys)
{
    struct Key
    {
        uint16_t virtualKey;
        uint16_t scanCode;
        bool extended;
    };
    const Key keys[] = {
        {VK_LEFT, 0x4B, true},     {VK_UP, 0x48, true},       {VK_RIGHT, 0x4D, true},      {VK_DOWN, 0x50, true},
        {VK_HOME, 0x47, true},     {VK_END, 0x4F, true},      {VK_INSERT, 0x52, true},     {VK_DELETE, 0x53, true},
        {VK_PRIOR, 0x49, true},    {VK_NEXT, 0x51, true},     {VK_SNAPSHOT, 0x37, true},   {VK_LWIN, 0x5B, true},
        {VK_APPS, 0x5D, true},     {VK_DIVIDE, 0x35, true},   {VK_VOLUME_UP, 0x30, true},  {'A', 0x1E, false},
        {VK_SHIFT, 0x2A, false},   {VK_CONTROL, 0x1D, false}, {VK_MENU, 0x38, false},      {VK_RETURN, 0x1C, false},
        {VK_NUMPAD4, 0x4B, false}, {VK_F5, 0x3F, false},      {VK_OEM_MINUS, 0x0C, false},
    };
    for (const Key &key : keys) {
        const std::vector<KeyInput> inputs =
            buildKeyInputs(KeyboardEvent(0, key.virtualKey, -1, 0), virtualKeyScanCode);
        ASSERT_EQ(inputs.size(), 1u);
        EXPECT_EQ(inputs[0].virtualKey, key.virtualKey);
        EXPECT_EQ(inputs[0].scanCode, key.scanCode) << std::hex << key.virtualKey;
        EXPECT_EQ(inputs[0].flags, KeyInput::KeyUp | (key.extended ? KEYEVENTF_EXTENDEDKEY : 0))
            << std::hex << key.virtualKey;
    }
}

TEST(InjectionWin32, PlatformAnswers)
{
    const std::optional<std::vector<SessionEntry>> sessions = enumerateSessions();
    const std::optional<uint32_t> own = currentSessionId();
    if (sessions && own) {
        bool ownListed = false;
        for (const SessionEntry &session : *sessions)
            ownListed = ownListed || session.id == *own;
        EXPECT_TRUE(ownListed);
    }
    // The session at the console, when there is one, is a listed session.
    const std::optional<uint32_t> console = activeConsoleSessionId();
    if (sessions && !sessions->empty() && console) {
        bool consoleListed = false;
        for (const SessionEntry &session : *sessions)
            consoleListed = consoleListed || session.id == *console;
        EXPECT_TRUE(consoleListed);
    }
    EXPECT_TRUE(mayInjectInSession()) << "the test's own session is the one at the console";
    (void)mouseButtonsSwapped();
    // Every layout this runs on types a small a without a modifier, on a key with a scan code.
    uint16_t scanCode = 0;
    int shiftState = -1;
    EXPECT_TRUE(characterKey(u'a', foregroundKeyboardLayout(), scanCode, shiftState));
    EXPECT_NE(scanCode, 0);
    EXPECT_EQ(shiftState, 0);
}

// The drivers on a system without the virtual device: nothing opens and the pointer sends nothing,
// while SendInput still takes key presses.
TEST(InjectionWin32, DriversWithoutTheVirtualDevice)
{
    PointerDriverInterface_Win32 pointer;
    EXPECT_FALSE(pointer.init());
    EXPECT_FALSE(pointer.send(std::make_shared<MousePointerEvent>(PointerEventKind::MouseAbsolute, 1, 1, 0, 0)));

    KeyboardDriverInterface_Win32 keyboard;
    EXPECT_FALSE(keyboard.init());
    // F24, a key no program here acts on, pressed and released.
    EXPECT_TRUE(keyboard.sendKey(std::make_shared<KeyboardEvent>(0, VK_F24, -1, 1, 0), 0));
    EXPECT_TRUE(keyboard.sendKey(std::make_shared<KeyboardEvent>(0, VK_F24, -1, 0, 0), 0));
    EXPECT_FALSE(keyboard.sendKey(std::make_shared<KeyboardEvent>(0, 0x1D, -1, 1, 1), 0)) << "no virtual keyboard";
}
