/*
 * Runs reads and writes through one routine that starts the transfer, waits on its event and
 * collects the result. Immediate and pending completion take the same path, and a time-out adds a
 * cancel before the result is collected. The public functions only choose the direction and
 * convert the handle types.
 */
#include "service/hid/overlappedio_win32.h"

#include <windows.h>

namespace {

bool transfer(HANDLE handle, HANDLE event, bool write, void *buffer, size_t size, unsigned milliseconds,
              size_t *transferred)
{
    if (transferred)
        *transferred = 0;
    // The size limit keeps the DWORD casts below from cutting a large size short.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || event == nullptr || size > MAXDWORD)
        return false;
    OVERLAPPED overlapped = {};
    overlapped.hEvent = event; // reset by ReadFile and WriteFile as they start

    const BOOL started = write ? WriteFile(handle, buffer, DWORD(size), nullptr, &overlapped)
                               : ReadFile(handle, buffer, DWORD(size), nullptr, &overlapped);
    bool completed = false;
    DWORD moved = 0;
    // A transfer that finished at once has signalled the event too, so the wait returns
    // immediately.
    if (started || GetLastError() == ERROR_IO_PENDING) {
        if (WaitForSingleObject(event, milliseconds) == WAIT_OBJECT_0) {
            completed = GetOverlappedResult(handle, &overlapped, &moved, FALSE) != FALSE;
        } else {
            // Names this overlapped record, so a transfer in the other direction on the same
            // handle goes on. The call only requests the cancel; the record lives on this stack
            // frame and must not be left while the system may still write to it.
            CancelIoEx(handle, &overlapped);
            // Waits for the transfer to end either way; one that completed before the cancel took
            // hold reports success and keeps its data.
            completed = GetOverlappedResult(handle, &overlapped, &moved, TRUE) != FALSE;
        }
    }
    if (transferred)
        *transferred = moved;
    return completed;
}

} // namespace

void *createTransferEvent()
{
    // Manual reset, initially not signalled: the wait does not consume the signal.
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

void closeTransferEvent(void *event)
{
    if (event)
        CloseHandle(static_cast<HANDLE>(event));
}

bool overlappedRead(void *handle, void *event, void *buffer, size_t size, unsigned milliseconds, size_t *transferred)
{
    return transfer(static_cast<HANDLE>(handle), static_cast<HANDLE>(event), false, buffer, size, milliseconds,
                    transferred);
}

bool overlappedWrite(void *handle, void *event, const void *buffer, size_t size, unsigned milliseconds,
                     size_t *transferred)
{
    return transfer(static_cast<HANDLE>(handle), static_cast<HANDLE>(event), true, const_cast<void *>(buffer), size,
                    milliseconds, transferred);
}
