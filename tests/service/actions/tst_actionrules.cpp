// The rules of action execution without threads or drivers: hotkey texts and typed text, the side
// buttons' edges, the dial's step filter, which binding answers, and the cursor as a desktop point.

#include <QTest>
#include <cstdlib>

#include "config/tabletkeyboardaction.h"
#include "service/actions/actionbindings.h"
#include "service/actions/actionrules.h"
#include "service/actions/hotkeytext.h"
#include "service/injection/keyboardevent.h"
#include "tests/common/qtestregistry.h"

namespace {

// Checks the pure decision functions behind bound actions by feeding them literal input and
// comparing the whole result. Nothing is injected and no clock is read: time, button states,
// monitors and configurations are passed in as values. The two helpers below build expected
// combinations and monitor records. Each slot makes its own objects, so the slots share no state
// and can run in any order; only the hotkey texts are table-driven, with one slot filling the rows
// that another compares.
constexpr int shift = KeyModifier::Shift, ctrl = KeyModifier::Ctrl, win = KeyModifier::Win, alt = KeyModifier::Alt;

using Combinations = QVector<HotkeyCombination>;

// Keys left out stay empty strings, so combo(shift) stands for a modifier with no key.
HotkeyCombination combo(int modifiers, const QString &key1 = QString(), const QString &key2 = QString())
{
    return HotkeyCombination{modifiers, key1, key2};
}

// A monitor record as the enumeration makes it, given the virtual screen and the mode box.
MonitorRecord record(QRect monitor, QRect mode, QRect virtualScreen, QRect box)
{
    MonitorRecord r;
    r.monitorRect = monitor;
    r.modeRect = mode;
    r.virtualScreen = virtualScreen;
    r.desktopBox = box;
    // Moves the rectangle into coordinates that start at zero. Taking the absolute value works
    // because the origins used here are zero or negative: with an origin of -1280, a monitor at
    // -1280 moves to 0 and the primary to 1280.
    r.shiftedMonitorRect = monitor.translated(std::abs(virtualScreen.x()), std::abs(virtualScreen.y()));
    return r;
}

} // namespace

// QtTest keeps column values by metatype, so addColumn and QFETCH need this declaration. It must
// stand at global scope, after the alias and before the class that uses it.
Q_DECLARE_METATYPE(Combinations)

class TestActionRules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before hotkeyTexts and then runs that slot once per row. The column names
    // and types must match its QFETCH lines.
    void hotkeyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Combinations>("combinations");
        QTest::newRow("modifiers and a key") << "Ctrl+Shift+F5" << Combinations{combo(ctrl | shift, "F5")};
        // Modifier names match in any case and lose their blanks, while the key keeps its
        // spelling.
        QTest::newRow("blanks and case") << " ctrl + alt + Del " << Combinations{combo(ctrl | alt, "Del")};
        QTest::newRow("Meta and Win") << "Meta+S;WIN+E" << Combinations{combo(win, "S"), combo(win, "E")};
        QTest::newRow("two letters, a third ignored") << "Alt+A+B+C" << Combinations{combo(alt, "A", "B")};
        // The first plus separates and the second is the key. In "Ctrl++A" below, the letter may
        // follow the plus key without another separator.
        QTest::newRow("plus key") << "Ctrl++" << Combinations{combo(ctrl, "+")};
        QTest::newRow("plus key alone") << "+" << Combinations{combo(0, "+")};
        QTest::newRow("plus key and a letter") << "Ctrl++A" << Combinations{combo(ctrl, "+", "A")};
        // The plus inside the brackets is no separator, and the key comes out under the name
        // Num(Plus), however Num was written.
        QTest::newRow("keypad plus") << "Ctrl+Num(+)" << Combinations{combo(ctrl, "Num(Plus)")};
        QTest::newRow("keypad plus, other case") << "Ctrl+NUM(+)" << Combinations{combo(ctrl, "Num(Plus)")};
        QTest::newRow("sequence, empty parts")
            << ";Ctrl+C;;Ctrl+X;" << Combinations{combo(ctrl, "C"), combo(ctrl, "X")};
        QTest::newRow("modifier alone") << "Shift" << Combinations{combo(shift)};
        // Empty text gives no combination at all, unlike a lone modifier, which gives one without
        // keys.
        QTest::newRow("empty") << "" << Combinations{};
    }
    void hotkeyTexts()
    {
        QFETCH(QString, text);
        QFETCH(Combinations, combinations);
        QCOMPARE(parseHotkeyText(text), combinations);
    }

    void typedCharacters()
    {
        // Blanks, tabs and line breaks are keys only; every other character is kept.
        const QVector<TypedKey> expected = {
            {shift, "H", 'H'}, {0, "I", 'i'},       {shift, "1", '!'},      {0, "SPACE", QChar()},
            {shift, "9", '('}, {0, "TAB", QChar()}, {0, "RETURN", QChar()}, {0, "RETURN", QChar()},
            {shift, ";", ':'}, {shift, "/", '?'},   {0, "-", '-'},          {0, QString(QChar(0xC9)), QChar(0xE9)},
        };
        // Twelve keys come from thirteen characters: \r\n gives one RETURN and the \n after it a
        // second. The accented letter is named by its capital but keeps its small form as the
        // character, without Shift.
        QCOMPARE(typedKeys(QString("Hi! (\t\r\n\n:?-") + QChar(0xE9)), expected);
    }

    void sideButtonEdges()
    {
        using Edges = std::vector<std::pair<int, bool>>;
        // Turns the edges into plain pairs that QCOMPARE can compare. Id 1 is the lower button and
        // id 2 the upper.
        const auto edges = [](bool lastLower, bool lastUpper, bool lower, bool upper) {
            Edges result;
            for (const PenButtonEdge &edge : penButtonEdges(lastLower, lastUpper, lower, upper))
                result.emplace_back(edge.id, edge.pressed);
            return result;
        };
        QCOMPARE(edges(false, false, false, false), Edges{});
        // A button that stays held gives no edge: only a difference between the last and the new
        // state counts.
        QCOMPARE(edges(true, false, true, false), Edges{});
        QCOMPARE(edges(false, false, true, false), (Edges{{1, true}}));
        QCOMPARE(edges(false, true, false, false), (Edges{{2, false}}));
        QCOMPARE(edges(false, false, true, true), (Edges{{1, true}, {2, true}}));
        QCOMPARE(edges(true, true, false, false), (Edges{{1, false}, {2, false}}));
        // The release runs before the press, whichever button it is.
        QCOMPARE(edges(true, false, false, true), (Edges{{1, false}, {2, true}}));
        QCOMPARE(edges(false, true, true, false), (Edges{{2, false}, {1, true}}));
    }

    void dialStepFilter()
    {
        // The filter remembers the last step it accepted, so the order of the calls below matters.
        DialStepFilter filter;
        QString runs;
        for (const auto &[value, time] : std::vector<std::pair<int, int64_t>>{
                 {1, 0}, {1, 60}, {1, 120}, {1, 180}, {1, 240}, {2, 250}, {1, 260}, {1, 359}, {1, 360}})
            runs += filter.accept(value, time) ? QLatin1Char('x') : QLatin1Char('.');
        // A repeated value passes once 100 units have gone by since the last accepted step, not
        // the last one seen: 120 passes although 60 was refused just before. A changed value
        // passes at once, as at 250 and 260. After 260, 359 is one unit short and 360 passes.
        QCOMPARE(runs, QString("x.x.xxx.x"));
    }

    void whichBindingAnswers()
    {
        TabletConfigure configure;
        configure.pen.buttons[1] = std::make_shared<TabletKeyboardAction>("", "B", KeyboardHotkey);
        configure.hotkey.keys[1] = std::make_shared<TabletKeyboardAction>("", "K", KeyboardHotkey);
        configure.hotkey.virtualKeys[1] = std::make_shared<TabletKeyboardAction>("", "V", KeyboardHotkey);
        configure.hotkey.touches[1] = std::make_shared<TabletKeyboardAction>("", "T", KeyboardHotkey);
        TabletAppConfigure profile;
        profile.keys[2] = std::make_shared<TabletKeyboardAction>("", "P", KeyboardHotkey);
        // The pair's second side is left null on purpose, for the dial step checks at the end.
        profile.dials[1].pairs = {ActionPair{profile.keys[2], nullptr}};

        const auto keysOf = [](const TabletActionPtr &action) {
            // The cast is unchecked, which holds because every action bound in this test is a
            // keyboard action. An unbound entry gives an empty text, so a missing binding fails
            // the comparison instead of crashing.
            return action ? std::static_pointer_cast<TabletKeyboardAction>(action)->keys : QString();
        };
        QCOMPARE(keysOf(bindingMap(configure, nullptr, BindingGroup::PenButtons).value(1)), QString("B"));
        QCOMPARE(keysOf(bindingMap(configure, nullptr, BindingGroup::ExpressKeys).value(1)), QString("K"));
        QCOMPARE(keysOf(bindingMap(configure, nullptr, BindingGroup::VirtualKeys).value(1)), QString("V"));
        QCOMPARE(keysOf(bindingMap(configure, nullptr, BindingGroup::Touches).value(1)), QString("T"));
        // A profile's map replaces the configuration's whole: what it does not bind is unbound.
        QVERIFY(!bindingMap(configure, &profile, BindingGroup::ExpressKeys).value(1));
        QCOMPARE(keysOf(bindingMap(configure, &profile, BindingGroup::ExpressKeys).value(2)), QString("P"));
        QVERIFY(dialMap(configure, nullptr).isEmpty());
        QCOMPARE(dialMap(configure, &profile).size(), 1);

        // Each group follows its part's per-application switch.
        QVERIFY(!profileAnswers(configure, BindingGroup::PenButtons));
        // This switch governs the dials and touches but leaves the pen buttons alone. Further down
        // both switches are flipped, so an answer taken from the wrong one would show.
        configure.hotkey.app = true;
        QVERIFY(!profileAnswers(configure, BindingGroup::PenButtons));
        QVERIFY(profileAnswers(configure, BindingGroup::Dials));
        configure.pen.app = true;
        configure.hotkey.app = false;
        QVERIFY(profileAnswers(configure, BindingGroup::PenButtons));
        QVERIFY(!profileAnswers(configure, BindingGroup::Touches));

        // A dial step takes its side of the current pair; an index past the pairs runs nothing.
        TabletDialBinding dial = profile.dials[1];
        // Step 1 takes the first action of the pair and step 2 the second, which is null here.
        // Step 0 is no direction and runs nothing.
        QCOMPARE(keysOf(dialStepAction(dial, 1)), QString("P"));
        QVERIFY(!dialStepAction(dial, 2));
        QVERIFY(!dialStepAction(dial, 0));
        // With one pair, index 0 is the only valid one, so 1 is already past the end.
        dial.index = 1;
        QVERIFY(!dialStepAction(dial, 1));
    }

    void penEraserSuppression()
    {
        // These codes suppress the keys even with the second argument false, and the next list
        // does not even with it true, so the code alone decides. Neighbours can differ, as 0x605
        // and 0x606 do, so a range check would not do.
        for (const int code : {2, 3, 7, 42, 0xC0, 0xC2, 0x102, 0x30F, 0x600, 0x605, 0x615, 0x6FF, 0x708, 0x70A})
            QVERIFY2(penEraserKeysSuppressed(code, false), qPrintable(QString::number(code, 16)));
        for (const int code : {1, 6, 14, 0x606, 0x700, 0x915})
            QVERIFY2(!penEraserKeysSuppressed(code, true), qPrintable(QString::number(code, 16)));
        // Without a known application the second argument decides.
        QVERIFY(penEraserKeysSuppressed(NoThirdApp, true));
        QVERIFY(!penEraserKeysSuppressed(NoThirdApp, false));
    }

    void cursorAsDesktopPoint()
    {
        // An empty monitor list gives -1, -1, which differs from the 0, 0 of a cursor that lies on
        // no monitor.
        QCOMPARE(cursorToTabletPoint({}, 10, 10), QPoint(-1, -1));

        const QRect single(0, 0, 1920, 1080);
        const std::vector<MonitorRecord> one = {record(single, single, single, single)};
        // Pixel 0 does not map to 0: the 960 pixels to the next check span 16383 units, about 17
        // each, so 9 is roughly the middle of the first pixel.
        QCOMPARE(cursorToTabletPoint(one, 0, 0), QPoint(9, 15));
        QCOMPARE(cursorToTabletPoint(one, 960, 540), QPoint(16392, 16398));
        QCOMPARE(cursorToTabletPoint(one, 1920, 540), QPoint(0, 0)); // on no monitor

        // The primary at 0, 0 and, left of it, a monitor scaled 150 %: 1920 x 1200 pixels shown as
        // 1280 x 800 on the virtual screen, which starts at -1280.
        const QRect screen(-1280, 0, 3200, 1080);
        const QRect box(0, 0, 3840, 1200);
        const std::vector<MonitorRecord> two = {
            record(QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), screen, box),
            record(QRect(-1280, 0, 1280, 800), QRect(0, 0, 1920, 1200), screen, box),
        };
        // The cursor half way across the scaled monitor, and a quarter into the primary.
        QCOMPARE(cursorToTabletPoint(two, -640, 400), QPoint(8195, 16397));
        // The position is scaled into the monitor's mode rectangle and then taken as a share of
        // the box. Here 1920 + 480 = 2400 of 3840 is 0.625 of the width. On the scaled monitor,
        // 640 of 1280 becomes 960 of 1920 pixels, a quarter of the box.
        QCOMPARE(cursorToTabletPoint(two, 480, 0), QPoint(20483, 14));
    }
};

OX_REGISTER_QTEST(TestActionRules);
#include "tst_actionrules.moc"
