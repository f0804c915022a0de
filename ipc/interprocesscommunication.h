#pragma once
// One end of the Wintab pipe, as a client or as one server instance. Each end has a reader thread: a
// client's hands whole records to the data callback; a server instance's only waits for its client to
// go (the pipe carries records from the server to the clients alone). An end reports itself connected
// to the connection callback before its reader starts and disconnected when its reader ends. The layer
// moves bytes only; it knows nothing of what they mean.
//
// Lifetime: once close() returns on any thread but the end's own reader, no callback of the end runs
// again and its reader has ended. The last reference to an end closes it; when that is the reader's
// own (the reader keeps its end alive while it reports the disconnect), the reader is detached and
// touches nothing but its end from then on. requestClose is the one path that does not wait.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ipc/ipcoptions.h"
#include "ipc/ipcthread.h"
#include "ipc/pipeplatform.h"

class InterprocessCommunication;

using IpcConnectionCallback =
    std::function<void(std::shared_ptr<InterprocessCommunication> connection, int number, bool connected)>;
using IpcDataCallback = std::function<void(int number, std::shared_ptr<std::vector<uint8_t>> bytes)>;

class InterprocessCommunication : public std::enable_shared_from_this<InterprocessCommunication>
{
public:
    explicit InterprocessCommunication(IpcOptions options = IpcOptions());
    virtual ~InterprocessCommunication(); // closes, then drops both callbacks
    InterprocessCommunication(const InterprocessCommunication &) = delete;
    InterprocessCommunication &operator=(const InterprocessCommunication &) = delete;

    // Opens this end of name + "_" + session as a client or as a server instance; an open end is
    // closed first. abort, when given, ends a pending connect like requestStop does. Once connected,
    // the connection callback hears (client: empty, server instance: this end, number, true) and the
    // reader starts; when the reader cannot start, it hears (empty, number, false) and open fails.
    bool open(const std::string &name, IpcDataCallback data, bool client, IpcConnectionCallback connection, int number,
              const std::atomic<bool> *abort = nullptr);
    // True only when all n bytes went out within the write time-out.
    virtual bool write(const void *data, int n);
    // Ends the connection: cancels its I/O, waits for it, joins the reader, closes the pipe. Any
    // thread may call it, several at once; never call it from a callback (they run on the reader).
    void close();
    // Ends the connection without waiting for any thread: the reader stops by itself, keeps this end
    // alive until it has ended, and the pipe is closed when the last reference goes. For a library
    // that is being unloaded (an end held by shared pointer).
    void requestClose();

    int iid() const { return connectionNumber; }
    bool isConnected() const { return connected.load(); }
    // Sets the stop flag and signals the stop event (ends a pending connect and the reader's read).
    void requestStop();

private:
    void readerLoop();
    void closeHandles();

    IpcThread reader;
    std::mutex readerMutex; // one close or requestClose at a time joins or lets go the reader
    std::atomic<bool> stop{false};
    PipeHandles handles;
    std::mutex handlesMutex; // guards the stop event against requestStop on another thread
    std::atomic<bool> connected{false};
    IpcConnectionCallback connectionCallback;
    IpcDataCallback dataCallback;
    int connectionNumber = 0;
    IpcOptions options;
    std::mutex keepAliveMutex;
    bool readerDone = true;
    std::shared_ptr<InterprocessCommunication> keepAlive; // set by requestClose until the reader ends
};

// A new end opened in client mode with connection number 0, or empty when open fails.
std::shared_ptr<InterprocessCommunication> connectClientInstance(const std::string &name, IpcDataCallback data,
                                                                 IpcConnectionCallback connection,
                                                                 const IpcOptions &options = IpcOptions(),
                                                                 const std::atomic<bool> *abort = nullptr);

// A new server instance that a client connected to, or empty. While it waits it is a pending server
// instance that stopPendingServerInstance can end.
std::shared_ptr<InterprocessCommunication> acceptServerInstance(const std::string &name, IpcDataCallback data,
                                                                IpcConnectionCallback connection, int number,
                                                                const IpcOptions &options = IpcOptions(),
                                                                const std::atomic<bool> *abort = nullptr);

// Stops the server instances that wait for a client: those accepted with the given abort flag, or
// all of them when it is null.
void stopPendingServerInstance(const std::atomic<bool> *abort = nullptr);
