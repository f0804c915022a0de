// The dial action editor: the four mode rows it loads, the modes OK hands back, the nested action
// editor and a description typed for a side.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "config/tabletkeyboardaction.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zdialactiondlg.h"
#include "tests/common/qtestregistry.h"
#include "widgets/modalrunner.h"
#include "widgets/windowshadow.h"
#include "widgets/zrichbutton.h"
#include "widgets/ztitlebar.h"

namespace {

// The description and the keys differ ("tip A" and "A"), so a test can tell which of them a widget
// shows. Each call makes a new object, so comparing pointers tells a copy from the original.
TabletActionPtr key(const QString &keys)
{
    return std::make_shared<TabletKeyboardAction>(QStringLiteral("tip ") + keys, keys, KeyboardHotkey);
}

// Modes written as "left|right" with "-" for a missing side, e.g. {"A|B", "-|C"}.
TabletDialBinding bindingOf(const QStringList &modes, int index = 0)
{
    // Each mode needs its "|", because both halves are read without a check. "-|C" gives a null
    // left side and the key C on the right.
    TabletDialBinding binding;
    for (const QString &mode : modes) {
        const QStringList sides = mode.split(QLatin1Char('|'));
        binding.pairs.append({sides.at(0) == QLatin1String("-") ? nullptr : key(sides.at(0)),
                              sides.at(1) == QLatin1String("-") ? nullptr : key(sides.at(1))});
    }
    binding.index = quint16(index);
    return binding;
}

// Casting a null pointer gives null again, so a missing side reads "-", the same sign bindingOf()
// takes. An action of another type would read "-" as well.
QString sideText(const TabletActionPtr &action)
{
    const auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
    return keyboard ? keyboard->keys : QStringLiteral("-");
}

// The reverse of bindingOf() for the modes alone; descriptions and the index are not part of the
// result and are checked separately.
QStringList modesOf(const TabletDialBinding &binding)
{
    QStringList modes;
    for (const ActionPair &pair : binding.pairs)
        modes << sideText(pair.first) + QLatin1Char('|') + sideText(pair.second);
    return modes;
}

// A missing widget ends the test program with its name instead of a null access later. The search
// covers nested children, so names that occur in each rich button, such as "btnContent", must be
// looked up from their own row.
template <typename T> T *child(QWidget &parent, const QString &name)
{
    T *widget = parent.findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

// The title, description and content of a rich button.
QStringList rowTexts(QWidget &dialog, const QString &button)
{
    auto *row = child<ZRichButton>(dialog, button);
    return {child<QLabel>(*row, QStringLiteral("labelTitle"))->text(),
            child<QLineEdit>(*row, QStringLiteral("editTitle"))->text(),
            child<QPushButton>(*row, QStringLiteral("btnContent"))->text()};
}

// In this dialog the click opens a modal editor, so a ScopedModalRunner must be in place before
// the call.
void clickRow(QWidget &dialog, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(*child<ZRichButton>(dialog, button), QStringLiteral("btnContent")),
                      Qt::LeftButton);
}

} // namespace

class TestZDialActionDlg : public QObject
{
    Q_OBJECT

private slots:
    // Six modes: the first four are shown and OK returns at most four.
    void form()
    {
        DialActionData data;
        data.title = QStringLiteral("[ D-1 ]  ");
        // The input covers both sides, one side, neither side and two modes more than the form has
        // rows. The index 2 is there to show that it does not come back.
        data.binding = bindingOf({"A|B", "-|C", "-|-", "D|-", "E|F", "G|H"}, 2);
        ZDialActionDlg dialog(data);

        QCOMPARE(dialog.size(), QSize(760, 500));
        QCOMPARE(int(dialog.windowFlags()),
                 int(Qt::Window | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        auto *frame = child<QFrame>(dialog, QStringLiteral("zadFrame"));
        // The frame leaves 10 pixels on each side of the 760 x 500 window: 760 - 2 * 10 = 740 and
        // 500 - 2 * 10 = 480.
        QCOMPARE(frame->geometry(), QRect(10, 10, 740, 480));
        QVERIFY(WindowShadow::of(frame));
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("#zadFrame")));
        auto *bar = child<ZTitleBar>(dialog, QStringLiteral("dadWidgetTitle"));
        QCOMPARE(bar->title(), data.title);
        QCOMPARE(bar->buttons(), int(ZTitleBar::CloseButton));
        QCOMPARE(child<ZRichButton>(dialog, QStringLiteral("rbLeft3"))->geometry(), QRect(50, 240, 320, 64));
        QCOMPARE(child<ZRichButton>(dialog, QStringLiteral("rbRight3"))->geometry(), QRect(400, 240, 320, 64));
        QCOMPARE(child<QCheckBox>(dialog, QStringLiteral("checkBox3"))->pos(), QPoint(10, 260));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnOK"))->geometry(), QRect(600, 420, 120, 32));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnOK"))->focusPolicy(), Qt::NoFocus);
        // The dialog is never shown, so isVisible() would be false for all its children;
        // isHidden() tells whether the icon was hidden on purpose.
        QVERIFY(child<QPushButton>(*child<ZRichButton>(dialog, QStringLiteral("rbLeft1")), QStringLiteral("btnIcon"))
                    ->isHidden());

        // Loaded rows carry the mode number; a side without action keeps the empty row.
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbLeft1")), (QStringList{"[ L1 ]", "tip A", "A"}));
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbRight2")), (QStringList{"[ R2 ]", "tip C", "C"}));
        // Mode 2 has only a right action, so its left row does not even get the "[ L2 ]" title.
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbLeft2")), (QStringList{"", "", ""}));
        QStringList checked;
        // One action is enough to check a mode, so "-|C" and "D|-" are checked and only "-|-" in
        // the third row is not: 1101.
        for (int i = 1; i <= 4; ++i)
            checked << (child<QCheckBox>(dialog, QStringLiteral("checkBox%1").arg(i))->isChecked() ? "1" : "0");
        QCOMPARE(checked.join(QString()), QStringLiteral("1101"));

        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnOK")), Qt::LeftButton);
        // The dialog has its own result(), which returns the edited data and hides the one of
        // QDialog, so the accept code needs the qualified call.
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        // The empty third mode is gone and "D|-" moves up to its place. "E|F" and "G|H" have no
        // row and are not returned.
        QCOMPARE(modesOf(dialog.result().binding), (QStringList{"A|B", "-|C", "D|-"}));
        // The index went in as 2 and comes back as 0, and the title is not handed back either.
        QCOMPARE(dialog.result().binding.index, quint16(0));
        QVERIFY(dialog.result().title.isEmpty());
    }

    // OK takes the checked modes that hold an action, in row order.
    void ok_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("boxes"); // the check boxes as the user leaves them
        QTest::addColumn<QStringList>("output");
        QTest::newRow("empty input") << QStringList() << "0000" << QStringList();
        // Checking the box does not create a mode: row 2 has no action on either side and is
        // skipped.
        QTest::newRow("a checked mode without actions is left out") << QStringList() << "0100" << QStringList();
        // The gap is closed, so the former third mode becomes the second one in the result.
        QTest::newRow("unchecking mode 2 of 3 gives 1 and 3")
            << QStringList{"A|B", "C|D", "E|F"} << "1010" << QStringList{"A|B", "E|F"};
        QTest::newRow("an unchecked mode with actions is left out")
            << QStringList{"A|B", "-|D"} << "0100" << QStringList{"-|D"};
    }
    void ok()
    {
        QFETCH(QStringList, input);
        QFETCH(QString, boxes);
        QFETCH(QStringList, output);
        DialActionData data;
        // An index of 1 goes in, so the 0 checked at the end is a real reset and not the value
        // passed through.
        data.binding = bindingOf(input, 1);
        ZDialActionDlg dialog(data);
        // Each box is set to its character, which overrides the state that loading the modes gave
        // it.
        for (int i = 0; i < 4; ++i)
            child<QCheckBox>(dialog, QStringLiteral("checkBox%1").arg(i + 1))->setChecked(boxes.at(i) == '1');
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnOK")), Qt::LeftButton);
        QCOMPARE(modesOf(dialog.result().binding), output);
        QCOMPARE(dialog.result().binding.index, quint16(0));
    }

    // A side's button opens the action editor (no parent, no dial switch); "Invalid" clears the side.
    void editingASide()
    {
        DialActionData data;
        data.binding = bindingOf({"A|B", "C|D", "E|F"});
        // Kept for comparing pointers: it shows that the editor is offered this very action and
        // that the caller's binding still holds it at the end.
        const TabletActionPtr original = data.binding.pairs[2].first;
        ZDialActionDlg dialog(data);
        ActionSelectData offered;
        // It starts as a non-null value, so the check for no parent can pass only if the editor
        // really ran and replaced it.
        QObject *editorParent = &dialog;
        {
            // The runner takes the place of the modal loop and runs the function within the click,
            // so the captured locals are still alive. The block ends its hold before the second
            // runner is set up.
            ScopedModalRunner runner([&](QDialog &editor) {
                auto *select = qobject_cast<ZActionSelectDlg *>(&editor);
                // Read before anything is chosen, so this is what the dial dialog handed to the
                // editor.
                offered = select->result();
                editorParent = editor.parent();
                auto *menu = child<QListWidget>(editor, QStringLiteral("asdMenu"));
                menu->setCurrentRow(5); // "Invalid"
                QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("btnOK")), Qt::LeftButton);
                // After the click on OK this is the accept code, which the dial dialog receives as
                // the outcome of the editor.
                return editor.result();
            });
            clickRow(dialog, QStringLiteral("rbLeft3"));
        }
        QCOMPARE(offered.title, QStringLiteral("Left - 3"));
        QCOMPARE(offered.action, original);
        QVERIFY(!offered.allowDialSwitch);
        QVERIFY(!editorParent);
        // A cleared side shows the bare "L" and "Invalid", unlike a side that was empty on
        // loading, whose texts are all blank.
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbLeft3")), (QStringList{"L", "", "Invalid"}));
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbLeft1")).at(0), QStringLiteral("[ L1 ]"));

        // A rejected editor changes nothing.
        {
            ScopedModalRunner runner([](QDialog &) { return int(QDialog::Rejected); });
            clickRow(dialog, QStringLiteral("rbRight1"));
        }
        QCOMPARE(rowTexts(dialog, QStringLiteral("rbRight1")).at(0), QStringLiteral("[ R1 ]"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnOK")), Qt::LeftButton);
        // Mode 3 stays in the result because its right side still holds F; only the left side is
        // gone.
        QCOMPARE(modesOf(dialog.result().binding), (QStringList{"A|B", "C|D", "-|F"}));
        QCOMPARE(data.binding.pairs[2].first, original); // the caller's record is untouched
    }

    // A description renames a copy of the side's action: Cancel drops it, OK returns the copy.
    void renaming_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }
    void renaming()
    {
        QFETCH(bool, accept);
        DialActionData data;
        data.binding = bindingOf({"A|B"});
        const TabletActionPtr original = data.binding.pairs[0].second;
        ZDialActionDlg dialog(data);
        auto *row = child<ZRichButton>(dialog, QStringLiteral("rbRight1"));
        // The signal is emitted directly, so the test covers how the dialog handles a finished
        // description and not the typing.
        emit row->titleTextFinished(QStringLiteral("Brush size up"));
        emit row->titleTextFinished(QStringLiteral("Brush size up")); // the edit's second report
        // The left side of mode 2 has no action to rename. The call must do no harm, and the
        // single pair in the result shows that it adds no mode.
        emit child<ZRichButton>(dialog, QStringLiteral("rbLeft2"))->titleTextFinished(QStringLiteral("nothing"));
        QTest::mouseClick(child<QPushButton>(dialog, accept ? QStringLiteral("btnOK") : QStringLiteral("btnCancel")),
                          Qt::LeftButton);

        // Checked for both outcomes: even after OK the caller's action keeps its old description,
        // because actions are shared by pointer and a rename in place would reach all their
        // holders.
        QCOMPARE(original->tip, QStringLiteral("tip B"));
        if (!accept) {
            QCOMPARE(dialog.QDialog::result(), int(QDialog::Rejected));
            // After Cancel the result holds no modes at all, not the ones that were loaded, so a
            // caller must look at the dialog code before using it.
            QVERIFY(dialog.result().binding.pairs.isEmpty());
            return;
        }
        const QVector<ActionPair> pairs = dialog.result().binding.pairs;
        QCOMPARE(pairs.size(), 1);
        // The side that was not renamed is still the same shared object; only the renamed one was
        // copied.
        QCOMPARE(pairs[0].first, data.binding.pairs[0].first);
        QVERIFY(pairs[0].second != original);
        QCOMPARE(pairs[0].second->tip, QStringLiteral("Brush size up"));
        // The copy differs in its description alone and keeps the keys.
        QCOMPARE(sideText(pairs[0].second), QStringLiteral("B"));
    }
};

OX_REGISTER_QTEST(TestZDialActionDlg);
#include "tst_zdialactiondlg.moc"
