#pragma once
// service/base/: the few helpers every part of the input service may use: pauses (delay.h), the
// priority of the pen road's threads, the debugger's output, the worker's wake event and checked
// number conversions. Each is safe on any thread. Includes nothing of service/.

// Sleeps until the steady clock has advanced by the given number of milliseconds; delayMs(0)
// returns after one yield. Used between device commands, injected events and action steps. The
// thread sleeps: it costs no processor time while it waits.
void delayMs(unsigned milliseconds);

// ---- platform layer

// Sleeps the calling thread for about the given time, never less than the system lets it; may
// return early only by the system's rounding (delayMs sleeps again for what is left).
void sleepForNanoseconds(long long nanoseconds);
