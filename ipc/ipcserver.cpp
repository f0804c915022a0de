#include "ipc/ipcserver.h"

#include <chrono>
#include <thread>
#include <utility>

IPCServer::IPCServer(IpcOptions ipcOptions, std::string name)
    : options(std::move(ipcOptions)), pipeName(std::move(name))
{
}

IPCServer::~IPCServer()
{
    stop();
}

bool IPCServer::start(IpcDataCallback data, IpcConnectionCallback connection)
{
    stop();
    dataCallback = std::move(data);
    connectionCallback = std::move(connection);
    stopFlag = false;
    return acceptThread.start([this] { acceptLoop(); });
}

void IPCServer::stop()
{
    stopFlag = true;
    stopPendingServerInstance(&stopFlag);
    acceptThread.join();
    dataCallback = nullptr;
    connectionCallback = nullptr;
    stopFlag = false;
}

void IPCServer::acceptLoop()
{
    using Clock = std::chrono::steady_clock;
    int number = 1;
    while (!stopFlag) {
        const auto begin = Clock::now();
        auto instance = acceptServerInstance(pipeName, dataCallback, connectionCallback, number, options, &stopFlag);
        if (instance) {
            if (connectionCallback)
                connectionCallback(instance, number, true);
            ++number;
            continue;
        }
        // An instance that failed at once (the name is held by another server, or the system refused
        // it) is tried again after a pause instead of in a busy loop.
        while (!stopFlag && Clock::now() - begin < std::chrono::milliseconds(100))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
