// The settings page: its switch and language rows saving at once, the side list following the
// scroll, export and import through the page (every bad package refused whole), and, in the main
// window on the simulated bus, import and reset reloading the profiles and the device's settings.

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QtEndian>
#include <memory>

#include "app/mainwindow.h"
#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/tabletconfigure.h"
#include "config/tabletlanguage.h"
#include "dialogs/zdiagnosedlg.h"
#include "pages/pageutils.h"
#include "pages/settingsimportjournal.h"
#include "pages/settingsimportstart.h"
#include "pages/settingspackage.h"
#include "pages/zlanguageitem.h"
#include "pages/zsettingspanel.h"
#include "service/configureloader.h"
#include "service/displays/displaymanager_win32.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/ipc/ipctestsupport.h"
#include "tests/pages/folderfiles.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "widgets/modalrunner.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"
#include "widgets/zswitchbutton.h"

namespace {

// A model file that passes every import check: its name in the tests is "TM01.xml" and it names
// the model TM01, since a model file naming another model is refused. It is 101 bytes long, which
// the size arithmetic of the bad packages builds on.
const QByteArray modelXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure version=\"0x100\"><Tablet model=\"TM01\"/></Configure>\n";
// The root element is spelled "Genercal" in the files themselves. A "comm.xml" with another root
// is refused on import, so the spelling has to stay.
const QByteArray generalXml = "<Genercal><Language id=\"3\"/></Genercal>\n";

// Answers the page's dialogs: the file dialog with `file` (cancelled when empty), a question with
// `answer`; records what each showed.
struct DialogAnswers
{
    QString file;
    // No by default, so a test that forgets to set an answer cannot confirm a destructive question
    // such as the reset.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList fileDialogs; // "caption | filter | accept mode | default suffix"
    QStringList messages;    // "title: text"
    // The default button of the last Yes/No question. Plain notices leave it alone, so it stays
    // NoButton until a question was asked.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

    // The returned function holds `this`: the DialogAnswers must stay in place and outlive the
    // ScopedModalRunner, which is why the tests declare it first. `file` and `answer` are read
    // again for each dialog, so a test can change them between two clicks.
    ModalRunner runner()
    {
        return [this](QDialog &dialog) -> int {
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                // An empty default suffix still leaves its separator, so the recorded line ends in
                // " | ". The expected strings in the tests carry that trailing blank.
                fileDialogs << QStringList{files->windowTitle(), files->nameFilters().join(';'),
                                           files->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                                           files->defaultSuffix()}
                                   .join(" | ");
                if (file.isEmpty())
                    return QDialog::Rejected;
                // The page asks the dialog for its selection after it returns, so the path has to
                // be selected before Accepted is handed back.
                files->selectFile(file);
                return QDialog::Accepted;
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                messages << box->windowTitle() + ": " + box->text();
                // A box without a Yes button is a notice and not a question. It is answered with
                // Ok here, before the default button is recorded.
                if (!(box->standardButtons() & QMessageBox::Yes))
                    return QMessageBox::Ok;
                defaultButton = box->standardButton(box->defaultButton());
                return answer;
            }
            // Any other kind of dialog is closed as rejected and leaves no trace in the recorded
            // lists.
            return QDialog::Rejected;
        };
    }
};

// One entry of a package as raw fields, so that any field can be wrong.
struct RawEntry
{
    // 0 is a model file, 1 a profile and 2 the general file "comm.xml". Other values, such as 7 in
    // the mixed package, are unknown to the import.
    quint32 type = 0;
    QByteArray name;
    QByteArray data;
    // Wider than the 32-bit field it fills, so that -1 can mean "not given" while 0 and 0xFFFFFFF0
    // remain usable as wrong sizes.
    qint64 size = -1; // the size field; -1: the data's size
};

// The package's numbers are little-endian whatever the machine, so the bytes are laid out
// explicitly and not copied from memory.
void appendUint32(QByteArray &bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

// A package of the entries; the count and total fields as given, else as the entries make them.
QByteArray rawPackage(const QVector<RawEntry> &entries, qint64 count = -1, qint64 total = -1)
{
    // A package is a header of 20 bytes, a table of 44 bytes per entry (type 4, size 4, name 32,
    // offset 4) and then the data of all entries. One entry holding `modelXml` gives 20 + 44 + 101
    // = 165 bytes.
    QByteArray table;
    QByteArray data;
    quint32 offset = 0;
    for (const RawEntry &entry : entries) {
        appendUint32(table, entry.type);
        appendUint32(table, quint32(entry.size >= 0 ? entry.size : entry.data.size()));
        // The name field is 32 bytes wide. "TM01.xml" is followed by 24 NUL bytes, while a name of
        // 32 bytes or more fills the field and leaves no terminator, which is how the "name
        // without NUL" case is made.
        table.append(entry.name.left(32));
        table.append(32 - std::min(32, int(entry.name.size())), '\0');
        appendUint32(table, offset);
        // Offsets count from the start of the data block and advance by the real data size, not by
        // the claimed one. A false size field therefore spoils only its own entry: after 101 bytes
        // of data the next offset is 101 whatever was claimed.
        offset += quint32(entry.data.size());
        data.append(entry.data);
    }
    QByteArray package("VORAVADE");
    appendUint32(package, 1);
    // A given total replaces the computed one even if it contradicts the bytes that follow.
    // Callers that pass a total append the missing bytes themselves.
    appendUint32(package, quint32(total >= 0 ? total : 20 + table.size() + data.size()));
    appendUint32(package, quint32(count >= 0 ? count : entries.size()));
    return package + table + data;
}

// Finds a row at any depth by the exact title it shows, or returns null. The tests pass English
// titles, so the interface has to be in English when a row is looked up.
ZRichItem *row(QWidget &page, const QString &title)
{
    for (ZRichItem *item : page.findChildren<ZRichItem *>()) {
        if (item->title() == title)
            return item;
    }
    return nullptr;
}

// Presses a row's main button. click() runs the connected handler before it returns, so the
// dialogs have already been answered and recorded when the caller goes on.
void clickRow(QWidget &page, const QString &title)
{
    ZRichItem *item = row(page, title);
    // A failed check returns only from this helper. The test is marked as failed, but its caller
    // carries on with the next line.
    QVERIFY2(item, qPrintable(title));
    item->findChild<QPushButton *>(QStringLiteral("riBtnMain"))->click();
}

QList<ZRichList *> groupsOf(QWidget &page)
{
    // Only direct children of the scrolled widget count as groups, so a list nested inside a group
    // does not shift the indexes the tests use.
    return page.findChild<QScrollArea *>(QStringLiteral("spScrollArea"))
        ->widget()
        ->findChildren<ZRichList *>(QString(), Qt::FindDirectChildrenOnly);
}

// Reads the general settings afresh from the file, so a test sees what was saved and not what the
// current configuration holds in memory.
TabletGeneralConfigure savedGeneral()
{
    TabletGeneralConfigure general;
    // An id no language has: if the read leaves the field untouched, the result cannot pass for a
    // stored language.
    general.language = -1;
    readGeneralConfigure(general);
    return general;
}

} // namespace

class TestSettingsPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;
    // One folder for all tests of the class, apart from each test's data home. Files put here do
    // not show up in the snapshots taken of the home, and they remain for later tests, so names
    // are chosen not to collide.
    QTemporaryDir packages;

    QString packagePath(const QString &name) const { return packages.path() + "/" + name; }
    // The folder is asked for on every call, because it changes with the data home that init()
    // sets up.
    static QString usr(const QString &name) { return userConfigDirectory() + "/" + name; }

private slots:
    // Runs before every test and every data row. The data home must be in place before the
    // configuration is loaded, or the load would look into the folders of the real user.
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
        setCurrentConfigure(loadConfigure(QStringLiteral("TM09"), true));
        QVERIFY(currentConfigure()->model == QLatin1String("TM09"));
    }
    // Runs after a failed test too. The language, the profile list and the current configuration
    // are global, so each is put back here, and the data home goes last, when nothing uses its
    // folders any more.
    void cleanup()
    {
        // The language test leaves the interface in another language, and the rows of the next
        // test are looked up by their English titles.
        tabletLanguage.setLanguage(TabletLanguage::English);
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        home.reset();
    }

    // A reload sets the switches without saving; each switch row then rewrites "comm.xml" (and the
    // model file) with its setting alone changed.
    void switchRowsSaveAtOnce_data()
    {
        QTest::addColumn<QString>("title");
        // The index of the row's setting in the list that `fields` builds in the test: tilt,
        // orientation, message, hotkeySync. Both orders have to agree.
        QTest::addColumn<int>("field");
        QTest::newRow("pen tilt") << "Pen tilt data" << 0;
        QTest::newRow("auto rotation") << "Tablet auto rotation" << 1;
        QTest::newRow("hotkey description") << "Hotkey description" << 2;
        QTest::newRow("hotkey sync") << "Hotkey synchronized response" << 3;
    }
    void switchRowsSaveAtOnce()
    {
        QFETCH(QString, title);
        QFETCH(int, field);
        const auto fields = [](const TabletGeneralConfigure &g) {
            return QVector<bool>{g.tilt, g.orientation, g.message, g.hotkeySync};
        };
        TabletGeneralConfigure &general = currentConfigure()->general;
        // The values alternate, so both directions are covered and a row wired to its neighbour's
        // setting shows the wrong state. For "Tablet auto rotation" (index 1) the list goes from
        // {false, true, false, true} to {false, false, false, true}.
        general.tilt = false;
        general.orientation = true;
        general.message = false;
        general.hotkeySync = true;
        ZSettingsPanel page;
        page.reloadFromConfiguration();
        // Setting the switches from the configuration must not count as a change by the user. A
        // file here would mean that merely opening the page writes settings.
        QVERIFY(!QFileInfo::exists(generalConfigPath()));
        QVector<bool> expected = fields(general);
        QCOMPARE(row(page, title)->isSwitchOn(), expected[field]);

        QTest::mouseClick(row(page, title)->findChild<ZSwitchButton *>(), Qt::LeftButton);
        expected[field] = !expected[field];
        // All four settings are compared, not just the clicked one, so a save that also alters
        // another setting fails. The same list is then checked against the file.
        QCOMPARE(fields(currentConfigure()->general), expected);
        QCOMPARE(fields(savedGeneral()), expected);
        QVERIFY(QFileInfo::exists(usr("TM09.xml")));
    }

    // A change that could not be saved says so; a model file that did not read when loaded is kept
    // aside by the first save, and that is said once.
    void failedSavesAreSaid()
    {
        QVERIFY(writeFile(usr("TM09.xml"), "<Configure"));
        // The failed read has to come before the first save: it is how the program learns that the
        // file on disk is unreadable and must be kept aside instead of being overwritten.
        QVERIFY(!readConfigure(usr("TM09.xml"), QString())); // as loading the device does
        // A folder under the name of "comm.xml" makes writing that file fail on every run, without
        // depending on access rights.
        QVERIFY(QDir().mkpath(generalConfigPath()));
        ZSettingsPanel page;
        page.reloadFromConfiguration();
        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        ZSwitchButton *tilt = row(page, "Pen tilt data")->findChild<ZSwitchButton *>();
        QTest::mouseClick(tilt, Qt::LeftButton);
        // One click gives one message box: the failed write and the file kept aside are lines of
        // the same text, not two dialogs.
        QCOMPARE(answers.messages, QStringList{"Save Settings: The general settings could not be saved.\n"
                                               "comm.xml could not be written: Filename refers to a directory\n"
                                               "TM09.xml could not be read and was kept as TM09.xml.unreadable."});
        QCOMPARE(readFile(usr("TM09.xml.unreadable")), QByteArray("<Configure"));

        // With the folder gone the same switch can be saved, so any message after this point would
        // be a repeated one.
        QVERIFY(QDir().rmdir(generalConfigPath()));
        answers.messages.clear();
        QTest::mouseClick(tilt, Qt::LeftButton);
        QCOMPARE(answers.messages, QStringList());
        // The second save must not put the now readable "TM09.xml" over the copy kept aside, which
        // would lose the user's damaged file for good.
        QCOMPARE(readFile(usr("TM09.xml.unreadable")), QByteArray("<Configure"));
    }

    // Portuguese switches the interface, saves 10 and comes back on a reload; 255 reloads as the
    // system's language.
    void languageRow()
    {
        ZSettingsPanel page;
        page.reloadFromConfiguration();
        auto *combo = page.findChild<ZLanguageItem *>()->comboBox();
        // The combo's index is the language id: 11 entries for the ids 0 to 10, with Portuguese
        // last. Inserting a language in the middle would change the meaning of ids already stored.
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->itemText(10), QStringLiteral("Portuguese"));

        // Setting the index from code has the effect of a choice by the user: the interface
        // switches and the id is saved. A reload also moves the index, but must not save.
        combo->setCurrentIndex(TabletLanguage::Portuguese);
        QCOMPARE(tabletLanguage.currentLanguage, int(TabletLanguage::Portuguese));
        const QString penFeature = QCoreApplication::translate("ZSettingsPanel", "Pen Feature");
        // Makes sure that a translation was really loaded. Without it the label check below would
        // pass with the English text.
        QVERIFY(penFeature != QStringLiteral("Pen Feature"));
        QCOMPARE(savedGeneral().language, 10);
        // The language names stay those of the language the row was built in.
        page.retranslate();
        QCOMPARE(groupsOf(page).at(1)->findChild<QLabel *>(QStringLiteral("rlLabelTitle"))->text(), penFeature);
        QCOMPARE(combo->itemText(10), QStringLiteral("Portuguese"));

        // A reload shows the stored language (and switches to it) without saving.
        currentConfigure()->general.language = TabletLanguage::German;
        page.reloadFromConfiguration();
        QCOMPARE(combo->currentIndex(), int(TabletLanguage::German));
        QCOMPARE(tabletLanguage.currentLanguage, int(TabletLanguage::German));
        // Loading from disk drops German, which was only set in memory. Portuguese coming back
        // shows that the reload before had not written it.
        setCurrentConfigure(loadConfigure(QStringLiteral("TM09"), false));
        page.reloadFromConfiguration();
        QCOMPARE(combo->currentIndex(), int(TabletLanguage::Portuguese));

        currentConfigure()->general.language = TabletGeneralConfigure::LanguageNotSet;
        page.reloadFromConfiguration();
        QCOMPARE(combo->currentIndex(), int(systemLanguage()));
        QCOMPARE(tabletLanguage.currentLanguage, int(systemLanguage()));
        QCOMPARE(savedGeneral().language, 10); // a reload saves nothing
    }

    // Scrolled so that "General" is the first group in sight, only its side item is selected; a
    // drag of 1 pixel does not scroll, one of 2 does.
    void sideListAndDrag()
    {
        ZSettingsPanel page;
        // The page has to be shown to get its layout. Until then the groups have no final geometry
        // and the scroll bar no range.
        page.show();
        auto *side = page.findChild<QListWidget *>(QStringLiteral("spSubMenuSettings"));
        QScrollBar *bar = page.findChild<QScrollArea *>(QStringLiteral("spScrollArea"))->verticalScrollBar();
        const QList<ZRichList *> groups = groupsOf(page);
        QCOMPARE(groups.size(), 6);
        QCOMPARE(side->count(), 6);
        QCOMPARE(side->item(3)->text(), QStringLiteral("General"));
        QCOMPARE(side->item(3)->toolTip(), QStringLiteral("General"));
        QCOMPARE(side->item(0)->sizeHint(), QSize(140, 42));
        QVERIFY(page.findChild<QComboBox *>()->parentWidget() != nullptr);

        // QRect::bottom() is the last row inside the rectangle (top + height - 1), so one more is
        // the first position at which the third group is completely out of sight.
        const int generalFirst = groups.at(2)->geometry().bottom() + 1;
        // setValue() clamps to the range. If the page were too short to scroll this far, the
        // checks below would test another position without saying so.
        QVERIFY(generalFirst <= bar->maximum());
        bar->setValue(generalFirst);
        QCOMPARE(side->selectedItems(), QList<QListWidgetItem *>{side->item(3)});
        // One pixel back, the last row of the third group is visible again, so the selection must
        // return to that group's item.
        bar->setValue(generalFirst - 1);
        QCOMPARE(side->selectedItems(), QList<QListWidgetItem *>{side->item(2)});

        // The events go straight to the page, at a fixed x of 100. As in real input, a move names
        // no button of its own and only reports the left one as held.
        const auto mouse = [&](QEvent::Type type, int y) {
            QMouseEvent event(type, QPointF(100, y), page.mapToGlobal(QPoint(100, y)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&page, &event);
        };
        bar->setValue(100);
        mouse(QEvent::MouseButtonPress, 300);
        mouse(QEvent::MouseMove, 301);
        QCOMPARE(bar->value(), 100);
        // The distance counts from the press at 300, not from the move to 301: 302 - 300 = 2, and
        // the contents follow the pointer, so the bar goes from 100 to 98.
        mouse(QEvent::MouseMove, 302);
        QCOMPARE(bar->value(), 98);
        mouse(QEvent::MouseButtonRelease, 302);
    }

    // Export: the save dialog with the page's filter and no default suffix; ".oxpkg" goes after
    // the upper-case form; cancelling shows nothing; nothing to export says so.
    void exportThroughThePage()
    {
        ZSettingsPanel page;
        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        // `file` is still empty, so the dialog is cancelled. This also records how the page set
        // the dialog up.
        clickRow(page, "Export Settings");
        QCOMPARE(answers.fileDialogs, QStringList{"Export Settings | *.oxpkg | save | "});
        QCOMPARE(answers.messages, QStringList());

        answers.file = packagePath("X.OXPKG");
        clickRow(page, "Export Settings");
        QCOMPARE(answers.messages, QStringList{"Export Settings: No Settings are exported, please save them first"});
        QVERIFY(!QFileInfo::exists(answers.file));
        // Nothing, because the one file there is damaged: that is said too.
        QVERIFY(writeFile(generalConfigPath(), "<Genercal"));
        answers.messages.clear();
        clickRow(page, "Export Settings");
        QCOMPARE(answers.messages, QStringList{"Export Settings: No Settings are exported, please save them first\n\n"
                                               "These settings files were left out:\ncomm.xml: damaged"});
        QVERIFY(!QFileInfo::exists(answers.file));
        // The damaged file has to go, or it would be listed as left out in the next export, which
        // is meant to end with the plain "completed".
        QVERIFY(QFile::remove(generalConfigPath()));

        // A single readable settings file is enough for an export.
        QVERIFY(writeFile(usr("TM01.xml"), modelXml));
        answers.messages.clear();
        clickRow(page, "Export Settings");
        QCOMPARE(answers.messages, QStringList{"Export Settings: Settings export completed"});
        // The check for the suffix is case-sensitive: "X.OXPKG" does not count as having it and
        // becomes "X.OXPKG.oxpkg". The name as typed must not be created as well.
        QVERIFY(QFileInfo::exists(packagePath("X.OXPKG.oxpkg")));
        QVERIFY(!QFileInfo::exists(packagePath("X.OXPKG")));

        // What it left out, and why; never "completed" alone for a package without a settings file.
        QVERIFY(writeFile(usr("TM09.xml"), "<Configure"));
        // Well-formed and naming the right model: only the padding makes it fail. 1024 * 1024
        // blanks plus the markup are just over the limit of 1 MiB.
        QVERIFY(writeFile(usr("TM10.xml"),
                          "<Configure><Tablet model=\"TM10\"/></Configure>" + QByteArray(1024 * 1024, ' ')));
        answers.messages.clear();
        clickRow(page, "Export Settings");
        QCOMPARE(answers.messages, QStringList{"Export Settings: Settings export completed\n\n"
                                               "These settings files were left out:\n"
                                               "TM09.xml: damaged\nTM10.xml: larger than 1 MiB"});
        // Ten profiles without bindings, which count as damaged. With TM09 and TM10 that makes 12
        // files left out.
        for (int i = 0; i < 10; ++i)
            QVERIFY(writeFile(appConfigDirectory() + QString("/P%1.xml").arg(i), "<Application/>"));
        answers.messages.clear();
        clickRow(page, "Export Settings");
        // Only ten files are listed: TM09, TM10 and P0 to P7, leaving P8 and P9 as "and 2 more".
        // The line breaks are 2 before the heading, 10 before the files and 1 before the last
        // line, 13 in all.
        QCOMPARE(answers.messages.value(0).count('\n'), 2 + 10 + 1);
        QVERIFY(answers.messages.value(0).endsWith("\nP7.xml: damaged\nand 2 more"));

        // A folder already has the chosen name, so the package cannot be written and the export
        // has to report the failure.
        QVERIFY(QDir().mkpath(packagePath("taken.oxpkg")));
        answers.file = packagePath("taken.oxpkg");
        answers.messages.clear();
        clickRow(page, "Export Settings");
        QCOMPARE(answers.messages, QStringList{"Export Settings: Settings export abort"});
    }

    // Every bad package is refused whole: "Settings import abort", and the three folders keep
    // every byte.
    void badPackagesWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("package");
        // An entry without any fault. Placed beside a bad one, it shows that the whole package is
        // refused and not only the bad entry.
        const RawEntry good{0, "TM01.xml", modelXml};
        const auto named = [](quint32 type, const QByteArray &name) { return RawEntry{type, name, modelXml}; };
        const QByteArray valid = rawPackage({good});
        QByteArray wrongMagic = valid;
        // Index 7 is the last of the 8 magic bytes, so a comparison that stops early would let
        // this package through.
        wrongMagic[7] = 'X';
        QByteArray wrongTotal = valid;
        // Byte 12 is the lowest byte of the total field, after 8 bytes of magic and 4 for the
        // number 1. The field goes from 165 to 166 while the package keeps 165 bytes.
        wrongTotal[12] = char(wrongTotal[12] + 1);
        QByteArray noNul = rawPackage({named(0, QByteArray(32, 'a'))});

        QTest::newRow("empty file") << QByteArray();
        // 20 + 43 = 63 bytes, and the total field agrees. It is one byte less than a header and
        // one table entry need (20 + 44 = 64), so only the minimum length is broken.
        QTest::newRow("63 bytes") << rawPackage({}, 0, 63) + QByteArray(43, ' ');
        QTest::newRow("wrong magic") << wrongMagic;
        QTest::newRow("total size not the length") << wrongTotal;
        // The total is right, but two entries need a table up to byte 20 + 2 x 44 = 108, and the
        // package ends at 64.
        QTest::newRow("count 2 in 64 bytes") << rawPackage({}, 2, 64) + QByteArray(44, '\0');
        // 20 + 44 x 0x40000001 is 64 in 32 bits.
        QTest::newRow("count that wraps the table") << rawPackage({good}, 0x40000001);
        // 0xFFFFFFF0 + 0x20 is 0x100000010, which is only 0x10 in 32 bits. A reader that adds the
        // sizes in 32 bits would find the sum small enough.
        QTest::newRow("sizes whose sum wraps")
            << rawPackage({{0, "a.xml", modelXml, 0xFFFFFFF0}, {0, "b.xml", modelXml.left(0x20), 0x20}});
        // The size field says 102 where 101 bytes of data follow, so reading the entry would go
        // one byte past the end of the package.
        QTest::newRow("size beyond the data") << rawPackage({{0, "a.xml", modelXml, modelXml.size() + 1}});
        QTest::newRow("size 0") << rawPackage({{0, "a.xml", {}, 0}, good});
        QTest::newRow("name without NUL") << noNul;
        // 27 + 4 = 31 bytes still leave room for the terminating NUL, yet the name is refused: the
        // longest one accepted is shorter than the field allows.
        QTest::newRow("name of 31 bytes") << rawPackage({named(0, QByteArray(27, 'a') + ".xml")});
        QTest::newRow("empty name") << rawPackage({named(0, "")});
        QTest::newRow("slash") << rawPackage({named(0, "a/b.xml")});
        QTest::newRow("backslash") << rawPackage({named(0, "a\\b.xml")});
        QTest::newRow("dot dot") << rawPackage({named(0, "..")});
        QTest::newRow("colon") << rawPackage({named(0, "a:b.xml")});
        // Windows reserves "con" for a device in any case and with any extension, so such a name
        // does not lead to an ordinary file.
        QTest::newRow("device name") << rawPackage({named(0, "con.xml")});
        // The literal is split because a hex escape takes every hex digit after it: "\x01b" would
        // be read as one character, not as the byte 1 followed by "b".
        QTest::newRow("control character") << rawPackage({named(0, "a\x01"
                                                                   "b.xml")});
        QTest::newRow("invalid UTF-8") << rawPackage({named(0, "\xff\xfe.xml")});
        QTest::newRow("model file not .xml") << rawPackage({named(0, "x.txt")});
        QTest::newRow("profile not .xml") << rawPackage({named(1, "Krita")});
        QTest::newRow("general file of another name") << rawPackage({named(2, "other.xml")});
        // The good entry comes first, so an import that wrote each entry as it checked it would
        // already have replaced "TM01.xml" before reaching the bad name.
        QTest::newRow("good entry before a bad one") << rawPackage({good, named(0, "../TM01.xml")});
        // Well-formed, with 17 elements inside each other: it is the depth that is refused,
        // whatever the contents.
        QTest::newRow("deep nesting") << rawPackage(
            {good, {1, "Deep.xml", QByteArray("<a>").repeated(17) + QByteArray("</a>").repeated(17)}});
        // The document type declares an entity and the text uses it. The bad entry stands first
        // here, so the good one after it must not be written either.
        QTest::newRow("entity declaration")
            << rawPackage({{2, "comm.xml", "<!DOCTYPE G [<!ENTITY e \"x\">]><Genercal>&e;</Genercal>"}, good});
        QTest::newRow("broken XML") << rawPackage({good, {2, "comm.xml", "<Genercal>"}});
        // Well-formed, but not what its folder's reader takes.
        QTest::newRow("general file of another kind") << rawPackage({good, {2, "comm.xml", "<x/>"}});
        QTest::newRow("model file of general settings") << rawPackage({{0, "TM01.xml", "<Genercal/>"}});
        QTest::newRow("profile without bindings") << rawPackage({good, {1, "Krita.xml", "<Application/>"}});
        QTest::newRow("model file naming no model") << rawPackage({{0, "TM01.xml", "<Configure version=\"3\"/>"}});
        QTest::newRow("model file naming another model")
            << rawPackage({good, {0, "TM09.xml", "<Configure><Tablet model=\"TM10\"/></Configure>"}});
    }
    void badPackagesWriteNothing()
    {
        QFETCH(QByteArray, package);
        // Each of the three folders gets a file, and this one differs from `modelXml`, so an
        // import that wrote "TM01.xml" after all would change the snapshot.
        QVERIFY(writeFile(usr("TM01.xml"), "<Configure/>"));
        QVERIFY(writeFile(appConfigDirectory() + "/Krita.xml", "<Application><Hotkey/></Application>"));
        QVERIFY(writeFile(generalConfigPath(), generalXml));
        // Maps every file below the home to its contents, so the comparison at the end notices
        // changed bytes as well as files added, removed or left behind under temporary names.
        const QMap<QString, QByteArray> before = filesBelow(home->path());
        QVERIFY(writeFile(packagePath("bad.oxpkg"), package));

        ZSettingsPanel page;
        DialogAnswers answers;
        answers.file = packagePath("bad.oxpkg");
        ScopedModalRunner runner(answers.runner());
        clickRow(page, "Import Settings");
        QCOMPARE(answers.fileDialogs, QStringList{"Import Settings | *.oxpkg | open | "});
        QCOMPARE(answers.messages, QStringList{"Import Settings: Settings import abort"});
        QCOMPARE(filesBelow(home->path()), before);
    }

    // Refused before it is read; a path that is not there aborts as well.
    void packagesThatDoNotRead()
    {
        QFile large(packagePath("large.oxpkg"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // The file starts as a valid package and is then stretched to 17 MiB, so its beginning
        // alone gives no reason to refuse it.
        QVERIFY(large.write(rawPackage({{0, "TM01.xml", modelXml}})) > 0);
        QVERIFY(large.resize(17 * 1024 * 1024));
        large.close();
        const QMap<QString, QByteArray> before = filesBelow(home->path());

        ZSettingsPanel page;
        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        // Both names go through the same page one after the other, and each has to give its own
        // abort message.
        for (const char *name : {"large.oxpkg", "missing.oxpkg"}) {
            answers.file = packagePath(QLatin1String(name));
            clickRow(page, "Import Settings");
        }
        QCOMPARE(answers.messages,
                 QStringList({"Import Settings: Settings import abort", "Import Settings: Settings import abort"}));
        QCOMPARE(filesBelow(home->path()), before);
    }

    // An import a crash cut short is undone at the next start, before the settings are read, and
    // the user is told once, when the event loop runs.
    void cutImportSaidOnceAtStart()
    {
        // The two versions differ only by the Pen element, which is enough to tell which of them
        // is in place after the recovery.
        const QByteArray imported = "<Configure><Tablet model=\"TM09\"/><Pen/></Configure>";
        const QByteArray previous = "<Configure><Tablet model=\"TM09\"/></Configure>";
        // Cut after the model file was moved in, before "comm.xml" was.
        QVERIFY(writeFile(usr("TM09.xml"), imported));
        // The state between two moves: the model file is already the imported one with the
        // previous one beside it as ".backup", while "comm.xml" is still the previous one and its
        // replacement waits as ".importing".
        QVERIFY(writeFile(usr("TM09.xml.backup"), previous));
        QVERIFY(writeFile(generalConfigPath(), generalXml));
        QVERIFY(writeFile(generalConfigPath() + ".importing", "<Genercal/>"));
        // The journal names both files and is given their imported contents. It is what the
        // recovery at the next start goes by.
        QVERIFY(writeFile(
            configDirectory() + "/" + SettingsImportJournalName,
            encodeSettingsImportJournal(SettingsImportPhase::Moving,
                                        {settingsImportJournalEntry(0, "TM09.xml", true, imported),
                                         settingsImportJournalEntry(2, "comm.xml", true, "<Genercal/>")})));

        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        recoverSettingsImportAtStart();
        // Taken before the event loop runs: the files have to be back as soon as the call returns,
        // because the settings are read right after it. The message may come only later, so the
        // list copied next must still be empty.
        const QMap<QString, QByteArray> recovered = filesBelow(configDirectory());
        const QStringList before = answers.messages;
        QTRY_COMPARE(
            answers.messages,
            QStringList{"Import Settings: The last settings import did not finish; your previous settings were kept"});
        QCOMPARE(before, QStringList());
        // Exactly two files remain, so the backup, the waiting import and the journal are gone as
        // well.
        QCOMPARE(recovered, (QMap<QString, QByteArray>{{"usr/TM09.xml", previous}, {"comm.xml", generalXml}}));
        // With the journal gone, a second start has nothing to undo. Events are processed so that
        // a message queued by mistake would appear and raise the count above 1.
        recoverSettingsImportAtStart();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(answers.messages.size(), 1);
    }

    // An entry of an unknown type is passed over; the others are written and the import completes.
    // A file that cannot be written (a folder in its place) makes it abort with nothing changed.
    void importWritesEveryEntryItCan()
    {
        ZSettingsPanel page;
        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        const QByteArray profile = "<Application name=\"Krita\" path=\"\"><Hotkey/></Application>";
        // The unknown type stands between known ones, so the entries after it show that the import
        // goes on past it.
        QVERIFY(writeFile(packagePath("mixed.oxpkg"), rawPackage({{0, "TM01.xml", modelXml},
                                                                  {7, "future.bin", "later"},
                                                                  {1, "Krita.xml", profile},
                                                                  {2, "comm.xml", generalXml}})));
        answers.file = packagePath("mixed.oxpkg");
        clickRow(page, "Import Settings");
        QCOMPARE(answers.messages, QStringList{"Import Settings: Settings import completed"});
        QCOMPARE(readFile(usr("TM01.xml")), modelXml);
        QCOMPARE(readFile(generalConfigPath()), generalXml);
        // The profile list in memory has been read anew, although this page stands alone without a
        // main window.
        QCOMPARE(appConfigures().size(), 1);
        QCOMPARE(appConfigures().at(0).name, QStringLiteral("Krita"));
        // One file for each known entry: nothing was written for "future.bin", and no journal or
        // backup was left over.
        QCOMPARE(filesBelow(home->path()).size(), 3);

        QVERIFY(QFile::remove(usr("TM01.xml")));
        QVERIFY(QFile::remove(generalConfigPath()));
        // "comm.xml" is the last entry of the package and now cannot be written. "TM01.xml" comes
        // before it, so its absence afterwards shows that the import did not stop halfway.
        QVERIFY(QDir().mkpath(generalConfigPath()));
        answers.messages.clear();
        clickRow(page, "Import Settings");
        QCOMPARE(answers.messages, QStringList{"Import Settings: Settings import abort"});
        QVERIFY(!QFileInfo::exists(usr("TM01.xml")));
        QVERIFY(QFileInfo(generalConfigPath()).isDir());
    }
};

// The page inside the main window: import and reset reload what they wrote.
class TestSettingsPageInMainWindow : public QObject
{
    Q_OBJECT

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    TestRuntimeFolder folder;
    QTemporaryDir packages;
    std::unique_ptr<TempDataHome> home;
    // Declared after the folder and the data home, so it is destroyed before them even without
    // cleanup().
    std::unique_ptr<MainWindow> window;

    // Plugs in a TM09 and opens the main window on it. The tablet is there before the window is
    // built, so the tests can read the device's configuration as soon as this returns. The data
    // home, with any files the test wants loaded, has to be ready before the call.
    std::shared_ptr<SimulatedTablet> start()
    {
        SimulatedTabletOptions options;
        options.model = "TM09";
        std::shared_ptr<SimulatedTablet> tablet = bus.plugTablet(options);
        // As the program's start does: the profiles of the folder are the list.
        setAppConfigures(loadAppConfigures());
        MainWindowOptions windowOptions;
        windowOptions.wintab.ipc = testIpcOptions(folder);
        windowOptions.headless = true; // the offscreen platform
        window = std::make_unique<MainWindow>(windowOptions);
        return tablet;
    }
    // Valid only after start(), as it goes through the window without a check.
    ZSettingsPanel &page() { return *window->findChild<ZSettingsPanel *>(QStringLiteral("settingsPanel")); }

    // User files of another set-up: the TM09 with pen speed 8, a profile "Krita", "comm.xml" with
    // the hotkey sync on.
    static void writeOtherSettings()
    {
        TabletConfigurePtr configure = loadConfigure(QStringLiteral("TM09"), true);
        // The model's default pen step is 5, so 8 tells the written settings from the defaults in
        // both tests that use them.
        configure->pen.step = 8;
        configure->general.hotkeySync = true;
        setCurrentConfigure(configure);
        // Saves the current configuration, which is why it is set in the line before. The general
        // settings go along with it into "comm.xml".
        QVERIFY(saveConfigure());
        TabletAppConfigure krita;
        krita.name = QStringLiteral("Krita");
        krita.path = QStringLiteral("C:/Program Files/Krita/krita.exe");
        setAppConfigures({krita});
        QVERIFY(saveAppConfigures());
        // Empties the memory again, so that whatever the tests find later has to come from the
        // files.
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
    }

private slots:
    void initTestCase()
    {
        // Qt ends the application when its last window closes. These tests close the main window
        // after each case and would otherwise stop the run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        displayManager()->setInterval(10);
        // One primary monitor of fixed size, whatever the test machine has. The diagnosis test
        // expects exactly this size in its report.
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
    }
    void cleanupTestCase() { clearSimulatedDisplays(); }
    void init()
    {
        home = std::make_unique<TempDataHome>();
        bus.unplugAllTablets();
    }
    // The window goes first, as it works with the tablet, the global configuration and the files
    // in the data home, all of which are taken down after it.
    void cleanup()
    {
        window.reset();
        bus.unplugAllTablets();
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
        home.reset();
    }

    // After an import the profile list and the device's settings come from the imported files.
    void importReloadsProfilesAndDevice()
    {
        writeOtherSettings();
        const QString package = packages.path() + "/other.oxpkg";
        // The package lies outside the data home, so it survives the change to an empty one. That
        // change stands for moving the settings to another computer.
        QCOMPARE(exportSettingsFiles(package, settingsFolders()), SettingsExportResult::Exported);

        home.reset(); // before the next one, which would otherwise restore its folder when it goes
        home = std::make_unique<TempDataHome>();
        start();
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM09"));
        // Confirms the starting point: the new home holds nothing of the other set-up, so the 8
        // found after the import can only come from the package.
        QCOMPARE(currentConfigure()->pen.step, 5);
        QVERIFY(appConfigures().isEmpty());
        DialogAnswers answers;
        answers.file = package;
        ScopedModalRunner runner(answers.runner());
        clickRow(page(), "Import Settings");
        QCOMPARE(answers.messages, QStringList{"Import Settings: Settings import completed"});
        QCOMPARE(appConfigures().size(), 1);
        QCOMPARE(appConfigures().at(0).name, QStringLiteral("Krita"));
        QCOMPARE(currentConfigure()->pen.step, 8);
        QVERIFY(currentConfigure()->general.hotkeySync);
        // The page itself has to follow the imported settings, not just the configuration behind
        // it.
        QVERIFY(row(page(), "Hotkey synchronized response")->isSwitchOn());
        // The pen page is refreshed too: with the one imported profile its combo box has 3
        // entries.
        QCOMPARE(window->findChild<QWidget *>(QStringLiteral("penPanel"))
                     ->findChild<QComboBox *>(QStringLiteral("comboSpecApp"))
                     ->count(),
                 3);
    }

    // No (the default) changes no file; Yes deletes the profile files and rewrites the model file
    // and "comm.xml" from the model's defaults.
    void reset()
    {
        writeOtherSettings();
        start();
        QCOMPARE(currentConfigure()->pen.step, 8);
        QCOMPARE(appConfigures().size(), 1);
        const QMap<QString, QByteArray> before = filesBelow(home->path());

        DialogAnswers answers;
        ScopedModalRunner runner(answers.runner());
        // `answer` is still No. The snapshot shows that the question comes before the first file
        // is touched.
        clickRow(page(), "Reset");
        QCOMPARE(answers.messages, QStringList{"Settings: This will reset all Settings to default, are you sure?"});
        QCOMPARE(answers.defaultButton, QMessageBox::No);
        QCOMPARE(filesBelow(home->path()), before);
        QCOMPARE(currentConfigure()->pen.step, 8);

        answers.answer = QMessageBox::Yes;
        clickRow(page(), "Reset");
        QVERIFY(QDir(appConfigDirectory()).entryList(QDir::Files).isEmpty());
        QVERIFY(appConfigures().isEmpty());
        // Reads the settings back from the files, so the checks do not depend on the reset
        // configuration in memory, which is tested separately below.
        const TabletConfigurePtr saved = loadConfigure(QStringLiteral("TM09"), false);
        QVERIFY(saved);
        QCOMPARE(saved->pen.step, 5);
        QVERIFY(!saved->general.hotkeySync);
        // The reset stores the system's language as an actual id, not the "not set" value.
        QCOMPARE(saved->general.language, qint32(systemLanguage()));
        QCOMPARE(currentConfigure()->pen.step, 5);
        QVERIFY(!row(page(), "Hotkey synchronized response")->isSwitchOn());

        // A reset that could not write a file says which settings stayed as they were.
        QVERIFY(QFile::remove(generalConfigPath()));
        // The file has to be removed first, because a folder cannot be created under a name that
        // is in use. After that every write of "comm.xml" fails.
        QVERIFY(QDir().mkpath(generalConfigPath()));
        answers.messages.clear();
        clickRow(page(), "Reset");
        QCOMPARE(answers.messages, QStringList({"Settings: This will reset all Settings to default, are you sure?",
                                                "Save Settings: The general settings could not be saved.\n"
                                                "comm.xml could not be written: Filename refers to a directory"}));
    }

    // The diagnosis shows the device; removing the tablet hides it.
    void diagnosis()
    {
        const std::shared_ptr<SimulatedTablet> tablet = start();
        clickRow(page(), "Diagnose");
        ZDiagnoseDlg *dialog = page().diagnoseDialog();
        QVERIFY(dialog->isVisible());
        // The dialog has no parent and is a window of its own, so it is reached through the page's
        // accessor and not by searching the main window's children.
        QVERIFY(!dialog->parent());
        const QString report = dialog->findChild<QTextEdit *>(QStringLiteral("editInfo"))->toPlainText();
        // The check stops at "0x" and leaves the value after it open. On failure the whole report
        // is printed.
        QVERIFY2(report.contains("Device: TM09, 0x"), qPrintable(report));
        QVERIFY2(report.contains("Screen: [desktop] {0,0,1920x1080}"), qPrintable(report));
        // The input core's pen packets reach the shown window.
        auto *data = dialog->findChild<QTextEdit *>(QStringLiteral("editData"));
        // The position is sent as raw tablet coordinates and has to arrive unchanged. The expected
        // text ends at "p:", so the pressure shown is not fixed by this test.
        tablet->sendReport(SimulatedTablet::penReport(tablet->model().coordinateWidth, SimulatedTablet::penTipDown,
                                                      25400, 15875, 4000, 0, 0));
        // The packet takes its way through the input core and arrives some time later, so the test
        // keeps the event loop running until the text appears or the guard time is up. The hiding
        // after the unplugging is awaited in the same way.
        QTRY_VERIFY_WITH_TIMEOUT(data->toPlainText().startsWith("Pen x:25400 y:15875 p:"), kHangGuardMs);
        bus.unplugAllTablets();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kHangGuardMs);
    }
};

// Both classes are registered with the shared test runner in place of a main() here. As they are
// declared in a .cpp file, their moc output has to be included after them.
OX_REGISTER_QTEST(TestSettingsPage);
OX_REGISTER_QTEST(TestSettingsPageInMainWindow);
#include "tst_settingspage.moc"
