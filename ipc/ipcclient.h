#pragma once
// The pipe's client side: keeps one connection to the server, reconnecting by itself at an interval,
// and hands every whole record to the data callback on the connection's reader thread.

#include <atomic>
#include <memory>
#include <string>

#include "ipc/interprocesscommunication.h"
#include "ipc/wintabformats.h"

class IPCClient
{
public:
    explicit IPCClient(IpcOptions options = IpcOptions(), std::string name = kWintabPipeName);
    ~IPCClient(); // stop()
    IPCClient(const IPCClient &) = delete;
    IPCClient &operator=(const IPCClient &) = delete;

    // Starts the reconnect thread; an interval below 500 ms becomes 2000 ms. A running one is stopped.
    bool start(IpcDataCallback data, int intervalMs);
    // Ends the reconnect thread and the connection and waits for both.
    void stop();
    // Ends them without waiting for any thread (under a library's loader lock): the threads finish by
    // themselves and keep what they use alive until then.
    void stopWithoutWaiting();
    bool isConnected() const;
    // The connection callback given to each connection: the connected flag follows it.
    void onConnectionState(std::shared_ptr<InterprocessCommunication> connection, int number, bool connected);

private:
    struct State;
    static void reconnectLoop(const std::shared_ptr<State> &state, int intervalMs);

    std::shared_ptr<State> state;
    IpcThread reconnectThread;
};
