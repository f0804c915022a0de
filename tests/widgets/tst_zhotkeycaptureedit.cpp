// The shortcut capture edit: key sequences and the text they leave, the keypad rules of both
// platforms, Tab, Shift+Tab and Esc in a dialog, text dropped on it, and every name it can show
// against the key tables of the keyboard injection.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "service/actions/hotkeytext.h"
#include "service/injection/keyboardevent.h"
#include "service/injection/keytables.h"
#include "tests/common/qtestregistry.h"
#include "widgets/hotkeynames.h"
#include "widgets/zhotkeycaptureedit.h"

namespace {

// Plays a script of key events into the edit as a keyboard would deliver them. Tokens, separated
// by blanks: "Ctrl", "Shift", "Alt", "Win" press a modifier; a key name ("F5", "A", "!", "Return")
// presses that key with the held modifiers; "kp:7" presses a keypad key; "-X" releases X; "~X" is
// an auto-repeat of a held X (a release and a press, both flagged).
class KeyScript
{
public:
    // The edit is not owned and must outlive the script.
    explicit KeyScript(QWidget *target) : target(target) {}

    // Plays the tokens strictly in order. The held modifiers stay from one call to the next, so a
    // later script can release what an earlier one pressed. A leading '-' always means a release,
    // so the minus key can be pressed only as "kp:-".
    void play(const QString &script)
    {
        for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('-'))) {
                release(token.mid(1), false);
            } else if (token.startsWith(QLatin1Char('~'))) {
                // The release comes first, as the key is already down; the flag is all that tells
                // this pair from a real release and a new press.
                release(token.mid(1), true);
                press(token.mid(1), true);
            } else {
                press(token, false);
            }
        }
    }

private:
    // Gives NoModifier, which is zero and so false in the callers' conditions, when the name is no
    // modifier. The key is written only when one is found.
    static Qt::KeyboardModifier modifierOf(const QString &name, int *key)
    {
        static const QMap<QString, std::pair<int, Qt::KeyboardModifier>> modifiers{
            {QStringLiteral("Ctrl"), {Qt::Key_Control, Qt::ControlModifier}},
            {QStringLiteral("Shift"), {Qt::Key_Shift, Qt::ShiftModifier}},
            {QStringLiteral("Alt"), {Qt::Key_Alt, Qt::AltModifier}},
            {QStringLiteral("Win"), {Qt::Key_Meta, Qt::MetaModifier}},
        };
        const auto found = modifiers.find(name);
        if (found == modifiers.end())
            return Qt::NoModifier;
        *key = found->first;
        return found->second;
    }

    // Lets Qt read the name, so any key it can spell works, "!" and "Backtab" included. The name
    // must be a single key without modifiers, because those are added from the held state.
    static int keyOf(const QString &name) { return QKeySequence::fromString(name, QKeySequence::PortableText)[0]; }

    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
    {
        // Qt's codes for ASCII keys equal the characters, with letters in upper case, so Key_A
        // (0x41) carries "A". Function keys and modifiers have codes far above 0x80 and carry no
        // text.
        const QString text = key < 0x80 && key != Qt::Key_Escape ? QString(QChar(key)) : QString();
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        // Delivered at once and straight to the target, so the edit needs neither focus nor a
        // visible window, and its text can be read as soon as play() returns.
        QApplication::sendEvent(target, &event);
    }

    // The event of a modifier key itself carries the state before it (as X11 reports it);
    // QKeyEvent::modifiers() then gives the state after it.
    void press(QString name, bool autoRepeat)
    {
        int key = 0;
        if (const Qt::KeyboardModifier modifier = modifierOf(name, &key)) {
            // Sent before the held state is updated, which gives the event the state from before
            // the press. The repeat flag is not passed on for modifiers.
            send(QEvent::KeyPress, key, held, false);
            held |= modifier;
            return;
        }
        Qt::KeyboardModifiers modifiers = held;
        if (name.startsWith(QLatin1String("kp:"))) {
            // Marks this event only; the held modifiers stay as they are, so the next key is a
            // main-row key again.
            modifiers |= Qt::KeypadModifier;
            name = name.mid(3);
        }
        send(QEvent::KeyPress, keyOf(name), modifiers, autoRepeat);
    }

    void release(const QString &name, bool autoRepeat)
    {
        int key = 0;
        if (const Qt::KeyboardModifier modifier = modifierOf(name, &key)) {
            // The modifier is still in the held state while its own release goes out, and is taken
            // away afterwards.
            send(QEvent::KeyRelease, key, held, false);
            held &= ~modifier;
            return;
        }
        send(QEvent::KeyRelease, keyOf(name), held, autoRepeat);
    }

    QWidget *target;
    // The modifiers that are down at this point of the script.
    Qt::KeyboardModifiers held;
};

} // namespace

class TestZHotkeyCaptureEdit : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a script and the text that the edit must show once the whole script has been
    // played, not the steps in between.
    void keySequences_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("modifiers and a key") << "Ctrl Shift F5"
                                             << "Ctrl+Shift+F5";
        QTest::newRow("two letters") << "Alt A B"
                                     << "Alt+A+B";
        // Two letters are the limit; a further one leaves the first two in place and replaces
        // neither.
        QTest::newRow("a third letter is dropped") << "Alt A B C"
                                                   << "Alt+A+B";
        // Repeats of A must not fill the second place, or B would be dropped as a third letter.
        QTest::newRow("held letter repeating") << "Alt A ~A ~A B"
                                               << "Alt+A+B";
        // Letters count only while they are held: A is up again when B comes, so only B stays
        // beside Alt.
        QTest::newRow("a released letter drops out") << "Alt A -A B"
                                                     << "Alt+B";
        // The text lists Ctrl before Alt although Alt was pressed first, so the order of the names
        // is fixed and not that of the presses.
        QTest::newRow("a modifier press forgets the letters") << "Alt A Ctrl"
                                                              << "Ctrl+Alt";
        // Win stands alone with its key: Ctrl is held too, but does not show.
        QTest::newRow("Win replaces the other modifiers") << "Win Ctrl S"
                                                          << "Win+S";
        QTest::newRow("Win alone: the letter is the key") << "Win S"
                                                          << "Win+S";
        QTest::newRow("a letter alone") << "A"
                                        << "A";
        QTest::newRow("keypad digit") << "kp:7"
                                      << "Num(7)";
        QTest::newRow("main-row digit") << "7"
                                        << "7";
        QTest::newRow("keypad operator with Ctrl") << "Ctrl kp:+"
                                                   << "Ctrl+Num(+)";
        // With Shift held the event brings the shifted character, and the edit must show the key
        // that it sits on: "!" becomes 1 and ":" becomes Semicolon.
        QTest::newRow("shifted digit") << "Shift !"
                                       << "Shift+1";
        QTest::newRow("shifted punctuation") << "Shift :"
                                             << "Shift+Semicolon";
        QTest::newRow("Return") << "Return"
                                << "Reture";
        QTest::newRow("Tab keeps the modifiers") << "Ctrl Tab"
                                                 << "Ctrl+Tab";
        // Qt reports Shift and Tab together as a key of its own, Backtab, which has to be shown as
        // Tab again.
        QTest::newRow("Shift+Tab") << "Shift Backtab"
                                   << "Shift+Tab";
        // A key without a name adds nothing, so the modifier stays alone; with no modifier the
        // text is empty.
        QTest::newRow("unknown key with a modifier") << "Ctrl F13"
                                                     << "Ctrl";
        QTest::newRow("unknown key alone") << "F13"
                                           << "";
        // Letting go in any order must not take the shortcut apart, since the user releases the
        // keys before using the result.
        QTest::newRow("releases keep the text") << "Ctrl Shift F5 -F5 -Shift -Ctrl"
                                                << "Ctrl+Shift+F5";
        QTest::newRow("letters released, text kept") << "Alt A B -B -A -Alt"
                                                     << "Alt+A+B";
    }

    void keySequences()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        ZHotkeyCaptureEdit edit;
        KeyScript(&edit).play(script);
        QCOMPARE(edit.text(), text);
    }

    void afterReleaseAFreshCapture()
    {
        ZHotkeyCaptureEdit edit;
        KeyScript keys(&edit);
        // With every key up the finished text stays, but the next press starts over: F6 replaces
        // Ctrl+Shift+F5 and is not added to it.
        keys.play(QStringLiteral("Ctrl Shift F5 -F5 -Shift -Ctrl F6"));
        QCOMPARE(edit.text(), QStringLiteral("F6"));
        edit.clearHotkey();
        QVERIFY(edit.text().isEmpty());
        // F6 was still down when the edit was cleared, and its late release must not bring the old
        // text back.
        keys.play(QStringLiteral("-F6"));
        QVERIFY(edit.text().isEmpty());
    }

    void plainModeTypes()
    {
        ZHotkeyCaptureEdit edit;
        // Capture mode has no context menu, whose entries could change the text without a key
        // press; plain mode gets the usual one back.
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        edit.setPlainMode(ZHotkeyCaptureEdit::PlainMode);
        QCOMPARE(edit.contextMenuPolicy(), Qt::DefaultContextMenu);
        // The letters arrive in lower case as typed, where capture mode would show key names such
        // as "A".
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QCOMPARE(edit.text(), QStringLiteral("ab"));
    }

    // Dropped text is no key: the edit refuses it (a plain-mode edit takes it).
    void takesNoDrop()
    {
        for (const int mode : {int(ZHotkeyCaptureEdit::CaptureMode), int(ZHotkeyCaptureEdit::PlainMode)}) {
            ZHotkeyCaptureEdit edit;
            edit.setPlainMode(mode);
            // The mode decides whether drops are accepted, so changing it must switch this as
            // well.
            QCOMPARE(edit.acceptDrops(), mode == ZHotkeyCaptureEdit::PlainMode);
            QMimeData data;
            data.setText(QStringLiteral("not a key;Ctrl+Y"));
            const QPoint at(5, 5);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&edit, &enter);
            // Sent whatever became of the drag enter, so text that slips in by the drop alone is
            // noticed too.
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&edit, &drop);
            QCOMPARE(edit.text(), mode == ZHotkeyCaptureEdit::PlainMode ? data.text() : QString());
        }
    }

    // Tab and Shift+Tab would move the focus and Esc would close the dialog.
    void capturedInADialog()
    {
        QDialog dialog;
        auto *edit = new ZHotkeyCaptureEdit(&dialog);
        // Gives the focus somewhere to go. With the edit as the only field, Tab could not move it
        // away and the check would prove nothing.
        auto *next = new QLineEdit(&dialog);
        next->move(0, 40);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget() is null until the window is active, so the focus checks have
        // to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);

        const std::pair<std::pair<int, Qt::KeyboardModifiers>, QString> presses[] = {
            {{Qt::Key_Tab, Qt::NoModifier}, QStringLiteral("Tab")},
            {{Qt::Key_Backtab, Qt::ShiftModifier}, QStringLiteral("Shift+Tab")},
            {{Qt::Key_Escape, Qt::NoModifier}, QStringLiteral("Esc")},
        };
        for (const auto &[press, text] : presses) {
            // Presses and releases, so each key starts a fresh capture and its text replaces the
            // one before. Esc comes last.
            QTest::keyClick(edit, Qt::Key(press.first), press.second);
            QCOMPARE(edit->text(), text);
            QCOMPARE(QApplication::focusWidget(), edit);
            QVERIFY(dialog.isVisible());
        }
        // Esc in a QDialog calls reject(), so a count of zero shows that the key never got past
        // the edit.
        QCOMPARE(rejected.count(), 0);
    }

    // Windows gives the same Qt key for both places, and only the virtual key tells them apart: 7
    // comes as 0x67 from the keypad and as 0x37 from the main row. Without Num Lock the keypad's 7
    // is Home, which stays an ordinary key.
    void windowsKeypadRule_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("virtualKey");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("keypad 7") << int(Qt::Key_7) << 0x67u << true;
        QTest::newRow("main-row 7") << int(Qt::Key_7) << 0x37u << false;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << 0x6Du << true;
        QTest::newRow("main-row -") << int(Qt::Key_Minus) << 0xBDu << false;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << 0x6Bu << true;
        QTest::newRow("shifted =") << int(Qt::Key_Plus) << 0xBBu << false;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << 0x6Fu << true;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << 0x6Au << true;
        QTest::newRow("shifted 8") << int(Qt::Key_Asterisk) << 0x38u << false;
        QTest::newRow("keypad .") << int(Qt::Key_Period) << 0x6Eu << true;
        QTest::newRow("main-row .") << int(Qt::Key_Period) << 0xBEu << false;
        QTest::newRow("keypad 7 without Num Lock") << int(Qt::Key_Home) << 0x24u << false;
    }

    void windowsKeypadRule()
    {
        QFETCH(int, key);
        QFETCH(uint, virtualKey);
        QFETCH(bool, keypad);
        // keypadKey() makes the keypad form of a key; in the other rows the key must come back
        // unchanged.
        QCOMPARE(keypadKeyFromVirtualKey(key, virtualKey), keypad ? keypadKey(key) : key);
    }

    void linuxKeypadRule_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypadModifier");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << true;
        QTest::newRow("main-row 0") << int(Qt::Key_0) << false << false;
        // These key codes equal their ASCII characters, so %c puts the character itself in the
        // row's name.
        for (int key : {Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Slash, Qt::Key_Asterisk, Qt::Key_Period})
            QTest::addRow("keypad %c", key) << key << true << true;
        // The modifier alone is not enough: Enter and the navigation keys carry it too and still
        // keep their plain form. Only the digits and the five operators above change.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << false;
        QTest::newRow("keypad 7 without Num Lock") << int(Qt::Key_Home) << true << false;
        QTest::newRow("main-row -") << int(Qt::Key_Minus) << false << false;
    }

    void linuxKeypadRule()
    {
        QFETCH(int, key);
        QFETCH(bool, keypadModifier);
        QFETCH(bool, keypad);
        const Qt::KeyboardModifiers modifiers = keypadModifier ? Qt::KeypadModifier : Qt::NoModifier;
        // Shift is added in every row, so the rule has to test the keypad bit by itself and not
        // compare the whole set of modifiers.
        QCOMPARE(keypadKeyFromModifiers(key, modifiers | Qt::ShiftModifier), keypad ? keypadKey(key) : key);
    }

    // A name that the keyboard injection does not know is a shortcut that never reaches Windows.
    void everyNameReachesAKey()
    {
        const QMap<int, QString> &table = keyNameTable();
        // Pins the size of the table: adding or removing a name means changing this number too,
        // and an empty table cannot pass.
        QCOMPARE(table.size(), 123);
        const QStringList modifierNames{"Shift", "Ctrl", "Meta", "Alt"};
        for (auto entry = table.begin(); entry != table.end(); ++entry) {
            // The table maps key codes to the names the edit shows, so the walk covers the names
            // and not just those that the scripts above use.
            const QString &name = entry.value();
            if (modifierNames.contains(name))
                continue;
            // Each name is tried alone and behind a modifier. The second form matters for a name
            // that itself holds a plus, such as the Num(+) of the keypad, since the parser must
            // not split it there.
            for (const QString &text : {name, QStringLiteral("Ctrl+") + name}) {
                const QVector<HotkeyCombination> combinations = parseHotkeyText(text);
                QVERIFY2(combinations.size() == 1, qPrintable(text));
                const HotkeyCombination &combination = combinations.first();
                // The bare name must give no modifier and the prefixed one exactly Ctrl.
                QCOMPARE(combination.modifiers, text == name ? 0 : int(KeyModifier::Ctrl));
                // A second key would mean that the parser had cut one name in two.
                QVERIFY2(combination.key2.isEmpty(), qPrintable(text));
                const std::string key = combination.key1.toStdString();
                // Keys that can only go through SendInput are looked up with false, the others
                // with true, so each name is checked against the way it would really be sent. A
                // negative code means that the name is unknown there.
                const bool virtualKeyboard = !isSendInputOnlyKey(key);
                QVERIFY2(keyCodeForName(key, virtualKeyboard) >= 0, qPrintable(text));
            }
        }
    }
};

OX_REGISTER_QTEST(TestZHotkeyCaptureEdit);
#include "tst_zhotkeycaptureedit.moc"
