// The application picker with a fixed list of made-up programs: the order of the list, adding
// and removing profiles, OK installing the edited list and every other way out leaving it alone.

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <set>

#include "config/tabletconfigure.h"
#include "dialogs/zappselectdlg.h"
#include "tests/common/qtestregistry.h"
#include "tests/config/actiontext.h"
#include "widgets/ztitlebar.h"

namespace {

// Filled at 32 x 32, the size at which the strip test reads the pixmap back, so no scaling comes
// into the comparison.
QIcon filledIcon(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

ProcessEntry program(const QString &name, const QString &path)
{
    return {name, path, filledIcon(Qt::darkCyan)};
}

// The icon stays null and the bindings stay empty unless a test sets them.
TabletAppConfigure profile(const QString &name, const QString &path)
{
    TabletAppConfigure entry;
    entry.name = name;
    entry.path = path;
    return entry;
}

// Every binding of a profile or of a configuration, as text, in a fixed order.
QStringList bindingText(const TabletActionMap &buttons, const TabletActionMap &keys, const TabletActionMap &virtualKeys,
                        const TabletDialMap &dials, const TabletActionMap &touches)
{
    return mapText("button", buttons) + mapText("key", keys) + mapText("virtual", virtualKeys) + dialText(dials) +
           mapText("touch", touches);
}

// Collects the addresses of the actions, so that two sets of bindings can be searched for shared
// objects. An action used twice counts once. The pointers own nothing and are of use only while
// the maps are alive.
std::set<const TabletAction *> actionObjects(const TabletActionMap &buttons, const TabletActionMap &keys,
                                             const TabletActionMap &virtualKeys, const TabletDialMap &dials,
                                             const TabletActionMap &touches)
{
    std::set<const TabletAction *> objects;
    for (const TabletActionMap *map : {&buttons, &keys, &virtualKeys, &touches})
        for (const TabletActionPtr &action : *map)
            objects.insert(action.get());
    for (const TabletDialBinding &dial : dials)
        for (const ActionPair &pair : dial.pairs)
            objects.insert({pair.first.get(), pair.second.get()});
    // An unset action comes in as null and must not count as an object, or two configurations with
    // gaps would seem to share one.
    objects.erase(nullptr);
    return objects;
}

TabletActionPtr hotkey(const QString &keys)
{
    return std::make_shared<TabletKeyboardAction>(keys, keys, KeyboardHotkey);
}

} // namespace

// The dialog stands between the list of running programs, replaced once for the whole class, and
// the installed profiles, which init() empties. Tests see its pending edits in the strip and the
// installed outcome in appConfigures().
class TestZAppSelectDlg : public QObject
{
    Q_OBJECT

    RunningProcessSource previousSource;

    static void installPrograms(const std::vector<ProcessEntry> &programs)
    {
        // The lambda keeps its own copy of the list, as it is called after the argument is gone.
        setRunningProcessSource([programs] { return programs; });
    }
    static QTableWidget *processTable(ZAppSelectDlg &dialog)
    {
        return dialog.findChild<QTableWidget *>(QStringLiteral("asdTableProcess"));
    }
    static QTableWidget *strip(ZAppSelectDlg &dialog)
    {
        return dialog.findChild<QTableWidget *>(QStringLiteral("asdTableUser"));
    }
    static void click(ZAppSelectDlg &dialog, const char *button)
    {
        // click() also works on a button that is not on screen, so a test needs to show the dialog
        // only when the window itself matters.
        dialog.findChild<QPushButton *>(QLatin1String(button))->click();
    }
    static QStringList listedNames(ZAppSelectDlg &dialog)
    {
        QStringList names;
        QTableWidget *table = processTable(dialog);
        for (int row = 0; row < table->rowCount(); ++row)
            names << table->item(row, 0)->text();
        return names;
    }
    static QStringList stripNames(ZAppSelectDlg &dialog)
    {
        QStringList names;
        QTableWidget *table = strip(dialog);
        // The strip is a single row with a label in each column. The name is read from the tool
        // tip, since the label shows the icon.
        for (int column = 0; column < table->columnCount(); ++column)
            names << qobject_cast<QLabel *>(table->cellWidget(0, column))->toolTip();
        return names;
    }
    // Reads the installed profiles, not the copy that the dialog edits; the two can differ until
    // OK.
    static QStringList globalNames()
    {
        QStringList names;
        for (const TabletAppConfigure &entry : appConfigures())
            names << entry.name;
        return names;
    }
    // Makes a row current and selected, as a click does.
    static void pickProgram(ZAppSelectDlg &dialog, int row) { processTable(dialog)->selectRow(row); }

private slots:
    void initTestCase()
    {
        // The setter returns the source it replaces, which is kept for cleanupTestCase(). The
        // empty source set here lasts only until the next statement.
        previousSource = setRunningProcessSource({});
        // The names are not in sorted order, and "Brush" comes before "brush"; the check of the
        // sorted list relies on both.
        installPrograms({program("paint", "/opt/paint/paint"), program("Brush", "/opt/brush/Brush"),
                         program("atlas", "/usr/bin/atlas"), program("brush", "/home/me/brush")});
    }
    void cleanupTestCase() { setRunningProcessSource(previousSource); }
    // Qt Test calls this before each test and each data row, so profiles and bindings left by one
    // do not reach the next.
    void init()
    {
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
    }

    void formAndProgramList()
    {
        ZAppSelectDlg dialog;
        QCOMPARE(dialog.size(), QSize(580, 610));
        QCOMPARE(dialog.findChild<ZTitleBar *>()->title(), QStringLiteral("Application"));
        QCOMPARE(dialog.findChild<ZTitleBar *>()->buttons(), int(ZTitleBar::CloseButton));
        QTableWidget *table = processTable(dialog);
        QCOMPARE(table->geometry(), QRect(20, 190, 520, 192));
        QCOMPARE(strip(dialog)->geometry(), QRect(20, 70, 490, 71));
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        QCOMPARE(strip(dialog)->focusPolicy(), Qt::NoFocus);
        QVERIFY(!strip(dialog)->showGrid());
        QVERIFY(table->horizontalHeader()->isHidden() && table->verticalHeader()->isHidden());

        // By name without regard to case; equal names keep the order they came in.
        QCOMPARE(listedNames(dialog), (QStringList{"atlas", "Brush", "brush", "paint"}));
        QCOMPARE(table->rowHeight(0), 32);
        QVERIFY(!table->item(0, 0)->icon().isNull());
        // No program is chosen at first, so OK without a choice has none to add.
        QCOMPARE(table->currentRow(), -1);

        auto *path = dialog.findChild<QTextEdit *>(QStringLiteral("asdTextAppPath"));
        QVERIFY(path->isReadOnly());
        // Row 2 of the sorted list is the lower-case "brush"; only its path tells it from "Brush"
        // in row 1 without regard to case.
        pickProgram(dialog, 2);
        QCOMPARE(path->toPlainText(), QStringLiteral("/home/me/brush"));
        // The path follows the current cell, also when it changes without selectRow().
        table->setCurrentCell(3, 0);
        QCOMPARE(path->toPlainText(), QStringLiteral("/opt/paint/paint"));
    }

    void addedProfileCopiesTheCurrentBindings()
    {
        auto current = std::make_shared<TabletConfigure>();
        current->pen.buttons.insert(1, hotkey("Ctrl+Z"));
        current->hotkey.keys.insert(2, hotkey("B"));
        current->hotkey.virtualKeys.insert(7, hotkey("E"));
        current->hotkey.touches.insert(1, hotkey("Ctrl+Y"));
        // One dial with a single pair, which brings in two actions.
        current->hotkey.dials.insert(0, TabletDialBinding{{{hotkey("["), hotkey("]")}}, 0});
        setCurrentConfigure(current);

        ZAppSelectDlg dialog;
        pickProgram(dialog, 0);
        click(dialog, "btnAdd");
        // A double click adds like the button. With the two clicks on Add the same program is
        // added three times, yet it is listed once.
        emit processTable(dialog)->itemDoubleClicked(processTable(dialog)->item(0, 0));
        click(dialog, "btnAdd");
        QCOMPARE(stripNames(dialog), QStringList{"atlas"});
        QVERIFY(appConfigures().isEmpty()); // only the dialog's copy so far
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        QCOMPARE(appConfigures().size(), 1);
        const TabletAppConfigure &added = appConfigures().first();
        QCOMPARE(added.name, QStringLiteral("atlas"));
        QCOMPARE(added.path, QStringLiteral("/usr/bin/atlas"));
        QVERIFY(!added.icon.isNull());
        const auto &hot = current->hotkey;
        // Compared as text, because the action objects themselves are expected to differ.
        QCOMPARE(bindingText(added.buttons, added.keys, added.virtualKeys, added.dials, added.touches),
                 bindingText(current->pen.buttons, hot.keys, hot.virtualKeys, hot.dials, hot.touches));
        // Equal bindings in action objects of their own.
        const auto ownActions = actionObjects(added.buttons, added.keys, added.virtualKeys, added.dials, added.touches);
        const auto currentActions =
            actionObjects(current->pen.buttons, hot.keys, hot.virtualKeys, hot.dials, hot.touches);
        // One button, one key, one virtual key, one touch and the two of the dial pair make six.
        QCOMPARE(ownActions.size(), size_t(6));
        // With no object in common, a later change to an action of the profile cannot reach the
        // current configuration.
        for (const TabletAction *action : ownActions)
            QVERIFY(!currentActions.count(action));
    }

    void okAddsTheSelectedProgram()
    {
        setAppConfigures({profile("paint", "/opt/paint/paint")});
        ZAppSelectDlg dialog;
        // Paths compare with letter case: "/opt/brush/Brush" is not listed yet.
        pickProgram(dialog, 1);
        click(dialog, "btnAdd");
        // A profile removed again still comes back through OK while its program is selected.
        strip(dialog)->setCurrentCell(0, 1);
        // Column 1 is the profile just added, since Add appends behind "paint".
        click(dialog, "btnSub");
        QCOMPARE(stripNames(dialog), QStringList{"paint"});
        // The strip holds only "paint" now, but row 1 of the program list is still selected, so OK
        // appends "Brush" once more.
        click(dialog, "btnOK");
        QCOMPARE(globalNames(), (QStringList{"paint", "Brush"}));

        // The selected program is listed already: OK adds nothing.
        ZAppSelectDlg again;
        // Row 3 of the sorted list is "paint", whose path is the same as that of the installed
        // profile.
        pickProgram(again, 3);
        click(again, "btnOK");
        QCOMPARE(globalNames(), (QStringList{"paint", "Brush"}));
        QCOMPARE(again.result(), int(QDialog::Accepted));
    }

    void removeAndClear()
    {
        setAppConfigures({profile("one", "/a/one"), profile("two", "/a/two"), profile("three", "/a/three")});
        ZAppSelectDlg dialog;
        QCOMPARE(stripNames(dialog), (QStringList{"one", "two", "three"}));
        QCOMPARE(strip(dialog)->columnWidth(1), 48);
        QCOMPARE(strip(dialog)->rowHeight(0), 48);

        click(dialog, "btnSub"); // no column selected
        QCOMPARE(stripNames(dialog), (QStringList{"one", "two", "three"}));
        strip(dialog)->setCurrentCell(0, 1);
        click(dialog, "btnSub");
        QCOMPARE(stripNames(dialog), (QStringList{"one", "three"}));
        click(dialog, "btnSub"); // the removal left no column selected
        QCOMPARE(stripNames(dialog), (QStringList{"one", "three"}));
        // The column in the signal does not count: it names column 0, but no column is current, so
        // nothing is removed.
        emit strip(dialog)->cellDoubleClicked(0, 0); // double click: the column it made current
        QCOMPARE(stripNames(dialog), (QStringList{"one", "three"}));
        // Now column 0 is current, and the same signal removes "one".
        strip(dialog)->setCurrentCell(0, 0);
        emit strip(dialog)->cellDoubleClicked(0, 0);
        QCOMPARE(stripNames(dialog), QStringList{"three"});
        click(dialog, "btnClear");
        QCOMPARE(strip(dialog)->columnCount(), 0);
        // No program was selected in this test, so OK adds none and installs the empty list.
        click(dialog, "btnOK");
        QVERIFY(appConfigures().isEmpty());
    }

    void leavingWithoutOkKeepsTheList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("Esc") << "escape";
    }
    void leavingWithoutOkKeepsTheList()
    {
        QFETCH(QString, way);
        setAppConfigures({profile("one", "/a/one"), profile("two", "/a/two")});
        // A copy of a Qt list shares its data until one side changes, so equal data pointers at
        // the end prove that the installed list was neither replaced nor modified.
        const TabletAppConfigureList before = appConfigures();

        ZAppSelectDlg dialog;
        // The window has to be visible first, or the check that each way out closes it would prove
        // nothing.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Adding, removing and clearing are all done before leaving, and a program stays selected
        // at the end, which OK would add.
        pickProgram(dialog, 0);
        click(dialog, "btnAdd");
        strip(dialog)->setCurrentCell(0, 0);
        click(dialog, "btnSub");
        click(dialog, "btnClear");
        pickProgram(dialog, 3);
        if (way == QLatin1String("cancel"))
            click(dialog, "btnCancel");
        else if (way == QLatin1String("close"))
            dialog.findChild<ZTitleBar *>()->findChild<QPushButton *>(QStringLiteral("close"))->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(globalNames(), (QStringList{"one", "two"}));
        QVERIFY(appConfigures().constData() == before.constData()); // not even replaced
    }

    void stripShowsIconsAndNames()
    {
        // The running test program is a file that exists, so the icon provider has something to
        // look up.
        const QString file = QCoreApplication::applicationFilePath();
        TabletAppConfigure own = profile("own icon", "/a/own");
        own.icon = filledIcon(Qt::magenta);
        setAppConfigures({profile("no icon", file), own});

        ZAppSelectDlg dialog;
        // The columns follow the order of the installed list, so column 0 is the profile without
        // an icon.
        auto *plain = qobject_cast<QLabel *>(strip(dialog)->cellWidget(0, 0));
        auto *withIcon = qobject_cast<QLabel *>(strip(dialog)->cellWidget(0, 1));
        QCOMPARE(plain->toolTip(), QStringLiteral("no icon"));
        QCOMPARE(withIcon->toolTip(), QStringLiteral("own icon"));
        QCOMPARE(plain->alignment(), Qt::AlignCenter);

        // A profile without an icon of its own shows that of the file at its path. The expected
        // image comes from the same provider at the same size.
        const QImage fileIcon = QFileIconProvider().icon(QFileInfo(file)).pixmap(32, 32).toImage();
        QVERIFY(!fileIcon.isNull());
        // Compared as images, which have an equality by content. Qt::ReturnByValue picks the
        // overload of pixmap() that returns an object and not a pointer.
        QCOMPARE(plain->pixmap(Qt::ReturnByValue).toImage(), fileIcon);
        QCOMPARE(withIcon->pixmap(Qt::ReturnByValue).toImage(), own.icon.pixmap(32, 32).toImage());
    }
};

OX_REGISTER_QTEST(TestZAppSelectDlg);
#include "tst_zappselectdlg.moc"
