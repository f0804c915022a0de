/*
 * Tests how a process snapshot is reduced to the programs worth listing, how the names to hide are
 * loaded, and how the live process list looks. The filter tests build their snapshot entries by
 * hand, so what runs on the machine has no influence on them; the hidden names come from the
 * built-in resource or from a temporary JSON file. The last test reads the real list and makes
 * this program qualify by holding files open.
 */
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <memory>
#include <vector>

#include "service/apps/runningprocesses.h"
#include "tests/common/qtestregistry.h"

namespace {

// Keeps order and duplicates, so comparing the result with a list of strings checks both, as well
// as the number of entries.
QStringList names(const std::vector<ProcessSnapshotEntry> &entries)
{
    QStringList found;
    for (const ProcessSnapshotEntry &entry : entries)
        found << entry.name;
    return found;
}

// Opening for writing empties the file, so one path can serve several texts in turn. The QFile
// closes when it goes out of scope, which puts the text on disk before the caller loads it.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestRunningProcesses : public QObject
{
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<unsigned>("guiObjects");
        QTest::addColumn<QString>("listedAs"); // empty: not listed

        const QString krita = QStringLiteral("C:\\Program Files\\Krita (x64)\\bin\\krita.exe");
        // Ten objects are the least that get a program listed: this row has 10 and passes, the
        // next has 9 and does not.
        QTest::newRow("program") << "krita.exe" << krita << 10u << "krita";
        QTest::newRow("9 GDI objects") << "krita.exe" << krita << 9u << "";
        QTest::newRow("no GDI objects") << "krita.exe" << krita << 0u << "";
        QTest::newRow("no path") << "krita.exe"
                                 << "" << 50u << "";
        QTest::newRow("no name") << "" << krita << 50u << "";
        QTest::newRow("system folder") << "notepad.exe"
                                       << "C:\\Windows\\System32\\notepad.exe" << 50u << "";
        // The folder is recognised whatever the case of its letters.
        QTest::newRow("system folder, other case") << "notepad.exe"
                                                   << "c:\\WINDOWS\\notepad.exe" << 50u << "";
        // The path begins with the same letters as C:\Windows, so the comparison has to respect
        // the folder boundary and not just the prefix.
        QTest::newRow("beside the system folder") << "app.exe"
                                                  << "C:\\WindowsApps\\app.exe" << 50u << "app";
        QTest::newRow("library host") << "helper.dll"
                                      << "C:\\Apps\\helper.dll" << 50u << "";
        // Lies outside the system folder on purpose, so that the hidden name alone can be the
        // reason for leaving it out.
        QTest::newRow("hidden program") << "explorer.exe"
                                        << "D:\\explorer.exe" << 50u << "";
        QTest::newRow("hidden name with spaces") << "Adobe Spaces Helper.exe"
                                                 << "C:\\Adobe\\Adobe Spaces Helper.exe" << 50u << "";
        // Hidden names match as a whole: "explorer" does not hide "Explorer2".
        QTest::newRow("hidden names are exact") << "Explorer2.exe"
                                                << "D:\\Explorer2.exe" << 50u << "Explorer2";
        QTest::newRow("cut at the first .exe") << "tool.exe.exe"
                                               << "D:\\tool.exe.exe" << 50u << "tool";
        // Cutting at position 0 would leave an empty name, so the name stays as it is.
        QTest::newRow(".exe at the start stays") << ".exe"
                                                 << "D:\\.exe" << 50u << ".exe";
        QTest::newRow("no extension") << "gimp-2.10"
                                      << "/usr/bin/gimp-2.10" << 50u << "gimp-2.10";
    }

    void filter()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(unsigned, guiObjects);
        QFETCH(QString, listedAs);

        QSet<QString> hidden;
        // The "hidden" rows rely on entries of this built-in file.
        loadProcessFilter(hidden, QStringLiteral(":/res/third/ProcessFillter.json"));
        const auto listed = filterRunningProcesses({{name, path, guiObjects}}, hidden);
        // An empty listedAs must become an empty list; QStringList{""} would be a list with one
        // empty string.
        QCOMPARE(names(listed), listedAs.isEmpty() ? QStringList() : QStringList{listedAs});
        // Guards front(), which must not be called on an empty vector.
        if (!listed.empty())
            QCOMPARE(listed.front().path, path);
    }

    void filterKeepsEveryProcessInOrder()
    {
        // The tray program falls out with 3 objects, and the second Krita entry stays although its
        // name and path repeat the first.
        const std::vector<ProcessSnapshotEntry> snapshot = {
            {"krita.exe", "C:\\A\\krita.exe", 40},
            {"tray.exe", "C:\\A\\tray.exe", 3},
            {"sai2.exe", "C:\\B\\sai2.exe", 40},
            {"krita.exe", "C:\\A\\krita.exe", 80},
        };
        QCOMPARE(names(filterRunningProcesses(snapshot, {})), QStringList({"krita", "sai2", "krita"}));
    }

    void builtInFilter()
    {
        // The set starts with a name of its own to show that loading adds to it. The 47 entries
        // are "kept" and 46 others.
        QSet<QString> hidden{"kept"};
        loadProcessFilter(hidden, QStringLiteral(":/res/third/ProcessFillter.json"));
        QCOMPARE(hidden.size(), 47);
        for (const char *name : {"kept", "360DesktopLite64", "Adobe Spaces Helper", "explorer", "OXTablet",
                                 "Microsoft.VsHub.Server.HttpHostx64", "YoudaoDictHelper"})
            QVERIFY2(hidden.contains(name), name);
    }

    void filterFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("filter.json");
        // Starts from an empty set at each call, so names from an earlier text cannot hide a
        // failed load.
        const auto load = [&file] {
            QSet<QString> hidden;
            loadProcessFilter(hidden, file);
            return hidden;
        };

        QVERIFY(load().isEmpty()); // no file
        // The number and the null inside the array are skipped while the strings around them are
        // kept, and the "macos" names are not taken.
        writeFile(file, R"({"win32": ["a", 2, null, "b"], "macos": ["c"]})");
        QCOMPARE(load(), QSet<QString>({"a", "b"}));
        writeFile(file, R"(["a", "b"])");
        QVERIFY(load().isEmpty());
        writeFile(file, R"({"win32": "a"})");
        QVERIFY(load().isEmpty());
        // The text breaks off inside the array, so it is no valid JSON and even the complete "a"
        // is not taken.
        writeFile(file, R"({"win32": ["a")");
        QVERIFY(load().isEmpty());
    }

    // The real process list: this test program, holding more than 9 descriptors, is listed by its
    // executable's name and path.
    void listsThisProgram()
    {
        // The files stay open until the test ends, because the descriptors have to exist while the
        // process list is read. They sit behind pointers since a QTemporaryFile can be neither
        // copied nor moved.
        std::vector<std::unique_ptr<QTemporaryFile>> open;
        for (int i = 0; i < 12; ++i) {
            open.push_back(std::make_unique<QTemporaryFile>());
            QVERIFY(open.back()->open());
        }
        const QString self = QCoreApplication::applicationFilePath();
        bool listed = false;
        for (const ProcessEntry &entry : runningGuiProcesses()) {
            QVERIFY(!entry.name.isEmpty());
            QVERIFY(!entry.path.isEmpty());
            if (entry.path == self) {
                QCOMPARE(entry.name, QFileInfo(self).fileName());
                listed = true;
            }
        }
        QVERIFY(listed);
    }
};

OX_REGISTER_QTEST(TestRunningProcesses);

#include "tst_runningprocesses.moc"
