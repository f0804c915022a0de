/*
 * Runs the body on a thread made with CreateThread, passing it in a heap block that the new thread
 * frees. A module reference is taken before the thread exists and given back by the thread as its
 * last act. The starting side keeps handle and id until join or detach.
 */
#include "ipc/ipcthread.h"

#include <windows.h>

struct IpcThread::Impl
{
    HANDLE handle = nullptr;
    DWORD id = 0;
};

namespace {

struct ThreadStart
{
    std::function<void()> body;
    HMODULE module = nullptr;
};

DWORD WINAPI threadEntry(LPVOID parameter)
{
    HMODULE module = nullptr;
    {
        // This scope destroys the body and its captures before the exit call below, which runs no
        // destructors.
        std::unique_ptr<ThreadStart> start(static_cast<ThreadStart *>(parameter));
        module = start->module;
        start->body();
    }
    // The module reference taken by start() keeps this code mapped; dropping it and ending the
    // thread is one call that never returns here.
    if (module)
        FreeLibraryAndExitThread(module, 0);
    return 0;
}

} // namespace

IpcThread::IpcThread() = default;

IpcThread::~IpcThread()
{
    if (isCurrent())
        detach();
    else
        join();
}

bool IpcThread::start(std::function<void()> body)
{
    if (joinable() || !body)
        return false;
    auto start = std::make_unique<ThreadStart>();
    start->body = std::move(body);
    // Without the flag that leaves the count unchanged, this call adds a module reference; it must
    // come first because the thread reads the field.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&threadEntry), &start->module);
    HMODULE module = start->module;
    DWORD id = 0;
    HANDLE handle = CreateThread(nullptr, 0, threadEntry, start.get(), 0, &id);
    if (!handle) {
        if (module)
            FreeLibrary(module);
        return false;
    }
    // The thread owns the block now and may already have freed it, so only the pointer is given
    // up.
    start.release();
    impl = std::make_unique<Impl>();
    impl->handle = handle;
    impl->id = id;
    return true;
}

void IpcThread::join()
{
    if (!joinable() || isCurrent())
        return;
    WaitForSingleObject(impl->handle, INFINITE);
    CloseHandle(impl->handle);
    impl.reset();
}

void IpcThread::detach()
{
    if (!joinable())
        return;
    CloseHandle(impl->handle);
    impl.reset();
}

bool IpcThread::joinable() const
{
    return impl && impl->handle;
}

bool IpcThread::isCurrent() const
{
    return joinable() && impl->id == GetCurrentThreadId();
}
