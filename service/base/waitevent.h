#pragma once
// The worker's wake-up event: a mutex, a condition variable and the state they guard. A signal that
// arrives while nobody waits is kept until the next wait takes it, so no wake-up is ever lost.

#include <chrono>
#include <condition_variable>
#include <mutex>

class WaitEvent
{
public:
    // Waits at most the given time for a signal and consumes it; true when one came.
    bool waitFor(int milliseconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool signalled =
            m_condition.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_signalled; });
        m_signalled = false;
        return signalled;
    }

    // Sets the state under the mutex, then wakes the waiters.
    void signal()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_signalled = true;
        }
        m_condition.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled = false;
};
