#pragma once
// service/base/: the few helpers every part of the input service may use: pauses (delay.h), the
// priority of the pen road's threads, the debugger's output, the worker's wake event, a mutex that
// knows its holder (ownedmutex.h) and checked number conversions. Each is safe on any thread.
// Includes nothing of service/.

#include <functional>

// Sleeps until the steady clock has advanced by the given number of milliseconds; delayMs(0)
// returns after one yield. Used between device commands, injected events and action steps. The
// thread sleeps: it costs no processor time while it waits.
// While a pause hook is installed on the calling thread, the hook takes the pause instead.
void delayMs(unsigned milliseconds);

// The seam of a thread's pauses: for its life, every delayMs on the thread that installed it (also
// those inside the drivers) calls the hook instead of sleeping. The hook runs with itself removed,
// so a delayMs inside it sleeps. The input core's action runner pauses through it, so that the pen
// may pass while an action holds nothing, and tests replace its sleep.
class PauseHook
{
public:
    using Pause = std::function<void(unsigned milliseconds)>;
    explicit PauseHook(Pause pause);
    ~PauseHook();
    PauseHook(const PauseHook &) = delete;
    PauseHook &operator=(const PauseHook &) = delete;

private:
    const Pause m_pause;
    const Pause *const m_previous;
};

// ---- platform layer

// Sleeps the calling thread for about the given time, never less than the system lets it; may
// return early only by the system's rounding (delayMs sleeps again for what is left).
void sleepForNanoseconds(long long nanoseconds);
