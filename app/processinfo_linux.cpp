/*
 * Asks the password database for the user's name, and /proc or, failing that, a null signal
 * whether a process id is still in use.
 */
#include "app/processinfo.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

QString currentUserName()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(std::size_t(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

bool isProcessAlive(qint64 pid)
{
    // kill() treats 0 and negative ids as process groups, and a wide id such as 4294967297 would
    // shrink to 1 in pid_t.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // "pid (name) S ...": the state follows the last parenthesis. A zombie has ended.
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        if (close < 0 || close + 2 >= line.size())
            return true;
        const char state = line.at(close + 2);
        return state != 'Z' && state != 'X';
    }
    // Signal 0 delivers nothing and only tests the target; EPERM means it exists but belongs to
    // someone else.
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
