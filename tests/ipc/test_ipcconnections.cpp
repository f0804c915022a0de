// How pipe connections begin and end: a stop ends a server instance's wait for its client wherever it
// comes, and an end that stops being connected says so, so that a client tries again and the server
// forgets a client that left.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/ipcserver.h"
#include "tests/common/hangguard.h"
#include "tests/ipc/ipctestsupport.h"

namespace {

using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point begin)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count();
}

// What the server's connection callback heard, in order: +n connected, -n gone.
struct ConnectionLog
{
    std::mutex mutex;
    std::vector<int> events;
    std::vector<std::shared_ptr<InterprocessCommunication>> connected;

    IpcConnectionCallback callback()
    {
        return [this](std::shared_ptr<InterprocessCommunication> connection, int number, bool up) {
            std::lock_guard<std::mutex> lock(mutex);
            events.push_back(up ? number : -number);
            if (up)
                connected.push_back(std::move(connection));
        };
    }
    std::vector<int> heard()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::shared_ptr<InterprocessCommunication> last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return connected.empty() ? nullptr : connected.back();
    }
};

// True when a client and a server of these options meet (nothing of an earlier instance is in the way).
bool clientMeetsServer(const IpcOptions &options)
{
    ConnectionLog log;
    IPCServer server(options);
    IPCClient client(options);
    return server.start(nullptr, log.callback()) && client.start(nullptr, 500) &&
           waitFor([&] { return client.isConnected() && !log.heard().empty(); }, kHangGuardMs);
}

// A stop ends a waiting server instance at once, wherever it comes: it is never lost, so the instance
// never waits out its time-out; without a stop or a client the wait lasts its time-out.
TEST(IpcConnections, StopEndsTheWaitForAClientWhereverItComes)
{
    enum class StopAt { Before, JustBeforeTheWait, DuringTheWait, Never };
    struct StopCase
    {
        const char *what;
        StopAt at;
    };
    const StopCase cases[] = {
        {"stop before the instance exists", StopAt::Before},
        {"stop just before the instance waits", StopAt::JustBeforeTheWait},
        {"stop while it waits", StopAt::DuringTheWait},
        {"no stop and no client: the time-out", StopAt::Never},
    };
    constexpr int kConnectTimeoutMs = 500;
    for (const StopCase &c : cases) {
        SCOPED_TRACE(c.what);
        TestRuntimeFolder folder;
        IpcOptions options = testIpcOptions(folder);
        options.serverConnectTimeoutMs = c.at == StopAt::Never ? kConnectTimeoutMs : kHangGuardMs;
        std::atomic<bool> abort{c.at == StopAt::Before};
        std::atomic<bool> waiting{false};
        options.onServerWaiting = [&] {
            if (c.at == StopAt::JustBeforeTheWait)
                stopPendingServerInstance(&abort);
            waiting = true;
        };
        std::thread stopper([&] {
            if (c.at == StopAt::DuringTheWait && waitFor([&] { return waiting.load(); }, kHangGuardMs))
                stopPendingServerInstance(&abort);
        });
        const auto begin = Clock::now();
        EXPECT_EQ(acceptServerInstance(kWintabPipeName, nullptr, nullptr, 1, options, &abort), nullptr);
        const long long elapsed = millisecondsSince(begin);
        stopper.join();
        if (c.at == StopAt::Never) {
            EXPECT_GE(elapsed, kConnectTimeoutMs - 20) << "the wait lasts its time-out (the clock's tick aside)";
            EXPECT_LT(elapsed, kHangGuardMs / 2);
        } else {
            EXPECT_LT(elapsed, kHangGuardMs / 2) << "a stop must not wait out the time-out";
        }
        options.onServerWaiting = nullptr;
        EXPECT_TRUE(clientMeetsServer(options)) << "the ended instance left nothing behind";
    }
}

// An end that stops being connected tells its connection callback: a reader that cannot start undoes
// the connection (the client tries again; the server takes the number as used), and a server
// connection whose client left is reported gone without any write to it.
TEST(IpcConnections, EndsReportWhenTheyStopBeingConnected)
{
    enum class Side { None, Client, Server };
    struct EndCase
    {
        const char *what;
        Side failingReader; // whose first reader cannot start
        bool clientLeaves;  // the client stops after the record arrived
        std::vector<int> heard;
    };
    const EndCase cases[] = {
        {"the client's first reader cannot start", Side::Client, false, {1, -1, 2}},
        {"the server's first reader cannot start", Side::Server, false, {1, -1, 2}},
        {"the client leaves", Side::None, true, {1, -1}},
    };
    for (const EndCase &c : cases) {
        SCOPED_TRACE(c.what);
        TestRuntimeFolder folder;
        IpcOptions options = testIpcOptions(folder);
        IpcOptions serverOptions = options;
        IpcOptions clientOptions = options;
        auto firstStartFails = [](std::shared_ptr<std::atomic<int>> starts) {
            return [starts] { return ++*starts > 1; };
        };
        if (c.failingReader != Side::None)
            (c.failingReader == Side::Client ? clientOptions : serverOptions).mayStartReader =
                firstStartFails(std::make_shared<std::atomic<int>>(0));

        ConnectionLog log;
        IPCServer server(serverOptions);
        ASSERT_TRUE(server.start(nullptr, log.callback()));
        std::mutex receivedMutex;
        std::vector<std::vector<uint8_t>> received;
        IPCClient client(clientOptions);
        ASSERT_TRUE(client.start(
            [&](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
                std::lock_guard<std::mutex> lock(receivedMutex);
                received.push_back(*bytes);
            },
            500));

        // The connection that started works: a record written to it arrives.
        const size_t connectedAfter = c.failingReader == Side::None ? 1 : 3;
        ASSERT_TRUE(
            waitFor([&] { return log.heard().size() >= connectedAfter && client.isConnected(); }, kHangGuardMs));
        const std::vector<uint8_t> record(32, 0x5A);
        ASSERT_TRUE(log.last()->write(record.data(), 32));
        ASSERT_TRUE(waitFor(
            [&] {
                std::lock_guard<std::mutex> lock(receivedMutex);
                return !received.empty();
            },
            kHangGuardMs));
        if (c.clientLeaves) {
            client.stop();
            EXPECT_TRUE(waitFor([&] { return log.heard().size() == c.heard.size(); }, kHangGuardMs));
        }
        EXPECT_EQ(log.heard(), c.heard);
        client.stop();
        server.stop();
    }
}

// An end takes writes from the moment it is announced: a server that greets each client from its
// connection callback reaches it.
TEST(IpcConnections, AnnouncedEndTakesWritesAtOnce)
{
    TestRuntimeFolder folder;
    const IpcOptions options = testIpcOptions(folder);
    const std::vector<uint8_t> greeting(32, 0x47);
    std::atomic<int> greeted{0};
    std::atomic<int> announced{0};
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, [&](std::shared_ptr<InterprocessCommunication> end, int, bool connected) {
        if (!connected)
            return;
        if (end->write(greeting.data(), 32))
            ++greeted;
        ++announced;
    }));
    std::mutex receivedMutex;
    std::vector<std::vector<uint8_t>> received;
    IPCClient client(options);
    ASSERT_TRUE(client.start(
        [&](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
            std::lock_guard<std::mutex> lock(receivedMutex);
            received.push_back(*bytes);
        },
        500));
    ASSERT_TRUE(waitFor([&] { return announced.load() == 1; }));
    ASSERT_EQ(greeted.load(), 1) << "the write in the connection callback failed";
    EXPECT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(receivedMutex);
        return received.size() == 1 && received[0] == greeting;
    }));
    client.stop();
    server.stop();
}

// Once the server's stop returns, neither it nor any end it accepted calls back, so their owner may go
// at once: even while the readers of clients that just left are still on their way to report it.
TEST(IpcConnections, NoCallbackOnceTheServerStopped)
{
    TestRuntimeFolder folder;
    const IpcOptions clientOptions = testIpcOptions(folder);
    IpcOptions serverOptions = clientOptions;
    // Each server reader whose client left waits here, before its report, until its end is closed or
    // the test lets it go.
    std::atomic<int> held{0};
    std::atomic<bool> letGo{false};
    serverOptions.onReaderEnding = [&](const std::function<bool()> &closing) {
        ++held;
        waitFor([&] { return closing() || letGo.load(); });
    };
    std::atomic<bool> stopped{false};
    std::atomic<int> reports{0};
    std::atomic<int> lateReports{0};

    // Holds the ends it accepted, as the Wintab server does; its server is destroyed first.
    struct Owner
    {
        std::mutex mutex;
        std::map<int, std::shared_ptr<InterprocessCommunication>> ends;
        IPCServer server;
        explicit Owner(const IpcOptions &options) : server(options) {}
    };
    auto owner = std::make_unique<Owner>(serverOptions);
    Owner *const raw = owner.get();
    IpcConnectionCallback ownersCallback = [&, raw](std::shared_ptr<InterprocessCommunication> end, int number,
                                                    bool connected) {
        if (!connected)
            ++reports;
        if (stopped) {
            ++lateReports; // the owner is gone: touch nothing of it
            return;
        }
        std::lock_guard<std::mutex> lock(raw->mutex);
        if (connected)
            raw->ends[number] = std::move(end);
        else
            raw->ends.erase(number);
    };
    ASSERT_TRUE(raw->server.start(nullptr, ownersCallback));

    constexpr int kClients = 3;
    {
        std::vector<std::unique_ptr<IPCClient>> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.push_back(std::make_unique<IPCClient>(clientOptions));
            ASSERT_TRUE(clients.back()->start(nullptr, 500));
            ASSERT_TRUE(waitFor([&] { return clients.back()->isConnected(); }));
        }
        ASSERT_TRUE(waitFor([&] {
            std::lock_guard<std::mutex> lock(raw->mutex);
            return raw->ends.size() == static_cast<size_t>(kClients);
        }));
    }
    ASSERT_TRUE(waitFor([&] { return held.load() == kClients; })) << "every client left";

    raw->server.stop();
    stopped = true;
    owner.reset();
    letGo = true;
    // Every reader reports once, before the stop returned or (the fault) after it.
    EXPECT_TRUE(waitFor([&] { return reports.load() == kClients; }));
    EXPECT_EQ(lateReports.load(), 0) << "callbacks after the server's stop returned";
}

} // namespace
