// Sleeps on a waitable timer of the thread's own. Where the system offers it (Windows 10, version
// 1803 and later) the timer has a high resolution, so a 5 ms pause lasts about 5 ms without raising
// the whole system's timer rate; elsewhere the pause is rounded up to the system's timer tick.
#include "service/base/delay.h"

#include <windows.h>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

class ThreadTimer
{
public:
    ThreadTimer()
    {
        m_timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!m_timer)
            m_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    ~ThreadTimer()
    {
        if (m_timer)
            CloseHandle(m_timer);
    }
    ThreadTimer(const ThreadTimer &) = delete;
    ThreadTimer &operator=(const ThreadTimer &) = delete;

    // False when the timer cannot be used; the caller sleeps otherwise then.
    bool sleep(long long nanoseconds)
    {
        if (!m_timer)
            return false;
        LARGE_INTEGER due;
        due.QuadPart = -((nanoseconds + 99) / 100); // relative, in 100 ns units
        if (!SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, FALSE))
            return false;
        return WaitForSingleObject(m_timer, INFINITE) == WAIT_OBJECT_0;
    }

private:
    HANDLE m_timer = nullptr;
};

} // namespace

void sleepForNanoseconds(long long nanoseconds)
{
    if (nanoseconds <= 0)
        return;
    thread_local ThreadTimer timer;
    if (!timer.sleep(nanoseconds))
        Sleep(DWORD((nanoseconds + 999999) / 1000000));
}
