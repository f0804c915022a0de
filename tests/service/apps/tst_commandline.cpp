/*
 * Checks how a program path becomes a command line, first as exact text for cmd.exe and for a
 * POSIX shell, then by running a real script from an awkwardly named folder.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "service/apps/commandline.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void quoting()
    {
        // With /s, cmd.exe strips the first and last quote of the command, so the inner pair must
        // survive to keep the path one word.
        QCOMPARE(cmdCommandLine("C:\\Program Files (x86)\\Krita\\krita.exe"),
                 QString("cmd.exe /s /c \"\"C:\\Program Files (x86)\\Krita\\krita.exe\"\""));
        QCOMPARE(cmdCommandLine("D:\\A&B\\x.exe"), QString("cmd.exe /s /c \"\"D:\\A&B\\x.exe\"\""));
        // A single quote can't be escaped inside single quotes, so the word is closed, \' added
        // and a new one opened.
        QCOMPARE(shellCommandLine("/opt/my apps/it's.sh"), QString("'/opt/my apps/it'\\''s.sh' &"));
    }

    // A program whose path has spaces, quotes and shell characters starts as one word.
    void startsProgramWithSpacesInItsPath()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath("my apps $HOME 'x' ;");
        QVERIFY(QDir().mkpath(folder));
        const QString marker = root.filePath("started");
        const QString program = folder + "/draw it.sh";
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // $0 is the path the shell received; the script writes it one folder up, which is where
        // marker points.
        script.write("#!/bin/sh\necho \"$0\" > \"$(dirname \"$0\")/../started\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const auto startedBy = [&marker] {
            QFile started(marker);
            return started.open(QIODevice::ReadOnly) ? QString::fromUtf8(started.readAll()) : QString();
        };
        runCommand(program);
        QTRY_COMPARE_WITH_TIMEOUT(startedBy(), program + "\n", kHangGuardMs);
    }
};

OX_REGISTER_QTEST(TestCommandLine);

#include "tst_commandline.moc"
