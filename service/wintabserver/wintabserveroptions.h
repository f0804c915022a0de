#pragma once
// How the Wintab server is set up: its options and what it asks of other parts of the program. Apart
// from the server's own header, so that code which only creates the server (such as the Qt code,
// whose keyword macros clash with the shared block's member names) need not see the Wintab formats.

#include <cstdint>
#include <functional>

#include "ipc/ipcoptions.h"

struct WintabServerOptions
{
    IpcOptions ipc;              // session suffix and pipe time-outs
    int penLockTimeoutMs = 5; // the pen path waits at most this long for the session mutex, and only
                              // when its last attempt got it; while the mutex is held elsewhere it
                              // just tries it
};

// What the server asks of other parts of the program. An empty function means the system's answer.
struct WintabServerHooks
{
    std::function<uint64_t()> foregroundProcess;                              // 0: none
    std::function<bool(uint64_t window, uint64_t processId)> windowBelongsTo; // the window is alive and the process's
    std::function<uint32_t()> clock;                                          // the multimedia timer, ms
};
