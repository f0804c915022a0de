/*
 * Pauses the calling thread, either through its installed hook or by sleeping towards a fixed
 * deadline. The hook pointer is per thread, so a hook leaves other threads' pauses alone.
 */
#include "service/base/delay.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

// The calling thread's pause hook, null when none is installed (or while it runs).
thread_local const PauseHook::Pause *t_pauseHook = nullptr;

} // namespace

PauseHook::PauseHook(Pause pause) : m_pause(std::move(pause)), m_previous(t_pauseHook)
{
    t_pauseHook = &m_pause;
}

PauseHook::~PauseHook()
{
    // Restoring the previous hook lets hooks nest, provided they are destroyed in reverse order on
    // the thread that installed them.
    t_pauseHook = m_previous;
}

void delayMs(unsigned milliseconds)
{
    if (const PauseHook::Pause *hook = t_pauseHook) {
        t_pauseHook = nullptr;
        (*hook)(milliseconds);
        t_pauseHook = hook;
        return;
    }
    using Clock = std::chrono::steady_clock;
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // The remainder is computed anew each round, so an early wake-up only leads to another,
    // shorter sleep.
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now())
        sleepForNanoseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count());
}
