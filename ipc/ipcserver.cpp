#include "ipc/ipcserver.h"

#include <atomic>
#include <chrono>
#include <memory>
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
        // An accepted instance has been handed to the connection callback already. A number once
        // announced is used up, even when its connection failed to start right after.
        auto announced = std::make_shared<std::atomic<bool>>(false);
        IpcConnectionCallback callback =
            [announced, forward = connectionCallback](std::shared_ptr<InterprocessCommunication> connection, int n,
                                                      bool connected) {
                if (connected)
                    *announced = true;
                if (forward)
                    forward(std::move(connection), n, connected);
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
