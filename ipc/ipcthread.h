#pragma once
// A thread of the pipe layer. On Windows the thread holds a reference to the module whose code it
// runs until its very last instruction, so a thread of a library (Stylink) may be detached, even
// under the loader lock, and finish after its owner is gone without its code being unloaded.

#include <functional>
#include <memory>

class IpcThread
{
public:
    IpcThread();
    ~IpcThread(); // joins a running thread, unless it is the calling thread (then it detaches)
    IpcThread(const IpcThread &) = delete;
    IpcThread &operator=(const IpcThread &) = delete;

    // Starts body on a new thread. False when the thread could not be created or one already runs.
    bool start(std::function<void()> body);
    // Waits for the thread to end. Does nothing on the thread itself or when no thread runs.
    void join();
    // Lets the thread run on by itself.
    void detach();
    bool joinable() const;
    bool isCurrent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
