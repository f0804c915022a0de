/*
 * Checks what an action shows, what cloneAction gives back for it, and how a custom tool action
 * steps through its list. For the first two, Qt Test runs the _data method first and then calls
 * the test once per row, with the action fetched as a TabletActionPtr. The rows pair a numeric
 * type or code with an object, so they also fix what happens at codes without a name and where the
 * type and the class of an object disagree.
 */
#include <QTest>

#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "tests/common/qtestregistry.h"

namespace {

// The tools are set after construction, and the index is left where the constructor puts it, at 0.
std::shared_ptr<TabletMiscAction> customTool(const QVector<QString> &tools)
{
    auto action = std::make_shared<TabletMiscAction>(QStringLiteral("tool"), MiscCustomTool);
    action->tools = tools;
    return action;
}

} // namespace

// Needed because the test tables store the pointer as a column value, and addColumn and QFETCH
// look up its type by metatype.
Q_DECLARE_METATYPE(TabletActionPtr)

class TestTabletAction : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data()
    {
        QTest::addColumn<TabletActionPtr>("action");
        QTest::addColumn<QString>("text");

        // Taking the action as TabletActionPtr converts each derived pointer to the type of the
        // column; a streamed value must have exactly that type.
        auto row = [](const char *name, TabletActionPtr action, const QString &text) {
            QTest::newRow(name) << action << text;
        };
        row("keyboard keys", std::make_shared<TabletKeyboardAction>("t", "Ctrl+Z", KeyboardHotkey), "Ctrl+Z");
        row("keyboard empty", std::make_shared<TabletKeyboardAction>("t", "", KeyboardText), "Invalid");
        row("mouse 0", std::make_shared<TabletMouseAction>("t", 0), "Undefined");
        row("mouse 1", std::make_shared<TabletMouseAction>("t", 1), "Left Click");
        row("mouse 4", std::make_shared<TabletMouseAction>("t", 4), "Left Double Click");
        row("mouse 7", std::make_shared<TabletMouseAction>("t", 7), "Ctrl + Wheel Up");
        row("mouse 8", std::make_shared<TabletMouseAction>("t", 8), "Ctrl + Wheel Down");
        // 8 is the last code with a name; 0 and 9, on either side of the range, both give
        // "Undefined".
        row("mouse 9", std::make_shared<TabletMouseAction>("t", 9), "Undefined");
        // Misc codes without a name give an empty text, unlike mouse and media codes, which give a
        // word.
        row("misc 0", std::make_shared<TabletMiscAction>("t", 0), "");
        row("misc 1", std::make_shared<TabletMiscAction>("t", 1), "Switch Monitor");
        row("misc 2", std::make_shared<TabletMiscAction>("t", 2), "Pen/Eraser");
        row("misc 4", std::make_shared<TabletMiscAction>("t", 4), "Change Dial Action");
        row("misc 5", std::make_shared<TabletMiscAction>("t", 5), "");
        row("tools none", customTool({}), "Custom Tool");
        // One empty tool name would join to an empty text, so the general name is expected here as
        // for an empty list.
        row("tools one empty", customTool({""}), "Custom Tool");
        row("tools two", customTool({"B", "E"}), "B/E");
        // Only the first three tools are shown: "X" is left out and nothing marks the cut.
        row("tools four", customTool({"B", "E", "Ctrl+Z", "X"}), "B/E/Ctrl+Z");
        row("exec", std::make_shared<TabletExecAction>("t", "C:/Tools/a b.exe"), "Execute: C:/Tools/a b.exe");
        row("media 1", std::make_shared<TabletMediaAction>("t", 1), "Browser Back");
        row("media 7", std::make_shared<TabletMediaAction>("t", 7), "Play/Pause");
        row("media 9", std::make_shared<TabletMediaAction>("t", 9), "Volume -");
        row("media 10", std::make_shared<TabletMediaAction>("t", 10), "Volume +");
        row("media 11", std::make_shared<TabletMediaAction>("t", 11), "Unknown");
        // A plain base action shows its second constructor argument, "other", and not the tip "t".
        row("base", std::make_shared<TabletAction>(7, "other", "t"), "other");
    }

    void displayText()
    {
        QFETCH(TabletActionPtr, action);
        QFETCH(QString, text);
        QCOMPARE(action->displayText(), text);
    }

    void cloneAction_data()
    {
        QTest::addColumn<TabletActionPtr>("action");
        QTest::addColumn<bool>("cloned");

        auto keyboard = std::make_shared<TabletKeyboardAction>("Undo", "Ctrl+Z", KeyboardText);
        auto tool = customTool({"B", "E", "G"});
        // Index 2 is the last of three tools, so one more step must wrap to 0. The test below
        // compares with these two numbers, so another misc row would need the same index and
        // length.
        tool->toolIndex = 2;
        QTest::newRow("null") << TabletActionPtr() << false;
        QTest::newRow("keyboard") << TabletActionPtr(keyboard) << true;
        QTest::newRow("mouse") << TabletActionPtr(std::make_shared<TabletMouseAction>("R", 3)) << true;
        QTest::newRow("custom tool at index 2") << TabletActionPtr(tool) << true;
        QTest::newRow("exec") << TabletActionPtr(std::make_shared<TabletExecAction>("E", "/bin/x")) << true;
        QTest::newRow("media") << TabletActionPtr(std::make_shared<TabletMediaAction>("M", 10)) << true;
        // The type number alone is not enough: the object is a plain TabletAction, so there is no
        // mouse action to copy and the result is null.
        QTest::newRow("type 2 but not a mouse action")
            << TabletActionPtr(std::make_shared<TabletAction>(ActionMouse, "mouse", "fake")) << false;
        // The reverse case, a real mouse action that claims to be a keyboard one. The lambda is
        // there because the type has to be changed after construction.
        QTest::newRow("type 1 on a mouse action") << [] {
            auto action = std::make_shared<TabletMouseAction>("R", 3);
            action->type = ActionKeyboard;
            return TabletActionPtr(action);
        }() << false;
        QTest::newRow("type 0") << TabletActionPtr(std::make_shared<TabletAction>(0, "", "")) << false;
        QTest::newRow("type 6") << TabletActionPtr(std::make_shared<TabletAction>(6, "x", "")) << false;
    }

    void cloneAction()
    {
        QFETCH(TabletActionPtr, action);
        QFETCH(bool, cloned);

        // The leading :: picks the free function; without it the name would find this test method,
        // which takes no arguments.
        TabletActionPtr copy = ::cloneAction(action);
        QCOMPARE(bool(copy), cloned);
        // The comparison above has passed, so a null copy was the expected answer and there are no
        // fields to compare.
        if (!copy)
            return;
        // Without this check, returning the same pointer would pass the field comparisons that
        // follow.
        QVERIFY(copy != action);
        QCOMPARE(copy->type, action->type);
        QCOMPARE(copy->typeName, action->typeName);
        QCOMPARE(copy->tip, action->tip);
        QCOMPARE(copy->displayText(), action->displayText());
        if (auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action)) {
            auto other = std::dynamic_pointer_cast<TabletKeyboardAction>(copy);
            QCOMPARE(other->keys, keyboard->keys);
            QCOMPARE(other->mode, keyboard->mode);
        }
        if (auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action)) {
            auto other = std::dynamic_pointer_cast<TabletMiscAction>(copy);
            QCOMPARE(other->tools, misc->tools);
            QCOMPARE(other->toolIndex.load(), misc->toolIndex.load());
            // The index then moves on its own.
            other->nextTool();
            // Stepping the copy wraps it from 2 to 0 while the original stays at 2, so the two
            // share no index.
            QCOMPARE(misc->toolIndex.load(), 2);
            QCOMPARE(other->toolIndex.load(), 0);
        }
    }

    void toolCycling()
    {
        auto tool = customTool({"B", "E", "G"});
        QStringList seen;
        // Four rounds over three tools: the last one shows the wrap back to "0B".
        for (int i = 0; i < 4; ++i) {
            seen << QString::number(tool->toolIndex) + tool->currentTool();
            tool->nextTool();
        }
        QCOMPARE(seen, (QStringList{"0B", "1E", "2G", "0B"}));

        auto empty = customTool({});
        // An empty list has no length to wrap by; the index must stay 0 and the current tool be an
        // empty string.
        empty->nextTool();
        QCOMPARE(empty->toolIndex.load(), 0);
        QCOMPARE(empty->currentTool(), QString());

        auto shrunk = customTool({"B"});
        // An index past the end, 5 in a list of one, must give an empty string and not an access
        // outside the list.
        shrunk->toolIndex = 5;
        QCOMPARE(shrunk->currentTool(), QString());
    }
};

OX_REGISTER_QTEST(TestTabletAction);

#include "tst_tabletaction.moc"
