/*
 * Leaves the wait to the standard library, which may oversleep under load.
 */
#include "service/base/delay.h"

#include <chrono>
#include <thread>

void sleepForNanoseconds(long long nanoseconds)
{
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}
