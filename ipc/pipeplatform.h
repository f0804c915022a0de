#pragma once
// The platform half of one pipe end (named pipe on Windows, Unix-domain socket on Linux). Used only by
// interprocesscommunication.cpp; the logic of connections, threads and callbacks is shared.

#include <cstdint>
#include <functional>
#include <string>

#include "ipc/ipcoptions.h"

struct PipeHandles
{
    static constexpr intptr_t invalid = -1;
    intptr_t pipe = invalid;      // the pipe (socket) of this end
    intptr_t stopEvent = invalid; // manual-reset event that ends a pending connect and the reader's read
    std::string serverName;       // set while this end holds a server instance of that name
};

namespace pipeplatform {

using StopQuery = std::function<bool()>;

// The stop event of an end. Once signalled it stays signalled: nothing but closing it resets it, so a
// stop is never lost, whenever it comes.
bool createStopEvent(PipeHandles &handles);
void signalStop(PipeHandles &handles);
void closeStopEvent(PipeHandles &handles);

// Opens the client end of fullName and waits until the server has its next instance waiting. The peer
// must be a server of this user and session. False on any failure, with nothing left open.
bool openClient(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested);

// Creates one server instance of fullName (the first instance of this process must be the name's first
// instance) and waits for a client until the time-out or a stop (the stop event, or stopRequested).
// The wait for the client has its own event and has ended when this returns. False on failure, with
// nothing left open.
bool openServer(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested);

// Reads at most max bytes. Returns the number read, or 0 when the peer is gone, the read failed or the
// stop event was signalled; the read has ended either way, so the buffer is free again.
int readSome(PipeHandles &handles, uint8_t *buffer, int max);

// Writes n bytes; true only when all went out within timeoutMs. A write still pending at the deadline
// is cancelled and waited for before this returns.
bool writeAll(PipeHandles &handles, const void *data, int n, int timeoutMs);

// Cancels I/O that another thread has pending on the pipe (the reader's read).
void cancelIo(PipeHandles &handles);

// Closes the pipe; its I/O has ended.
void closePipe(PipeHandles &handles);

} // namespace pipeplatform
