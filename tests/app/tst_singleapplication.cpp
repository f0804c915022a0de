/*
 * Checks the single-instance start-up of the program by running a helper as real processes and
 * reading the lines it prints; two tests call the key, frame and block functions directly instead.
 * A process test takes a fresh key, starts helpers that share it, and waits for a "primary " or
 * "secondary " line before it relies on a role. Helpers started with "--hold" stay until quit(),
 * after which finish() checks their exit and gathers the rest of their output. Comparing that
 * complete output is what shows that nothing was printed twice or unexpectedly.
 */
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSet>
#include <QSharedMemory>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <vector>

#include "app/processinfo.h"
#include "app/singleinstanceprotocol.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "widgets/programversion.h"

namespace {

// A key no earlier run used: the process id alone comes back, and a run that was killed leaves its
// shared memory behind.
QString uniqueKey()
{
    return QStringLiteral("tst-") + QUuid::createUuid().toString(QUuid::Id128);
}

// One run of the helper program; its standard output is collected line by line.
class Instance
{
public:
    // Starts the helper without waiting for it; callers learn of its progress through
    // waitForLine() or finish(). Its error output is forwarded, so log text never mixes with the
    // lines the tests compare.
    explicit Instance(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_FATAL_WARNINGS")); // the helper logs expected warnings
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(OX_SINGLE_INSTANCE_HELPER), arguments);
    }
    Instance(const QString &key, QStringList arguments)
        : Instance(QStringList{QStringLiteral("--key"), key} + arguments)
    {
    }
    // A failed QVERIFY returns from the test at once, so a helper may still hold its key here; it
    // is killed rather than asked to quit.
    ~Instance()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kHangGuardMs);
        }
    }

    // Waits until some line starts with prefix (the empty prefix: any line).
    bool waitForLine(const QByteArray &prefix, int timeout = kHangGuardMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            // Output is collected before the process state is looked at, so a line printed just
            // before the helper ended still counts.
            collect();
            if (!lines(prefix).isEmpty())
                return true;
            const qint64 remaining = timeout - timer.elapsed();
            if (remaining <= 0 || process.state() == QProcess::NotRunning)
                return false;
            // Waits in slices of at most 100 ms, so that the end of the process and the deadline
            // are looked at again: with 250 ms left and no output, the slices are 100, 100 and
            // about 50 ms.
            process.waitForReadyRead(int(std::min<qint64>(remaining, 100)));
        }
    }

    // Searches everything printed so far and consumes nothing, so the same line is found again by
    // a later call. Empty pieces, such as the one after the last newline, are dropped.
    QList<QByteArray> lines(const QByteArray &prefix = QByteArray())
    {
        collect();
        QList<QByteArray> found;
        for (const QByteArray &line : output.split('\n')) {
            if (!line.isEmpty() && line.startsWith(prefix))
                found << line;
        }
        return found;
    }

    // True only for a normal exit with code 0; a killed helper gives false. The last collect()
    // takes what was printed up to the end, so lines() is complete afterwards.
    bool finish(int timeout = kHangGuardMs)
    {
        const bool finished = process.state() == QProcess::NotRunning || process.waitForFinished(timeout);
        collect();
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The channel closes only after the pending "quit" has been written, so the helper gets the
    // command first and the end of its input next.
    void quit()
    {
        process.write("quit\n");
        process.closeWriteChannel();
    }

    // QProcess gives 0 once the process has ended, so the id must be read while the helper runs.
    qint64 pid() const { return process.processId(); }

    QProcess process;

private:
    void collect() { output += process.readAllStandardOutput(); }

    QByteArray output;
};

// The line a primary prints for a received message. Base64 keeps a text with blanks in one field:
// id 2 and "again" give "message 2 YWdhaW4=".
QByteArray messageLine(quint32 id, const QByteArray &text)
{
    return "message " + QByteArray::number(id) + ' ' + text.toBase64();
}

// The byte may already lie in the socket's buffer, where waitForReadyRead() would wait for further
// data that never comes; hence the look at bytesAvailable() first.
bool readAck(QLocalSocket &socket)
{
    if (socket.bytesAvailable() < 1 && !socket.waitForReadyRead(kHangGuardMs))
        return false;
    char ack = 0;
    return socket.getChar(&ack) && ack == kAcknowledge;
}

// Builds an init message by hand, so that a kind outside ConnectionKind can be sent. The checksum
// is written in a statement of its own because it covers the bytes already in the message; it is
// correct, which leaves the kind as the only fault.
QByteArray initWithKind(const QString &name, qint8 kind)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << name.toLatin1() << kind << quint32(7);
    out << qChecksum(message.constData(), uint(message.size()));
    return message;
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void instanceKey()
    {
        const InstanceIdentity base{QStringLiteral("OXTablet"),
                                    QString(),
                                    QString(),
                                    {},
                                    QStringLiteral("3.5.9.13"),
                                    QStringLiteral("C:/Program Files/ORLIX/OXTablet.exe"),
                                    QStringLiteral("alice")};
        const QString name = makeServerName(base, SingleApplicationOption::User);
        // The length is fixed whatever the identity holds. A slash would matter because the name
        // becomes part of a socket path on Unix.
        QCOMPARE(name.size(), 44);
        QVERIFY(!name.contains(QLatin1Char('/')));

        // Each case changes one field of a copy of base; "same" says whether the name must stay
        // equal under the given options.
        const struct
        {
            const char *change;
            void (*apply)(InstanceIdentity &);
            SingleApplicationOptions options;
            bool same;
        } cases[] = {
            {"other user", [](InstanceIdentity &i) { i.userName = QStringLiteral("bob"); },
             SingleApplicationOption::User, false},
            {"other user, not user scope", [](InstanceIdentity &i) { i.userName = QStringLiteral("bob"); }, {}, true},
            {"path in other case", [](InstanceIdentity &i) { i.executablePath = i.executablePath.toUpper(); },
             SingleApplicationOption::User, true},
            {"other path", [](InstanceIdentity &i) { i.executablePath = QStringLiteral("D:/OXTablet.exe"); },
             SingleApplicationOption::User, false},
            {"other path, path excluded", [](InstanceIdentity &i) { i.executablePath = QStringLiteral("D:/x.exe"); },
             SingleApplicationOption::User | SingleApplicationOption::ExcludeAppPath, true},
            {"other version", [](InstanceIdentity &i) { i.applicationVersion = QStringLiteral("3.5.9.14"); },
             SingleApplicationOption::User, false},
            {"other version, version excluded",
             [](InstanceIdentity &i) { i.applicationVersion = QStringLiteral("3.5.9.14"); },
             SingleApplicationOption::User | SingleApplicationOption::ExcludeAppVersion, true},
            {"user data", [](InstanceIdentity &i) { i.userData = QStringList{QStringLiteral("x")}; },
             SingleApplicationOption::User, false},
        };
        for (const auto &c : cases) {
            InstanceIdentity changed = base;
            c.apply(changed);
            // The reference is made with the case's own options, so only the changed field can
            // cause a difference. User "bob" instead of "alice", for example, changes the name
            // with the User option and leaves it alone without it.
            const QString reference = makeServerName(base, c.options);
            QVERIFY2((makeServerName(changed, c.options) == reference) == c.same, c.change);
        }
    }

    void framesAndBlock()
    {
        // Lengths from 0 to 65536 are accepted, both ends included. The last case guards against
        // narrowing: 2^40 cut to 32 bits would be 0 and would pass.
        const struct
        {
            qint64 length;
            bool accepted;
        } frames[] = {{0, true}, {65536, true}, {-1, false}, {65537, false}, {qint64(1) << 40, false}};
        for (const auto &f : frames) {
            // No case uses -99, so an accepted frame that left length unset would fail the
            // comparison below.
            qint64 length = -99;
            QCOMPARE(readLengthFrame(lengthFrame(f.length), length), f.accepted);
            if (f.accepted)
                QCOMPARE(length, f.length);
        }
        qint64 length = 0;
        QVERIFY(!readLengthFrame(lengthFrame(5).left(7), length));

        SingleInstanceBlock block{};
        setBlockUser(block, QString(100, QChar(0x00E9))); // 200 bytes of UTF-8
        // The name is cut between characters: 126 bytes are 63 whole ones, and a 127th byte would
        // be the first half of the 64th.
        QCOMPARE(int(qstrnlen(block.primaryUser, sizeof(block.primaryUser))), 126);
        QCOMPARE(QString::fromUtf8(block.primaryUser), QString(63, QChar(0x00E9)));
        // The checksum has to be renewed after each change to the block; the changed secondary
        // count below, without a new checksum, makes the block inconsistent.
        block.checksum = blockChecksum(block);
        QVERIFY(blockConsistent(block));
        block.secondary += 1;
        QVERIFY(!blockConsistent(block));
    }

    // The program's key: its names, user data, version 3.5.9.13, executable path and user.
    void programKey()
    {
        const QString key = uniqueKey();
        Instance printer(key, {QStringLiteral("--print-key")});
        QVERIFY(printer.finish());
        const QString helper = QStringLiteral(OX_SINGLE_INSTANCE_HELPER);
        // The expected identity is put together here independently of the helper. The value given
        // to --key appears as its user data, and the path is the canonical one, with symbolic
        // links resolved.
        const InstanceIdentity identity{
            QFileInfo(helper).fileName(),          QString(),        QString(), {key}, QStringLiteral("3.5.9.13"),
            QFileInfo(helper).canonicalFilePath(), currentUserName()};
        QCOMPARE(QString::fromLatin1(printer.lines().value(0)),
                 makeServerName(identity, SingleApplicationOption::User));
        // Ties the version written out above to the program's own: when kProgramVersion changes,
        // both literals in this test must change with it.
        QCOMPARE(QByteArray(kProgramVersion), QByteArray("3.5.9.13"));
    }

    void simultaneousStartsGiveOnePrimary()
    {
        const QString key = uniqueKey();
        std::vector<std::unique_ptr<Instance>> instances;
        // All six are started before any output is awaited, so that they compete for the role of
        // primary.
        for (int i = 0; i < 6; ++i)
            instances.push_back(std::make_unique<Instance>(key, QStringList{QStringLiteral("--hold")}));

        Instance *primary = nullptr;
        QSet<uint> secondaryIds;
        for (auto &instance : instances) {
            // Any first line will do, since which instance becomes primary is open.
            QVERIFY(instance->waitForLine(QByteArray()));
            const QByteArray line = instance->lines().first();
            if (line.startsWith("primary ")) {
                QVERIFY2(!primary, "two primaries");
                primary = instance.get();
            } else {
                QVERIFY2(line.startsWith("secondary "), line.constData());
                secondaryIds.insert(line.split(' ').at(1).toUInt());
            }
        }
        QVERIFY(primary);
        // Six starts less one primary leave five secondaries. Comparing the set also finds
        // duplicates: two secondaries with the same id would leave only four entries.
        QCOMPARE(secondaryIds, (QSet<uint>{1, 2, 3, 4, 5}));
        // Every secondary names the primary's process and user.
        for (auto &instance : instances) {
            if (instance.get() == primary)
                continue;
            // The fields are "secondary", the id, the primary's process id and its user name. The
            // helpers still run at this point, so pid() is valid.
            const QList<QByteArray> fields = instance->lines().first().split(' ');
            QCOMPARE(fields.at(2).toLongLong(), primary->pid());
            QCOMPARE(QString::fromUtf8(fields.value(3)), currentUserName());
        }
        // Everyone is told to quit only now; an earlier end of the primary could have let a second
        // instance take its role rightly.
        for (auto &instance : instances)
            instance->quit();
        for (auto &instance : instances)
            QVERIFY(instance->finish());
    }

    void messageArrivesOnce()
    {
        const QString key = uniqueKey();
        Instance primary(key, {QStringLiteral("--hold")});
        QVERIFY(primary.waitForLine("primary "));

        Instance first(key, {QStringLiteral("--send"), QStringLiteral("ORLIX Tablet Driver")});
        QVERIFY(first.finish());
        // "sent 1" reports success. The sender ends by itself after sending, so no quit() is
        // needed.
        QCOMPARE(first.lines("sent"), QList<QByteArray>{"sent 1"});
        Instance second(key, {QStringLiteral("--send"), QStringLiteral("again")});
        QVERIFY(second.finish());
        QCOMPARE(second.lines("sent"), QList<QByteArray>{"sent 1"});

        // Everything the primary ever printed: no message twice.
        primary.quit();
        // The output is compared only after the primary has ended, so a late second delivery would
        // show as well. The ids go on from 1 to 2 although the first sender has already left.
        QVERIFY(primary.finish());
        QCOMPARE(primary.lines("message"),
                 (QList<QByteArray>{messageLine(1, "ORLIX Tablet Driver"), messageLine(2, "again")}));
    }

    void startWithoutSecondaryHandsOver()
    {
        const QString key = uniqueKey();
        Instance primary(key, {QStringLiteral("--hold")});
        QVERIFY(primary.waitForLine("primary "));
        // With --no-secondary the newcomer must end with exit code 0 and print nothing, while the
        // running primary prints "started" for it.
        Instance newcomer(key, {QStringLiteral("--no-secondary")});
        QVERIFY(newcomer.finish());
        QVERIFY(newcomer.lines().isEmpty()); // it ended inside the constructor
        QVERIFY(primary.waitForLine("started"));
        primary.quit();
        QVERIFY(primary.finish());
    }

    void nextStartAfterTheEndOfThePrimaryIsPrimary()
    {
        // Crosses two ways for the primary to end with the presence or absence of a surviving
        // secondary, which keeps the shared block in existence.
        const struct
        {
            const char *name;
            bool clean;
            bool secondaryHolds;
        } cases[] = {
            {"clean exit", true, false},
            {"kill", false, false},
            {"clean exit, a secondary holds the block", true, true},
            {"kill, a secondary holds the block", false, true},
        };
        for (const auto &c : cases) {
            const QString key = uniqueKey();
            auto first = std::make_unique<Instance>(key, QStringList{QStringLiteral("--hold")});
            QVERIFY2(first->waitForLine("primary "), c.name);
            std::unique_ptr<Instance> holder;
            if (c.secondaryHolds) {
                holder = std::make_unique<Instance>(key, QStringList{QStringLiteral("--hold")});
                // Waiting for the id makes sure that the holder has registered with the first
                // primary before that one ends.
                QVERIFY2(holder->waitForLine("secondary 1 "), c.name);
            }
            if (c.clean) {
                first->quit();
                QVERIFY2(first->finish(), c.name);
            } else {
                // finish() would return false after a kill, so the end of the process is awaited
                // directly.
                first->process.kill();
                QVERIFY2(first->process.waitForFinished(kHangGuardMs), c.name);
            }

            Instance next(key, {QStringLiteral("--hold")});
            QVERIFY2(next.waitForLine("primary "), c.name);
            // Printing "primary " is not enough: a message sent under the same key must reach the
            // new primary, and exactly once. The holder, if there is one, stays alive throughout.
            Instance sender(key, {QStringLiteral("--send"), QStringLiteral("hello")});
            QVERIFY2(sender.finish(), c.name);
            QVERIFY2(next.waitForLine("message "), c.name);
            QCOMPARE(next.lines("message").size(), 1);
            next.quit();
            QVERIFY2(next.finish(), c.name);
            if (holder) {
                holder->quit();
                QVERIFY2(holder->finish(), c.name);
            }
        }
    }

    void malformedPeersNeverProduceAMessage()
    {
        const QString key = uniqueKey();
        Instance primary(key, {QStringLiteral("--hold")});
        QVERIFY(primary.waitForLine("primary "));
        // Skips the eight characters of "primary "; the rest of the line is the server name to
        // connect to.
        const QString name = QString::fromLatin1(primary.lines("primary ").first().mid(8));

        QByteArray badChecksum = initMessage(name, ConnectionKind::Reconnect, 7);
        // Flipping the lowest bit always changes the last byte, so the checksum cannot match by
        // chance.
        badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 1);
        const QByteArray otherServer = initMessage(QStringLiteral("another-server"), ConnectionKind::Reconnect, 7);
        const QByteArray unknownKind = initWithKind(name, 9);
        const QByteArray text("ORLIX Tablet Driver");
        // Eight bytes with all bits set read as -1 in either byte order.
        QByteArray rawNegative(8, char(0xFF));

        // Peers marked refused send something the primary can reject at once, and it must close
        // the connection. The others send too little and close themselves: 19 bytes of text after
        // a frame that promises 100, for example, must not be taken for a message.
        const struct
        {
            const char *name;
            bool handshake;   // the peer first completes the handshake
            QByteArray bytes; // then sends these and closes
            bool refused;     // the primary drops the peer
        } cases[] = {
            {"negative length", false, rawNegative, true},
            {"length above 64 KiB", false, lengthFrame(65537), true},
            {"init with a wrong checksum", false, lengthFrame(badChecksum.size()) + badChecksum, true},
            {"init naming another server", false, lengthFrame(otherServer.size()) + otherServer, true},
            {"init of an unknown kind", false, lengthFrame(unknownKind.size()) + unknownKind, true},
            {"init of one byte", false, lengthFrame(1) + "x", true},
            {"a message instead of the init", false, lengthFrame(text.size()) + text, true},
            {"a few bytes, then close", false, QByteArray("abc"), false},
            {"partial init, then close", false, lengthFrame(40) + text, false},
            {"negative message length", true, rawNegative, true},
            {"message cut short at close", true, lengthFrame(100) + text, false},
            {"length frame cut short at close", true, lengthFrame(text.size()).left(5), false},
        };
        for (const auto &c : cases) {
            QLocalSocket socket;
            socket.connectToServer(name);
            QVERIFY2(socket.waitForConnected(kHangGuardMs), c.name);
            // The handshake goes in steps: length frame, acknowledgement, init, acknowledgement.
            // Cases without it write their bytes straight away, where the primary expects the
            // init.
            if (c.handshake) {
                const QByteArray init = initMessage(name, ConnectionKind::Reconnect, 7);
                socket.write(lengthFrame(init.size()));
                QVERIFY2(readAck(socket), c.name);
                socket.write(init);
                QVERIFY2(readAck(socket), c.name);
            }
            socket.write(c.bytes);
            // For a refused peer the state is checked first, because a connection the primary has
            // already closed leaves no disconnect to wait for.
            socket.flush();
            // The bytes reach the primary before the close does.
            if (c.refused)
                QVERIFY2(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kHangGuardMs),
                         c.name);
            else
                socket.disconnectFromServer();
        }

        // A proper sender after the twelve bad peers shows that the primary still serves. Its
        // message is the only one and has id 1, so the peers neither got a message through nor
        // used up a number.
        Instance sender(key, {QStringLiteral("--send"), QStringLiteral("control")});
        QVERIFY(sender.finish());
        primary.quit();
        QVERIFY(primary.finish());
        QCOMPARE(primary.lines("message"), QList<QByteArray>{messageLine(1, "control")});
    }

    void sendTimesOutWhenThePrimaryDoesNotAnswer()
    {
        const QString key = uniqueKey();
        Instance primary(key, {QStringLiteral("--hold")});
        QVERIFY(primary.waitForLine("primary "));
        // A stopped process keeps its listening socket but cannot answer, so the sender has to run
        // into its 300 ms timeout.
        QCOMPARE(::kill(pid_t(primary.pid()), SIGSTOP), 0);
        Instance sender(key, {QStringLiteral("--send"), QStringLiteral("late"), QStringLiteral("--timeout"),
                              QStringLiteral("300")});
        // The result is kept and checked only after SIGCONT; a QVERIFY here could leave the test
        // with the primary still stopped.
        const bool finished = sender.finish();
        QCOMPARE(::kill(pid_t(primary.pid()), SIGCONT), 0);
        QVERIFY(finished);
        QCOMPARE(sender.lines("sent"), QList<QByteArray>{"sent 0"});
        primary.quit();
        QVERIFY(primary.finish());
        // The resumed primary must not deliver a message whose sender has already reported "sent
        // 0".
        QVERIFY(primary.lines("message").isEmpty());
    }

    void inconsistentBlockIsTakenOverAfterFiveSeconds()
    {
        const QString key = uniqueKey();
        // The printed key is also the key of the shared memory, so the test can prepare the block
        // before any instance uses it.
        Instance printer(key, {QStringLiteral("--print-key")});
        QVERIFY(printer.finish());
        const QString name = QString::fromLatin1(printer.lines().value(0));
        QCOMPARE(name.size(), 44);

        // A writer that died halfway: a primary is named, the checksum is wrong.
        QSharedMemory memory(name);
        // create() fails if the block already exists, so success means that the content below is
        // the test's own.
        QVERIFY2(memory.create(int(sizeof(SingleInstanceBlock))), qPrintable(memory.errorString()));
        QVERIFY(memory.lock());
        auto *block = static_cast<SingleInstanceBlock *>(memory.data());
        block->primary = 1;
        // The process named is this test, which is alive; what is wrong with the block is its
        // checksum, off by one. The cast wraps 65535 + 1 to 0, which still differs.
        block->primaryPid = QCoreApplication::applicationPid();
        block->checksum = quint16(blockChecksum(*block) + 1);
        QVERIFY(memory.unlock());

        // Started before the helper, so the measured time includes the start of the process; the
        // five seconds are a lower bound.
        QElapsedTimer timer;
        timer.start();
        Instance starter(key, {QStringLiteral("--hold")});
        QVERIFY(starter.waitForLine("primary "));
        QVERIFY(timer.elapsed() >= 5000);
        // The test has stayed attached, so block shows what the new primary wrote. The lock keeps
        // the helper from changing it between the two checks.
        QVERIFY(memory.lock());
        QVERIFY(blockConsistent(*block));
        QCOMPARE(qint64(block->primaryPid), starter.pid());
        QVERIFY(memory.unlock());
        starter.quit();
        QVERIFY(starter.finish());
    }
};

OX_REGISTER_QTEST(TestSingleApplication);

#include "tst_singleapplication.moc"
