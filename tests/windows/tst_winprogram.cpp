// Program start on Windows: the crash-dump writer that start-up installs.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <windows.h>

#include "app/crashdump.h"
#include "app/datafolders.h"
#include "tests/common/qtestregistry.h"

class TestWindowsProgram : public QObject
{
    Q_OBJECT

private slots:
    // Nothing really crashes: the handler is installed, then the writer is called directly with an
    // exception record made up here and the live context of this thread.
    void crashWritesOneMinidumpIntoTheLogFolder()
    {
        const QString folder = logDirectory();
        QVERIFY(QDir().mkpath(folder));
        const QStringList dumps{QStringLiteral("Orlix_*.dmp")};
        // Dumps left by earlier runs are removed first, or the count of one below would include
        // them.
        for (const QString &old : QDir(folder).entryList(dumps, QDir::Files))
            QFile::remove(folder + QLatin1Char('/') + old);

        installCrashHandler();
        EXCEPTION_RECORD record = {};
        record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
        CONTEXT context = {};
        RtlCaptureContext(&context);
        EXCEPTION_POINTERS pointers = {&record, &context};
        // Both calls return the same value, so only the number of files shows that the second
        // wrote nothing.
        QCOMPARE(writeCrashDump(&pointers), long(EXCEPTION_EXECUTE_HANDLER));
        QCOMPARE(writeCrashDump(&pointers), long(EXCEPTION_EXECUTE_HANDLER)); // a second report writes none

        const QStringList written = QDir(folder).entryList(dumps, QDir::Files);
        QCOMPARE(written.size(), 1);
        QFile dump(folder + QLatin1Char('/') + written.first());
        QVERIFY(dump.open(QIODevice::ReadOnly));
        // A minidump file begins with the signature "MDMP".
        QCOMPARE(dump.read(4), QByteArray("MDMP"));
        // QFile closes the file before removing it, which Windows needs here as the dump is still
        // open for reading.
        dump.remove();
    }
};

OX_REGISTER_QTEST(TestWindowsProgram);
#include "tst_winprogram.moc"
