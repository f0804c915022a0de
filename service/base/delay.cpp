#include "service/base/delay.h"

#include <chrono>
#include <thread>

void delayMs(unsigned milliseconds)
{
    using Clock = std::chrono::steady_clock;
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now())
        sleepForNanoseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count());
}
