/*
 * Runs one end of a named pipe, client or server, with a reader thread of its own. open connects,
 * reports the connection and starts the reader, which cuts the bytes into records for the data
 * callback and reports the disconnect when it ends. close stops the reader and waits for it, while
 * requestClose returns without waiting and lets the reader hold the last reference. The functions
 * at the end create connected instances and list the servers still being opened, so that another
 * thread can stop them.
 */
#include "ipc/interprocesscommunication.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ipc/ipclog.h"
#include "ipc/recordassembler.h"

InterprocessCommunication::InterprocessCommunication(IpcOptions ipcOptions) : options(std::move(ipcOptions)) {}

// The callbacks are cleared only after close, since a running reader still calls them.
InterprocessCommunication::~InterprocessCommunication()
{
    close();
    connectionCallback = nullptr;
    dataCallback = nullptr;
}

bool InterprocessCommunication::open(const std::string &name, IpcDataCallback data, bool client,
                                     IpcConnectionCallback connection, int number, const std::atomic<bool> *abort)
{
    // Ends an earlier connection first, as its reader uses the callbacks and the stop flag that
    // are replaced next.
    close();
    stop = false;
    dataCallback = std::move(data);
    connectionCallback = std::move(connection);

    const std::string fullName = sessionObjectName(name, options.session);
    {
        std::lock_guard<std::mutex> lock(handlesMutex);
        if (!pipeplatform::createStopEvent(handles))
            return false;
    }
    // Asked while the open waits. The caller's abort flag counts as well as stop, because stop was
    // just reset and would have lost a request made before that.
    const pipeplatform::StopQuery stopRequested = [this, abort] { return stop.load() || (abort && abort->load()); };

    const bool opened = client ? pipeplatform::openClient(handles, fullName, options, stopRequested)
                               : pipeplatform::openServer(handles, fullName, options, stopRequested);
    // No callback has heard of a connection yet, so a failed open is told by the return value
    // alone.
    if (!opened) {
        closeHandles();
        return false;
    }
    connectionNumber = number;
    if (!client)
        ipcLog(IpcLogChannel::Console, "new client idd:" + std::to_string(number));

    // Connected before the reader starts, so its end (and the disconnect it reports) always comes after;
    // and before the callback hears of it, so that whoever it tells may write at once.
    connected = true;
    if (connectionCallback)
        connectionCallback(client ? nullptr : weak_from_this().lock(), number, true);
    {
        std::lock_guard<std::mutex> lock(keepAliveMutex);
        readerDone = false;
    }
    bool started = false;
    if (!options.mayStartReader || options.mayStartReader()) {
        std::lock_guard<std::mutex> lock(readerMutex);
        started = reader.start([this] { readerLoop(); });
    }
    // No thread runs that could release keepAlive, so readerDone goes back to true; otherwise
    // requestClose could make the object hold itself forever.
    if (!started) {
        // Not connected after all: whoever counted on the connection learns it and may try again.
        connected = false;
        {
            std::lock_guard<std::mutex> lock(keepAliveMutex);
            readerDone = true;
        }
        if (connectionCallback)
            connectionCallback(nullptr, number, false);
        closeHandles();
        return false;
    }
    return true;
}

void InterprocessCommunication::readerLoop()
{
    ipcLog(IpcLogChannel::Console, "ConnectNamedPipe conn");
    // A read asks for at most one record and never more than the buffer holds: a record size of 16
    // gives 16, while 4096 or 0 gives 1024.
    const int chunk = options.recordSize > 0 ? static_cast<int>(std::min<size_t>(options.recordSize, 1024)) : 1024;
    RecordAssembler assembler(options.recordSize);
    uint8_t buffer[1024];
    while (!stop) {
        std::memset(buffer, 0, sizeof(buffer));
        const int n = pipeplatform::readSome(handles, buffer, chunk);
        // stop is tested again after the read, so bytes that arrive together with a stop request
        // are dropped.
        if (stop || n <= 0)
            break;
        // Without a data callback the pipe is still read, so the loop keeps noticing the
        // disconnect.
        if (!dataCallback)
            continue;
        assembler.feed(buffer, static_cast<size_t>(n), [this](const uint8_t *record, size_t length) {
            dataCallback(connectionNumber, std::make_shared<std::vector<uint8_t>>(record, record + length));
        });
    }
    connected = false;
    // The callback may drop the last other reference to this end (a server forgetting a client that
    // left), and after requestClose nobody else may hold it: it goes here, as the thread's last act.
    std::shared_ptr<InterprocessCommunication> self = weak_from_this().lock();
    if (options.onReaderEnding)
        options.onReaderEnding([this] { return stop.load(); });
    if (connectionCallback)
        connectionCallback(nullptr, connectionNumber, false);
    ipcLog(IpcLogChannel::Console, "ConnectNamedPipe end");

    // Declared before the lock so that it is destroyed after it: the mutex is a member, and
    // dropping the last reference while it is locked would destroy a locked mutex. self, declared
    // earlier still, goes last.
    std::shared_ptr<InterprocessCommunication> last;
    std::lock_guard<std::mutex> lock(keepAliveMutex);
    readerDone = true;
    last = std::move(keepAlive);
}

// Refuses once the reader has ended, since that clears connected, and for empty or null data;
// otherwise the result is that of writeAll within the configured timeout.
bool InterprocessCommunication::write(const void *data, int n)
{
    if (!connected || !data || n <= 0 || handles.pipe == PipeHandles::invalid)
        return false;
    return pipeplatform::writeAll(handles, data, n, options.writeTimeoutMs);
}

void InterprocessCommunication::requestStop()
{
    // The flag is set before the event is signalled, so whoever the event wakes already reads stop
    // as true. The mutex keeps closeHandles from closing the event meanwhile.
    stop = true;
    std::lock_guard<std::mutex> lock(handlesMutex);
    pipeplatform::signalStop(handles);
}

void InterprocessCommunication::close()
{
    requestStop();
    std::lock_guard<std::mutex> lock(readerMutex);
    // A thread cannot join itself, so a close that runs on the reader detaches instead.
    if (reader.isCurrent()) {
        reader.detach(); // destroyed by the reader itself after requestClose: its loop has ended
    } else if (reader.joinable()) {
        pipeplatform::cancelIo(handles);
        reader.join(); // the reader waits for its cancelled read before it ends
    }
    // Only now, with the reader joined or past its loop, does nobody read from the pipe.
    closeHandles();
    connected = false;
}

void InterprocessCommunication::requestClose()
{
    {
        // The same mutex guards the reader's last step: either the reader is done and no reference
        // is kept, or it will still find keepAlive and release it. Taken before the stop request,
        // so the object outlives the reader even if the caller drops its own reference.
        std::lock_guard<std::mutex> lock(keepAliveMutex);
        if (reader.joinable() && !readerDone)
            keepAlive = weak_from_this().lock();
    }
    requestStop();
    std::lock_guard<std::mutex> lock(readerMutex);
    reader.detach();
}

void InterprocessCommunication::closeHandles()
{
    std::lock_guard<std::mutex> lock(handlesMutex);
    pipeplatform::closePipe(handles);
    pipeplatform::closeStopEvent(handles);
}

namespace {

// The abort pointer serves here only as a key that tells which server an entry belongs to; the
// list never reads the flag behind it.
struct PendingInstance
{
    std::shared_ptr<InterprocessCommunication> instance;
    const std::atomic<bool> *abort;
};

std::mutex &pendingMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The server instances that wait for a client at this moment (one per running server).
std::vector<PendingInstance> &pendingServerInstance()
{
    static std::vector<PendingInstance> pending;
    return pending;
}

} // namespace

std::shared_ptr<InterprocessCommunication> connectClientInstance(const std::string &name, IpcDataCallback data,
                                                                 IpcConnectionCallback connection,
                                                                 const IpcOptions &options,
                                                                 const std::atomic<bool> *abort)
{
    auto instance = std::make_shared<InterprocessCommunication>(options);
    if (!instance->open(name, std::move(data), true, std::move(connection), 0, abort))
        return nullptr;
    return instance;
}

std::shared_ptr<InterprocessCommunication> acceptServerInstance(const std::string &name, IpcDataCallback data,
                                                                IpcConnectionCallback connection, int number,
                                                                const IpcOptions &options,
                                                                const std::atomic<bool> *abort)
{
    auto instance = std::make_shared<InterprocessCommunication>(options);
    {
        std::lock_guard<std::mutex> lock(pendingMutex());
        // Listed before open, which blocks until a client comes, so that stopPendingServerInstance
        // can reach it during the wait.
        pendingServerInstance().push_back({instance, abort});
    }
    const bool accepted = instance->open(name, std::move(data), false, std::move(connection), number, abort);
    {
        std::lock_guard<std::mutex> lock(pendingMutex());
        auto &pending = pendingServerInstance();
        // Searched by instance, not by a remembered position, because other servers may have added
        // or removed entries during the wait.
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [&](const PendingInstance &entry) { return entry.instance == instance; }),
                      pending.end());
    }
    if (!accepted)
        return nullptr;
    return instance;
}

// A null abort stops every listed server, otherwise only those opened with that same flag. It only
// requests the stop: each acceptServerInstance needs this mutex to remove its entry, so waiting
// for one here would deadlock.
void stopPendingServerInstance(const std::atomic<bool> *abort)
{
    std::lock_guard<std::mutex> lock(pendingMutex());
    for (const PendingInstance &entry : pendingServerInstance()) {
        if (!abort || entry.abort == abort)
            entry.instance->requestStop();
    }
}
