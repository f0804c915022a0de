#pragma once
// Runs the limited writer (limitedwriter_linux.cpp) beside the test on the test's data folder:
// one save under a file-size limit. Its answer, "saved" or "failed", or what went wrong.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

inline QString runLimitedWriter(int limitBytes, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/limitedwriter"),
                QStringList{QCoreApplication::applicationName(), QString::number(limitBytes)} + arguments);
    if (!child.waitForFinished(120000)) // a hang guard only
        return QStringLiteral("did not finish");
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("exit code %1").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}
