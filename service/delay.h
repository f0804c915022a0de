#pragma once

// Yields the thread's time slice until the steady clock has advanced by the given number of
// milliseconds; delayMs(0) returns after one yield. Used between device commands, injected events
// and action steps.
void delayMs(unsigned milliseconds);
