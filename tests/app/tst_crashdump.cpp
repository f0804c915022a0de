/*
 * Checks the crash dump's name, the data folders and a real crash. The crash has to happen in a
 * separate helper process, since it ends the process it hits. That helper prints its log folder
 * before crashing, and the test then looks there for the dump and checks its name, time stamp and
 * opening text.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "app/crashdump.h"
#include "app/datafolders.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

class TestCrashDump : public QObject
{
    Q_OBJECT

private slots:
    void fileName()
    {
        // One-digit month, day, hour, minute and second show that each is padded to two digits:
        // 9:05:02 becomes 090502.
        const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 2));
        QCOMPARE(crashDumpFileName(QStringLiteral("/x/V3/log"), time), QStringLiteral("/x/V3/log/Orlix_20260307090502.dmp"));
    }

    void dataFolders()
    {
        TempDataHome home;
        // The folder and a file in it exist beforehand, so the test also shows that
        // makeDataDirectories() keeps what it finds.
        QDir().mkpath(dataBaseDirectory() + QStringLiteral("/conf"));
        QVERIFY(writeFile(dataBaseDirectory() + QStringLiteral("/conf/comm.xml"), "kept"));
        makeDataDirectories();
        for (const char *folder : {"/conf", "/conf/usr", "/conf/app", "/log"})
            QVERIFY2(QDir(dataBaseDirectory() + QLatin1String(folder)).exists(), folder);
        QCOMPARE(readFile(dataBaseDirectory() + QStringLiteral("/conf/comm.xml")), QByteArray("kept"));
        QCOMPARE(logDirectory(), dataBaseDirectory() + QStringLiteral("/log"));
    }

    void crashWritesOneDump_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("dumps");
        QTest::newRow("bad write") << "segv" << 1;
        QTest::newRow("abort") << "abort" << 1;
        QTest::newRow("clean exit") << "none" << 0;
    }

    void crashWritesOneDump()
    {
        QFETCH(QString, how);
        QFETCH(int, dumps);
        TempDataHome home;
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The sanitizers would take the signal first; the handler under test must see it.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0:detect_leaks=0"));
        environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0"));
        helper.setProcessEnvironment(environment);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        helper.start(QStringLiteral(OX_CRASH_HELPER), {how});
        QVERIFY(helper.waitForFinished(kHangGuardMs));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        // A dump is expected exactly when the helper dies by a signal, so the handler must not
        // turn the crash into a normal exit.
        QCOMPARE(helper.exitStatus() == QProcess::CrashExit, dumps == 1);

        const QString folder = QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
        QVERIFY(folder.startsWith(home.path()));
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), dumps);
        // The clean exit leaves no file, and files.first() below needs a non-empty list.
        if (dumps == 0)
            return;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^Orlix_(\\d{14})\\.dmp$")).match(files.first());
        QVERIFY2(match.hasMatch(), qPrintable(files.first()));
        const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddhhmmss"));
        // The stamp has whole seconds only, so the lower bound drops its milliseconds: a start at
        // 12:00:05.300 gives 12:00:04.300 in before, compared as 12:00:04.000.
        QVERIFY2(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after, qPrintable(match.captured(1)));
        const QByteArray content = readFile(folder + QLatin1Char('/') + files.first());
        QVERIFY(content.startsWith("OXTablet crash\nsignal "));
    }
};

OX_REGISTER_QTEST(TestCrashDump);

#include "tst_crashdump.moc"
