// The action editor: what it loads, what OK builds from the user's steps, and what it hands back.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "config/configurefile.h"
#include "config/settingsxml.h"
#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "dialogs/actionrename.h"
#include "dialogs/zactionselectdlg.h"
#include "tests/common/qtestregistry.h"
#include "widgets/modalrunner.h"
#include "widgets/windowshadow.h"
#include "widgets/zhotkeycaptureedit.h"
#include "widgets/ztitlebar.h"

namespace {

// One thing the user does in the editor.
struct EditorStep
{
    // run() has one case for each kind. Menu, Click and SelectRow send mouse clicks; the others
    // set the state of the widget directly.
    enum Kind { Menu, Capture, Click, Check, Combo, Paste, SelectRow };
    Kind kind;
    QString name; // object name of the widget acted on
    // A row for Menu and SelectRow, an index for Combo, a bool for Check and a text for Capture
    // and Paste; Click leaves it invalid.
    QVariant value;
};
using EditorSteps = QVector<EditorStep>;

// Rows count from 0 in the order Keyboard, Mouse, Switch, Application, Media, Invalid.
EditorStep menu(int row)
{
    return {EditorStep::Menu, QStringLiteral("asdMenu"), row};
}
// The default is the shortcut field of the keyboard page; for a custom tool the caller names the
// field, as in capture("E", "asdEditHotkeyB").
EditorStep capture(const QString &text, const QString &edit = QStringLiteral("asdEditHotkey"))
{
    return {EditorStep::Capture, edit, text};
}
EditorStep click(const QString &button)
{
    return {EditorStep::Click, button, {}};
}
EditorStep check(const QString &box, bool on = true)
{
    return {EditorStep::Check, box, on};
}
EditorStep combo(const QString &name, int index)
{
    return {EditorStep::Combo, name, index};
}
EditorStep paste(const QString &text)
{
    return {EditorStep::Paste, QStringLiteral("asdTextEdit"), text};
}
EditorStep selectRow(int row)
{
    return {EditorStep::SelectRow, QStringLiteral("asdTableHotkey"), row};
}

// Searches the whole tree below the dialog, hidden widgets included. A wrong name or widget type
// ends the test program at once, so callers use the pointer without a check.
template <typename T> T *child(QWidget &dialog, const QString &name)
{
    T *widget = dialog.findChild<T *>(name);
    if (!widget)
        qFatal("no %s", qPrintable(name));
    return widget;
}

// Show the dialog before running steps: the mouse clicks go to positions that come from the
// finished layout.
void run(ZActionSelectDlg &dialog, const EditorStep &step)
{
    switch (step.kind) {
    case EditorStep::Menu: {
        auto *list = child<QListWidget>(dialog, step.name);
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        const QRect row = list->visualItemRect(list->item(step.value.toInt()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        break;
    }
    case EditorStep::Capture:
        child<ZHotkeyCaptureEdit>(dialog, step.name)->setText(step.value.toString());
        break;
    case EditorStep::Click:
        // A disabled button ignores the click, which is how a blocked OK leaves the dialog open.
        QTest::mouseClick(child<QPushButton>(dialog, step.name), Qt::LeftButton);
        break;
    case EditorStep::Check:
        child<QCheckBox>(dialog, step.name)->setChecked(step.value.toBool());
        break;
    case EditorStep::Combo:
        child<QComboBox>(dialog, step.name)->setCurrentIndex(step.value.toInt());
        break;
    case EditorStep::Paste:
        // Inserts at the cursor in one edit, so the editor has to deal with the whole text at
        // once, as with a real paste. Text already there stays unless a step clears it first.
        child<QTextEdit>(dialog, step.name)->insertPlainText(step.value.toString());
        break;
    case EditorStep::SelectRow: {
        auto *table = child<QTableWidget>(dialog, step.name);
        const QRect cell = table->visualItemRect(table->item(step.value.toInt(), 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        break;
    }
    }
}

// The fields of an action in one line.
QString describe(const TabletActionPtr &action)
{
    if (!action)
        return QStringLiteral("none");
    // The class of the object decides, not its type field, so a plain TabletAction that claims to
    // be a mouse action reads "other". The keys are not trimmed here, so outer white space left in
    // a typed text would show up in a comparison.
    if (const auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action))
        return QStringLiteral("keyboard %1 %2").arg(keyboard->mode).arg(keyboard->keys);
    if (const auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action))
        return QStringLiteral("mouse %1").arg(mouse->event);
    // Without tools the joined text is empty and trimmed() takes the space before it: "misc 1",
    // while three tools give "misc 3 B,E,P".
    if (const auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action))
        return QStringLiteral("misc %1 %2").arg(misc->event).arg(QStringList(misc->tools.toList()).join(',')).trimmed();
    if (const auto exec = std::dynamic_pointer_cast<TabletExecAction>(action))
        return QStringLiteral("exec %1").arg(exec->path).trimmed();
    if (const auto media = std::dynamic_pointer_cast<TabletMediaAction>(action))
        return QStringLiteral("media %1").arg(media->event);
    return QStringLiteral("other %1").arg(action->type);
}

// Takes the keys first and the tip second, the reverse of the constructor.
TabletActionPtr keyboard(const QString &keys, const QString &tip, int mode = KeyboardHotkey)
{
    return std::make_shared<TabletKeyboardAction>(tip, keys, mode);
}
TabletActionPtr misc(int event, const QString &tip, const QVector<QString> &tools = {})
{
    auto action = std::make_shared<TabletMiscAction>(tip, event);
    action->tools = tools;
    return action;
}
TabletActionPtr mouse(int event, const QString &tip)
{
    return std::make_shared<TabletMouseAction>(tip, event);
}

} // namespace

// The test table has columns of steps and of actions, and Qt stores column values by meta type.
// EditorSteps needs no line of its own, since Qt derives the meta type of a QVector from that of
// its element.
Q_DECLARE_METATYPE(EditorStep)
Q_DECLARE_METATYPE(TabletActionPtr)

class TestZActionSelectDlg : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ZActionSelectDlg dialog(ActionSelectData{QStringLiteral("[ K1 ]  "), nullptr, false});
        // The mask drops all other flag bits, so these three are required and further ones are
        // allowed.
        QCOMPARE(int(dialog.windowFlags() & (Qt::Window | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint)),
                 int(Qt::Window | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog.size(), QSize(580, 380));
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("clear_16x16.png")));
        // A missing resource would load as a null image of size 0 x 0, so this also proves that
        // the picture named in the style sheet exists.
        QCOMPARE(QImage(QStringLiteral(":/res/image/comm/16x16/clear_16x16.png")).size(), QSize(16, 16));

        auto *frame = child<QFrame>(dialog, QStringLiteral("asdFrame"));
        // The dialog is 580 x 380, so 10 pixels stay free on each side of the frame, as wide as
        // the blur of its shadow.
        QCOMPARE(frame->geometry(), QRect(10, 10, 560, 360));
        WindowShadow *shadow = WindowShadow::of(frame);
        QVERIFY(shadow);
        QCOMPARE(shadow->colour(), QColor(100, 100, 108, 100));
        QCOMPARE(shadow->blurRadius(), 10.0);
        auto *bar = child<ZTitleBar>(dialog, QStringLiteral("asdWidgetTitle"));
        QCOMPARE(bar->geometry(), QRect(1, 1, 558, 32));
        QCOMPARE(bar->buttons(), int(ZTitleBar::CloseButton));
        QCOMPARE(bar->title(), QStringLiteral("[ K1 ]  "));

        auto *list = child<QListWidget>(dialog, QStringLiteral("asdMenu"));
        QCOMPARE(list->geometry(), QRect(0, 50, 150, 281));
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) {
            rows << list->item(row)->text();
            QCOMPARE(list->item(row)->sizeHint(), QSize(180, 36));
        }
        QCOMPARE(rows, (QStringList{"Keyboard", "Mouse", "Switch", "Application", "Media", "Invalid"}));
        auto *tabs = child<QTabWidget>(dialog, QStringLiteral("asdTab"));
        QCOMPARE(tabs->geometry(), QRect(150, 50, 391, 251));
        // With the tab bar hidden, the list beside the pages is what the user turns them with.
        QVERIFY(tabs->tabBar()->isHidden());
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnCancel"))->geometry(), QRect(240, 310, 120, 32));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnOK"))->geometry(), QRect(410, 310, 120, 32));
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("comboMouse"))->count(), 8);
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("comboMisc"))->count(), 4);
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("comboMedia"))->count(), 10);
        QCOMPARE(child<QComboBox>(dialog, QStringLiteral("comboMedia"))->itemText(9), QStringLiteral("Volume +"));
        // isHidden() and not isVisible(), because this dialog is never shown and isVisible() would
        // be false for every widget in it.
        QVERIFY(child<QTextEdit>(dialog, QStringLiteral("asdTextEdit"))->isHidden());
        QVERIFY(child<QLabel>(dialog, QStringLiteral("labelCharCount"))->isHidden());
        QVERIFY(child<QFrame>(dialog, QStringLiteral("customToolFrame"))->isHidden());
        // A click on OK therefore leaves the focus in the field being edited, and OK has to take
        // that field's content without a focus-out event before it.
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnOK"))->focusPolicy(), Qt::NoFocus);
        QCOMPARE(child<ZHotkeyCaptureEdit>(dialog, QStringLiteral("asdEditHotkeyB"))->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(child<ZHotkeyCaptureEdit>(dialog, QStringLiteral("asdEditHotkey"))->placeholderText(),
                 QStringLiteral("Enter a shortcut key (e.g., Ctrl+Z):"));
        // No action: the "Invalid" row and the "Nothing" page.
        QCOMPARE(list->currentRow(), 5);
        QCOMPARE(tabs->currentIndex(), 5);
    }

    // Each row loads input, runs steps and compares the outcome. fields is the text from
    // describe(); in a row that is not accepted it describes the input, or is "none" without one.
    // tip is compared only when an accepted result holds an action.
    void okBuildsTheAction_data()
    {
        QTest::addColumn<TabletActionPtr>("input");
        QTest::addColumn<bool>("allowDialSwitch");
        QTest::addColumn<EditorSteps>("steps");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("tip");

        // A typed empty pointer: a bare nullptr would not match the type of the column.
        const TabletActionPtr none;
        const EditorSteps ok{click("btnOK")};
        QTest::newRow("no action: OK gives none") << none << false << ok << true << "none" << QString();
        // In fields, mode 0 is a shortcut and mode 1 a typed text. Turning to the mouse page
        // before Cancel has no effect on the result.
        QTest::newRow("Cancel returns the input action")
            << keyboard("Ctrl+S", "Save") << false << EditorSteps{menu(1), click("btnCancel")} << false
            << "keyboard 0 Ctrl+S"
            << "Save";
        // With an empty shortcut table OK takes the captured text itself, so a single shortcut
        // does not need Add. The new action gets the shortcut as its tip.
        QTest::newRow("a captured shortcut without rows")
            << none << false << EditorSteps{menu(0), capture("Ctrl+Z"), click("btnOK")} << true << "keyboard 0 Ctrl+Z"
            << "Ctrl+Z";
        QTest::newRow("Win with a captured shortcut")
            << none << false << EditorSteps{menu(0), capture("Ctrl+Z"), check("checkWin"), click("btnOK")} << true
            << "keyboard 0 Win+Ctrl+Z"
            << "Win+Ctrl+Z";
        // The Win box alone makes a shortcut. In the next row neither the box nor the field gives
        // anything, so Add makes no table row and OK has nothing to build from.
        QTest::newRow("Win alone added") << none << false
                                         << EditorSteps{menu(0), check("checkWin"), click("btnAdd"), click("btnOK")}
                                         << true << "keyboard 0 Win"
                                         << "Win";
        QTest::newRow("no shortcut: stays open")
            << none << false << EditorSteps{menu(0), click("btnAdd"), click("btnOK")} << false << "none" << QString();
        // The table takes at most eight shortcuts. OK ignores the refused "I", the joined text is
        // the same as before and so the tip "Letters" stays.
        QTest::newRow("a ninth shortcut is refused")
            << keyboard("A;B;C;D;E;F;G;H", "Letters") << false
            << EditorSteps{capture("I"), click("btnAdd"), click("btnOK")} << true << "keyboard 0 A;B;C;D;E;F;G;H"
            << "Letters";
        // Loading splits at the semicolons and skips the empty part. The joined text then differs
        // from the loaded one, so the tip is replaced although the user changed nothing.
        QTest::newRow("an empty part is dropped")
            << keyboard("Ctrl+Z;;Ctrl+Y", "Undo and redo") << false << ok << true << "keyboard 0 Ctrl+Z;Ctrl+Y"
            << "Ctrl+Z;Ctrl+Y";
        QTest::newRow("an unchanged shortcut keeps its tip")
            << keyboard("Ctrl+S", "Save") << false << ok << true << "keyboard 0 Ctrl+S"
            << "Save";
        // Clear empties the table, which is what makes OK look at the captured text again.
        QTest::newRow("a changed shortcut takes its text as tip")
            << keyboard("Ctrl+S", "Save") << false
            << EditorSteps{click("btnClear"), capture("Ctrl+Shift+S"), click("btnOK")} << true
            << "keyboard 0 Ctrl+Shift+S"
            << "Ctrl+Shift+S";
        QTest::newRow("a removed row") << keyboard("A;B;C", "Letters") << false
                                       << EditorSteps{selectRow(1), click("btnSub"), click("btnOK")} << true
                                       << "keyboard 0 A;C"
                                       << "A;C";
        // Once the table has a row, text waiting in the field is left out unless Add moves it to
        // the table.
        QTest::newRow("captured text is ignored beside rows")
            << keyboard("A", "Letter") << false << EditorSteps{capture("B"), click("btnOK")} << true << "keyboard 0 A"
            << "Letter";
        QTest::newRow("typed text loads and keeps its tip")
            << keyboard("hello", "Greeting", KeyboardText) << false << ok << true << "keyboard 1 hello"
            << "Greeting";
        // A new typed text gets the fixed tip "Keyboard", not its own content. In the row after
        // this one, 254 letters and an emoji make 256 units; the "y" behind the emoji goes as
        // well, although it would fit by itself.
        QTest::newRow("300 characters are cut to 255")
            << none << false << EditorSteps{menu(0), check("checkTextMode"), paste(QString(300, 'x')), click("btnOK")}
            << true << "keyboard 1 " + QString(255, 'x') << "Keyboard";
        // An emoji is two UTF-16 units: one that does not fit is left out whole.
        QTest::newRow("the cut at 255 keeps an emoji whole")
            << none << false
            << EditorSteps{menu(0), check("checkTextMode"),
                           paste(QString(254, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "y"), click("btnOK")}
            << true << "keyboard 1 " + QString(254, 'x') << "Keyboard";
        QTest::newRow("no text: stays open")
            << none << false << EditorSteps{menu(0), check("checkTextMode"), click("btnOK")} << false << "none"
            << QString();
        // The first entry is event 1, so index 2 is event 3. Tool A is not checked and leaves no
        // gap: the tools hold just "E", which becomes the tip as well.
        QTest::newRow("custom tool with only B") << none << false
                                                 << EditorSteps{menu(2), combo("comboMisc", 2), check("checkToolB"),
                                                                capture("E", "asdEditHotkeyB"), click("btnOK")}
                                                 << true << "misc 3 E"
                                                 << "E";
        QTest::newRow("custom tool without shortcuts: stays open")
            << none << false
            << EditorSteps{menu(2), combo("comboMisc", 2), check("checkToolA"), check("checkToolB"), click("btnOK")}
            << false << "none" << QString();
        // There is no place for a fourth tool, so "L" is lost at OK. That loss does not count as a
        // change of the user: the tip stays "Tools".
        QTest::newRow("custom tool keeps tools A, B and C")
            << misc(MiscCustomTool, "Tools", {"B", "E", "P", "L"}) << false << ok << true << "misc 3 B,E,P"
            << "Tools";
        // OK is disabled here, so its click does nothing and the input comes back as it was.
        QTest::newRow("Change Dial Action is blocked")
            << misc(MiscChangeDialAction, "Dial") << false << ok << false << "misc 4"
            << "Dial";
        QTest::newRow("Change Dial Action when allowed")
            << misc(MiscChangeDialAction, "Dial") << true << ok << true << "misc 4"
            << "Dial";
        QTest::newRow("another switch entry unblocks OK")
            << misc(MiscChangeDialAction, "Dial") << false << EditorSteps{combo("comboMisc", 1), click("btnOK")} << true
            << "misc 2"
            << "Pen/Eraser";
        // The block belongs to the switch entry shown, not to the input: turning to another page
        // lifts it, and the mouse page offers its first entry.
        QTest::newRow("another kind unblocks OK")
            << misc(MiscChangeDialAction, "Dial") << false << EditorSteps{menu(1), click("btnOK")} << true << "mouse 1"
            << "Left Click";
        // Returning to the page resets its combo box to the first entry, so the loaded event is
        // gone and the tip changes with it.
        QTest::newRow("coming back to the switch page shows Switch Monitor")
            << misc(MiscPenEraser, "Eraser") << false << EditorSteps{menu(1), menu(2), click("btnOK")} << true
            << "misc 1"
            << "Switch Monitor";
        // The mouse box has eight entries and none for event 9, so OK stores the first one even
        // though the user touched nothing.
        QTest::newRow("an event outside the entries shows the first")
            << mouse(9, "Odd") << false << ok << true << "mouse 1"
            << "Left Click";
        QTest::newRow("media key") << none << false << EditorSteps{menu(4), combo("comboMedia", 9), click("btnOK")}
                                   << true << "media 10"
                                   << "Volume +";
        // An empty path does not stop OK, unlike an empty shortcut or text. describe() trims the
        // space after "exec", while the tip keeps the one after its colon.
        QTest::newRow("application without a path")
            << none << false << EditorSteps{menu(3), click("btnOK")} << true << "exec"
            << "Execute: ";
        QTest::newRow("Invalid chosen") << mouse(3, "Menu") << false << EditorSteps{menu(5), click("btnOK")} << true
                                        << "none" << QString();
        QTest::newRow("an unknown type loads as Invalid")
            << std::make_shared<TabletAction>(9, QStringLiteral("other"), QStringLiteral("Odd")) << false << ok << true
            << "none" << QString();
        // The type field says mouse but the object is a plain TabletAction. The editor has to test
        // the class before it reads mouse fields, as the type field alone would lead to a wrong
        // cast.
        QTest::newRow("an object that is not of its type loads as Invalid")
            << std::make_shared<TabletAction>(int(ActionMouse), QStringLiteral("mouse"), QStringLiteral("Odd")) << false
            << ok << true << "none" << QString();
    }
    void okBuildsTheAction()
    {
        QFETCH(TabletActionPtr, input);
        QFETCH(bool, allowDialSwitch);
        QFETCH(EditorSteps, steps);
        QFETCH(bool, accepted);
        QFETCH(QString, fields);
        QFETCH(QString, tip);

        // Both texts are taken before the dialog gets the action: the pointer is shared, so a
        // change made through the dialog would show in input too.
        const QString inputTip = input ? input->tip : QString();
        const QString inputFields = describe(input);
        ZActionSelectDlg dialog(ActionSelectData{QStringLiteral("[ B1 ]  "), input, allowDialSwitch});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const EditorStep &step : steps)
            run(dialog, step);

        // ZActionSelectDlg has a result() of its own that returns the data, so the dialog code
        // needs the qualified call. It is 0, the same as Rejected, while the dialog is still open,
        // so a refused OK and Cancel look alike here.
        QCOMPARE(dialog.QDialog::result() == QDialog::Accepted, accepted);
        const ActionSelectData result = dialog.result();
        QCOMPARE(result.title, QStringLiteral("[ B1 ]  "));
        QCOMPARE(result.allowDialSwitch, allowDialSwitch);
        if (!accepted) {
            // Compares pointers: the very object that went in has to come back, not an equal copy.
            QCOMPARE(result.action, input);
            QCOMPARE(describe(result.action), fields);
        } else {
            QCOMPARE(describe(result.action), fields);
            if (result.action) {
                QCOMPARE(result.action->tip, tip);
                // OK hands out a new object even when nothing was changed, so whoever else holds
                // the input does not see the edit.
                QVERIFY(result.action != input);
            }
        }
        // The input action is never changed.
        QCOMPARE(describe(input), inputFields);
        if (input)
            QCOMPARE(input->tip, inputTip);
    }

    // Where an entry is incomplete or refused, what the user sees.
    void refusalsShowWhatToDo()
    {
        ZActionSelectDlg letters(ActionSelectData{QString(), keyboard("A;B;C;D;E;F;G;H", "Letters"), false});
        letters.show();
        QVERIFY(QTest::qWaitForWindowExposed(&letters));
        run(letters, capture("I"));
        run(letters, click("btnAdd"));
        QCOMPARE(child<QTableWidget>(letters, "asdTableHotkey")->rowCount(), 8);
        // The refused text stays in the field and is selected, so the next entry replaces it.
        QCOMPARE(child<ZHotkeyCaptureEdit>(letters, "asdEditHotkey")->selectedText(), QStringLiteral("I"));

        ZActionSelectDlg tools(ActionSelectData{});
        tools.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tools));
        for (const EditorStep &step : {menu(2), combo("comboMisc", 2), check("checkToolA"), click("btnOK")})
            run(tools, step);
        QVERIFY(tools.isVisible());
        // Tool A is checked without a shortcut, so its field gets the focus. focusWidget() names
        // the dialog's focus child even when the window is not the active one.
        QCOMPARE(tools.focusWidget(), child<QWidget>(tools, "asdEditHotkeyA"));

        // This dialog is not shown, so the page, the disabled button and the hidden frame are
        // already set when the constructor returns.
        ZActionSelectDlg dial(ActionSelectData{QString(), misc(MiscChangeDialAction, "Dial"), false});
        QCOMPARE(child<QTabWidget>(dial, "asdTab")->currentIndex(), 2);
        QVERIFY(!child<QPushButton>(dial, "btnOK")->isEnabled());
        QVERIFY(child<QFrame>(dial, "customToolFrame")->isHidden());

        ZActionSelectDlg text(ActionSelectData{});
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        for (const EditorStep &step : {menu(0), check("checkTextMode"), paste(QString(300, 'x'))})
            run(text, step);
        QCOMPARE(child<QLabel>(text, "labelCharCount")->text(), QStringLiteral("255/255"));
        // Of the 300 characters 45 are dropped; the cursor has to end behind the last one kept.
        QCOMPARE(child<QTextEdit>(text, "asdTextEdit")->textCursor().position(), 255);
        QVERIFY(child<QTableWidget>(text, "asdTableHotkey")->isHidden());
        // Clear serves both modes, the shortcut table and the typed text, so it stays when the
        // table is hidden.
        QVERIFY(child<QPushButton>(text, "btnClear")->isVisible());
    }

    // What the typed-text editor keeps is what its file keeps: characters XML does not allow go
    // as they are pasted, and the outer white space that the reader trims goes at OK, where the
    // edit ends; leaving the editor changes nothing.
    void typedTextKeepsWhatItsFileKeeps_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("leave"); // the focus leaves the text before OK
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("fields"); // after OK
        // The escape \x08 ends at the space behind it; a hex digit there, such as the letter "a",
        // would be read as part of the escape.
        QTest::newRow("control characters") << QString("line\x08 two\x1b") << false << "line two"
                                            << "keyboard 1 line two";
        // Losing the focus must not trim: shown still has the spaces and the line end, and they go
        // only at OK.
        QTest::newRow("outer white space, editor left")
            << "  Best regards\n" << true << "  Best regards\n"
            << "keyboard 1 Best regards";
        QTest::newRow("outer white space, OK") << " \tBest regards\n " << false << " \tBest regards\n "
                                               << "keyboard 1 Best regards";
        QTest::newRow("inner line ends and tabs stay") << "a\n\tb" << true << "a\n\tb"
                                                       << "keyboard 1 a\n\tb";
        // Trimming at OK leaves nothing, which counts as no text, so the dialog stays open without
        // an action.
        QTest::newRow("white space only: stays open") << " \n " << true << " \n " << "none";
    }
    void typedTextKeepsWhatItsFileKeeps()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, leave);
        QFETCH(QString, shown);
        QFETCH(QString, fields);
        ZActionSelectDlg dialog(ActionSelectData{});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const EditorStep &step : {menu(0), check("checkTextMode")})
            run(dialog, step);
        auto *edit = child<QTextEdit>(dialog, "asdTextEdit");
        // clearFocus() below has an effect only on a widget that holds the focus.
        edit->setFocus();
        run(dialog, paste(pasted));
        if (leave)
            edit->clearFocus();
        QCOMPARE(edit->toPlainText(), shown);
        run(dialog, click("btnOK"));
        QCOMPARE(describe(dialog.result().action), fields);
        QCOMPARE(dialog.QDialog::result() == QDialog::Accepted, fields != "none");
        // OK writes the trimmed text back into the editor as well. Cutting the 11 characters of
        // "keyboard 1 " from fields leaves the text expected there.
        if (fields != "none")
            QCOMPARE(edit->toPlainText(), fields.mid(QString("keyboard 1 ").size()));
    }

    // A text that would make a settings file larger than its reader takes is refused at OK, with a
    // message that names the limit; the editor stays open. So is such a description. A change that makes the file smaller is
    // taken even when the file is too large already.
    void aTextThatWouldOverfillItsFileIsRefused()
    {
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = QStringLiteral("TM10");
        // Starts without text, so that the size measured below is that of everything else in the
        // file.
        const TabletActionPtr filler = keyboard(QString(), QStringLiteral("Filler"), KeyboardText);
        configure->hotkey.keys.insert(1, filler);
        const int empty = int(configureFileBytes(*configure).size());
        // The file lacks 600 bytes of the limit; a pasted "<" is written "&lt;".
        std::static_pointer_cast<TabletKeyboardAction>(filler)->keys = QString(MaxSettingsXmlBytes - empty - 600, 'x');
        // The current configuration is global. The guard puts the old one back even when a failed
        // QCOMPARE returns from this function early.
        const TabletConfigurePtr previous = currentConfigure();
        const auto restore = qScopeGuard([previous] { setCurrentConfigure(previous); });
        setCurrentConfigure(configure);
        QStringList messages;
        // Answers modal dialogs in place of a user, without whom a message box would hold up the
        // test. messages is declared first because the callback writes to it for as long as the
        // runner lives.
        ScopedModalRunner runner([&messages](QDialog &opened) {
            if (auto *box = qobject_cast<QMessageBox *>(&opened))
                messages << box->windowTitle() + ": " + box->text();
            return int(QDialog::Accepted);
        });

        ZActionSelectDlg dialog(ActionSelectData{QStringLiteral("[ K2 ]"), nullptr, false});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // 200 times the four bytes of "&lt;" make 800, more than the 600 that are free.
        for (const EditorStep &step : {menu(0), check("checkTextMode"), paste(QString(200, '<')), click("btnOK")})
            run(dialog, step);
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages, QStringList{"[ K2 ]: This text would make a settings file larger than 1 MiB, the largest "
                                       "that can be read."});
        // 100 times four bytes make 400, which leaves room for the XML around the text. Clear
        // comes first, since Paste only inserts.
        for (const EditorStep &step : {click("btnClear"), paste(QString(100, '<')), click("btnOK")})
            run(dialog, step);
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(messages.size(), 1);

        // A description likewise: the binding keeps its action, and a short one is taken.
        QCOMPARE(renamedAction(filler, QString(255, '"')), filler);
        // The refusal gave back the same pointer. 255 quotation marks would fit as single bytes;
        // escaped as "&quot;" they take six each, 1530 in all.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), "Description: This text would make a settings file larger than 1 MiB, the largest "
                                  "that can be read.");
        QCOMPARE(renamedAction(filler, QStringLiteral("Signature"))->tip, QStringLiteral("Signature"));

        // The filler itself, over the limit now, replaced by a short text.
        std::static_pointer_cast<TabletKeyboardAction>(filler)->keys = QString(MaxSettingsXmlBytes, 'x');
        // filler is also the binding inside configure, so the current file is too large before
        // this dialog opens, and the dialog edits that same binding.
        ZActionSelectDlg shrink(ActionSelectData{QStringLiteral("[ K1 ]"), filler, false});
        shrink.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shrink));
        for (const EditorStep &step : {click("btnClear"), paste(QStringLiteral("short")), click("btnOK")})
            run(shrink, step);
        QCOMPARE(shrink.QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(messages.size(), 2);
    }

    // QTabWidget turns its pages on Ctrl+Tab by itself, even with the tab bar hidden, and the list
    // would then mark a different row than the page shown. Page 1 has a neighbour on both sides,
    // so either key could move it.
    void ctrlTabDoesNotTurnThePage()
    {
        ZActionSelectDlg dialog(ActionSelectData{QString(), mouse(1, "Click"), false});
        auto *tabs = child<QTabWidget>(dialog, "asdTab");
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(child<QListWidget>(dialog, "asdMenu")->currentRow(), 1);
    }

    void browseChoosesTheProgram()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("paint.exe"));
        // The file has to exist, as the file dialog is expected in its ExistingFile mode.
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        ZActionSelectDlg dialog(ActionSelectData{});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        run(dialog, menu(3));
        // Captured by reference, so one runner first cancels the file dialog and later accepts it.
        int code = QDialog::Rejected;
        ScopedModalRunner runner([&](QDialog &opened) {
            auto *files = qobject_cast<QFileDialog *>(&opened);
            // A dialog of another kind, mode or parent is rejected, and the path check after the
            // second click then fails.
            if (!files || files->fileMode() != QFileDialog::ExistingFile || files->parent() != &dialog)
                return int(QDialog::Rejected);
            // The file is selected in both rounds, so the first one proves that a cancelled choice
            // is not taken over.
            files->setDirectory(folder.path());
            files->selectFile(program);
            return code;
        });
        run(dialog, click("btnBrowse"));
        QCOMPARE(child<QTextEdit>(dialog, "asdTextAppPath")->toPlainText(), QString());
        code = QDialog::Accepted;
        run(dialog, click("btnBrowse"));
        QCOMPARE(child<QTextEdit>(dialog, "asdTextAppPath")->toPlainText(), program);
        run(dialog, click("btnOK"));
        QCOMPARE(describe(dialog.result().action), "exec " + program);
        QCOMPARE(dialog.result().action->tip, "Execute: " + program);
    }
};

OX_REGISTER_QTEST(TestZActionSelectDlg);
#include "tst_zactionselectdlg.moc"
