// A program that the single-instance tests start several times. It constructs the application
// object as the driver program does and reports on standard output, one line each:
//   primary <server name>            this process became the primary
//   secondary <id> <primary pid> <primary user>
//   started                          (primary) a start that may not run as secondary handed over
//   message <id> <base64 bytes>      (primary) a message arrived
//   sent <1|0>                       (secondary) the result of --send
// Options: --key <text> (user data that keeps the test's instances apart), --send <text>,
// --timeout <ms> (the waits for the primary; the hang guard when left out), --hold (stay until
// standard input says "quit" or closes), --no-secondary, --print-key (print the instance key and end).

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "app/singleapplication.h"
#include "tests/common/hangguard.h"
#include "tests/common/heldscreens.h"
#include "widgets/programversion.h"

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

const char *argumentAfter(int argc, char *argv[], const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

bool hasArgument(int argc, char *argv[], const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    const QString key = QString::fromLocal8Bit(argumentAfter(argc, argv, "--key"));
    const char *send = argumentAfter(argc, argv, "--send");
    const char *timeoutText = argumentAfter(argc, argv, "--timeout");
    const int timeout = timeoutText ? std::atoi(timeoutText) : kHangGuardMs;
    const bool hold = hasArgument(argc, argv, "--hold");

    if (hasArgument(argc, argv, "--print-key")) {
        QCoreApplication application(argc, argv);
        say(makeServerName(currentInstanceIdentity(QStringList{key}), SingleApplicationOption::User).toLatin1());
        return 0;
    }

    SingleApplication application(argc, argv, !hasArgument(argc, argv, "--no-secondary"), SingleApplicationOption::User,
                                  timeout, key);
    holdOffscreenScreens();
    if (application.isPrimary()) {
        say("primary " +
            makeServerName(currentInstanceIdentity(application.userData()), SingleApplicationOption::User).toLatin1());
        QObject::connect(&application, &SingleApplication::instanceStarted, [] { say("started"); });
        QObject::connect(&application, &SingleApplication::receivedMessage, [](quint32 id, const QByteArray &message) {
            say("message " + QByteArray::number(id) + ' ' + message.toBase64());
        });
    } else {
        say("secondary " + QByteArray::number(application.instanceId()) + ' ' +
            QByteArray::number(application.primaryPid()) + ' ' + application.primaryUser().toUtf8());
        if (send)
            say(application.sendMessage(QByteArray(send), timeout) ? "sent 1" : "sent 0");
        if (!hold)
            return 0;
    }

    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&input, &notifier] {
        const QByteArray line = input.readLine();
        if (line.isEmpty() || line.trimmed() == "quit") {
            notifier.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return application.exec();
}
