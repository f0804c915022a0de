/*
 * Runs the body on a std::thread and turns a failed creation into a false return.
 */
#include "ipc/ipcthread.h"

#include <thread>

struct IpcThread::Impl
{
    std::thread thread;
};

IpcThread::IpcThread() = default;

IpcThread::~IpcThread()
{
    // Destroying a joinable std::thread terminates the program, so both branches must leave it
    // unjoinable.
    if (isCurrent())
        detach();
    else
        join();
}

bool IpcThread::start(std::function<void()> body)
{
    if (joinable() || !body)
        return false;
    auto next = std::make_unique<Impl>();
    try {
        next->thread = std::thread(std::move(body));
    } catch (...) {
        return false;
    }
    // Stored only once the thread exists, so a failed start leaves impl as it was.
    impl = std::move(next);
    return true;
}

void IpcThread::join()
{
    if (joinable() && !isCurrent())
        impl->thread.join();
}

void IpcThread::detach()
{
    if (joinable())
        impl->thread.detach();
}

bool IpcThread::joinable() const
{
    return impl && impl->thread.joinable();
}

bool IpcThread::isCurrent() const
{
    return joinable() && impl->thread.get_id() == std::this_thread::get_id();
}
