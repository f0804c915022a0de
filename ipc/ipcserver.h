#pragma once
// The accept loop of the pipe's server side: one server instance always waits for the next client;
// accepted connections are numbered 1, 2, 3, ... and handed to the connection callback, which hears
// again from a connection's reader when its client has gone.
//
// Lifetime: once stop() (or the destructor) returns, no callback of this server or of any end it
// accepted runs again, and none of the threads it started touches the server or its owner again.
// The server tracks each accepted end without owning it (forgotten once the end's reader reported its
// disconnect); stop() closes and joins every end still alive. Whoever holds an accepted end may drop
// it at any time: its last reference closes the pipe instance at once. Never call stop() while holding
// a lock that the connection callback takes, nor from the reader of one of its ends (a callback).

#include <atomic>
#include <memory>
#include <string>

#include "ipc/interprocesscommunication.h"
#include "ipc/wintabformats.h"

class IPCServer
{
public:
    explicit IPCServer(IpcOptions options = IpcOptions(), std::string name = kWintabPipeName);
    ~IPCServer(); // stop()
    IPCServer(const IPCServer &) = delete;
    IPCServer &operator=(const IPCServer &) = delete;

    // Stores both callbacks and starts the accept thread. On a running server the accept thread is
    // stopped first; the ends it accepted stay open and keep the callbacks they were accepted with.
    bool start(IpcDataCallback data, IpcConnectionCallback connection);
    // Ends the waiting instance at once and joins the accept thread, closes every accepted end that is
    // still alive and waits until each has reported its disconnect, then drops both callbacks.
    void stop();

private:
    struct Accepted;
    void stopAccepting();
    void acceptLoop();

    IpcConnectionCallback connectionCallback;
    IpcDataCallback dataCallback;
    IpcThread acceptThread;
    std::atomic<bool> stopFlag{false};
    IpcOptions options;
    std::string pipeName;
    std::shared_ptr<Accepted> accepted; // shared with the ends' callbacks
};
