// The settings package: the bytes export writes, the files import writes back, and what export
// leaves out so that every package it writes reads back.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>
#include <memory>
#include <sys/stat.h>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "pages/settingspackage.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/pages/folderfiles.h"

namespace {

const QByteArray modelXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure version=\"0x100\"/>\n";
const QByteArray generalXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Genercal><Language id=\"3\"/></Genercal>\n";
const QByteArray profileXml = "<Application name=\"Krita\" path=\"C:/krita.exe\"><Hotkey/></Application>\n";

quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

QString packagePath(const TempDataHome &home)
{
    return home.path() + "/backup.oxpkg";
}

} // namespace

class TestSettingsPackage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

    static QString usr(const QString &name) { return userConfigDirectory() + "/" + name; }
    static QString app(const QString &name) { return appConfigDirectory() + "/" + name; }
    static QString general() { return configDirectory() + "/comm.xml"; }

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
        const QByteArray model30 = modelXml + "<!-- 30 -->";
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

    // What import would refuse stays out of the package, so the package imports.
    void exportLeavesOutWhatImportRefuses()
    {
        QVERIFY(writeFile(usr("TM01.xml"), modelXml));
        QVERIFY(writeFile(usr("Entity.xml"), "<!DOCTYPE Configure [<!ENTITY e \"x\">]><Configure>&e;</Configure>"));
        QVERIFY(writeFile(usr("Deep.xml"), QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40)));
        QVERIFY(writeFile(usr("Broken.xml"), "<Configure>"));
        QVERIFY(writeFile(usr("con.xml"), modelXml));
        QVERIFY(writeFile(usr("Big.xml"), "<Configure>" + QByteArray(1024 * 1024, ' ') + "</Configure>"));
        QVERIFY(writeFile(app("Krita.xml"), profileXml));

        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Exported);
        QVector<SettingsPackageFile> files;
        QVERIFY(parseSettingsPackage(readFile(packagePath(*home)), files));
        QStringList names;
        for (const SettingsPackageFile &file : files)
            names << file.name;
        QCOMPARE(names, QStringList({"TM01.xml", "Krita.xml"}));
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
        const QByteArray large = "<Configure>" + QByteArray(1000 * 1000, ' ') + "</Configure>";
        for (int i = 0; i < 17; ++i)
            QVERIFY(writeFile(usr(QString("TM%1.xml").arg(i)), large));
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

    // No more entries than a user's settings hold: a larger package is refused before anything is
    // written, and export does not write one.
    void entryLimit()
    {
        QVector<SettingsPackageFile> files;
        for (int i = 0; i < MaxSettingsPackageEntries; ++i)
            files.append({AppFolderType, QString("P%1.xml").arg(i), profileXml});
        QByteArray package = buildSettingsPackage(files);
        QVector<SettingsPackageFile> read;
        QVERIFY(parseSettingsPackage(package, read));

        // One entry more, written by hand: the table grows by one entry and the data by one file.
        const QByteArray name = "P.xml";
        QByteArray entry(44, '\0');
        qToLittleEndian<quint32>(AppFolderType, entry.data());
        qToLittleEndian<quint32>(quint32(profileXml.size()), entry.data() + 4);
        std::copy(name.cbegin(), name.cend(), entry.data() + 8);
        qToLittleEndian<quint32>(quint32(profileXml.size()) * MaxSettingsPackageEntries, entry.data() + 40);
        const int tableEnd = 20 + 44 * MaxSettingsPackageEntries;
        package = package.left(tableEnd) + entry + package.mid(tableEnd) + profileXml;
        qToLittleEndian<quint32>(quint32(package.size()), package.data() + 12);
        qToLittleEndian<quint32>(quint32(MaxSettingsPackageEntries + 1), package.data() + 16);
        QVERIFY(!parseSettingsPackage(package, read));
        QVERIFY(writeFile(packagePath(*home), package));
        QVERIFY(!importSettingsFiles(packagePath(*home), settingsFolders()).valid);
        QVERIFY(filesBelow(appConfigDirectory()).isEmpty());

        files.append({AppFolderType, "P.xml", profileXml});
        QVERIFY(buildSettingsPackage(files).isEmpty());
        for (const SettingsPackageFile &file : qAsConst(files))
            QVERIFY(writeFile(app(file.name), file.data));
        QCOMPARE(exportSettingsFiles(packagePath(*home), settingsFolders()), SettingsExportResult::Failed);
    }

    // Export takes regular files, also through a link (as the settings are read): a piped settings
    // file is left out, without a wait.
    void exportFollowsLinksAndLeavesOutPipes()
    {
        QVERIFY(writeFile(home->path() + "/outside.xml", modelXml));
        QVERIFY(QFile::link(home->path() + "/outside.xml", usr("TM01.xml")));
        QVERIFY(writeFile(usr("TM02.xml"), modelXml));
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
