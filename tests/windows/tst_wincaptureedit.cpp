// The shortcut capture edit on Windows: key messages as the system sends them, where the virtual
// key tells a keypad key from its twin on the main keyboard.
#include <QTest>
#include <windows.h>

#include "tests/common/qtestregistry.h"
#include "widgets/zhotkeycaptureedit.h"

// Each row of the table becomes one run of the test slot on a fresh edit, so no key state carries
// over from row to row.
class TestWindowsCaptureEdit : public QObject
{
    Q_OBJECT

private slots:
    // The pairs differ in virtual key and scan code but share the printed character: 7 is shown as
    // "7" from the main row and as "Num(7)" from the keypad.
    void virtualKeys_data()
    {
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("main row 7") << int('7') << 0x08 << "7";
        QTest::newRow("keypad 7") << int(VK_NUMPAD7) << 0x47 << "Num(7)";
        QTest::newRow("main row minus") << int(VK_OEM_MINUS) << 0x0C << "-";
        QTest::newRow("keypad minus") << int(VK_SUBTRACT) << 0x4A << "Num(-)";
        QTest::newRow("keypad multiply") << int(VK_MULTIPLY) << 0x37 << "Num(*)";
        QTest::newRow("F5") << int(VK_F5) << 0x3F << "F5";
    }

    void virtualKeys()
    {
        QFETCH(int, virtualKey);
        QFETCH(int, scanCode);
        QFETCH(QString, shown);
        ZHotkeyCaptureEdit edit;
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        // Keys go to the focused widget of the active window, hence the wait for activation before
        // this.
        edit.setFocus();
        const HWND hwnd = reinterpret_cast<HWND>(edit.winId());
        // Bits 0 to 15 hold the repeat count, bits 16 to 23 the scan code: keypad 7 (0x47) gives
        // 0x00470001.
        const LPARAM down = 1 | (LPARAM(scanCode) << 16);
        // A release also sets bit 30 (the key was down before) and bit 31 (it is going up): keypad
        // 7 gives 0xC0470001.
        const LPARAM up = down | (LPARAM(1) << 30) | (LPARAM(1) << 31);
        QVERIFY(PostMessageW(hwnd, WM_KEYDOWN, WPARAM(virtualKey), down));
        QVERIFY(PostMessageW(hwnd, WM_KEYUP, WPARAM(virtualKey), up));
        QTRY_COMPARE(edit.text(), shown);
    }
};

OX_REGISTER_QTEST(TestWindowsCaptureEdit);
#include "tst_wincaptureedit.moc"
