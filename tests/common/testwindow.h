#pragma once
// A window of the test process for a Wintab context: a real message-only window on Windows, an id on
// Linux (where the Wintab server's window stand-in must be told about it).

#include <cstdint>

uint64_t createTestWindow();
void destroyTestWindow(uint64_t window);
