#pragma once
// Tests wait for the condition they need, never for a span of time. The limit of a wait only ends a
// wait that would otherwise hang: it is long enough that no slow or loaded machine reaches it, so it
// never decides a result.

#include <chrono>
#include <thread>

constexpr int kHangGuardMs = 60000;

// Polls the condition until it holds (true) or the hang guard ends the wait (false).
template <typename Condition> bool waitFor(Condition condition, int limitMs = kHangGuardMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
