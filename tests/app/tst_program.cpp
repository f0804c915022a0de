// OXTablet itself: a silent first start creates the data folders and stays; a second start by the
// same user hands its message to the first and ends with 0.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/hangguard.h"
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
        QVERIFY(first.waitForStarted(kHangGuardMs));
        const QDir base(data.path() + QStringLiteral("/OXTablet/V3"));
        for (const char *folder : {"conf", "conf/usr", "conf/app", "log"})
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(base.filePath(QLatin1String(folder))).isDir(), kHangGuardMs);

        // A later start hands its message over and ends with 0 while the first runs (were the first
        // gone, it would become the primary and stay): the third shows that the first outlived the
        // second's message.
        for (int start = 2; start <= 3; ++start) {
            QProcess later;
            later.setProcessEnvironment(environment);
            later.setProcessChannelMode(QProcess::ForwardedChannels);
            later.start(QStringLiteral(OX_PROGRAM), QStringList());
            QVERIFY2(later.waitForFinished(kHangGuardMs), qPrintable(QString::number(start)));
            QCOMPARE(later.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.exitCode(), 0);
        }
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(kHangGuardMs));
    }
};

OX_REGISTER_QTEST(TestProgram);
#include "tst_program.moc"
