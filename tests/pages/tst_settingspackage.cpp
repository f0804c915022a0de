// The settings package: the bytes export writes, the files import writes back, what export
// leaves out (and says) so that every package it writes reads back, and an import cut short at
// any of its moves undone at the next start.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/fileplatform.h"
#include "pages/settingsimportjournal.h"
#include "pages/settingsimportstart.h"
#include "pages/settingspackage.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/folderfiles.h"

namespace {

// A model file of the model: a model file names the model of its file name.
QByteArray modelFile(const QString &model)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure version=\"0x100\"><Tablet model=\"" +
           model.toUtf8() + "\"/></Configure>\n";
}
const QByteArray modelXml = modelFile("TM01");
const QByteArray generalXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Genercal><Language id=\"3\"/></Genercal>\n";
const QByteArray profileXml = "<Application name=\"Krita\" path=\"C:/krita.exe\"><Hotkey/></Application>\n";
// A model file as an import writes it, and as it was before.
const QByteArray importedModel = modelFile("TM09") + "<!-- new -->";
const QByteArray previousModel = modelFile("TM09") + "<!-- old -->";

// The recovery's first lines: the previous settings are back (or kept beside), or what an
// earlier-format journal cannot tell.
const QString PreviousKept = "The last settings import did not finish; your previous settings were kept";
const QString MaybeSaved = "The last settings import did not finish; the settings files below may have been saved "
                           "since, so they were kept as they are";

quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

QString packagePath(const TempDataHome &home)
{
    return home.path() + "/backup.oxpkg";
}

// Thrown by a file move to end an import where it stands, as a crash would.
struct Crash
{
};

// Puts the previous file move back when it goes.
struct MoveRestore
{
    SettingsFileMove previous;
    ~MoveRestore() { setSettingsFileMove(std::move(previous)); }
};

// Counts the moves of an import and crashes at one: before move `cut` (1 is the first), or, with
// `cut` 0, after the last of `total` moves.
class CrashingMoves
{
public:
    CrashingMoves(int cut, int total)
        : previous(setSettingsFileMove([this, cut, total](const QString &from, const QString &to) {
              ++moves;
              if (moves == cut)
                  throw Crash{};
              const bool moved = replaceFile(from, to);
              if (cut == 0 && moves == total)
                  throw Crash{};
              return moved;
          }))
    {
    }
    ~CrashingMoves() { setSettingsFileMove(std::move(previous)); }
    CrashingMoves(const CrashingMoves &) = delete;
    CrashingMoves &operator=(const CrashingMoves &) = delete;

    int moves = 0;

private:
    SettingsFileMove previous;
};

} // namespace

class TestSettingsPackage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

    static QString usr(const QString &name) { return userConfigDirectory() + "/" + name; }
    static QString app(const QString &name) { return appConfigDirectory() + "/" + name; }
    static QString general() { return configDirectory() + "/comm.xml"; }

    // Every move as replaceFile, but for moving comm.xml aside (refused) and, when asked, putting
    // TM09.xml back (refused).
    static SettingsFileMove refusingMoves(bool putBackRefused)
    {
        return [putBackRefused](const QString &from, const QString &to) {
            if (to == general() + ".backup" || (putBackRefused && from == usr("TM09.xml.backup")))
                return false;
            return replaceFile(from, to);
        };
    }

    // The package of TM09.xml (importedModel) and comm.xml, then the files changed (TM09.xml to
    // previousModel, comm.xml to "<Genercal/>"), and its import: moving comm.xml aside fails, and so
    // does putting TM09.xml back. The files are mixed: TM09.xml is the import's, the file from
    // before is TM09.xml.backup, and the journal stays.
    void partlyFailedImport()
    {
        QVERIFY(writeFile(usr("TM09.xml"), importedModel));
        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVERIFY(writeFile(usr("TM09.xml"), previousModel));
        QVERIFY(writeFile(general(), "<Genercal/>"));
        const MoveRestore restore{setSettingsFileMove(refusingMoves(true))};
        const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
        QVERIFY(result.valid && result.failed && result.mixed);
        QCOMPARE(readFile(usr("TM09.xml")), importedModel);
        QCOMPARE(readFile(usr("TM09.xml.backup")), previousModel);
    }

    // The journal as a journal of that format would have it.
    static void rewriteJournal(int version)
    {
        const QString journal = configDirectory() + "/" + SettingsImportJournalName;
        SettingsImportPhase phase = SettingsImportPhase::Writing;
        QVector<SettingsImportJournalEntry> entries;
        QVERIFY(parseSettingsImportJournal(readFile(journal), phase, entries));
        QVERIFY(writeFile(journal, encodeSettingsImportJournal(phase, entries, version)));
    }

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup()
    {
        setAppConfigures({});
        home.reset();
    }

    // A model file, a 30-byte name (kept, two NULs in its field), a 31-byte name and an empty file
    // (both left out), one profile and "comm.xml", byte for byte; imported into empty folders, the
    // same files come back with the mode rw-r--r--.
    void exportWritesTheFilesByteForByte()
    {
        const QString name30 = QString(26, 'Y') + ".xml";
        const QString name31 = QString(27, 'Y') + ".xml";
        const QByteArray model30 = modelFile(QString(26, 'Y'));
        QVERIFY(writeFile(usr("TM01.xml"), modelXml));
        QVERIFY(writeFile(usr(name30), model30));
        QVERIFY(writeFile(usr(name31), modelXml));
        QVERIFY(writeFile(usr("empty.xml"), ""));
        QVERIFY(writeFile(usr("notes.txt"), "not a settings file"));
        QVERIFY(writeFile(app("Krita.xml"), profileXml));
        QVERIFY(writeFile(general(), generalXml));
        const QMap<QString, QByteArray> before = filesBelow(configDirectory());

        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        const QByteArray package = readFile(packagePath(*home));

        const QList<QByteArray> data{modelXml, model30, profileXml, generalXml};
        const QList<QByteArray> names{"TM01.xml", name30.toUtf8(), "Krita.xml", "comm.xml"};
        const QList<quint32> types{0, 0, 1, 2};
        const int tableEnd = 20 + 44 * 4;
        QCOMPARE(package.left(8), QByteArray("VORAVADE"));
        QCOMPARE(u32(package, 8), 1u);
        QCOMPARE(u32(package, 12), quint32(package.size()));
        QCOMPARE(u32(package, 16), 4u);
        quint32 offset = 0;
        for (int i = 0; i < 4; ++i) {
            const int entry = 20 + 44 * i;
            QCOMPARE(u32(package, entry), types[i]);
            QCOMPARE(u32(package, entry + 4), quint32(data[i].size()));
            QCOMPARE(package.mid(entry + 8, 32), names[i] + QByteArray(32 - names[i].size(), '\0'));
            QCOMPARE(u32(package, entry + 40), offset);
            QCOMPARE(package.mid(tableEnd + int(offset), data[i].size()), data[i]);
            offset += quint32(data[i].size());
        }
        QCOMPARE(package.size(), tableEnd + int(offset));
        QCOMPARE(package.mid(20 + 44 + 8 + 30, 2), QByteArray(2, '\0'));

        home.reset(); // before the next one, which would otherwise restore its folder when it goes
        home = std::make_unique<TempDataHome>();
        QVERIFY(writeFile(packagePath(*home), package));
        // The mode is the importer's own, not what the process's mask leaves.
        const mode_t mask = ::umask(077);
        const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
        ::umask(mask);
        QVERIFY(result.complete());
        QCOMPARE(result.written, 4);
        QMap<QString, QByteArray> expected = before;
        for (const QString &left : {"usr/" + name31, QString("usr/empty.xml"), QString("usr/notes.txt")})
            QVERIFY(expected.remove(left));
        QCOMPARE(filesBelow(configDirectory()), expected);
        const QFileDevice::Permissions mode =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QFileDevice::Permissions ownerGroupOther(0x7077); // without the current user's bits
        for (const QString &path : {usr("TM01.xml"), usr(name30), app("Krita.xml"), general()})
            QCOMPARE(QFile::permissions(path) & ownerGroupOther, mode);
    }

    void generalFileAlone()
    {
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::NothingToExport);
        QVERIFY(!QFileInfo::exists(packagePath(*home)));

        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        const QByteArray package = readFile(packagePath(*home));
        QCOMPARE(package.size(), 20 + 44 + generalXml.size());
        QCOMPARE(u32(package, 16), 1u);
        QCOMPARE(u32(package, 20), 2u);
    }

    void chosenPathGetsTheSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::newRow("no suffix") << "/tmp/backup"
                                   << "/tmp/backup.oxpkg";
        QTest::newRow("the suffix") << "/tmp/backup.oxpkg"
                                    << "/tmp/backup.oxpkg";
        QTest::newRow("upper case") << "/tmp/X.OXPKG"
                                    << "/tmp/X.OXPKG.oxpkg";
        QTest::newRow("anywhere in the path") << "/tmp/old.oxpkg/backup"
                                              << "/tmp/old.oxpkg/backup";
    }
    void chosenPathGetsTheSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QCOMPARE(settingsPackagePath(chosen), path);
    }

    // What import would refuse stays out of the package, so the package imports, and each file
    // left out is listed with the reason: damaged XML, a file its folder's reader refuses (a model
    // file of another model or of none, a general file of another kind, a profile without
    // bindings), a name a package cannot carry, one larger than the readers take.
    void exportLeavesOutWhatImportRefuses()
    {
        QVERIFY(writeFile(usr("TM01.xml"), modelXml));
        QVERIFY(writeFile(usr("Entity.xml"), "<!DOCTYPE Configure [<!ENTITY e \"x\">]><Configure>&e;</Configure>"));
        QVERIFY(writeFile(usr("Deep.xml"), QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40)));
        QVERIFY(writeFile(usr("Broken.xml"), "<Configure>"));
        QVERIFY(writeFile(usr("con.xml"), modelFile("con")));
        QVERIFY(writeFile(usr("Big.xml"), "<Configure>" + QByteArray(1024 * 1024, ' ') + "</Configure>"));
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM10")));
        QVERIFY(writeFile(usr("TM10.xml"), "<Configure version=\"3\"/>"));
        QVERIFY(writeFile(usr("TM11.xml"), generalXml));
        QVERIFY(writeFile(app("Krita.xml"), profileXml));
        QVERIFY(writeFile(app("Gimp.xml"), "<Application name=\"Gimp\"/>"));
        QVERIFY(writeFile(general(), "<x/>"));

        QVector<SettingsFileLeftOut> leftOut;
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders(), &leftOut), SettingsExportResult::Exported);
        QVector<SettingsPackageFile> files;
        QVERIFY(parseSettingsPackage(readFile(packagePath(*home)), files));
        QStringList names;
        for (const SettingsPackageFile &file : files)
            names << file.name;
        QCOMPARE(names, QStringList({"TM01.xml", "Krita.xml"}));
        QStringList said;
        for (const SettingsFileLeftOut &file : leftOut)
            said << QString("%1/%2 %3").arg(file.folderType).arg(file.name).arg(int(file.fault));
        const auto damaged = int(SettingsFileFault::Damaged);
        QCOMPARE(said, QStringList({QString("0/Big.xml %1").arg(int(SettingsFileFault::TooLarge)),
                                    QString("0/Broken.xml %1").arg(damaged), QString("0/Deep.xml %1").arg(damaged),
                                    QString("0/Entity.xml %1").arg(damaged), QString("0/TM09.xml %1").arg(damaged),
                                    QString("0/TM10.xml %1").arg(damaged), QString("0/TM11.xml %1").arg(damaged),
                                    QString("0/con.xml %1").arg(int(SettingsFileFault::BadName)),
                                    QString("1/Gimp.xml %1").arg(damaged), QString("2/comm.xml %1").arg(damaged)}));
    }

    // Profile files are named within 30 bytes, so long names travel; the names come back whole.
    void longProfileNamesSurviveABackup()
    {
        const QString latin = QString(40, 'p');
        const QString cjk = QString::fromUtf8("\u6570\u4f4d\u677f\u7ed8\u753b\u8f6f\u4ef6\u8bbe\u7f6e\u4e00");
        QCOMPARE(cjk.size(), 10);
        TabletAppConfigure first;
        first.name = latin;
        first.path = "C:/a.exe";
        TabletAppConfigure second;
        second.name = cjk;
        second.path = "C:/b.exe";
        setAppConfigures({first, second});
        QVERIFY(saveAppConfigures());
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        const QByteArray package = readFile(packagePath(*home));
        QCOMPARE(u32(package, 16), 2u);

        setAppConfigures({});
        home.reset(); // before the next one, which would otherwise restore its folder when it goes
        home = std::make_unique<TempDataHome>();
        QVERIFY(writeFile(packagePath(*home), package));
        QVERIFY(importSettingsFiles(packagePath(*home), settingsFolders()).complete());
        QStringList names;
        for (const TabletAppConfigure &profile : loadAppConfigures())
            names << profile.name;
        names.sort();
        QStringList expected{latin, cjk};
        expected.sort();
        QCOMPARE(names, expected);
    }

    // A package import could not read is never written; a file already at the path stays.
    void exportThatCannotBeWrittenWhole()
    {
        // Files that together pass the 16 MiB that import accepts.
        for (int i = 0; i < 17; ++i) {
            const QByteArray large = modelFile(QString("TM%1").arg(i)) + QByteArray(1000 * 1000, ' ');
            QVERIFY(writeFile(usr(QString("TM%1.xml").arg(i)), large));
        }
        QVERIFY(writeFile(packagePath(*home), "previous"));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Failed);
        QCOMPARE(readFile(packagePath(*home)), QByteArray("previous"));

        QVERIFY(QFile::remove(usr("TM0.xml")));
        QVERIFY(QDir().mkpath(home->path() + "/folder.oxpkg"));
        QCOMPARE(exportSettingsFiles(home->path() + "/folder.oxpkg", settingsFolders()), SettingsExportResult::Failed);
    }

    // An import replaces every file or none: when a file cannot be written, or cannot be moved in
    // (here a folder where a file would go), the files already moved in go out again and the old
    // ones come back, and no temporary or backup file stays.
    void importReplacesAllOrNone_data()
    {
        QTest::addColumn<QString>("obstacle"); // a folder (with a file in it) at this name
        QTest::newRow("a file cannot be written") << "app/Krita.xml.importing";
        QTest::newRow("a file cannot be moved in") << "comm.xml";
    }

    void importReplacesAllOrNone()
    {
        QFETCH(QString, obstacle);
        QVERIFY(writeFile(usr("TM01.xml"), modelXml));
        QVERIFY(writeFile(app("Krita.xml"), profileXml));
        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);

        const QByteArray oldModel = "<Configure version=\"3\"/>";
        QVERIFY(writeFile(usr("TM01.xml"), oldModel));
        QVERIFY(QFile::remove(app("Krita.xml")));
        QVERIFY(QFile::remove(general()));
        const QString folder = configDirectory() + "/" + obstacle;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/inside", "x"));
        const QMap<QString, QByteArray> before = filesBelow(configDirectory());

        const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
        QVERIFY(result.valid);
        QVERIFY(!result.complete());
        QVERIFY(!result.mixed);
        QCOMPARE(filesBelow(configDirectory()), before);
        QCOMPARE(readFile(usr("TM01.xml")), oldModel);

        // Without the obstacle, everything is replaced.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(importSettingsFiles(packagePath(*home), settingsFolders()).complete());
        QCOMPARE(filesBelow(configDirectory()).keys(), QStringList({"app/Krita.xml", "comm.xml", "usr/TM01.xml"}));
        QCOMPARE(readFile(usr("TM01.xml")), modelXml);
    }

    // The entry count has no limit of its own: 1,001 profiles are backed up and come back.
    void manyEntries()
    {
        for (int i = 0; i < 1001; ++i)
            QVERIFY(writeFile(app(QString("P%1.xml").arg(i)), profileXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        const QByteArray package = readFile(packagePath(*home));
        QCOMPARE(u32(package, 16), 1001u);

        home.reset(); // before the next one, which would otherwise restore its folder when it goes
        home = std::make_unique<TempDataHome>();
        QVERIFY(writeFile(packagePath(*home), package));
        const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
        QVERIFY(result.complete());
        QCOMPARE(result.written, 1001);
        QCOMPARE(filesBelow(appConfigDirectory()).size(), 1001);
    }

    // An import cut short at any of its moves (a crash, a power loss) is undone at the next start:
    // every old file comes back, the added file goes, and no temporary, backup or journal stays.
    // Cut after its last move, it is finished: every new file, no leftovers. Three files replaced
    // and one added take 7 moves.
    void importCutShortAtEveryMove_data()
    {
        QTest::addColumn<int>("cut"); // the move that does not happen; 0: after the last
        for (int cut = 1; cut <= 7; ++cut)
            QTest::addRow("before move %d", cut) << cut;
        QTest::newRow("after the last move") << 0;
    }
    void importCutShortAtEveryMove()
    {
        QFETCH(int, cut);
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09")));
        QVERIFY(writeFile(app("Krita.xml"), profileXml));
        QVERIFY(writeFile(app("Gimp.xml"), "<Application name=\"Gimp\"><Hotkey/></Application>"));
        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVERIFY(QFile::rename(packagePath(*home), home->path() + "/new.oxpkg"));
        const QMap<QString, QByteArray> imported = filesBelow(configDirectory());

        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09") + "<!-- the user's pen step 8 -->"));
        QVERIFY(writeFile(app("Krita.xml"), "<Application name=\"Krita\" path=\"\"><Hotkey/></Application>"));
        QVERIFY(QFile::remove(app("Gimp.xml")));
        QVERIFY(writeFile(general(), "<Genercal><Language id=\"5\"/></Genercal>"));
        const QMap<QString, QByteArray> previous = filesBelow(configDirectory());

        {
            CrashingMoves crashing(cut, 7);
            QVERIFY_EXCEPTION_THROWN(importSettingsFiles(home->path() + "/new.oxpkg", settingsFolders()), Crash);
            QCOMPARE(crashing.moves, cut == 0 ? 7 : cut);
        }
        QVERIFY(filesBelow(configDirectory()) != previous);
        QVERIFY(filesBelow(configDirectory()) != imported);

        // The next start.
        const SettingsImportRecovery recovery = recoverSettingsImport(settingsFolders());
        QCOMPARE(recovery, cut == 0 ? SettingsImportRecovery::Finished : SettingsImportRecovery::RolledBack);
        QCOMPARE(filesBelow(configDirectory()), cut == 0 ? imported : previous);
        QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::None);
    }

    // Cut while the new files are written beside their places: no settings file changed, and the
    // next start removes what was written.
    void crashWhileWritingTheNewFiles()
    {
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09")));
        QVERIFY(writeFile(general(), generalXml));
        const QMap<QString, QByteArray> previous = filesBelow(configDirectory());
        QVERIFY(writeFile(
            configDirectory() + "/" + SettingsImportJournalName,
            encodeSettingsImportJournal(SettingsImportPhase::Writing,
                                        {settingsImportJournalEntry(0, "TM09.xml", true, modelFile("TM09") + "<!-- new -->"),
                                         settingsImportJournalEntry(1, "Krita.xml", false, profileXml),
                                         settingsImportJournalEntry(2, "comm.xml", true, generalXml)})));
        QVERIFY(writeFile(usr("TM09.xml.importing"), modelFile("TM09") + "<!-- new -->"));
        QVERIFY(writeFile(app("Krita.xml.importing"), profileXml));
        QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::RolledBack);
        QCOMPARE(filesBelow(configDirectory()), previous);
    }

    // A failed import whose put-back fails (the import says the files are mixed) or is cut short
    // by a crash: the next start puts the old files back. The moves: TM09.xml out, the new one in,
    // comm.xml out (which fails), TM09.xml back (which fails, or crashes).
    // When the put-back fails at the next start too, that start says so and keeps the journal and
    // the temporaries, and the start after it puts the old files back: it does not take the import
    // for finished and drop the backups.
    void putBackFinishedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::addColumn<bool>("failsAgain"); // the next start's put-back fails too
        QTest::newRow("put-back fails") << false << false;
        QTest::newRow("crash while putting back") << true << false;
        QTest::newRow("put-back fails at the next start too") << false << true;
    }
    void putBackFinishedAtTheNextStart()
    {
        QFETCH(bool, crash);
        QFETCH(bool, failsAgain);
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09")));
        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09") + "<!-- old -->"));
        QVERIFY(writeFile(general(), "<Genercal/>"));
        const QMap<QString, QByteArray> previous = filesBelow(configDirectory());
        int moves = 0;
        const MoveRestore restore{setSettingsFileMove([&moves, crash](const QString &from, const QString &to) {
            ++moves;
            if (moves == 4 && crash)
                throw Crash{};
            return moves != 3 && moves != 4 && replaceFile(from, to);
        })};
        try {
            const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
            QVERIFY(!crash);
            QVERIFY(result.valid && result.failed && result.mixed);
        } catch (const Crash &) {
            QVERIFY(crash);
        }
        QCOMPARE(moves, 4);
        QCOMPARE(readFile(usr("TM09.xml")), modelFile("TM09"));

        if (failsAgain) {
            const QMap<QString, QByteArray> mixed = filesBelow(configDirectory());
            const MoveRestore refused{setSettingsFileMove([](const QString &, const QString &) { return false; })};
            QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::Failed);
            QCOMPARE(filesBelow(configDirectory()), mixed);
        }
        QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::RolledBack);
        QCOMPARE(filesBelow(configDirectory()), previous);
    }

    // A failed import whose put-back failed too leaves its journal (partlyFailedImport), and the
    // user goes on: the next start puts an old file back only where the file in place is still the
    // one the import wrote (its size and SHA-256 in the journal). A file saved since, or removed
    // since (the import had moved its file in), stays as it is, the old one is kept beside it under
    // a free name, and the message names both. A journal of an earlier format records no content:
    // every file in place is kept, the old one beside it, and the message says only that they may
    // have been saved since; a removal is known in every format.
    void laterSaveSurvivesTheNextStart_data()
    {
        QTest::addColumn<QByteArray>("saved"); // TM09.xml as saved after the import; empty: not saved
        QTest::addColumn<bool>("removed");     // TM09.xml removed after the import
        QTest::addColumn<int>("journalVersion");
        QTest::addColumn<bool>("copyNameTaken"); // "TM09.xml.before-import" is there already
        QTest::addColumn<QString>("said");       // the message ("%copy": the copy); empty: put back
        const QByteArray saved = modelFile("TM09") + "<!-- the user's pen step 8 -->";
        const int current = SettingsImportJournalVersion;
        const QString savedLine =
            PreviousKept + "\nTM09.xml was saved after that import and stays; the file from before the import is "
                           "kept as %copy";
        const QString maybeLine = MaybeSaved + "\nTM09.xml was kept; the file from before the import is kept as %copy";
        const QString removedLine = PreviousKept + "\nTM09.xml was removed after that import and stays removed; the "
                                                   "file from before the import is kept as %copy";
        QTest::newRow("nothing saved since") << QByteArray() << false << current << false << QString();
        QTest::newRow("TM09.xml saved since") << saved << false << current << false << savedLine;
        QTest::newRow("saved since, the copy's name taken") << saved << false << current << true << savedLine;
        QTest::newRow("saved since, the same length")
            << QByteArray(importedModel.size(), 'x') << false << current << false << savedLine;
        QTest::newRow("saved since, journal of format 2") << saved << false << 2 << false << savedLine;
        QTest::newRow("TM09.xml removed since") << QByteArray() << true << current << false << removedLine;
        QTest::newRow("journal of format 1") << QByteArray() << false << 1 << false << maybeLine;
        QTest::newRow("journal of format 1, saved since") << saved << false << 1 << false << maybeLine;
        QTest::newRow("journal of format 1, removed since") << QByteArray() << true << 1 << false << removedLine;
    }
    void laterSaveSurvivesTheNextStart()
    {
        QFETCH(QByteArray, saved);
        QFETCH(bool, removed);
        QFETCH(int, journalVersion);
        QFETCH(bool, copyNameTaken);
        QFETCH(QString, said);
        partlyFailedImport();
        if (QTest::currentTestFailed())
            return;
        rewriteJournal(journalVersion);
        if (!saved.isEmpty())
            QVERIFY(writeFile(usr("TM09.xml"), saved));
        if (removed)
            QVERIFY(QFile::remove(usr("TM09.xml")));
        const QByteArray taken = "<!-- a copy of another time -->";
        if (copyNameTaken)
            QVERIFY(writeFile(usr("TM09.xml.before-import"), taken));

        SettingsImportRecoveryNotes notes;
        QCOMPARE(recoverSettingsImport(settingsFolders(), &notes), SettingsImportRecovery::RolledBack);
        const QString copy = usr(copyNameTaken ? "TM09.xml.before-import.2" : "TM09.xml.before-import");
        QMap<QString, QByteArray> expected{{"comm.xml", "<Genercal/>"}};
        if (said.isEmpty()) {
            expected.insert("usr/TM09.xml", previousModel);
        } else {
            if (!removed)
                expected.insert("usr/TM09.xml", saved.isEmpty() ? importedModel : saved);
            expected.insert("usr/" + QFileInfo(copy).fileName(), previousModel);
        }
        if (copyNameTaken)
            expected.insert("usr/TM09.xml.before-import", taken);
        QCOMPARE(filesBelow(configDirectory()), expected);
        QCOMPARE(notes.kept.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty()) {
            QCOMPARE(notes.kept.at(0).path, usr("TM09.xml"));
            QCOMPARE(notes.kept.at(0).copy, copy);
        }
        QCOMPARE(settingsImportRecoveryText(SettingsImportRecovery::RolledBack, notes),
                 said.isEmpty() ? PreviousKept : QString(said).replace("%copy", QDir::toNativeSeparators(copy)));
        QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::None);
    }

    // A recovery cut short right after it moved the file from before the import aside (a crash):
    // the start after it still names the copy, for the reason it was kept, and finishes.
    void cutRecoveryNamesItsCopy_data()
    {
        QTest::addColumn<QString>("after"); // "saved" or "removed" TM09.xml after the import, or "" neither
        QTest::addColumn<int>("journalVersion");
        QTest::addColumn<QString>("said");
        QTest::newRow("saved since") << "saved" << SettingsImportJournalVersion
                                     << PreviousKept + "\nTM09.xml was saved after that import and stays; the file "
                                                       "from before the import is kept as %copy";
        QTest::newRow("removed since") << "removed" << SettingsImportJournalVersion
                                       << PreviousKept + "\nTM09.xml was removed after that import and stays removed; "
                                                         "the file from before the import is kept as %copy";
        QTest::newRow("journal of format 1")
            << "" << 1 << MaybeSaved + "\nTM09.xml was kept; the file from before the import is kept as %copy";
    }
    void cutRecoveryNamesItsCopy()
    {
        QFETCH(QString, after);
        QFETCH(int, journalVersion);
        QFETCH(QString, said);
        partlyFailedImport();
        if (QTest::currentTestFailed())
            return;
        rewriteJournal(journalVersion);
        const QByteArray saved = modelFile("TM09") + "<!-- saved since -->";
        if (after == "saved")
            QVERIFY(writeFile(usr("TM09.xml"), saved));
        if (after == "removed")
            QVERIFY(QFile::remove(usr("TM09.xml")));
        const QMap<QString, QByteArray> found = filesBelow(configDirectory());
        const QString copy = usr("TM09.xml.before-import");
        {
            const MoveRestore restore{setSettingsFileMove([](const QString &from, const QString &to) {
                const bool moved = replaceFile(from, to);
                if (to.contains(".before-import"))
                    throw Crash{};
                return moved;
            })};
            QVERIFY_EXCEPTION_THROWN(recoverSettingsImport(settingsFolders()), Crash);
        }
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(usr("TM09.xml.backup")));

        // The next start.
        SettingsImportRecoveryNotes notes;
        QCOMPARE(recoverSettingsImport(settingsFolders(), &notes), SettingsImportRecovery::RolledBack);
        QCOMPARE(settingsImportRecoveryText(SettingsImportRecovery::RolledBack, notes),
                 QString(said).replace("%copy", QDir::toNativeSeparators(copy)));
        QMap<QString, QByteArray> expected{{"comm.xml", "<Genercal/>"}, {"usr/TM09.xml.before-import", previousModel}};
        if (after != "removed")
            expected.insert("usr/TM09.xml", found.value("usr/TM09.xml"));
        QCOMPARE(filesBelow(configDirectory()), expected);
        QCOMPARE(recoverSettingsImport(settingsFolders()), SettingsImportRecovery::None);
    }

    // The same import tried again after a partly failed one (partlyFailedImport; comm.xml still
    // cannot be moved aside): the recovery runs first and says what it did, and the import goes on
    // only when the journal is gone; else it is refused and says what to do. The file from before
    // both imports is never lost: at the next start it is in place, or kept beside the file saved
    // in between and named.
    void importAgainAfterAPartlyFailedImport_data()
    {
        QTest::addColumn<bool>("putBackRefused"); // the first import's put-back is refused again
        QTest::addColumn<bool>("savedBetween");   // TM09.xml saved between the two imports
        QTest::newRow("the put-back works now") << false << false;
        QTest::newRow("the put-back is refused again") << true << false;
        QTest::newRow("TM09.xml saved in between") << false << true;
    }
    void importAgainAfterAPartlyFailedImport()
    {
        QFETCH(bool, putBackRefused);
        QFETCH(bool, savedBetween);
        partlyFailedImport();
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = modelFile("TM09") + "<!-- saved in between -->";
        if (savedBetween)
            QVERIFY(writeFile(usr("TM09.xml"), saved));
        const QMap<QString, QByteArray> between = filesBelow(configDirectory());
        const QString journal = configDirectory() + "/" + SettingsImportJournalName;
        const QString copy = usr("TM09.xml.before-import");

        SettingsImportResult result;
        {
            const MoveRestore restore{setSettingsFileMove(refusingMoves(putBackRefused))};
            result = importSettingsFiles(packagePath(*home), settingsFolders());
        }
        QVERIFY(result.valid && result.failed && !result.mixed);
        QCOMPARE(result.refused, putBackRefused);
        QString said;
        if (putBackRefused) {
            QCOMPARE(result.recovery, SettingsImportRecovery::Failed);
            QCOMPARE(result.recoveryNotes.failures.size(), 1);
            said = "Settings import abort, the settings are now partly imported\n" +
                   QDir::toNativeSeparators(usr("TM09.xml")) +
                   " could not be put back as it was before the import: " + result.recoveryNotes.failures.at(0).reason +
                   "\nThe settings were not imported: the earlier import that " + QDir::toNativeSeparators(journal) +
                   " records could not be undone. Close the programs that use the settings files, then import again";
            QCOMPARE(filesBelow(configDirectory()), between);
        } else if (savedBetween) {
            said = PreviousKept +
                   "\nTM09.xml was saved after that import and stays; the file from before the import "
                   "is kept as " +
                   QDir::toNativeSeparators(copy) + "\nSettings import abort";
        } else {
            said = PreviousKept + "\nSettings import abort";
        }

        // The next start.
        QCOMPARE(recoverSettingsImport(settingsFolders()),
                 putBackRefused ? SettingsImportRecovery::RolledBack : SettingsImportRecovery::None);
        QMap<QString, QByteArray> expected{{"comm.xml", "<Genercal/>"}};
        if (savedBetween) {
            expected.insert("usr/TM09.xml", saved);
            expected.insert("usr/TM09.xml.before-import", previousModel);
        } else {
            expected.insert("usr/TM09.xml", previousModel);
        }
        QCOMPARE(filesBelow(configDirectory()), expected);
        QCOMPARE(settingsImportResultText(result), said);
    }

    // A file at a backup name (here from before an earlier import whose removal failed) is never
    // the target of a move: the import does not start, changes nothing and names it.
    void fileAtABackupNameIsNeverReplaced()
    {
        QVERIFY(writeFile(usr("TM09.xml"), importedModel));
        QVERIFY(writeFile(general(), generalXml));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVERIFY(writeFile(usr("TM09.xml"), previousModel));
        QVERIFY(writeFile(usr("TM09.xml.backup"), modelFile("TM09") + "<!-- from before an earlier import -->"));
        const QMap<QString, QByteArray> before = filesBelow(configDirectory());
        const SettingsImportResult result = importSettingsFiles(packagePath(*home), settingsFolders());
        QVERIFY(result.valid && !result.complete() && !result.mixed);
        QCOMPARE(filesBelow(configDirectory()), before);
        QCOMPARE(settingsImportResultText(result),
                 "Settings import abort\n" + QDir::toNativeSeparators(usr("TM09.xml.backup")) +
                     " is from before an earlier import and is in the way: move it elsewhere, then import again");
    }

    // A file the import added: the next start removes it while it is the import's, and leaves one
    // saved since (here after the import could not move in the model file) where it is. A journal of
    // format 1 does not know what the import wrote: the file stays, and may have been saved since.
    void addedFileSavedSinceStays_data()
    {
        QTest::addColumn<QByteArray>("inPlace"); // Krita.xml at the next start
        QTest::addColumn<int>("journalVersion");
        QTest::addColumn<QString>("said"); // empty: Krita.xml goes
        QTest::newRow("the import's file") << profileXml << SettingsImportJournalVersion << QString();
        QTest::newRow("saved since") << QByteArray("<Application name=\"Krita\" path=\"\"><Hotkey/></Application>")
                                     << SettingsImportJournalVersion
                                     << PreviousKept + "\nKrita.xml was saved after that import and stays";
        QTest::newRow("journal of format 1")
            << profileXml << 1 << MaybeSaved + "\nKrita.xml was kept; the import had added it";
    }
    void addedFileSavedSinceStays()
    {
        QFETCH(QByteArray, inPlace);
        QFETCH(int, journalVersion);
        QFETCH(QString, said);
        QVERIFY(writeFile(usr("TM09.xml"), modelFile("TM09")));
        QVERIFY(writeFile(usr("TM09.xml.importing"), modelFile("TM09") + "<!-- new -->"));
        QVERIFY(writeFile(app("Krita.xml"), inPlace));
        QVERIFY(writeFile(configDirectory() + "/" + SettingsImportJournalName,
                          encodeSettingsImportJournal(
                              SettingsImportPhase::Moving,
                              {settingsImportJournalEntry(1, "Krita.xml", false, profileXml),
                               settingsImportJournalEntry(0, "TM09.xml", true, modelFile("TM09") + "<!-- new -->")},
                              journalVersion)));
        SettingsImportRecoveryNotes notes;
        QCOMPARE(recoverSettingsImport(settingsFolders(), &notes), SettingsImportRecovery::RolledBack);
        QMap<QString, QByteArray> expected{{"usr/TM09.xml", modelFile("TM09")}};
        if (!said.isEmpty())
            expected.insert("app/Krita.xml", inPlace);
        QCOMPARE(filesBelow(configDirectory()), expected);
        QCOMPARE(notes.kept.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty()) {
            QCOMPARE(notes.kept.at(0).path, app("Krita.xml"));
            QVERIFY(notes.kept.at(0).copy.isEmpty());
        }
        QCOMPARE(settingsImportRecoveryText(SettingsImportRecovery::RolledBack, notes),
                 said.isEmpty() ? PreviousKept : said);
    }

    // A write of the journal cut short (a kill between its temporary and its move into place)
    // leaves the temporary "settings-import.journal.XXXXXX" beside it: the next start removes it,
    // with or without a journal, and nothing else: not a name of another length or with other
    // characters, not another file's temporary, not a folder or link of that name, not one in
    // another folder.
    void journalTemporariesRemovedAtStart_data()
    {
        QTest::addColumn<bool>("journal"); // a journal is there too (the second write was cut)
        QTest::newRow("the first write cut") << false;
        QTest::newRow("the second write cut") << true;
    }
    void journalTemporariesRemovedAtStart()
    {
        QFETCH(bool, journal);
        const QString base = configDirectory() + "/" + SettingsImportJournalName;
        QVERIFY(writeFile(general(), generalXml));
        QVERIFY(writeFile(usr("TM09.xml"), modelXml));
        if (journal)
            QVERIFY(writeFile(base, encodeSettingsImportJournal(SettingsImportPhase::Writing, {})));
        // The atomic write's own temporary, as it names it, and one of the same form.
        QString ownTemporary;
        {
            QTemporaryFile temporary(base);
            QVERIFY(temporary.open());
            temporary.setAutoRemove(false);
            ownTemporary = temporary.fileName();
        }
        QVERIFY(writeFile(base + ".aB3dE9", "OXTablet settings import 2\nwriting\n"));
        const QStringList others{base + ".aB3dE", base + ".aB3dE9z", base + ".aB-dE9", base + ".importing",
                                 base + "x.aB3dE9", configDirectory() + "/comm.xml.aB3dE9",
                                 usr(QString(SettingsImportJournalName) + ".aB3dE9")};
        for (const QString &other : others)
            QVERIFY(writeFile(other, "not the journal's"));
        QVERIFY(QDir().mkpath(base + ".FoLdEr"));
        QVERIFY(QFile::link(general(), base + ".LiNkEd"));

        QCOMPARE(recoverSettingsImport(settingsFolders()),
                 journal ? SettingsImportRecovery::RolledBack : SettingsImportRecovery::None);
        QVERIFY(!QFileInfo::exists(ownTemporary));
        QVERIFY(!QFileInfo::exists(base + ".aB3dE9"));
        QVERIFY(!QFileInfo::exists(base));
        for (const QString &other : others)
            QVERIFY2(QFileInfo::exists(other), qPrintable(other));
        QVERIFY(QFileInfo(base + ".FoLdEr").isDir());
        QVERIFY(QFileInfo(base + ".LiNkEd").isSymLink());
        QCOMPARE(readFile(general()), generalXml);
        QCOMPARE(readFile(usr("TM09.xml")), modelXml);
    }

    // The journal is read at start like any outside file: only what the importer writes is taken,
    // in its format or in the previous version's (without the new files' size and SHA-256);
    // anything else is removed without touching a settings file.
    void journalReader_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("read");
        const QByteArray digest = QByteArray(64, 'a');
        const auto line = [](const QByteArray &size, const QByteArray &hash) {
            return "OXTablet settings import 2\nmoving\n1 0 " + size + " " + hash + " TM09.xml\nend\n";
        };
        QTest::newRow("as written") << encodeSettingsImportJournal(
                                           SettingsImportPhase::Moving,
                                           {settingsImportJournalEntry(0, "TM09.xml", true, modelXml),
                                            settingsImportJournalEntry(1, "Krita.xml", false, profileXml),
                                            settingsImportJournalEntry(2, "comm.xml", true, generalXml)})
                                    << true;
        QTest::newRow("a name with spaces and digits")
            << line("5", digest).replace("TM09.xml", "12 ab.xml") << true;
        QTest::newRow("the largest size") << line("1048576", digest) << true;
        QTest::newRow("a size above the largest file") << line("1048577", digest) << false;
        QTest::newRow("size 0") << line("0", digest) << false;
        QTest::newRow("a leading zero") << line("05", digest) << false;
        QTest::newRow("a sign") << line("+5", digest) << false;
        QTest::newRow("no size") << line("", digest) << false;
        QTest::newRow("upper-case digest") << line("5", QByteArray(64, 'A')) << false;
        QTest::newRow("a short digest") << line("5", QByteArray(63, 'a')) << false;
        QTest::newRow("a long digest") << line("5", QByteArray(65, 'a')) << false;
        QTest::newRow("not hexadecimal") << line("5", QByteArray(64, 'g')) << false;
        QTest::newRow("the current format without content")
            << QByteArray("OXTablet settings import 2\nmoving\n1 0 TM09.xml\nend\n") << false;
        QTest::newRow("the previous version's") << QByteArray("OXTablet settings import 1\nmoving\n1 0 TM09.xml\n"
                                                              "0 1 Krita.xml\n1 2 comm.xml\nend\n")
                                                << true;
        QTest::newRow("writing") << QByteArray("OXTablet settings import 1\nwriting\n1 0 TM09.xml\nend\n") << true;
        QTest::newRow("no phase") << QByteArray("OXTablet settings import 1\n1 0 TM09.xml\nend\n") << false;
        QTest::newRow("another phase") << QByteArray("OXTablet settings import 1\ndone\nend\n") << false;
        QTest::newRow("no entries") << QByteArray("OXTablet settings import 2\nmoving\nend\n") << true;
        QTest::newRow("no entries, previous version") << QByteArray("OXTablet settings import 1\nmoving\nend\n")
                                                      << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("another first line") << QByteArray("OXTablet settings import 4\nmoving\nend\n") << false;
        QTest::newRow("no last line") << QByteArray("OXTablet settings import 1\nmoving\n1 0 TM09.xml\n") << false;
        QTest::newRow("cut in a line") << QByteArray("OXTablet settings import 1\nmoving\n1 0 TM09") << false;
        QTest::newRow("after the last line")
            << QByteArray("OXTablet settings import 1\nmoving\nend\n1 0 TM09.xml\n") << false;
        QTest::newRow("a path") << QByteArray("OXTablet settings import 1\nmoving\n0 0 ../TM09.xml\nend\n") << false;
        QTest::newRow("a path, current format") << line("5", digest).replace("TM09.xml", "../TM09.xml") << false;
        QTest::newRow("another folder") << QByteArray("OXTablet settings import 1\nmoving\n0 3 TM09.xml\nend\n")
                                        << false;
        QTest::newRow("another general file")
            << QByteArray("OXTablet settings import 1\nmoving\n0 2 TM09.xml\nend\n") << false;
        QTest::newRow("flag 2") << QByteArray("OXTablet settings import 1\nmoving\n2 0 TM09.xml\nend\n") << false;
        QTest::newRow("no name") << QByteArray("OXTablet settings import 1\nmoving\n1 0 \nend\n") << false;
        QTest::newRow("no name, current format") << line("5", digest).replace(" TM09.xml", " ") << false;
        // Format 3: the recovery's records of the copies it keeps, and entries taken over from format 1.
        const QByteArray three = "OXTablet settings import 3\nmoving\n1 0 5 " + digest +
                                 " TM09.xml\n0 1 - - Krita.xml\n"
                                 "1 2 - - comm.xml\n";
        QTest::newRow("format 3, copies kept") << three + "kept 1 12 saved\nkept 3 1 unknown\nend\n" << true;
        QTest::newRow("format 3, a removed file kept") << three + "kept 3 2 removed\nend\n" << true;
        QTest::newRow("format 3, no copies") << three + "end\n" << true;
        QTest::newRow("kept for a file the import added") << three + "kept 2 1 saved\nend\n" << false;
        QTest::newRow("kept out of order") << three + "kept 3 1 saved\nkept 1 1 saved\nend\n" << false;
        QTest::newRow("an entry after a kept line") << three + "kept 1 1 saved\n1 0 - - TM01.xml\nend\n" << false;
        QTest::newRow("kept, copy 0") << three + "kept 1 0 saved\nend\n" << false;
        QTest::newRow("kept in format 2") << line("5", digest).replace("end\n", "kept 1 1 saved\nend\n") << false;
        QTest::newRow("kept while writing")
            << QByteArray(three + "kept 1 1 saved\nend\n").replace("moving", "writing") << false;
        QTest::newRow("carriage return") << QByteArray("OXTablet settings import 1\r\n1 0 TM09.xml\r\nend\r\n")
                                         << false;
    }
    void journalReader()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, read);
        SettingsImportPhase phase = SettingsImportPhase::Writing;
        QVector<SettingsImportJournalEntry> entries;
        int version = 0;
        QCOMPARE(parseSettingsImportJournal(journal, phase, entries, &version), read);
        if (read) {
            QCOMPARE(encodeSettingsImportJournal(phase, entries, version), journal);
            for (const SettingsImportJournalEntry &entry : qAsConst(entries)) {
                if (version < SettingsImportJournalVersion)
                    QCOMPARE(entry.knowsContent(), version == 2);
            }
        } else {
            QVERIFY(entries.isEmpty());
        }

        QVERIFY(writeFile(usr("TM09.xml"), modelXml));
        QVERIFY(writeFile(usr("TM09.xml.backup"), "old"));
        QVERIFY(writeFile(configDirectory() + "/" + SettingsImportJournalName, journal));
        // A recorded copy: a recovery began, and goes on (TM09.xml is not the import's: it stays).
        const bool kept = std::any_of(entries.cbegin(), entries.cend(),
                                      [](const SettingsImportJournalEntry &entry) { return entry.copyNumber > 0; });
        QCOMPARE(recoverSettingsImport(settingsFolders()), !read ? SettingsImportRecovery::Failed
                                                           : phase == SettingsImportPhase::Writing || kept
                                                               ? SettingsImportRecovery::RolledBack
                                                               : SettingsImportRecovery::Finished);
        QVERIFY(!QFileInfo::exists(configDirectory() + "/" + SettingsImportJournalName));
        QCOMPARE(readFile(usr("TM09.xml")), modelXml);
    }

    // Export takes regular files, also through a link (as the settings are read): a piped settings
    // file is left out, without a wait.
    void exportFollowsLinksAndLeavesOutPipes()
    {
        QVERIFY(writeFile(home->path() + "/outside.xml", modelXml));
        QVERIFY(QFile::link(home->path() + "/outside.xml", usr("TM01.xml")));
        QVERIFY(writeFile(usr("TM02.xml"), modelFile("TM02")));
        QVERIFY(mkfifo(QFile::encodeName(general()).constData(), 0600) == 0);
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVector<SettingsPackageFile> read;
        QVERIFY(parseSettingsPackage(readFile(packagePath(*home)), read));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).name, QString("TM01.xml"));
        QCOMPARE(read.at(1).name, QString("TM02.xml"));
    }
};

OX_REGISTER_QTEST(TestSettingsPackage);
#include "tst_settingspackage.moc"
