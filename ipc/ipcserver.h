#pragma once
// The accept loop of the pipe's server side: one server instance always waits for the next client;
// accepted connections are numbered 1, 2, 3, ... and handed to the connection callback, which hears
// again from a connection's reader when its client has gone.

#include <atomic>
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

    // Stores both callbacks and starts the accept thread (a running one is stopped first).
    bool start(IpcDataCallback data, IpcConnectionCallback connection);
    // Ends the waiting instance at once, joins the accept thread and drops both callbacks.
    void stop();

private:
    void acceptLoop();

    IpcConnectionCallback connectionCallback;
    IpcDataCallback dataCallback;
    IpcThread acceptThread;
    std::atomic<bool> stopFlag{false};
    IpcOptions options;
    std::string pipeName;
};
