// The relay of OXTablet's records over the real pipe: it starts with the first WTInfo, posts only to
// the windows of the process's own contexts, and its client runs only while a context is open.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "ipc/ipcserver.h"
#include "tests/wintab/stylinktestsupport.h"

namespace {

// OXTablet's end of the pipe: the accepted connections, to write records to. The server goes first
// and takes its connections' readers with it.
class PipeServer
{
public:
    explicit PipeServer(const IpcOptions &options) : server(options)
    {
        server.start(nullptr, [this](std::shared_ptr<InterprocessCommunication> connection, int, bool connected) {
            std::lock_guard<std::mutex> lock(mutex);
            if (connected)
                connections.push_back(connection);
        });
    }
    size_t connectionCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return connections.size();
    }
    // Writes the record to every connection; true when the newest connection took it.
    bool send(uint64_t window, uint32_t message, uint64_t wParam = 3, uint64_t lParam = 1)
    {
        const WintabMessageRecord record{window, message, 0, wParam, lParam};
        std::lock_guard<std::mutex> lock(mutex);
        bool written = false;
        for (auto &connection : connections)
            written = connection->write(&record, sizeof(record));
        return written;
    }

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<InterprocessCommunication>> connections;
    IPCServer server;
};

TEST(StylinkRelay, StartsWithTheFirstInfoAndPostsToOwnWindows)
{
    TestSession session;
    PipeServer server(session.options.ipc);
    TestProcess app(session.options, 0x6501);
    TestProcess other(session.options, 0x6502);
    const uint64_t window = app.newWindow();
    const uint64_t otherWindow = other.newWindow();

    WintabLogContextA context = applicationContext();
    const uint32_t handle = app->wtOpenA(window, &context, true);
    ASSERT_NE(handle, 0u);
    ASSERT_NE(other->wtOpenA(otherWindow, &context, true), 0u);
    takeStandInMessages(window);
    takeStandInMessages(otherWindow);

    // No WTInfo yet: no client, nothing reaches the window.
    EXPECT_FALSE(app->relayRunning());
    EXPECT_EQ(app->wtInfo(0, 0, nullptr, false), 2048u);
    EXPECT_TRUE(app->relayRunning());
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 1; }));

    ASSERT_TRUE(server.send(window, 0x4C8));
    ASSERT_TRUE(server.send(otherWindow, WT_PACKET)); // the other process has no client yet
    ASSERT_TRUE(server.send(window, WT_PROXIMITY, handle, 0x10001));
    ASSERT_TRUE(server.send(window, WT_PACKET, 0, handle));
    std::vector<PostedMessage> received;
    ASSERT_TRUE(waitFor([&] {
        for (const PostedMessage &message : takeStandInMessages(window))
            received.push_back(message);
        return received.size() >= 2;
    }));
    EXPECT_EQ(messageNumbers(received), (std::vector<uint32_t>{WT_PROXIMITY, WT_PACKET}));
    EXPECT_EQ(received[0].lParam, 0x10001u);
    EXPECT_TRUE(takeStandInMessages(otherWindow).empty());

    // Closing the last context stops the client; the next context starts it again.
    ASSERT_TRUE(app->wtClose(handle));
    EXPECT_FALSE(app->relayRunning());
    const uint32_t again = app->wtOpenA(window, &context, true);
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(app->relayRunning());
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 2; }));
    takeStandInMessages(window);
    ASSERT_TRUE(server.send(window, WT_CSRCHANGE, 9, again));
    ASSERT_TRUE(waitFor([&] { return !takeStandInMessages(window).empty(); }));

    app->unload();
    EXPECT_FALSE(app->relayRunning());
}

} // namespace
