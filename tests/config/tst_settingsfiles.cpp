// The user's settings files as the readers and writers meet them on disk, each case for the model
// file, "comm.xml" and a profile: a file that does not read is kept, under a copy name of its own,
// before anything replaces it; a link to a file is read and written through; every file the DOM
// writer produces reads; a failed save says why.

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/settingsxml.h"
#include "config/tabletkeyboardaction.h"
#include "config/xmlfile.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// One kind of settings file: where it lies, whether its reader takes it, a save that writes it.
struct FileKind
{
    std::function<QString()> path;
    std::function<bool()> read;
    std::function<bool(int)> save; // `n` marks what is saved, so that saves differ
};

TabletConfigurePtr configureWithStep(int step)
{
    auto configure = std::make_shared<TabletConfigure>();
    configure->model = "TM10";
    configure->pen.step = 1 + step % 9;
    return configure;
}

bool saveConfigureFilesWith(int n)
{
    const TabletConfigurePtr previous = currentConfigure();
    setCurrentConfigure(configureWithStep(n));
    const bool saved = saveConfigureFiles() == 0;
    setCurrentConfigure(previous);
    return saved;
}

FileKind fileKind(const QString &name)
{
    if (name == "model")
        return {[] { return userConfigPath("TM10"); },
                [] { return readConfigure(userConfigPath("TM10"), QString()) != nullptr; }, saveConfigureFilesWith};
    if (name == "general")
        return {generalConfigPath,
                [] {
                    TabletGeneralConfigure general;
                    return readGeneralConfigure(general);
                },
                saveConfigureFilesWith};
    return {[] { return appConfigDirectory() + "/Krita.xml"; },
            [] {
                const TabletAppConfigureList list = loadAppConfigures();
                return list.size() == 1 && list.first().name == "Krita";
            },
            [](int n) {
                TabletAppConfigure krita;
                krita.name = "Krita";
                krita.keys.insert(1, std::make_shared<TabletKeyboardAction>("Undo", QString::number(n), KeyboardHotkey));
                setAppConfigures({krita});
                return saveAppConfigures();
            }};
}

QString failureText(const QList<FailedSave> &failures)
{
    QStringList lines;
    for (const FailedSave &failed : failures) {
        const char *reason = failed.reason == SaveFailure::TooLarge        ? "too large"
                             : failed.reason == SaveFailure::NoRoomForCopy ? "no room for a copy"
                                                                           : "not written";
        lines << QFileInfo(failed.path).fileName() + ": " + reason;
    }
    return lines.join("; ");
}

// A document as the DOM writer makes it, without the program's cleaning: one key bound to a
// keyboard action with the given tip and keys.
QByteArray domWriterFile(const QString &kind, const QString &tip, const QString &keys)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    QDomElement root = document.createElement(kind == "model" ? "Configure" : "Application");
    document.appendChild(root);
    QDomElement hotkey = document.createElement("Hotkey");
    if (kind == "model") {
        root.setAttribute("version", "3");
        QDomElement tablet = document.createElement("Tablet");
        tablet.setAttribute("model", "TM10");
        root.appendChild(tablet);
        tablet.appendChild(hotkey);
    } else {
        root.setAttribute("name", "Krita");
        root.setAttribute("path", "");
        root.appendChild(hotkey);
    }
    QDomElement key = document.createElement("Key");
    key.setAttribute("id", "1");
    key.setAttribute("virtual", "false");
    hotkey.appendChild(key);
    QDomElement action = document.createElement("Action");
    action.setAttribute("type", "keyboard");
    action.setAttribute("tip", tip);
    action.setAttribute("mode", "text");
    action.appendChild(document.createTextNode(keys));
    key.appendChild(action);
    return document.toByteArray(4);
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
        setAppConfigures({});
        takeSetAsideFiles();
        takeFailedSaves();
    }
    void cleanup()
    {
        setAppConfigures({});
        home.reset();
    }

    // A file that does not read is copied before a save replaces it, each time under a name of its
    // own; when every name is taken the save refuses and says why, and no copy is lost.
    void damagedFilesKeepEveryCopy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("model file") << "model";
        QTest::newRow("comm.xml") << "general";
        QTest::newRow("profile") << "profile";
    }

    void damagedFilesKeepEveryCopy()
    {
        QFETCH(QString, kind);
        const FileKind file = fileKind(kind);
        const QString path = file.path();
        for (int n = 1; n <= MaxUnreadableCopies + 1; ++n) {
            const QByteArray damaged = "<Damaged " + QByteArray::number(n);
            QVERIFY(writeFile(path, damaged));
            QVERIFY(!file.read());
            if (n > MaxUnreadableCopies) {
                QVERIFY(!file.save(n));
                QCOMPARE(failureText(takeFailedSaves()), QFileInfo(path).fileName() + ": no room for a copy");
                QCOMPARE(readFile(path), damaged);
            } else {
                QVERIFY2(file.save(n), qPrintable(failureText(takeFailedSaves())));
                QCOMPARE(takeSetAsideFiles(), QStringList{unreadableCopyPath(path, n)});
                QVERIFY(file.read());
            }
            for (int copy = 1; copy <= std::min(n, MaxUnreadableCopies); ++copy)
                QCOMPARE(readFile(unreadableCopyPath(path, copy)), "<Damaged " + QByteArray::number(copy));
        }
        QCOMPARE(unreadableCopyPath(path, 2), path + ".unreadable.2");
    }

    // A damaged profile that no profile replaces is moved aside at the next save of the profiles.
    void damagedProfileOfNoProfileIsMovedAside()
    {
        const QString path = appConfigDirectory() + "/Old.xml";
        QVERIFY(writeFile(path, "<Application"));
        QVERIFY(loadAppConfigures().isEmpty());
        QVERIFY(fileKind("profile").save(1));
        QCOMPARE(takeSetAsideFiles(), QStringList{path + ".unreadable"});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readFile(path + ".unreadable"), QByteArray("<Application"));
    }

    // A symbolic link to a regular file is read, and a save replaces the file it leads to, in one
    // step, leaving the link. A pipe or a folder in a file's place is still refused, and moved
    // aside by the save.
    void linksToFilesAreFollowed_data()
    {
        damagedFilesKeepEveryCopy_data();
    }

    void linksToFilesAreFollowed()
    {
        QFETCH(QString, kind);
        const FileKind file = fileKind(kind);
        const QString path = file.path();
        QVERIFY(file.save(1));
        const QString target = home->path() + "/elsewhere.xml";
        QVERIFY(QFile::rename(path, target));
        QVERIFY(QFile::link(target, path));
        QVERIFY(file.read());
        const QByteArray before = readFile(target);
        QVERIFY(file.save(2));
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(file.read());
        if (kind != "general") // "comm.xml" holds nothing that differs between the saves
            QVERIFY(readFile(target) != before);
        QCOMPARE(takeSetAsideFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(path + ".unreadable"));

        if (kind == "profile")
            return; // the profile folder's listing takes files only
        QVERIFY(QFile::remove(path));
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QVERIFY(!file.read());
        QVERIFY(file.save(3));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(takeSetAsideFiles(), QStringList{path + ".unreadable"});

        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        QVERIFY(!file.read());
        QVERIFY(file.save(4));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(QFileInfo(path + ".unreadable.2").isDir());
    }

    // Files as the DOM writer writes them, with the control characters, U+FFFE and U+FFFF it puts
    // into a file as they are: each reads, without what XML does not allow (the DOM reader itself
    // takes the control characters, not the two non-characters).
    void filesOfTheDomWriterRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readTip");
        QTest::addColumn<QString>("readKeys");
        QTest::addColumn<bool>("domReads"); // whether the DOM reader itself takes the file
        for (const char *kind : {"model", "profile"}) {
            const QString k = QString::fromLatin1(kind);
            QTest::addRow("%s, escape in a tip", kind) << k << "Type\x1b"
                                                       << "a"
                                                       << "Type"
                                                       << "a" << true;
            QTest::addRow("%s, backspace in a typed text", kind) << k << "Text"
                                                                 << "line\x08"
                                                                 << "Text"
                                                                 << "line" << true;
            QTest::addRow("%s, every control character", kind)
                << k << QString("a") + QChar(1) + QChar(0x0B) + QChar(0x0C) + QChar(0x1F) + "b"
                << QString("c") + QChar(0x0E) + QChar(0x7F) + "d"
                << "ab" << QString("c") + QChar(0x7F) + "d" << true;
            QTest::addRow("%s, U+FFFE and U+FFFF", kind)
                << k << QString("a") + QChar(0xFFFE) << QString("b") + QChar(0xFFFF) << QString("a") + QChar(0xFFFD)
                << QString("b") + QChar(0xFFFD) << false;
        }
    }

    void filesOfTheDomWriterRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tip);
        QFETCH(QString, keys);
        QFETCH(QString, readTip);
        QFETCH(QString, readKeys);
        QFETCH(bool, domReads);
        const QByteArray bytes = domWriterFile(kind, tip, keys);
        QDomDocument check;
        QCOMPARE(check.setContent(bytes), domReads);
        TabletActionPtr action;
        if (kind == "model") {
            QVERIFY(writeFile(userConfigPath("TM10"), bytes));
            const TabletConfigurePtr read = readConfigure(userConfigPath("TM10"), QString());
            QVERIFY(read);
            action = read->hotkey.keys.value(1);
        } else {
            QVERIFY(writeFile(appConfigDirectory() + "/Krita.xml", bytes));
            const TabletAppConfigureList list = loadAppConfigures();
            QCOMPARE(list.size(), 1);
            action = list.first().keys.value(1);
        }
        const auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
        QVERIFY(keyboard);
        QCOMPARE(keyboard->tip, readTip);
        QCOMPARE(keyboard->keys, readKeys);
    }

    // The sanitising pass on its own: what it takes out, and what it leaves to the strict scan.
    void forbiddenCharactersInTheBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("clean");
        QTest::addColumn<int>("removed");
        QTest::newRow("nothing to do") << QByteArray("<a b=\"\t\r\n\"/>") << QByteArray("<a b=\"\t\r\n\"/>") << 0;
        QTest::newRow("controls") << QByteArray("<a>\x01x\x1f</a>\x0b") << QByteArray("<a>x</a>") << 3;
        QTest::newRow("non-characters") << QByteArray("<a>\xEF\xBF\xBE\xEF\xBF\xBF</a>")
                                        << QByteArray("<a>\xEF\xBF\xBD\xEF\xBF\xBD</a>") << 2;
        QTest::newRow("encoded surrogate") << QByteArray("<a>\xED\xA0\x80</a>") << QByteArray("<a>\xEF\xBF\xBD</a>")
                                           << 1;
        QTest::newRow("cut at the end") << QByteArray("<a>\xEF\xBF") << QByteArray("<a>\xEF\xBF") << 0;
        QTest::newRow("latin-1: controls only")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\x02\xEF\xBF\xBE</a>")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xEF\xBF\xBE</a>") << 1;
        QTest::newRow("UTF-16 left alone") << QByteArray("\xFF\xFE<\0a\0\x01\0", 8) << QByteArray("\xFF\xFE<\0a\0\x01\0", 8)
                                           << 0;
    }

    void forbiddenCharactersInTheBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, clean);
        QFETCH(int, removed);
        int count = -1;
        QCOMPARE(withoutForbiddenXmlCharacters(bytes, &count), clean);
        QCOMPARE(count, removed);
    }

    // A save that fails says why: a file that would be larger than the reader takes (a typed text
    // of 600,000 "é", two bytes each), or one the file system refuses.
    void failedSavesSayWhy()
    {
        QVERIFY(saveConfigureFilesWith(1));
        const QByteArray before = readFile(userConfigPath("TM10"));
        const TabletConfigurePtr previous = currentConfigure();
        TabletConfigurePtr large = configureWithStep(2);
        large->hotkey.keys.insert(1, std::make_shared<TabletKeyboardAction>("Text", QString(600000, QChar(0xE9)), KeyboardText));
        setCurrentConfigure(large);
        QCOMPARE(saveConfigureFiles(), unsigned(UnsavedModelFile | UnsavedGeneralFile));
        QCOMPARE(failureText(takeFailedSaves()), QString("TM10.xml: too large"));
        QCOMPARE(readFile(userConfigPath("TM10")), before);

        setCurrentConfigure(configureWithStep(3));
        QVERIFY(QFile::remove(generalConfigPath()));
        QVERIFY(QDir().mkdir(generalConfigPath())); // not read, so not kept aside: the write fails
        QCOMPARE(saveConfigureFiles(), unsigned(UnsavedGeneralFile));
        const QList<FailedSave> failures = takeFailedSaves();
        QCOMPARE(failureText(failures), QString("comm.xml: not written"));
        QVERIFY(!failures.first().detail.isEmpty());
        setCurrentConfigure(previous);
    }
};

OX_REGISTER_QTEST(TestSettingsFiles);
#include "tst_settingsfiles.moc"
