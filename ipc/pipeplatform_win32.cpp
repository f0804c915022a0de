#include "ipc/pipeplatform.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

#include "ipc/ownersecurity.h"

#include <windows.h>

namespace {

using Clock = std::chrono::steady_clock;

HANDLE handleOf(intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

intptr_t valueOf(HANDLE handle)
{
    return reinterpret_cast<intptr_t>(handle);
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// Server instances that this process holds per pipe name: the first one is created as the name's
// first instance, so a pipe of that name made by anybody else makes it fail.
std::mutex &serverNamesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, int> &serverNames()
{
    static std::map<std::string, int> names;
    return names;
}

void releaseServerName(const std::string &name)
{
    std::lock_guard<std::mutex> lock(serverNamesMutex());
    auto found = serverNames().find(name);
    if (found != serverNames().end() && --found->second <= 0)
        serverNames().erase(found);
}

// Cancels an overlapped operation and waits until it has ended (cancelled, or completed anyway), so
// that its OVERLAPPED and buffer may go. The operation's event is its own: only the operation's end
// signals it, so the wait cannot end early; the loop makes sure of it all the same.
void cancelAndWait(HANDLE pipe, OVERLAPPED &overlapped)
{
    CancelIoEx(pipe, &overlapped);
    DWORD transferred = 0;
    GetOverlappedResult(pipe, &overlapped, &transferred, TRUE);
    while (!HasOverlappedIoCompleted(&overlapped))
        Sleep(1);
}

} // namespace

namespace pipeplatform {

bool createStopEvent(PipeHandles &handles)
{
    closeStopEvent(handles);
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!event)
        return false;
    handles.stopEvent = valueOf(event);
    return true;
}

void signalStop(PipeHandles &handles)
{
    if (handles.stopEvent != PipeHandles::invalid)
        SetEvent(handleOf(handles.stopEvent));
}

void closeStopEvent(PipeHandles &handles)
{
    if (handles.stopEvent != PipeHandles::invalid)
        CloseHandle(handleOf(handles.stopEvent));
    handles.stopEvent = PipeHandles::invalid;
}

bool openClient(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested)
{
    // Identification only: the server may learn who we are but never act as us.
    HANDLE pipe = CreateFileA(
        fullName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        return false;
    if (!isPipeServerOfSameUserAndSession(pipe)) {
        CloseHandle(pipe);
        return false;
    }
    handles.pipe = valueOf(pipe);

    // Wait until the server has its next instance waiting, in short steps so a stop ends the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(options.clientWaitMs);
    while (!stopRequested() && remainingMs(deadline) > 0) {
        const DWORD step = static_cast<DWORD>(std::min(50, remainingMs(deadline)));
        if (WaitNamedPipeA(fullName.c_str(), std::max<DWORD>(step, 1)))
            return true;
        if (GetLastError() != ERROR_SEM_TIMEOUT)
            break;
    }
    closePipe(handles);
    return false;
}

bool openServer(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested)
{
    if (stopRequested())
        return false;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    {
        std::lock_guard<std::mutex> lock(serverNamesMutex());
        const bool first = serverNames()[fullName] == 0;
        OwnerSecurity security;
        pipe = CreateNamedPipeA(
            fullName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, PIPE_UNLIMITED_INSTANCES,
            0x7FFF, 0x7FFF, NMPWAIT_WAIT_FOREVER, static_cast<SECURITY_ATTRIBUTES *>(security.attributes()));
        if (pipe == INVALID_HANDLE_VALUE) {
            if (first)
                serverNames().erase(fullName);
            return false;
        }
        ++serverNames()[fullName];
    }
    handles.pipe = valueOf(pipe);
    handles.serverName = fullName;

    // The connect has an event of its own: ConnectNamedPipe resets the event it is given, so a stop
    // event given to it could lose a stop that came just before.
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent) {
        closePipe(handles);
        return false;
    }
    if (options.onServerWaiting)
        options.onServerWaiting();
    bool connected = false;
    if (ConnectNamedPipe(pipe, &overlapped)) {
        connected = true;
    } else {
        const DWORD error = GetLastError();
        if (error == ERROR_PIPE_CONNECTED) {
            connected = true;
        } else if (error == ERROR_IO_PENDING) {
            HANDLE waits[2] = {overlapped.hEvent, handleOf(handles.stopEvent)};
            const DWORD wait = WaitForMultipleObjects(2, waits, FALSE,
                                                      static_cast<DWORD>(std::max(0, options.serverConnectTimeoutMs)));
            DWORD transferred = 0;
            if (wait == WAIT_OBJECT_0 && GetOverlappedResult(pipe, &overlapped, &transferred, FALSE))
                connected = true;
            else
                cancelAndWait(pipe, overlapped);
        }
    }
    CloseHandle(overlapped.hEvent);
    if (!connected || stopRequested()) {
        closePipe(handles);
        return false;
    }
    return true;
}

int readSome(PipeHandles &handles, uint8_t *buffer, int max)
{
    HANDLE pipe = handleOf(handles.pipe);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return 0;
    int result = 0;
    DWORD transferred = 0;
    if (ReadFile(pipe, buffer, static_cast<DWORD>(max), &transferred, &overlapped)) {
        result = static_cast<int>(transferred);
    } else if (GetLastError() == ERROR_IO_PENDING) {
        HANDLE waits[2] = {overlapped.hEvent, handleOf(handles.stopEvent)};
        const DWORD wait = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
        if (wait == WAIT_OBJECT_0) {
            if (GetOverlappedResult(pipe, &overlapped, &transferred, FALSE))
                result = static_cast<int>(transferred);
        } else {
            // Stopped, or the wait failed: the read must end before its buffer is given up.
            cancelAndWait(pipe, overlapped);
        }
    }
    CloseHandle(overlapped.hEvent);
    return result;
}

bool writeAll(PipeHandles &handles, const void *data, int n, int timeoutMs)
{
    HANDLE pipe = handleOf(handles.pipe);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return false;
    bool ok = false;
    DWORD written = 0;
    if (WriteFile(pipe, data, static_cast<DWORD>(n), &written, &overlapped)) {
        ok = written == static_cast<DWORD>(n);
    } else if (GetLastError() == ERROR_IO_PENDING) {
        const DWORD wait = WaitForSingleObject(overlapped.hEvent, static_cast<DWORD>(std::max(0, timeoutMs)));
        if (wait == WAIT_OBJECT_0 && GetOverlappedResult(pipe, &overlapped, &written, FALSE))
            ok = written == static_cast<DWORD>(n);
        else
            cancelAndWait(pipe, overlapped); // the caller's buffer stays in use until the write ended
    }
    CloseHandle(overlapped.hEvent);
    return ok;
}

void cancelIo(PipeHandles &handles)
{
    if (handles.pipe != PipeHandles::invalid)
        CancelIoEx(handleOf(handles.pipe), nullptr);
}

void closePipe(PipeHandles &handles)
{
    if (handles.pipe != PipeHandles::invalid)
        CloseHandle(handleOf(handles.pipe));
    handles.pipe = PipeHandles::invalid;
    if (!handles.serverName.empty())
        releaseServerName(handles.serverName);
    handles.serverName.clear();
}

} // namespace pipeplatform
