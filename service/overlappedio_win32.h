#pragma once
// Overlapped reads and writes with a time-out (Windows). Each transfer has its own event and
// overlapped record; a transfer that does not complete in time is cancelled and its completion is
// awaited before they are released, so no transfer outlives its buffer. A transfer that completes
// while it is being cancelled counts as completed and keeps its data.

#include <cstddef>

// `handle` is a HANDLE opened for overlapped I/O. True when the transfer completed; `transferred`
// (optional) receives the number of bytes moved.
bool overlappedRead(void *handle, void *buffer, size_t size, unsigned milliseconds, size_t *transferred = nullptr);
bool overlappedWrite(void *handle, const void *buffer, size_t size, unsigned milliseconds,
                     size_t *transferred = nullptr);
