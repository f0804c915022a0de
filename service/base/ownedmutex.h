#pragma once
// A mutex that knows whether the calling thread holds it, for the rules that say what must not run
// under a lock (the input core's pen lock: no pause). Lockable like std::mutex.

#include <atomic>
#include <mutex>
#include <thread>

class OwnedMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        return true;
    }
    void unlock()
    {
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    // Whether the calling thread holds the mutex. Only this thread sets its own id, so the answer
    // about itself is exact.
    bool heldByThisThread() const { return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
};
