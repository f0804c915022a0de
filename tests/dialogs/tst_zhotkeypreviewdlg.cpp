// The hotkey preview: the lines of its three pages, and what a refresh changes while the window is
// hidden or shown.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBox>

#include "config/tabletappconfigure.h"
#include "config/tablethotkeyconfigure.h"
#include "config/tabletkeyboardaction.h"
#include "dialogs/hotkeypreviewlines.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "tests/common/qtestregistry.h"
#include "widgets/windowshadow.h"
#include "widgets/ztitlebar.h"

namespace {

TabletActionPtr key(const QString &keys, const QString &tip)
{
    return std::make_shared<TabletKeyboardAction>(tip, keys, KeyboardHotkey);
}

// "id=keys/tip" entries, "id=" for an entry without action.
TabletActionMap mapOf(const QStringList &entries)
{
    TabletActionMap map;
    for (const QString &entry : entries) {
        const QString id = entry.section(QLatin1Char('='), 0, 0);
        // Only the first "=" and the first "/" split an entry, so later ones stay in the
        // description. "4=Ctrl++/Zoom In" gives id 4, keys "Ctrl++" and the tip "Zoom In".
        const QString action = entry.section(QLatin1Char('='), 1);
        map.insert(quint16(id.toUInt()),
                   action.isEmpty() ? nullptr
                                    : key(action.section(QLatin1Char('/'), 0, 0), action.section(QLatin1Char('/'), 1)));
    }
    return map;
}

// Builds pairs L1/R1, L2/nothing and so on. The second pair lacks its right side, which the
// preview must show as "Invalid"; zero pairs give a dial without actions.
TabletDialBinding dial(int pairs, int index)
{
    TabletDialBinding binding;
    for (int i = 1; i <= pairs; ++i)
        binding.pairs.append({key(QStringLiteral("L%1").arg(i), QString()),
                              i == 2 ? nullptr : key(QStringLiteral("R%1").arg(i), QString())});
    binding.index = quint16(index);
    return binding;
}

QStringList linesOf(const HotkeyPreviewPage &page)
{
    QStringList lines{page.title};
    // Header lines get a "# " in front, so that a comparison of texts also covers the header flag.
    for (const HotkeyPreviewLine &line : page.lines)
        lines << (line.header ? QStringLiteral("# ") : QString()) + line.text;
    return lines;
}

// The title and the label texts of each page of the window.
QStringList shownPages(ZHotkeyPreviewDlg &dialog)
{
    QStringList pages;
    auto *box = dialog.findChild<QToolBox *>(QStringLiteral("toolBox"));
    for (int i = 0; i < box->count(); ++i) {
        // Each page becomes one string, the title and its labels joined by ";". A page without
        // lines is just its title, such as "Dial(0)".
        QStringList texts{box->itemText(i)};
        for (QLabel *label : box->widget(i)->findChildren<QLabel *>())
            texts << label->text();
        pages << texts.join(QLatin1Char(';'));
    }
    return pages;
}

} // namespace

class TestZHotkeyPreviewDlg : public QObject
{
    Q_OBJECT

private slots:
    void keyLines_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("virtualKeys");
        QTest::addColumn<QStringList>("lines");
        // The entries are given as 3, 1, 2 and must come out by key number.
        QTest::newRow("three keys") << QStringList{"3=C/", "1=A/", "2=B/"} << QStringList()
                                    << QStringList{"Key(3)", "  [K1] A  ", "  [K2] B  ", "  [K3] C  "};
        // The title counts the two virtual keys and not the three others, although all five are
        // listed. The virtual keys follow the others and number from K1 again.
        QTest::newRow("virtual keys are counted alone")
            << QStringList{"1=A/", "2=B/", "3=C/"} << QStringList{"2=E/", "1=D/"}
            << QStringList{"Key(2)", "  [K1] A  ", "  [K2] B  ", "  [K3] C  ", "  [K1] D  ", "  [K2] E  "};
        // A key without action still counts and still gets a line.
        QTest::newRow("a key bound to nothing")
            << QStringList{"4="} << QStringList() << QStringList{"Key(1)", "  [K4] Invalid  "};
        QTest::newRow("a name in parentheses")
            << QStringList{"1=Ctrl+Z/Undo it"} << QStringList() << QStringList{"Key(1)", "  [K1] Ctrl+Z  (Undo it)"};
    }
    void keyLines()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, virtualKeys);
        QFETCH(QStringList, lines);
        QCOMPARE(linesOf(keyPreviewPage(mapOf(keys), mapOf(virtualKeys))), lines);
    }

    void dialAndTouchLines()
    {
        TabletDialMap dials;
        // The index counts from 0 and the lines from 1, so index 1 puts the star on "[Action-2]".
        dials.insert(3, dial(2, 1));
        // A dial without pairs still counts in the title and gets its header, with no action lines
        // below it. It was inserted last but comes first by its id.
        dials.insert(1, dial(0, 0));
        QCOMPARE(linesOf(dialPreviewPage(dials)),
                 (QStringList{"Dial(2)", "#   Dial-1", "#   Dial-2", "     [Action-1] L1 | R1",
                              "   *[Action-2] L2 | Invalid"}));
        QCOMPARE(linesOf(touchPreviewPage(mapOf({"4=Ctrl++/Zoom In", "1=X/"}))),
                 (QStringList{"Touch(2)", "  [F1] X  ", "  [F4] Ctrl++  (Zoom In)"}));
    }

    // Hidden, a refresh changes only the title; shown, a rebuild renews the pages and a turn only
    // turns to a page that exists.
    void refresh()
    {
        ZHotkeyPreviewDlg dialog;
        QCOMPARE(int(dialog.windowFlags()), 0x901);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog.size(), QSize(360, 500));
        QVERIFY(WindowShadow::of(dialog.findChild<QWidget *>(QStringLiteral("hpdFrame"))));
        auto *bar = dialog.findChild<ZTitleBar *>(QStringLiteral("hpdWidgetTitle"));
        QCOMPARE(bar->buttons(), 17);
        auto *box = dialog.findChild<QToolBox *>(QStringLiteral("toolBox"));
        QCOMPARE(box->count(), 0);

        TabletHotkeyConfigure hotkey;
        hotkey.keys = mapOf({"1=A/"});
        // The window is hidden, so even with the rebuild flag set only the titles change and the
        // tool box stays empty.
        dialog.showGlobalHotkeys(hotkey, 1, true, QStringLiteral("All Applications"));
        QCOMPARE(bar->title(), QStringLiteral("Hotkey Preview (All Applications)"));
        QCOMPARE(dialog.windowTitle(), bar->title());
        QCOMPARE(box->count(), 0);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Page numbers count from 0: 2 is the touch page, which is turned to although it has no
        // lines.
        dialog.showGlobalHotkeys(hotkey, 2, true, QStringLiteral("All Applications"));
        QCOMPARE(shownPages(dialog), (QStringList{"Key(1);  [K1] A  ", "Dial(0)", "Touch(0)"}));
        QCOMPARE(box->currentIndex(), 2);
        // Images of different formats do not compare equal, so both the icon and the expected
        // picture are converted to one format first.
        const auto arrow = [box](int page) {
            return box->itemIcon(page).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage down = QImage(QStringLiteral(":/res/image/comm/16x16/arrow_down_16x16.png"))
                                .convertToFormat(QImage::Format_ARGB32);
        const QImage right = QImage(QStringLiteral(":/res/image/comm/16x16/arrow_right_16x16.png"))
                                 .convertToFormat(QImage::Format_ARGB32);
        // The open page carries the down arrow and the closed ones the right arrow.
        QCOMPARE(arrow(2), down);
        QCOMPARE(arrow(0), right);

        // Without rebuild: a page that exists is turned to, any other changes the title only.
        TabletAppConfigure profile;
        profile.keys = mapOf({"1=B/", "2=C/"});
        // The rebuild flag is off, so only the page turns and the arrows follow; the lists still
        // show the global key A.
        dialog.showApplicationHotkeys(profile, 1, false, QStringLiteral("Krita"));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(arrow(1), down);
        QCOMPARE(arrow(2), right);
        // Only pages 0 to 2 exist, so page 3 leaves page 1 open.
        dialog.showApplicationHotkeys(profile, 3, false, QStringLiteral("GIMP"));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(bar->title(), QStringLiteral("Hotkey Preview (GIMP)"));
        QCOMPARE(shownPages(dialog).at(0), QStringLiteral("Key(1);  [K1] A  "));

        // A rebuild for a page that does not exist shows the keys.
        dialog.showApplicationHotkeys(profile, 3, true, QStringLiteral("Krita"));
        // Three pages, not six: the rebuild replaces the old ones instead of adding to them.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(shownPages(dialog).at(0), QStringLiteral("Key(2);  [K1] B  ;  [K2] C  "));
        // The tooltip repeats the whole line, blanks included.
        QCOMPARE(box->widget(0)->findChild<QLabel *>()->toolTip(), QStringLiteral("  [K1] B  "));

        // Hidden again, the lists keep what they showed.
        dialog.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        QVERIFY(!dialog.isVisible());
        // The title now names all applications, while the lists still show the keys of the
        // profile. A hidden refresh is not made up for later by itself; the window needs another
        // rebuild once it is shown.
        dialog.showGlobalHotkeys(hotkey, 0, true, QStringLiteral("All Applications"));
        QCOMPARE(shownPages(dialog).at(0), QStringLiteral("Key(2);  [K1] B  ;  [K2] C  "));
        QCOMPARE(bar->title(), QStringLiteral("Hotkey Preview (All Applications)"));
    }
};

OX_REGISTER_QTEST(TestZHotkeyPreviewDlg);
#include "tst_zhotkeypreviewdlg.moc"
