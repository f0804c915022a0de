// The foreground program, the running-process list and the facts the single-instance guard asks
// for, from the system's own calls: this test's process stands for the program to be found.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <vector>

#include "app/processinfo.h"
#include "service/apps/foregroundprocess.h"
#include "service/apps/runningprocesses.h"
#include "tests/common/qtestregistry.h"

namespace {

// Brings a path to one form for comparison by text alone, without looking at the disk:
// "C:\Tools\A.exe" becomes "c:/tools/a.exe". Both sides of a comparison must pass through it.
QString samePath(const QString &path)
{
    return QDir::fromNativeSeparators(path).toLower();
}

} // namespace

class TestWindowsProcesses : public QObject
{
    Q_OBJECT

private slots:
    // The process is looked up by file name and then checked by full path, so an entry with the
    // right name but an empty or foreign path fails.
    void snapshotHoldsThisProcessWithItsPath()
    {
        std::vector<ProcessSnapshotEntry> snapshot;
        QVERIFY(takeProcessSnapshot(snapshot));
        const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        int found = 0;
        for (const ProcessSnapshotEntry &entry : snapshot) {
            if (entry.name.compare(ownName, Qt::CaseInsensitive) != 0)
                continue;
            ++found;
            QCOMPARE(samePath(entry.path), samePath(QCoreApplication::applicationFilePath()));
        }
        // Exactly one match is expected, so a second running copy of the same test program would
        // fail this.
        QCOMPARE(found, 1);
    }

    void imagePathOfAProcess()
    {
        // The count is an optional output: it is asked for here and left out in the call for
        // process 0. Its value is not checked.
        unsigned guiObjects = 0;
        const QString path = processImagePath(uint32_t(QCoreApplication::applicationPid()), &guiObjects);
        QCOMPARE(samePath(path), samePath(QCoreApplication::applicationFilePath()));
        QVERIFY(processImagePath(0).isEmpty()); // the idle process has no image to read
    }

    void foregroundWindowsProgram()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("foreground"));
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Polled, since the system's foreground window may still lag behind Qt's report that the
        // window is active.
        QTRY_COMPARE(foregroundProcessId(), uint32_t(QCoreApplication::applicationPid()));
        ProcessEntry process;
        QVERIFY(foregroundProcess(process));
        QCOMPARE(samePath(process.path), samePath(QCoreApplication::applicationFilePath()));
        // The name is the file name without its last suffix, in capitals: "tests.exe" gives
        // "TESTS", and "a.b.exe" gives "A.B".
        QCOMPARE(process.name, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper());
    }

    // Both answers are checked on real processes: this one, which must be alive, and a child that
    // has already ended.
    void processAliveUntilItEnds()
    {
        QVERIFY(isProcessAlive(QCoreApplication::applicationPid()));
        QProcess child;
        child.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
        QVERIFY(child.waitForStarted());
        // Read while the child is still known to QProcess, which gives 0 as the id once the
        // process has finished.
        const qint64 pid = child.processId();
        QVERIFY(child.waitForFinished());
        QVERIFY(!isProcessAlive(pid));
        QVERIFY(!currentUserName().isEmpty());
    }
};

OX_REGISTER_QTEST(TestWindowsProcesses);
#include "tst_winprocesses.moc"
