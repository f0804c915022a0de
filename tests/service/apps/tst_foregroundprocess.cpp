#include <QCoreApplication>
#include <QTest>
#include <unistd.h>

#include "service/apps/foregroundprocess.h"
#include "service/apps/thirdapp.h"
#include "service/simulation/foregroundstandin.h"
#include "tests/common/qtestregistry.h"

class TestForegroundProcess : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Both sources must go, since foregroundFromEnvironment begins by expecting no foreground
        // program at all.
        clearStandInForeground();
        qunsetenv("OX_FOREGROUND_PROCESS");
    }

    void nameFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "C:\\Apps\\krita.exe"
                                      << "KRITA";
        QTest::newRow("dots in the name") << "C:\\GIMP 2\\bin\\gimp-2.10.exe"
                                          << "GIMP-2.10";
        QTest::newRow("unix path") << "/opt/krita/krita"
                                   << "KRITA";
        QTest::newRow("mixed separators") << "C:/Program Files\\SAI/sai2.exe"
                                          << "SAI2";
        // The name is upper-cased and cut at the last dot only, so tool.tar.gz gives TOOL.TAR.
        QTest::newRow("only the last extension") << "C:\\Apps\\tool.tar.gz"
                                                 << "TOOL.TAR";
        QTest::newRow("folder") << "C:\\Apps\\"
                                << "";
        // Here the last dot is the first character of the file name, so nothing remains before it.
        QTest::newRow("extension only") << "C:\\Apps\\.exe"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void nameFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(processNameFromPath(path), name);
    }

    void foregroundFromStandIn()
    {
        ProcessEntry process;
        setStandInForegroundPath("C:\\Program Files\\SAI2\\sai2.exe");
        QVERIFY(foregroundProcess(process));
        QCOMPARE(process.name, QString("SAI2"));
        QCOMPARE(process.path, QString("C:\\Program Files\\SAI2\\sai2.exe"));
        QCOMPARE(appFamilyCode(process), 258);

        // An empty path means no foreground program: the call returns false and leaves the
        // caller's entry as it was.
        setStandInForegroundPath(QString());
        QVERIFY(!foregroundProcess(process));
        QCOMPARE(process.name, QString("SAI2")); // untouched

        // Given an id instead of a path, the lookup must arrive at this test's own executable.
        setStandInForegroundProcess(uint32_t(getpid()));
        QVERIFY(foregroundProcess(process));
        QCOMPARE(process.path, QCoreApplication::applicationFilePath());

        setStandInForegroundProcess(0);
        QVERIFY(!foregroundProcess(process));
    }

    void foregroundFromEnvironment()
    {
        ProcessEntry process;
        QVERIFY(!foregroundProcess(process));
        qputenv("OX_FOREGROUND_PROCESS", "C:\\Apps\\krita.exe");
        QVERIFY(foregroundProcess(process));
        QCOMPARE(process.name, QString("KRITA"));
        // The variable accepts a process id as well as a path.
        qputenv("OX_FOREGROUND_PROCESS", QByteArray::number(getpid()));
        QVERIFY(foregroundProcess(process));
        QCOMPARE(process.path, QCoreApplication::applicationFilePath());

        setStandInForegroundPath("C:\\Apps\\gimp-2.10.exe"); // takes precedence
        QVERIFY(foregroundProcess(process));
        QCOMPARE(process.name, QString("GIMP-2.10"));
    }

    void imagePath()
    {
        // Starts at an arbitrary value so that a count which was never written would show up, most
        // clearly in the failing call below, which must reset it to 0.
        unsigned guiObjects = 1234;
        QCOMPARE(processImagePath(uint32_t(getpid()), &guiObjects), QCoreApplication::applicationFilePath());
        QVERIFY(guiObjects >= 3); // at least the standard streams

        guiObjects = 1234;
        QVERIFY(processImagePath(0, &guiObjects).isEmpty());
        QCOMPARE(guiObjects, 0u);
    }
};

OX_REGISTER_QTEST(TestForegroundProcess);

#include "tst_foregroundprocess.moc"
