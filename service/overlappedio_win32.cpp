/*
 * Runs one overlapped transfer by starting it, waiting on a private event and cancelling it when
 * the wait does not succeed. Reads and writes share this path, which does not return while the
 * system may still use the buffer or the OVERLAPPED record on the stack.
 */
#include "service/overlappedio_win32.h"

#include <windows.h>

namespace {

bool transfer(HANDLE handle, bool write, void *buffer, size_t size, unsigned milliseconds, size_t *transferred)
{
    // Cleared first, so that the early returns report no bytes moved.
    if (transferred)
        *transferred = 0;
    // A larger size would be cut short by the DWORD casts below.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || size > MAXDWORD)
        return false;
    // Manual reset keeps the event signalled after a wait, so GetOverlappedResult can still wait
    // on it.
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!event)
        return false;
    OVERLAPPED overlapped = {};
    overlapped.hEvent = event;

    const BOOL started = write ? WriteFile(handle, buffer, DWORD(size), nullptr, &overlapped)
                               : ReadFile(handle, buffer, DWORD(size), nullptr, &overlapped);
    bool completed = false;
    DWORD moved = 0;
    // A transfer that finishes at once also signals the event, so both cases are collected by the
    // same wait.
    if (started || GetLastError() == ERROR_IO_PENDING) {
        if (WaitForSingleObject(event, milliseconds) == WAIT_OBJECT_0) {
            completed = GetOverlappedResult(handle, &overlapped, &moved, FALSE) != FALSE;
        } else {
            CancelIo(handle);
            // Waits for the transfer to end either way; one that completed before the cancel took
            // hold reports success and keeps its data.
            completed = GetOverlappedResult(handle, &overlapped, &moved, TRUE) != FALSE;
        }
    }
    CloseHandle(event);
    if (transferred)
        *transferred = moved;
    return completed;
}

} // namespace

bool overlappedRead(void *handle, void *buffer, size_t size, unsigned milliseconds, size_t *transferred)
{
    return transfer(static_cast<HANDLE>(handle), false, buffer, size, milliseconds, transferred);
}

bool overlappedWrite(void *handle, const void *buffer, size_t size, unsigned milliseconds, size_t *transferred)
{
    // The cast only fits the shared parameter type; WriteFile does not modify the buffer.
    return transfer(static_cast<HANDLE>(handle), true, const_cast<void *>(buffer), size, milliseconds, transferred);
}
