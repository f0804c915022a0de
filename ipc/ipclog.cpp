/*
 * Keeps one sink behind a mutex and calls it outside that mutex.
 */
#include "ipc/ipclog.h"

#include <memory>
#include <mutex>

namespace {

std::mutex &sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IpcLogSink> &installedSink()
{
    static std::shared_ptr<IpcLogSink> sink;
    return sink;
}

} // namespace

void setIpcLogSink(IpcLogSink sink)
{
    auto next = sink ? std::make_shared<IpcLogSink>(std::move(sink)) : nullptr;
    std::lock_guard<std::mutex> lock(sinkMutex());
    installedSink() = std::move(next);
}

void ipcLog(IpcLogChannel channel, const std::string &line)
{
    std::shared_ptr<IpcLogSink> sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        // This copy keeps the sink alive if another thread replaces it during the call, and lets
        // the sink itself log without a deadlock.
        sink = installedSink();
    }
    if (sink)
        (*sink)(channel, line);
}
