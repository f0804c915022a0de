#pragma once
// Parameters of the pipe and shared-memory layer. The defaults are the product's values; tests pass
// their own session suffix and shorter time-outs, so that runs side by side never meet.

#include <cstddef>
#include <functional>
#include <string>

#include "ipc/sessionid.h"

struct IpcOptions
{
    std::string session = sessionIdString(); // ends every object name after "_"
    int serverConnectTimeoutMs = 5000;       // a server instance waits this long for its client
    int clientWaitMs = 50000;                // a client waits this long for the server's next instance
    int writeTimeoutMs = 100;                // a write fails when not done by then
    size_t recordSize = 32;                  // the client hands on whole records of this size
    std::string runtimeDir;                  // Linux: folder of the sockets; empty: the user's default

    // Seams of the tests (empty in the product): what runs when a server instance is about to wait for
    // its client, whether an end's reader thread may start (false: its start fails, as when no thread
    // can be created), and what runs on an end's reader once its loop has ended, just before it reports
    // the disconnect (closing tells whether the end is being closed).
    std::function<void()> onServerWaiting;
    std::function<bool()> mayStartReader;
    std::function<void(const std::function<bool()> &closing)> onReaderEnding;
};
