/*
 * Quotes a command for each interpreter, and hands it to a detached thread so that the caller
 * waits only for the short delay.
 */
#include "service/apps/commandline.h"

#include <thread>

#include "service/base/delay.h"

void runCommand(const QString &command)
{
    // The lambda holds its own copy of the command, since the detached thread may outlive the
    // caller's string.
    std::thread launcher([command] { execCommandLine(command); });
    delayMs(20);
    launcher.detach();
}

QString cmdCommandLine(const QString &command)
{
    return QStringLiteral("cmd.exe /s /c \"\"%1\"\"").arg(command);
}

QString shellCommandLine(const QString &command)
{
    QString quoted = command;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QStringLiteral("'%1' &").arg(quoted);
}
