#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/ipcserver.h"
#include "tests/common/childprocess.h"
#include "tests/ipc/ipctestsupport.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> sequence(size_t n, uint8_t first)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

// Server connections as the accept thread reports them.
struct AcceptedConnections
{
    std::mutex mutex;
    std::map<int, std::shared_ptr<InterprocessCommunication>> byNumber;

    IpcConnectionCallback callback()
    {
        return [this](std::shared_ptr<InterprocessCommunication> connection, int number, bool connected) {
            std::lock_guard<std::mutex> lock(mutex);
            if (connected)
                byNumber[number] = connection;
        };
    }
    std::vector<int> numbers()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int> result;
        for (auto &entry : byNumber)
            result.push_back(entry.first);
        return result;
    }
    std::shared_ptr<InterprocessCommunication> get(int number)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = byNumber.find(number);
        return found == byNumber.end() ? nullptr : found->second;
    }
};

// Records that a client end received.
struct ReceivedRecords
{
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> records;

    IpcDataCallback callback()
    {
        return [this](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
            std::lock_guard<std::mutex> lock(mutex);
            records.push_back(*bytes);
        };
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
};

class IpcPipe : public ::testing::Test
{
protected:
    TestRuntimeFolder folder;
    IpcOptions options = testIpcOptions(folder);

    std::vector<std::string> peerArguments(const std::string &mode, const IpcOptions &forOptions)
    {
        std::vector<std::string> arguments{mode, forOptions.session};
        if (!forOptions.runtimeDir.empty())
            arguments.push_back(forOptions.runtimeDir);
        return arguments;
    }
};

// Clients in other processes get the numbers 1, 2, 3; after the second left, the next gets 4; each
// receives what the server writes to its own connection.
TEST_F(IpcPipe, ConnectionNumbersRunOnAcrossProcesses)
{
    AcceptedConnections accepted;
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, accepted.callback()));

    ChildProcess clients[4];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(clients[i].start(siblingProgram("ipcpeer"), peerArguments("client", options)));
        ASSERT_TRUE(clients[i].waitForLine("state 1")) << "client " << i + 1;
        ASSERT_TRUE(waitFor([&] { return accepted.numbers().size() == static_cast<size_t>(i + 1); }));
    }
    EXPECT_EQ(accepted.numbers(), (std::vector<int>{1, 2, 3}));

    const std::vector<uint8_t> record = sequence(32, 0x40);
    ASSERT_TRUE(accepted.get(3)->write(record.data(), 32));
    EXPECT_TRUE(clients[2].waitForLine("data " + hexText(record)));

    clients[1].writeLine("quit");
    EXPECT_EQ(clients[1].wait(), 0);
    ASSERT_TRUE(clients[3].start(siblingProgram("ipcpeer"), peerArguments("client", options)));
    ASSERT_TRUE(clients[3].waitForLine("state 1"));
    ASSERT_TRUE(waitFor([&] { return accepted.numbers().size() == 4; }));
    EXPECT_EQ(accepted.numbers(), (std::vector<int>{1, 2, 3, 4}));

    // The second client is gone: a write to it fails, the others still work.
    ASSERT_TRUE(waitFor([&] { return !accepted.get(2)->write(record.data(), 32); }));
    EXPECT_TRUE(accepted.get(4)->write(record.data(), 32));
    EXPECT_TRUE(clients[3].waitForLine("data " + hexText(record)));
    server.stop();
}

TEST_F(IpcPipe, ClientReconnectsAfterServerRestart)
{
    ReceivedRecords received;
    IPCClient client(options);
    ASSERT_TRUE(client.start(received.callback(), 500));

    ChildProcess server;
    ASSERT_TRUE(server.start(siblingProgram("ipcpeer"), peerArguments("server", options)));
    ASSERT_TRUE(server.waitForLine("connected 1"));
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));

    server.kill(); // the server dies without a word
    ASSERT_TRUE(waitFor([&] { return !client.isConnected(); }));

    ChildProcess restarted;
    ASSERT_TRUE(restarted.start(siblingProgram("ipcpeer"), peerArguments("server", options)));
    ASSERT_TRUE(restarted.waitForLine("connected 1"));
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));

    const std::vector<uint8_t> record = sequence(32, 1);
    restarted.writeLine("send " + hexText(record));
    EXPECT_TRUE(restarted.waitForLine("sent 1 0"));
    ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
    EXPECT_EQ(received.records[0], record);
    client.stop();
    EXPECT_FALSE(client.isConnected());
}

// Bytes that arrive in pieces come out as whole records, in order.
TEST_F(IpcPipe, RecordsSplitAcrossWritesAreReassembled)
{
    AcceptedConnections accepted;
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, accepted.callback()));
    ReceivedRecords received;
    IPCClient client(options);
    ASSERT_TRUE(client.start(received.callback(), 500));
    ASSERT_TRUE(waitFor([&] { return accepted.get(1) != nullptr && client.isConnected(); }));
    auto serverEnd = accepted.get(1);

    const std::vector<uint8_t> stream = sequence(96, 0);
    const size_t pieces[] = {10, 22, 32, 5, 27};
    size_t offset = 0;
    for (size_t piece : pieces) {
        ASSERT_TRUE(serverEnd->write(stream.data() + offset, static_cast<int>(piece)));
        offset += piece;
        // The records completed so far arrive before the next piece is written.
        ASSERT_TRUE(waitFor([&] { return received.count() == offset / 32; }));
    }
    ASSERT_EQ(received.count(), 3u);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(received.records[r], std::vector<uint8_t>(stream.begin() + r * 32, stream.begin() + r * 32 + 32));
    client.stop();
    server.stop();
}

// A client that stops reading fills the pipe; the server's write then fails at its deadline and the
// caller's buffer is free again.
TEST_F(IpcPipe, FullPipeMakesWriteFailWithinDeadline)
{
    std::mutex gate;
    std::condition_variable opened;
    bool release = false;
    std::atomic<int> delivered{0};
    IpcDataCallback stalled = [&](int, std::shared_ptr<std::vector<uint8_t>>) {
        ++delivered;
        std::unique_lock<std::mutex> lock(gate);
        opened.wait(lock, [&] { return release; });
    };
    AcceptedConnections accepted;
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, accepted.callback()));
    IPCClient client(options);
    ASSERT_TRUE(client.start(stalled, 500));
    ASSERT_TRUE(waitFor([&] { return accepted.get(1) != nullptr && client.isConnected(); }));
    auto connection = accepted.get(1);

    // The client's reader takes the first record and stays in the callback: nothing reads after it.
    std::vector<uint8_t> record = sequence(32, 0);
    ASSERT_TRUE(connection->write(record.data(), 32));
    ASSERT_TRUE(waitFor([&] { return delivered.load() == 1; }));
    bool failed = false;
    Clock::duration failedAfter{};
    for (int i = 0; i < 100000 && !failed; ++i) {
        const auto begin = Clock::now();
        failed = !connection->write(record.data(), 32);
        failedAfter = Clock::now() - begin;
    }
    ASSERT_TRUE(failed) << "the pipe never filled";
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(failedAfter).count();
    EXPECT_GE(ms, options.writeTimeoutMs - 10);
    EXPECT_LT(ms, kHangGuardMs) << "the write fails at its deadline, not never";
    std::fill(record.begin(), record.end(), 0xEE); // the failed write no longer reads the buffer

    {
        std::lock_guard<std::mutex> lock(gate);
        release = true;
    }
    opened.notify_all();
    client.stop();
    server.stop();
}

// Stopping never waits out a connect that is still pending: not the server's wait for a client, not a
// client's wait for the server's next instance.
// The waits are ten times the hang guard: only a stop that waits them out takes as long as the guard.
TEST_F(IpcPipe, StopDoesNotWaitOutPendingConnect)
{
    IpcOptions slow = options;
    slow.serverConnectTimeoutMs = 10 * kHangGuardMs;
    slow.clientWaitMs = 10 * kHangGuardMs;
    const std::chrono::milliseconds hangGuard(kHangGuardMs);

    IPCServer server(slow);
    ASSERT_TRUE(server.start(nullptr, nullptr));
    ASSERT_TRUE(waitFor([&] { return serverInstanceWaits(slow); }));
    auto begin = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - begin, hangGuard);

    // A single instance without an accept loop: the client connects and then waits for a next instance
    // that never comes.
    std::shared_ptr<InterprocessCommunication> serverEnd;
    std::atomic<bool> accepted{false};
    std::thread acceptor([&] {
        serverEnd = acceptServerInstance(kWintabPipeName, nullptr, nullptr, 1, slow);
        accepted = serverEnd != nullptr;
    });
    IPCClient client(slow);
    ASSERT_TRUE(client.start(nullptr, 500));
    const bool clientIsWaiting = waitFor([&] { return accepted.load(); });
    acceptor.join();
    ASSERT_TRUE(clientIsWaiting);
    begin = Clock::now();
    client.stop();
    EXPECT_LT(Clock::now() - begin, hangGuard);
    EXPECT_FALSE(client.isConnected());
}

// A client end may be let go without waiting for its threads (a library being unloaded); they finish
// by themselves.
TEST_F(IpcPipe, ClientStopsWithoutWaiting)
{
    AcceptedConnections accepted;
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, accepted.callback()));
    auto client = std::make_unique<IPCClient>(options);
    // The callback owns what it writes into: the client's threads may run on after the test.
    auto received = std::make_shared<ReceivedRecords>();
    ASSERT_TRUE(client->start(
        [received](int number, std::shared_ptr<std::vector<uint8_t>> bytes) { received->callback()(number, bytes); },
        500));
    ASSERT_TRUE(waitFor([&] { return client->isConnected(); }));
    client->stopWithoutWaiting();
    client.reset();
    // The reader ends and closes its end: the server's writes fail from then on.
    const std::vector<uint8_t> record = sequence(32, 0);
    ASSERT_TRUE(waitFor([&] { return !accepted.get(1)->write(record.data(), 32); }));
    server.stop();
}

// A second server of the same name in another process cannot take the name.
TEST_F(IpcPipe, ServerTakesTheNameAsItsFirstInstance)
{
    ChildProcess peer;
    ASSERT_TRUE(peer.start(siblingProgram("ipcpeer"), peerArguments("server", options)));
    ASSERT_TRUE(peer.waitForLine("ready"));
    ASSERT_TRUE(waitFor([&] { return serverInstanceWaits(options); }));
    if (runningUnderWine()) {
        // Wine creates the instance although another process has the name (it does not enforce
        // FILE_FLAG_FIRST_PIPE_INSTANCE): only Windows and Linux show the refusal.
        std::printf("[ NOTE     ] the refusal of a held name is not checked under Wine\n");
    } else {
        // Refused at once: an instance that took the name would wait for a client for ten hang guards.
        IpcOptions patient = options;
        patient.serverConnectTimeoutMs = 10 * kHangGuardMs;
        EXPECT_EQ(acceptServerInstance(kWintabPipeName, nullptr, nullptr, 1, patient), nullptr);
    }

    peer.writeLine("quit");
    EXPECT_EQ(peer.wait(), 0);
    AcceptedConnections accepted;
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, accepted.callback()));
    IPCClient client(options);
    ASSERT_TRUE(client.start(nullptr, 500));
    EXPECT_TRUE(waitFor([&] { return accepted.get(1) != nullptr; }))
        << "the name is free again once the other server ended";
    client.stop();
    server.stop();
}

// Two runs with their own sessions never meet.
TEST_F(IpcPipe, SessionsDoNotCollide)
{
    TestRuntimeFolder otherFolder;
    IpcOptions other = options;
    other.session = options.session + "b";
    AcceptedConnections firstAccepted;
    AcceptedConnections secondAccepted;
    IPCServer first(options);
    IPCServer second(other);
    ASSERT_TRUE(first.start(nullptr, firstAccepted.callback()));
    ASSERT_TRUE(second.start(nullptr, secondAccepted.callback()));
    ReceivedRecords firstReceived;
    ReceivedRecords secondReceived;
    IPCClient firstClient(options);
    IPCClient secondClient(other);
    firstClient.start(firstReceived.callback(), 500);
    secondClient.start(secondReceived.callback(), 500);
    ASSERT_TRUE(waitFor([&] { return firstAccepted.get(1) && secondAccepted.get(1); }));
    ASSERT_TRUE(waitFor([&] { return firstClient.isConnected() && secondClient.isConnected(); }));

    const std::vector<uint8_t> a = sequence(32, 0xA0);
    const std::vector<uint8_t> b = sequence(32, 0xB0);
    ASSERT_TRUE(firstAccepted.get(1)->write(a.data(), 32));
    ASSERT_TRUE(secondAccepted.get(1)->write(b.data(), 32));
    ASSERT_TRUE(waitFor([&] { return firstReceived.count() == 1 && secondReceived.count() == 1; }));
    EXPECT_EQ(firstReceived.records[0], a);
    EXPECT_EQ(secondReceived.records[0], b);
    EXPECT_EQ(firstAccepted.numbers().size(), 1u);
    EXPECT_EQ(secondAccepted.numbers().size(), 1u);
    firstClient.stop();
    secondClient.stop();
}

} // namespace

#ifndef _WIN32

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a forked child that acts as the user nobody (for the file system it stays root when
// keepFilesAsRoot is set, so it reaches our private folder but shows another user to its peer).
// Returns the child's exit code; 77 when the user could not be changed.
int runAsNobody(const std::function<int()> &body, bool keepFilesAsRoot)
{
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return 77;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = fork();
    if (child < 0)
        return 77;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0)
            _exit(77);
        if (keepFilesAsRoot) {
            if (setresuid(uid, uid, 0) != 0)
                _exit(77);
            setfsuid(0);
        } else if (setresuid(uid, uid, uid) != 0) {
            _exit(77);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(IpcPipe, PeerOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "running a peer as another user needs root; not permitted here";

    // Our server refuses a client of another user that reached its socket.
    {
        AcceptedConnections accepted;
        IPCServer server(options);
        ASSERT_TRUE(server.start(nullptr, accepted.callback()));
        ASSERT_TRUE(waitFor([&] { return serverInstanceWaits(options); }));
        IpcOptions clientOptions = options;
        clientOptions.clientWaitMs = 300;
        const int code = runAsNobody(
            [&] {
                auto end = connectClientInstance(kWintabPipeName, nullptr, nullptr, clientOptions);
                return end ? 1 : 0;
            },
            true);
        if (code == 77)
            GTEST_SKIP() << "cannot act as the user nobody here";
        EXPECT_EQ(code, 0);

        // The server accepts in order: had it taken the other user's client, ours would be the second.
        IPCClient own(options);
        ASSERT_TRUE(own.start(nullptr, 500));
        EXPECT_TRUE(waitFor([&] { return own.isConnected() && !accepted.numbers().empty(); }));
        EXPECT_EQ(accepted.numbers(), std::vector<int>{1}) << "a client of another user was accepted";
        own.stop();
    }

    // Our client refuses a server of another user.
    {
        char pattern[] = "/tmp/oxipc-nobody-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string foreignFolder = pattern;
        const passwd *nobody = getpwnam("nobody");
        ASSERT_EQ(chown(foreignFolder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        IpcOptions foreign = options;
        foreign.runtimeDir = foreignFolder;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        int release[2];
        ASSERT_EQ(pipe(release), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            if (setgroups(0, nullptr) != 0 || setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
                _exit(77);
            IPCServer server(foreign);
            std::atomic<int> accepts{0};
            server.start(nullptr, [&](std::shared_ptr<InterprocessCommunication>, int, bool) { ++accepts; });
            [[maybe_unused]] ssize_t w = ::write(ready[1], "r", 1);
            char byte;
            [[maybe_unused]] ssize_t r = ::read(release[0], &byte, 1);
            server.stop();
            _exit(accepts.load() == 0 ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);

        IpcOptions clientOptions = foreign;
        clientOptions.clientWaitMs = 300;
        ASSERT_TRUE(waitFor([&] { return serverInstanceWaits(foreign); }));
        EXPECT_EQ(connectClientInstance(kWintabPipeName, nullptr, nullptr, clientOptions), nullptr)
            << "a server of another user was accepted";
        ::close(release[1]);
        int status = 0;
        waitpid(child, &status, 0);
        ::close(ready[0]);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 77) << "the server could not run as nobody";
        std::string command = "rm -rf '" + foreignFolder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

} // namespace

#endif
