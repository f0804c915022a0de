/*
 * Polls the steady clock between yields instead of sleeping, so a long wait keeps using processor
 * time.
 */
#include "service/delay.h"

#include <chrono>
#include <thread>

void delayMs(unsigned milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto wait = std::chrono::nanoseconds(std::chrono::milliseconds(milliseconds));
    do {
        std::this_thread::yield();
    } while (Clock::now() - start < wait);
}
