#include "ipc/ipcserver.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The accepted ends that have not reported their disconnect yet. Each end's connection callback
// holds this too, so a reader that forgets its end touches nothing of the server.
struct IPCServer::Accepted
{
    std::mutex mutex;
    std::condition_variable forgotten;
    std::map<uint64_t, std::weak_ptr<InterprocessCommunication>> ends;
    uint64_t nextKey = 0;
};

IPCServer::IPCServer(IpcOptions ipcOptions, std::string name)
    : options(std::move(ipcOptions)), pipeName(std::move(name)), accepted(std::make_shared<Accepted>())
{
}

IPCServer::~IPCServer()
{
    stop();
}

bool IPCServer::start(IpcDataCallback data, IpcConnectionCallback connection)
{
    stopAccepting();
    dataCallback = std::move(data);
    connectionCallback = std::move(connection);
    return acceptThread.start([this] { acceptLoop(); });
}

void IPCServer::stopAccepting()
{
    stopFlag = true;
    stopPendingServerInstance(&stopFlag);
    acceptThread.join();
    stopFlag = false;
}

void IPCServer::stop()
{
    stopAccepting();
    // An end nobody else holds any more is being destroyed on another thread, which joins its reader:
    // it is not closed here, only waited for. Dropping the last reference here closes an end again,
    // which does no harm.
    std::vector<std::shared_ptr<InterprocessCommunication>> alive;
    {
        std::lock_guard<std::mutex> lock(accepted->mutex);
        for (auto &entry : accepted->ends)
            if (auto end = entry.second.lock())
                alive.push_back(std::move(end));
    }
    for (auto &end : alive)
        end->close();
    alive.clear();
    {
        std::unique_lock<std::mutex> lock(accepted->mutex);
        accepted->forgotten.wait(lock, [this] { return accepted->ends.empty(); });
    }
    dataCallback = nullptr;
    connectionCallback = nullptr;
}

void IPCServer::acceptLoop()
{
    using Clock = std::chrono::steady_clock;
    int number = 1;
    while (!stopFlag) {
        const auto begin = Clock::now();
        // An accepted instance has been handed to the connection callback already. A number once
        // announced is used up, even when its connection failed to start right after.
        auto announced = std::make_shared<std::atomic<bool>>(false);
        uint64_t key = 0;
        {
            std::lock_guard<std::mutex> lock(accepted->mutex);
            key = accepted->nextKey++;
        }
        // Every end reports connected once and then disconnected once (from its reader, or from the
        // accept thread when the reader could not start): it is tracked in between.
        IpcConnectionCallback callback = [announced, key, tracked = accepted, forward = connectionCallback](
                                             std::shared_ptr<InterprocessCommunication> connection, int n,
                                             bool connected) {
            if (connected) {
                *announced = true;
                std::lock_guard<std::mutex> lock(tracked->mutex);
                tracked->ends[key] = connection;
            }
            if (forward)
                forward(std::move(connection), n, connected);
            if (!connected) {
                std::lock_guard<std::mutex> lock(tracked->mutex);
                tracked->ends.erase(key);
                tracked->forgotten.notify_all();
            }
        };
        if (acceptServerInstance(pipeName, dataCallback, callback, number, options, &stopFlag) || *announced) {
            ++number;
            continue;
        }
        // An instance that failed at once (the name is held by another server, or the system refused
        // it) is tried again after a pause instead of in a busy loop.
        while (!stopFlag && Clock::now() - begin < std::chrono::milliseconds(100))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
