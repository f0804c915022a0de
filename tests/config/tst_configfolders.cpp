/*
 * Tests the rules for names that may become file names, and the folders and paths built from them.
 * The first two tests are table driven: isSafeFileName() must accept or refuse a name, and
 * makeSafeFileName() must turn an unusable name into one that isSafeFileName() accepts. The
 * remaining tests ask for the settings paths and check what exists on disk afterwards, since some
 * calls create folders but none of them may create the file. They work inside a temporary data
 * home that lives for one test run.
 */
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <memory>

#include "config/configfolders.h"
#include "config/safefilename.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file; without it the
// meta-object code for the slots is not compiled in.
class TestConfigFolders : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

private slots:
    void init()
    {
        // QTest calls init() and cleanup() around every data row too, so no row sees folders that
        // another one left behind.
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup() { home.reset(); }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");

        QTest::newRow("plain") << "TM10" << true;
        QTest::newRow("inner spaces") << "OX Pen 13 Pro" << true;
        QTest::newRow("dots inside") << "v1.2 model" << true;
        QTest::newRow("unicode") << QString::fromUtf8("Stift Größe 2") << true;
        QTest::newRow("device name inside") << "CONSOLE" << true;
        // Device numbers start at 1: COM1, COM3 and LPT9 are refused, COM0 is an ordinary name.
        QTest::newRow("COM0 is no device") << "COM0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("parent path") << "../evil" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("drive") << "C:evil" << false;
        QTest::newRow("stream") << "model:stream" << false;
        QTest::newRow("newline") << "TM\n10" << false;
        // The zero character is appended separately because a C string literal converted to
        // QString would end at it, leaving the harmless "TM".
        QTest::newRow("nul char") << QString("TM") + QChar(0) + "10" << false;
        QTest::newRow("delete char") << QString("TM") + QChar(0x7f) << false;
        QTest::newRow("less") << "a<b" << false;
        QTest::newRow("greater") << "a>b" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("pipe") << "a|b" << false;
        QTest::newRow("question") << "a?b" << false;
        QTest::newRow("star") << "a*" << false;
        QTest::newRow("trailing dot") << "TM10." << false;
        QTest::newRow("trailing space") << "TM10 " << false;
        QTest::newRow("NUL") << "NUL" << false;
        QTest::newRow("con lower case") << "con" << false;
        QTest::newRow("COM1") << "COM1" << false;
        QTest::newRow("LPT9") << "lpt9" << false;
        // U+00B9 is the superscript one, which Windows accepts as the digit of a device name.
        QTest::newRow("COM superscript") << QString("COM") + QChar(0x00B9) << false;
        QTest::newRow("device with extension") << "NUL.backup" << false;
        // The part before the dot is "AUX ", so the space has to be ignored before the comparison
        // with the device names.
        QTest::newRow("device with space before extension") << "AUX .x" << false;
        // These four bytes are one character above U+FFFF, which QString holds as the two units
        // D83C DFA8. The next three rows use the same units alone or swapped, and those are
        // refused.
        QTest::newRow("surrogate pair") << QString::fromUtf8("Paint \xF0\x9F\x8E\xA8") << true;
        QTest::newRow("unpaired high surrogate") << QString("Paint") + QChar(0xD83C) << false;
        QTest::newRow("unpaired low surrogate") << QString(QChar(0xDFA8)) + "Paint" << false;
        QTest::newRow("reversed pair") << QString("a") + QChar(0xDFA8) + QChar(0xD83C) << false;
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeFileName(name), safe);
    }

    void makeSafeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("safe stays") << "Krita 5"
                                    << "Krita 5";
        QTest::newRow("unicode stays") << QString::fromUtf8("Clip Studio Größe")
                                       << QString::fromUtf8("Clip Studio Größe");
        QTest::newRow("parent path") << "../../evil"
                                     << ".._.._evil";
        QTest::newRow("absolute path") << "/etc/passwd"
                                       << "_etc_passwd";
        // The colon and the backslash after it are replaced one for one, hence the two underscores
        // after the C.
        QTest::newRow("windows path") << "C:\\Windows\\evil"
                                      << "C__Windows_evil";
        QTest::newRow("forbidden characters") << "a<b>c\"d|e?f*"
                                              << "a_b_c_d_e_f_";
        QTest::newRow("control character") << "tab\there"
                                           << "tab_here";
        QTest::newRow("unpaired surrogates") << QString(QChar(0xDFA8)) + "Paint" + QChar(0xD83C) << "_Paint_";
        // Dots and spaces at the end are cut, not replaced, and cutting goes on through a mixture
        // of both.
        QTest::newRow("trailing dots and spaces") << "Krita. . "
                                                  << "Krita";
        QTest::newRow("device name") << "NUL"
                                     << "_NUL";
        QTest::newRow("device name with extension") << "con.txt"
                                                    << "_con.txt";
        // Cutting the dot leaves COM1, still a device name, so the underscore in front is needed
        // as well.
        QTest::newRow("device name after cleaning") << "COM1."
                                                    << "_COM1";
        QTest::newRow("empty") << ""
                               << "fallback";
        // Both dots count as trailing and are cut; nothing remains, so the fallback is used.
        QTest::newRow("dot dot") << ".."
                                 << "fallback";
        QTest::newRow("only spaces") << "   "
                                     << "fallback";
    }

    void makeSafeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        // The leading :: is required: inside the class the plain name means this test method,
        // which takes no arguments.
        QCOMPARE(::makeSafeFileName(name, "fallback"), fileName);
        QVERIFY(isSafeFileName(fileName));
    }

    void foldersLieBelowTheDataLocation()
    {
        const QString conf = configDirectory();
        QVERIFY2(conf.startsWith(home->path() + "/"), qPrintable(conf));
        QVERIFY(conf.endsWith("/V3/conf"));
        QVERIFY(QFileInfo(conf).isDir());
        QCOMPARE(userConfigDirectory(), conf + "/usr");
        QCOMPARE(appConfigDirectory(), conf + "/app");
        QVERIFY(QFileInfo(conf + "/app").isDir());
        QCOMPARE(generalConfigPath(), conf + "/comm.xml");
        // Asking for the path creates the folders checked above but must not create the file, or a
        // missing file could no longer be told from an empty one.
        QVERIFY(!QFileInfo::exists(conf + "/comm.xml"));
    }

    void userConfigPathCreatesTheFolderButNotTheFile()
    {
        const QString path = userConfigPath("OX Pen 13");
        QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
        QCOMPARE(QFileInfo(path).fileName(), QString("OX Pen 13.xml"));
        QCOMPARE(QFileInfo(path).path(), configDirectory() + "/usr");
        QVERIFY(!QFileInfo::exists(path));
        // The default lies in the Qt resources, hence the ":/" prefix, and needs no folder on
        // disk.
        QCOMPARE(defaultConfigPath("OX Pen 13"), QString(":/res/conf/OX Pen 13.xml"));
    }

    void unsafeModelHasNoPath()
    {
        // An empty path is the refusal. Both functions have to check the name, as "../../evil"
        // would otherwise lead out of their folders.
        for (const QString &model :
             {QString(), QString(".."), QString("../../evil"), QString("COM3"), QString("C:\\Windows\\x")}) {
            QVERIFY2(userConfigPath(model).isEmpty(), qPrintable(model));
            QVERIFY2(defaultConfigPath(model).isEmpty(), qPrintable(model));
        }
    }
};

OX_REGISTER_QTEST(TestConfigFolders);

#include "tst_configfolders.moc"
