// OXTablet itself: a silent first start creates the data folders and stays; a second start by the
// same user hands its message to the first and ends with 0.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/qtestregistry.h"

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverAndEnds()
    {
        QTemporaryDir data;
        QTemporaryDir runtime;
        QVERIFY(data.isValid() && runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("OX_SIMULATED_TABLETS"), QStringLiteral("none"));

        QProcess first;
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(QStringLiteral(OX_PROGRAM), {QStringLiteral("--silent")});
        QVERIFY(first.waitForStarted());
        const QDir base(data.path() + QStringLiteral("/OXTablet/V3"));
        for (const char *folder : {"conf", "conf/usr", "conf/app", "log"})
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(base.filePath(QLatin1String(folder))).isDir(), 30000);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(OX_PROGRAM), QStringList());
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QTest::qWait(500);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(10000));
    }
};

OX_REGISTER_QTEST(TestProgram);
#include "tst_program.moc"
