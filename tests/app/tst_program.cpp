// OXTablet itself: a silent first start creates the data folders and stays; a second start by the
// same user hands its message to the first and ends with 0; a settings import a crash cut short is
// undone by the next first start, and left alone by a second one.

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

QProcessEnvironment programEnvironment(const QTemporaryDir &data, const QTemporaryDir &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("OX_SIMULATED_TABLETS"), QStringLiteral("none"));
    return environment;
}

// The program under a path of its own in `folder` (a hard link, else a copy): its single-instance
// key differs from that of the program the other tests start, which may run meanwhile.
QString programOfItsOwn(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("OXTablet"));
    if (::link(OX_PROGRAM, QFile::encodeName(path).constData()) == 0)
        return path;
    if (!QFile::copy(QStringLiteral(OX_PROGRAM), path))
        return {};
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverAndEnds()
    {
        QTemporaryDir data;
        QTemporaryDir runtime;
        QVERIFY(data.isValid() && runtime.isValid());
        const QProcessEnvironment environment = programEnvironment(data, runtime);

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

    // An import cut after the model file was moved in, before "comm.xml" was: a first start puts
    // the old model file back before it reads it; a second start leaves it to the first (which may
    // be importing).
    void cutImportUndoneByTheFirstStart()
    {
        QTemporaryDir data;
        QTemporaryDir runtime;
        QVERIFY(data.isValid() && runtime.isValid());
        const QProcessEnvironment environment = programEnvironment(data, runtime);
        const QString conf = data.path() + QStringLiteral("/OXTablet/V3/conf");
        QVERIFY(QDir().mkpath(conf + QStringLiteral("/usr")));
        const QByteArray previous = "<Configure><Tablet model=\"TM09\"/></Configure>";
        const QByteArray imported = "<Configure><Tablet model=\"TM09\"/><Pen/></Configure>";
        const QString journal = conf + QStringLiteral("/settings-import.journal");
        // What the journal records of a new file: its size and SHA-256.
        const auto entry = [](const QByteArray &data) {
            return QByteArray::number(data.size()) + ' ' +
                   QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        };
        const auto cutImport = [&] {
            return writeFile(conf + QStringLiteral("/usr/TM09.xml"), imported) &&
                   writeFile(conf + QStringLiteral("/usr/TM09.xml.backup"), previous) &&
                   writeFile(conf + QStringLiteral("/comm.xml"), "<Genercal/>") &&
                   writeFile(conf + QStringLiteral("/comm.xml.importing"), "<Genercal><Pen/></Genercal>") &&
                   writeFile(journal, "OXTablet settings import 2\nmoving\n1 0 " + entry(imported) + " TM09.xml\n1 2 " +
                                          entry("<Genercal><Pen/></Genercal>") + " comm.xml\nend\n");
        };
        const auto undone = [&] {
            QCOMPARE(readFile(conf + QStringLiteral("/usr/TM09.xml")), previous);
            QCOMPARE(readFile(conf + QStringLiteral("/comm.xml")), QByteArray("<Genercal/>"));
            QVERIFY(!QFileInfo::exists(conf + QStringLiteral("/usr/TM09.xml.backup")));
            QVERIFY(!QFileInfo::exists(conf + QStringLiteral("/comm.xml.importing")));
        };
        const QString program = programOfItsOwn(runtime);
        QVERIFY(!program.isEmpty());
        const auto start = [&environment, &program](QProcess &process, const QStringList &arguments) {
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::ForwardedChannels);
            process.start(program, arguments);
        };

        QVERIFY(cutImport());
        QProcess first;
        start(first, {QStringLiteral("--silent")});
        QVERIFY(first.waitForStarted(kHangGuardMs));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(journal), kHangGuardMs);
        undone();

        QVERIFY(cutImport());
        QProcess second;
        start(second, {});
        QVERIFY(second.waitForFinished(kHangGuardMs));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QFileInfo::exists(journal));
        QCOMPARE(readFile(conf + QStringLiteral("/usr/TM09.xml")), imported);
        first.kill();
        QVERIFY(first.waitForFinished(kHangGuardMs));

        QProcess next;
        start(next, {QStringLiteral("--silent")});
        QVERIFY(next.waitForStarted(kHangGuardMs));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(journal), kHangGuardMs);
        undone();
        next.kill();
        QVERIFY(next.waitForFinished(kHangGuardMs));
    }
};

OX_REGISTER_QTEST(TestProgram);
#include "tst_program.moc"
