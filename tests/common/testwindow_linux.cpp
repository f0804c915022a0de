/*
 * Hands out distinct nonzero numbers as window ids; no window exists behind them.
 */
#include "tests/common/testwindow.h"

#include <atomic>

uint64_t createTestWindow()
{
    static std::atomic<uint64_t> next{0x51000};
    return next += 0x10;
}

void destroyTestWindow(uint64_t) {}
