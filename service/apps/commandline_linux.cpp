// Linux: the command goes to /bin/sh -c. The shell starts it in the background and returns, and is
// reaped here, so that no zombie is left behind.

#include "service/apps/commandline.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

bool execCommandLine(const QString &command)
{
    const QByteArray script = shellCommandLine(command).toUtf8();
    char shell[] = "/bin/sh";
    char option[] = "-c";
    char *arguments[] = {shell, option, const_cast<char *>(script.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell, nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}
