/*
 * Tests how application profiles are stored, one XML file per profile, and what a save may delete.
 * Each test works in a temporary data folder of its own: it installs a list with setAppConfigures,
 * saves it, and then looks at the files or loads them again. The installed list belongs to the
 * whole process, so it is emptied between tests and before a reload. Profiles are compared as text
 * lines, and program files are created on demand because a profile's icon depends on them. One
 * test saves in a child process whose file size is limited, to see a write fail half-way.
 */
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

#include "config/appconfigurefile.h"
#include "config/xmlfile.h"
#include "config/configfolders.h"
#include "config/safefilename.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/config/actiontext.h"
#include "tests/config/limitedwriter.h"

namespace {

// Every field of a profile but the icon, one "name value" line each.
QStringList profileText(const TabletAppConfigure &p)
{
    // The maps are printed one kind after the other, so a binding that lands in the wrong map,
    // such as a virtual key read as a key, changes the text. Touches are listed by event, which is
    // their map key.
    return QStringList{"name " + p.name, "path " + p.path} + mapText("button", p.buttons) + mapText("key", p.keys) +
           mapText("virtualKey", p.virtualKeys) + dialText(p.dials) + mapText("touch", p.touches);
}

// The "--" line closes each profile, so a binding that moves to the neighbouring profile is
// noticed.
QStringList listText(const TabletAppConfigureList &list)
{
    QStringList lines;
    for (const TabletAppConfigure &profile : list)
        lines << profileText(profile) << "--";
    return lines;
}

QStringList profileFiles()
{
    // Only names ending in ".xml" count, so a file set aside as "broken.xml.unreadable" is not
    // listed. The sort includes the extension: "Krita (2).xml" comes before "Krita.xml", because a
    // space sorts before a dot.
    return QDir(appConfigDirectory()).entryList({"*.xml"}, QDir::Files, QDir::Name);
}

TabletAppConfigure profile(const QString &name, const QString &path)
{
    TabletAppConfigure p;
    p.name = name;
    p.path = path;
    return p;
}

// The file's lines with the attributes of each tag in name order (the writer's order carries no meaning).
QStringList canonicalLines(const QByteArray &file)
{
    // Captures the indentation with the tag name, then all attributes, then the rest of the line
    // including any text and closing tag.
    static const QRegularExpression tag(QStringLiteral("^(\\s*<\\w+)((?:\\s+[\\w-]+=\"[^\"]*\")*)(\\s*/?>.*)$"));
    static const QRegularExpression attribute(QStringLiteral("[\\w-]+=\"[^\"]*\""));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file).split('\n')) {
        const QRegularExpressionMatch match = tag.match(line);
        // The XML declaration, closing tags and the empty last line do not match and are compared
        // as they are.
        if (!match.hasMatch()) {
            lines << line;
            continue;
        }
        QStringList attributes;
        for (auto it = attribute.globalMatch(match.captured(2)); it.hasNext();)
            attributes << it.next().captured();
        attributes.sort();
        // Attributes written as type, tip, event come out as event, tip, type; indentation, text
        // and the form of the tag's end stay exact.
        lines << match.captured(1) + (attributes.isEmpty() ? "" : " " + attributes.join(' ')) + match.captured(3);
    }
    return lines;
}

// Makes a hotkey action; the tests use it wherever the kind of action does not matter.
TabletActionPtr keys(const QString &tip, const QString &text)
{
    return std::make_shared<TabletKeyboardAction>(tip, text, KeyboardHotkey);
}

} // namespace

// The data folder exists only between init() and cleanup(), so the helpers that use it must not be
// called outside a test.
class TestAppConfigureFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

    // An existing file standing in for a program's executable.
    QString program(const QString &name)
    {
        const QString path = home->path() + "/programs/" + name;
        // The name may contain a folder, as in "first/krita.exe", which lets several programs
        // share one file name.
        QDir().mkpath(QFileInfo(path).path());
        // A second call with the same name returns the same path and leaves the file alone.
        if (!QFileInfo::exists(path))
            writeFile(path, "MZ");
        return path;
    }

    QString profilePath(const QString &fileName) { return appConfigDirectory() + "/" + fileName; }

    // Installs the list, saves it and reads it back as the next start would.
    TabletAppConfigureList saveAndReload(const TabletAppConfigureList &list, bool *saved = nullptr)
    {
        setAppConfigures(list);
        const bool result = saveAppConfigures();
        if (saved)
            *saved = result;
        // Empties the installed list first, so that what is returned can only have come from the
        // files.
        setAppConfigures({});
        return loadAppConfigures();
    }

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs without
        // its folder.
        QVERIFY(home->isValid());
    }

    void cleanup()
    {
        // The installed list outlives the test object's folder; left in place, its profiles would
        // reach the next test.
        setAppConfigures({});
        // The folder must go before init() makes the next one. Otherwise the new object would
        // remember the old folder as the previous value, and the old one's destructor would then
        // put back the original variable, pointing the next test at the real data location.
        home.reset();
    }

    void roundTripOfEveryBindingKind()
    {
        // Takes one action of every class and fills all five kinds of binding, with gaps in the
        // ids, so a reader that numbered entries by position would be caught.
        TabletAppConfigure krita = profile("Krita", program("krita.exe"));
        krita.buttons.insert(1, std::make_shared<TabletMouseAction>("Right Click", MouseRightClick));
        krita.buttons.insert(2, std::make_shared<TabletMiscAction>("Pen/Eraser", MiscPenEraser));
        auto tools = std::make_shared<TabletMiscAction>("Tools", MiscCustomTool);
        tools->tools = {"B", "E"};
        krita.keys.insert(1, keys("Undo", "Ctrl+Z"));
        krita.keys.insert(2, tools);
        krita.keys.insert(7, std::make_shared<TabletKeyboardAction>("Keyboard", "Hello, world", KeyboardText));
        krita.virtualKeys.insert(1, std::make_shared<TabletExecAction>("Application", "C:/Tools/edit tool.exe"));
        krita.virtualKeys.insert(3, std::make_shared<TabletMediaAction>("Media", MediaVolumeUp));
        TabletDialBinding dial;
        // The second pair has no first action; it must come back as null with the other action
        // still in second place. The index is not 0, so a lost index shows.
        dial.pairs = {{keys("[", "["), keys("]", "]")}, {nullptr, keys("Zoom In", "Ctrl++")}};
        dial.index = 1;
        krita.dials.insert(1, dial);
        // A dial without pairs is kept as an entry of its own, not dropped as empty.
        krita.dials.insert(2, TabletDialBinding{});
        krita.touches.insert(1, std::make_shared<TabletMouseAction>("Wheel Up", MouseWheelUp));
        krita.touches.insert(5, keys("Undo", "Ctrl+Z"));

        // Characters outside ASCII have to survive both in the XML and in the file name.
        TabletAppConfigure sai = profile(QString::fromUtf8("SAI 2 – Größe"), program("sai2.exe"));
        sai.keys.insert(3, keys("Brush", "B"));

        // The list is already in file-name order, the order in which loading returns it; the other
        // way round, the comparison below would fail.
        const TabletAppConfigureList list{krita, sai};
        bool saved = false;
        const TabletAppConfigureList loaded = saveAndReload(list, &saved);
        QVERIFY(saved);
        QCOMPARE(listText(loaded), listText(list));
        QCOMPARE(profileFiles(), QStringList({"Krita.xml", QString::fromUtf8("SAI 2 – Größe.xml")}));
    }

    // The written document, exactly: the order of the elements, the attributes and the indentation.
    void fileFormat()
    {
        // The path is a fixed one that need not exist, because it appears literally in the
        // expected file.
        TabletAppConfigure p = profile("Paint", "C:/Apps/paint.exe");
        p.buttons.insert(2, std::make_shared<TabletMouseAction>("Right Click", MouseRightClick));
        p.keys.insert(1, keys("Undo", "Ctrl+Z"));
        p.virtualKeys.insert(1, keys("Redo", "Ctrl+Y"));
        TabletDialBinding dial;
        // The missing half of the pair writes no element, so the orientation attribute alone tells
        // that the remaining action is the second one.
        dial.pairs = {{nullptr, keys("Zoom In", "Ctrl++")}};
        p.dials.insert(1, dial);
        // A null touch action still writes its element: the map key 3 becomes the event, the id is
        // 1, and there is no action inside.
        p.touches.insert(3, nullptr);
        setAppConfigures({p});
        QVERIFY(saveAppConfigures());
        const QStringList expected{"<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                   "<Application name=\"Paint\" path=\"C:/Apps/paint.exe\">",
                                   "    <Hotkey>",
                                   "        <Button id=\"2\">",
                                   "            <Action event=\"3\" tip=\"Right Click\" type=\"mouse\"/>",
                                   "        </Button>",
                                   "        <Key id=\"1\" virtual=\"false\">",
                                   "            <Action mode=\"hotkey\" tip=\"Undo\" type=\"keyboard\">Ctrl+Z</Action>",
                                   "        </Key>",
                                   "        <Key id=\"1\" virtual=\"true\">",
                                   "            <Action mode=\"hotkey\" tip=\"Redo\" type=\"keyboard\">Ctrl+Y</Action>",
                                   "        </Key>",
                                   "        <Dial id=\"1\" index=\"0\">",
                                   "            <ActionPair>",
                                   "                <Action mode=\"hotkey\" orientation=\"right\" tip=\"Zoom In\" "
                                   "type=\"keyboard\">Ctrl++</Action>",
                                   "            </ActionPair>",
                                   "        </Dial>",
                                   "        <Touch event=\"3\" id=\"1\"/>",
                                   "    </Hotkey>",
                                   "</Application>",
                                   ""};
        // Keys and virtual keys share one element name and may share an id, as both do here with
        // 1; only the virtual attribute tells them apart. The empty last entry of the expected
        // lines stands for the newline at the end of the file.
        QCOMPARE(canonicalLines(readFile(profilePath("Paint.xml"))), expected);
    }

    void readRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("expected");

        const QByteArray undo = "<Action type=\"keyboard\" tip=\"Undo\">Ctrl+Z</Action>";
        const QByteArray redo = "<Action type=\"keyboard\" tip=\"Redo\">Ctrl+Y</Action>";
        // Wraps bindings in a valid root and container, so a row shows only what it is about.
        const auto file = [](const QByteArray &bindings) {
            return "<Application name=\"P\" path=\"C:/p.exe\"><Hotkey>" + bindings + "</Hotkey></Application>";
        };
        // The lines of a profile without bindings; a row appends what its bindings should add.
        const QStringList head{"name P", "path C:/p.exe"};

        // Reading reports failure, yet the name and the path are already filled in. A caller must
        // go by the return value, not by whether the profile looks filled.
        QTest::newRow("root without child")
            << QByteArray("<Application name=\"P\" path=\"C:/p.exe\"/>") << false << head;
        QTest::newRow("not xml") << QByteArray("<Application") << false << QStringList({"name ", "path "});
        // The reader goes by position: the root and its child may have any name, while the
        // elements inside are matched by name.
        QTest::newRow("any root and container name")
            << QByteArray("<Profile name=\"P\"><Bindings><Key id=\"1\">" + undo + "</Key></Bindings></Profile>") << true
            << QStringList({"name P", "path ", "key 1=keyboard|Undo|hotkey|Ctrl+Z"});
        // No action element means no entry. The row with type "teleport" differs: there is an
        // action element, it just reads as null, and the key is entered with a null action.
        QTest::newRow("key without action adds nothing") << file("<Key id=\"1\"/>") << true << head;
        QTest::newRow("later key wins") << file("<Key id=\"1\">" + undo + "</Key><Key id=\"1\">" + redo + "</Key>")
                                        << true << head + QStringList{"key 1=keyboard|Redo|hotkey|Ctrl+Y"};
        QTest::newRow("unreadable action is a null entry")
            << file("<Key id=\"2\"><Action type=\"teleport\"/></Key>") << true << head + QStringList{"key 2=null"};
        // "TRUE" counts as true, but " true" with its leading space does not, so id 2 ends up
        // among the ordinary keys.
        QTest::newRow("virtual in any case, not trimmed")
            << file("<Key id=\"1\" virtual=\"TRUE\">" + undo + "</Key><Key id=\"2\" virtual=\" true\">" + redo +
                    "</Key>")
            << true
            << head + QStringList{"key 2=keyboard|Redo|hotkey|Ctrl+Y", "virtualKey 1=keyboard|Undo|hotkey|Ctrl+Z"};
        // The reverse of the rule for keys: for a repeated id the first button stays. The third
        // button has no id and is ignored.
        QTest::newRow("first button wins") << file("<Button id=\"1\">" + undo + "</Button><Button id=\"1\">" + redo +
                                                   "</Button><Button>" + redo + "</Button>")
                                           << true << head + QStringList{"button 1=keyboard|Undo|hotkey|Ctrl+Z"};
        // The only action says "right" and goes to the second place, leaving the first null. An
        // empty pair still counts and keeps its position, whereas the dial without an id is
        // skipped.
        QTest::newRow("dial by orientation")
            << file("<Dial id=\"4\" index=\"1\"><ActionPair><Action type=\"key\" orientation=\"right\">]</Action>"
                    "</ActionPair><ActionPair/></Dial><Dial index=\"2\"/>")
            << true
            << head + QStringList{"dial 4 index 1", "dial 4 pair 0=null / keyboard||hotkey|]",
                                  "dial 4 pair 1=null / null"};
        // The second touch lacks an id and the third lacks an action; neither adds an entry, and
        // the first is stored under its event 2.
        QTest::newRow("touch needs id and event")
            << file("<Touch id=\"1\" event=\"2\">" + undo + "</Touch><Touch event=\"3\">" + undo +
                    "</Touch><Touch id=\"1\" event=\"4\"/>")
            << true << head + QStringList{"touch 2=keyboard|Undo|hotkey|Ctrl+Z"};
        QTest::newRow("unknown elements") << file("<Pointer id=\"1\">" + undo + "</Pointer>") << true << head;
    }

    void readRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(QStringList, expected);
        const QString path = profilePath("p.xml");
        QVERIFY(writeFile(path, content));
        TabletAppConfigure p;
        QCOMPARE(readAppConfigure(path, p), read);
        // Compared even when reading failed, because the rows also fix what a failed read leaves
        // in the profile.
        QCOMPARE(profileText(p), expected);
    }

    // A profile whose program is missing (a drive not yet connected, an update at log-on) is loaded
    // and kept; a save deletes only the files of profiles the user removed, never files it did not read.
    void loadKeepsProfilesAndSaveDeletesOnlyRemovedOnes()
    {
        const QByteArray hotkey = "<Hotkey><Key id=\"1\"><Action type=\"keyboard\">B</Action></Key></Hotkey>";
        // Writes a profile file directly, as if a previous run had left it; the file name and the
        // profile name are the same.
        const auto file = [&](const QString &name, const QString &path) {
            return writeFile(profilePath(name + ".xml"), "<Application name=\"" + name.toUtf8() + "\" path=\"" +
                                                             path.toUtf8() + "\">" + hotkey + "</Application>");
        };
        // "b" is written before "a", so the order expected below comes from the file names and not
        // from the time of writing.
        QVERIFY(file("b", program("b.exe")));
        QVERIFY(file("a", program("a.exe")));
        // The path is only composed, not created with program(), so this program does not exist.
        QVERIFY(file("gone", home->path() + "/programs/gone.exe"));
        QVERIFY(file("no path", ""));
        QVERIFY(writeFile(profilePath("broken.xml"), "<Application"));
        QVERIFY(writeFile(profilePath("notes.txt"), "keep me"));

        const TabletAppConfigureList loaded = loadAppConfigures();
        QStringList names;
        for (const TabletAppConfigure &p : loaded)
            names << p.name + (p.icon.isNull() ? " (no icon)" : "");
        // A missing program costs the profile its icon and nothing else. The broken file gives no
        // profile, and the text file is not looked at.
        QCOMPARE(names, QStringList({"a", "b", "gone (no icon)", "no path (no icon)"}));
        QCOMPARE(loaded.at(2).keys.value(1)->tip, QString()); // read whole
        QVERIFY(appConfigures().isEmpty());                   // loading does not install

        // The file that did not read is kept aside, not lost (config/xmlfile.h).
        setAppConfigures(loaded);
        QVERIFY(saveAppConfigures());
        QCOMPARE(profileFiles(), QStringList({"a.xml", "b.xml", "gone.xml", "no path.xml"}));
        QCOMPARE(takeSetAsideFiles(), QStringList{profilePath("broken.xml.unreadable")});
        QCOMPARE(readFile(profilePath("broken.xml.unreadable")), QByteArray("<Application"));

        // The user removes "gone"; a file that appeared since the start is not the user's to lose.
        QVERIFY(file("later", program("later.exe")));
        // Leaves out index 2, which is "gone". That file was loaded and is no longer in the list,
        // so the save deletes it; "later.xml" was never loaded and stays.
        setAppConfigures({loaded.at(0), loaded.at(1), loaded.at(3)});
        QVERIFY(saveAppConfigures());
        QCOMPARE(profileFiles(), QStringList({"a.xml", "b.xml", "later.xml", "no path.xml"}));

        // Saving an empty list removes every profile file that was loaded, and still not the one
        // that was not.
        setAppConfigures({});
        QVERIFY(saveAppConfigures());
        QCOMPARE(profileFiles(), QStringList({"later.xml"}));
        QCOMPARE(readFile(profilePath("broken.xml.unreadable")), QByteArray("<Application"));
        QCOMPARE(readFile(profilePath("notes.txt")), QByteArray("keep me"));
    }

    // Profiles named alike keep separate files and all come back, in the same order, after a restart.
    void profilesNamedAlikeAllSurvive()
    {
        TabletAppConfigure first = profile("Krita", program("first/krita.exe"));
        first.keys.insert(1, keys("Brush", "B"));
        TabletAppConfigure second = profile("Krita", program("second/krita.exe"));
        second.keys.insert(1, keys("Eraser", "E"));
        TabletAppConfigure third = profile("krita", program("third/krita.exe"));
        TabletAppConfigure fourth = profile("Krita (2)", program("fourth/krita.exe"));
        // The name contains "%1", the placeholder of QString::arg. It must reach the file name
        // unchanged, even when a number is added.
        QCOMPARE(appConfigureFileNames({profile("50%1", ""), profile("50%1", "")}),
                 QStringList({"50%1.xml", "50%1 (2).xml"}));
        // Names that differ only in case count as equal. The second profile takes (2); "krita"
        // finds both the plain name and (2) in use and takes (3); "Krita (2)" finds its own name
        // taken by the second profile and becomes "Krita (2) (2)".
        const TabletAppConfigureList list{first, second, third, fourth};
        QCOMPARE(appConfigureFileNames(list),
                 QStringList({"Krita.xml", "Krita (2).xml", "krita (3).xml", "Krita (2) (2).xml"}));

        // Back in the order of the file names; saved again, nothing moves.
        const TabletAppConfigureList inFileOrder{first, second, fourth, third};
        QCOMPARE(listText(saveAndReload(list)), listText(inFileOrder));
        // Numbers depend on the order in the list. This checks that the order after a load gives
        // each profile the file it already has, so repeated restarts do not shuffle the files.
        QCOMPARE(listText(saveAndReload(inFileOrder)), listText(inFileOrder));
        QCOMPARE(profileFiles(), QStringList({"Krita (2) (2).xml", "Krita (2).xml", "Krita.xml", "krita (3).xml"}));
    }

    // A name from an imported package never leads outside the profile folder; the file keeps the name.
    void namesThatAreNoFileNames()
    {
        // Covers climbing out with dots, absolute paths of both systems, a reserved device name,
        // an empty name, a name made of dots only, and a colon.
        const QStringList names{"../../evil", "/etc/evil", "C:\\Windows\\evil", "NUL", "", "..", "a:b"};
        TabletAppConfigureList list;
        for (const QString &name : names)
            list << profile(name, program("p.exe"));
        const QStringList fileNames = appConfigureFileNames(list);
        // Separators and colons become underscores and the device name gets one in front. Both the
        // empty name and ".." fall back to "Profile", so the second of them is numbered.
        QCOMPARE(fileNames, QStringList({".._.._evil.xml", "_etc_evil.xml", "C__Windows_evil.xml", "_NUL.xml",
                                         "Profile.xml", "Profile (2).xml", "a_b.xml"}));

        const TabletAppConfigureList loaded = saveAndReload(list);
        QStringList written;
        // Walks the whole temporary folder, hidden files included, so a profile that landed next
        // to the profile folder instead of in it would be found.
        QDirIterator files(home->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            if (file.fileName() != "p.exe")
                QCOMPARE(file.absolutePath(), QFileInfo(appConfigDirectory()).absoluteFilePath());
            written << file.fileName();
        }
        written.sort();
        // Comparing the complete set also shows that the save left no temporary file behind.
        QStringList expected = fileNames + QStringList{"p.exe"};
        expected.sort();
        QCOMPARE(written, expected);

        // Loaded in the order of the file names; each with the name it was saved with.
        QStringList loadedNames;
        for (const TabletAppConfigure &p : loaded)
            loadedNames << p.name;
        // In character order capitals come before the underscore and the underscore before small
        // letters: "C__Windows_evil", the two "Profile" files, "_NUL", "_etc_evil", "a_b".
        QCOMPARE(loadedNames, QStringList({"../../evil", "C:\\Windows\\evil", "", "..", "NUL", "/etc/evil", "a:b"}));
    }

    // Names that no file system takes as they are: the file name is made to fit (a long name is
    // shortened, with room for the temporary file of the atomic write; an unpaired surrogate is
    // replaced), and the profile comes back under its own name.
    void namesThatDoNotFitAFileSystem()
    {
        // With ".xml" and the seven characters of a temporary suffix this would be 261 characters.
        // The second profile adds one letter at the very end, so after shortening both would have
        // the same name unless they are numbered.
        const QString longName(250, QLatin1Char('x'));
        const QString longUnicode = QString(200, QChar(0x00E9)) + "!"; // 401 bytes in UTF-8
        const QString unpaired = QString("Paint") + QChar(0xD800);
        const TabletAppConfigureList list{profile(longName, program("x.exe")),
                                          profile(longName + "y", program("y.exe")),
                                          profile(longUnicode, program("z.exe")), profile(unpaired, program("p.exe"))};
        bool saved = false;
        const TabletAppConfigureList loaded = saveAndReload(list, &saved);
        QVERIFY(saved);

        const QStringList files = profileFiles();
        QCOMPARE(files.size(), 4);
        for (const QString &file : files) {
            // The added suffix has the length of the one the atomic write uses; a name that fits
            // only without it could not be saved.
            QVERIFY2(fileNameLength(file + ".XXXXXX") <= MaxFileNameLength, qPrintable(file));
            QVERIFY2(file.toUtf8().size() <= MaxProfileFileNameBytes, qPrintable(file));
        }
        QVERIFY(files.contains("Paint_.xml"));
        // A set, because the order of the shortened names is not the point here.
        QSet<QString> names;
        for (const TabletAppConfigure &p : loaded)
            names.insert(p.name);
        // The unpaired surrogate is not stored: XML cannot hold it.
        QCOMPARE(names, (QSet<QString>{longName, longName + "y", longUnicode, "Paint"}));

        // Near the path limit the names are shortened further, and still told apart.
        const QString deepFolder = "/" + QString(MaxPathLength - 40, QLatin1Char('d'));
        const QStringList deep = appConfigureFileNames(list, deepFolder);
        QCOMPARE(deep.size(), 4);
        // Duplicates would shrink the set; two profiles with one file name would overwrite each
        // other.
        QCOMPARE(QSet<QString>(deep.cbegin(), deep.cend()).size(), 4);
        for (const QString &file : deep)
            QVERIFY2(fileNameLength(deepFolder + "/" + file + ".XXXXXX") <= MaxPathLength, qPrintable(file));
    }

    // File names fit the 30 bytes of a settings package's entry, cut on whole characters and
    // numbered within them. A file of an older, longer name is replaced: the new file is written
    // before the old one goes, and the profile keeps its whole name.
    void fileNamesFitAPackageEntry()
    {
        const QString latin(40, 'p');
        const QString cjk = QString::fromUtf8("\u6570\u4f4d\u677f\u7ed8\u753b\u8f6f\u4ef6\u8bbe\u7f6e\u4e00");
        const QStringList names =
            appConfigureFileNames({profile(latin, ""), profile(latin, ""), profile(cjk, ""), profile("Krita", "")});
        // The extension takes 4 of the 30 bytes, so 26 letters remain, or 22 when " (2)" is added.
        // The third name has characters of three bytes: eight make 24 bytes, and a ninth would
        // exceed 26.
        QCOMPARE(names, QStringList({QString(26, 'p') + ".xml", QString(22, 'p') + " (2).xml", cjk.left(8) + ".xml",
                                     "Krita.xml"}));

        // The empty container is needed: a root without a child does not count as read, and the
        // file would then not be loaded as a profile.
        QVERIFY(writeFile(profilePath(latin + ".xml"),
                          "<Application name=\"" + latin.toUtf8() + "\" path=\"\"><Hotkey/></Application>"));
        setAppConfigures(loadAppConfigures());
        QCOMPARE(appConfigures().size(), 1);
        QVERIFY(saveAppConfigures());
        QCOMPARE(profileFiles(), QStringList{QString(26, 'p') + ".xml"});
        setAppConfigures({});
        // value(0) gives an empty profile when nothing was loaded, so a failure shows as a
        // differing name and not as a crash.
        QCOMPARE(loadAppConfigures().value(0).name, latin);
    }

    // A save in which a write fails deletes nothing. Removing the first of two profiles named alike
    // moves the survivor from "Krita (2).xml" to "Krita.xml"; when that write fails part-way (the
    // disk is full), "Krita.xml" still holds the removed profile, and "Krita (2).xml" must stay.
    void failedSaveDeletesNothing()
    {
        TabletAppConfigure removed = profile("Krita", program("old/krita.exe"));
        TabletAppConfigure survivor = profile("Krita", program("krita.exe"));
        // A hundred keys push this file above the limit of 4096 bytes, while the removed profile's
        // file stays far below it.
        for (quint16 id = 1; id <= 100; ++id)
            survivor.keys.insert(id, keys("Brush", "B"));
        setAppConfigures({removed, survivor});
        QVERIFY(saveAppConfigures());
        const QByteArray removedFile = readFile(profilePath("Krita.xml"));
        const QByteArray survivorFile = readFile(profilePath("Krita (2).xml"));
        // Checks the premise of the test: the survivor's file must be too large for the limit, or
        // the save in the child would succeed and prove nothing.
        QVERIFY(removedFile.size() < 1024 && survivorFile.size() > 4096);

        // The limit holds for a whole process, so the save runs in a child. It loads the same
        // folder, drops the first profile and tries to write the survivor to "Krita.xml".
        QCOMPARE(runLimitedWriter(4096, {"profiles"}), QString("failed"));
        // The old content must be intact to the byte: the failed write may neither cut the file
        // short nor replace it.
        QCOMPARE(readFile(profilePath("Krita.xml")), removedFile);
        QCOMPARE(readFile(profilePath("Krita (2).xml")), survivorFile);
        QCOMPARE(profileFiles(), QStringList({"Krita (2).xml", "Krita.xml"}));
        setAppConfigures({});
        // After a restart both profiles are back, including the one whose removal could not be
        // saved.
        QCOMPARE(listText(loadAppConfigures()), listText({removed, survivor}));
    }

    void settingTheSameListChangesNothing()
    {
        setAppConfigures({profile("Krita", "C:/krita.exe")});
        // Remembers where the list's data lies. An equal address afterwards shows that the list
        // was left alone, which comparing the contents could not tell.
        const TabletAppConfigure *before = appConfigures().constData();
        // Hands the installed list back to its own setter, which must not clear it before reading
        // the argument; the size is checked for that.
        setAppConfigures(appConfigures());
        QCOMPARE(appConfigures().constData(), before);
        QCOMPARE(appConfigures().size(), 1);
    }
};

// Adds the class to the shared main, where "-class TestAppConfigureFile" runs it alone.
OX_REGISTER_QTEST(TestAppConfigureFile);
#include "tst_appconfigurefile.moc"
