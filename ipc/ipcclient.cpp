/*
 * The owner and the reconnect thread share one state object, so the thread can finish after the
 * owner is gone. The thread connects while the connected flag is false and sleeps in short steps
 * between looks; the connection callback sets that flag, so a lost connection leads to a new
 * attempt. Stopping sets quit first, which also aborts a pending connect, then takes the
 * connection out under the mutex and closes it outside.
 */
#include "ipc/ipcclient.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

struct IPCClient::State
{
    std::atomic<bool> connected{false};
    std::atomic<bool> quit{false};
    std::mutex mutex; // guards connection
    std::shared_ptr<InterprocessCommunication> connection;
    IpcDataCallback data;
    IpcOptions options;
    std::string name;
};

IPCClient::IPCClient(IpcOptions options, std::string name) : state(std::make_shared<State>())
{
    state->options = std::move(options);
    state->name = std::move(name);
}

IPCClient::~IPCClient()
{
    stop();
}

bool IPCClient::start(IpcDataCallback data, int intervalMs)
{
    if (intervalMs < 500)
        intervalMs = 2000;
    stop();
    if (!state) // stopped without waiting before: the old state belongs to the old threads now
        return false;
    state->data = std::move(data);
    state->quit = false;
    // The thread holds the state through this copy and never touches the client object itself.
    std::shared_ptr<State> shared = state;
    return reconnectThread.start([shared, intervalMs] { reconnectLoop(shared, intervalMs); });
}

void IPCClient::stop()
{
    if (!state)
        return;
    state->quit = true;
    // Joined before the connection is taken, since a loop still running could store a new one
    // afterwards.
    reconnectThread.join();
    std::shared_ptr<InterprocessCommunication> connection;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        connection = std::move(state->connection);
    }
    if (connection)
        connection->close();
    connection.reset();
    state->connected = false;
}

void IPCClient::stopWithoutWaiting()
{
    if (!state)
        return;
    state->quit = true;
    std::shared_ptr<InterprocessCommunication> connection;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        connection = std::move(state->connection);
    }
    if (connection)
        connection->requestClose();
    connection.reset();
    reconnectThread.detach();
    state->connected = false;
    state.reset();
}

bool IPCClient::isConnected() const
{
    return state && state->connected.load();
}

void IPCClient::onConnectionState(std::shared_ptr<InterprocessCommunication>, int, bool connected)
{
    if (state)
        state->connected = connected;
}

void IPCClient::reconnectLoop(const std::shared_ptr<State> &state, int intervalMs)
{
    // The state owns the connection, which holds the callback; a strong reference in it would form
    // a cycle that keeps them alive.
    std::weak_ptr<State> weak = state;
    while (!state->quit) {
        if (!state->connected) {
            auto connection = connectClientInstance(
                state->name, state->data,
                [weak](std::shared_ptr<InterprocessCommunication>, int, bool connected) {
                    if (auto alive = weak.lock())
                        alive->connected = connected;
                },
                state->options, &state->quit);
            std::shared_ptr<InterprocessCommunication> old;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                // The old end is replaced even when the attempt gave nothing, and closed after the
                // lock is released.
                old = std::move(state->connection);
                state->connection = connection;
            }
            if (old)
                old->close();
        }
        // An interval of 2000 ms gives 40 steps, so a quit during the pause is noticed after about
        // 50 ms.
        for (int step = 0; step < intervalMs / 50 && !state->quit; ++step)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
