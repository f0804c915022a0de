#pragma once
// Overlapped reads and writes with a time-out (Windows). The caller owns one manual-reset event per
// direction of a handle and hands it to every transfer of that direction, one transfer at a time:
// ReadFile and WriteFile reset it when they start. A transfer that does not complete in time is
// cancelled and its completion is awaited before the call returns, so no transfer outlives its
// buffer or its overlapped record, and the event is free for the next one. A transfer that completes
// while it is being cancelled counts as completed and keeps its data.

#include <cstddef>

// A manual-reset event for transfers, or null when none can be made.
void *createTransferEvent();
void closeTransferEvent(void *event);

// `handle` is a HANDLE opened for overlapped I/O, `event` one of createTransferEvent's. True when the
// transfer completed; `transferred` (optional) receives the number of bytes moved.
bool overlappedRead(void *handle, void *event, void *buffer, size_t size, unsigned milliseconds,
                    size_t *transferred = nullptr);
bool overlappedWrite(void *handle, void *event, const void *buffer, size_t size, unsigned milliseconds,
                     size_t *transferred = nullptr);
