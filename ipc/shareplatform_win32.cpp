/*
 * Wraps the named Win32 mutex and file mapping that processes share behind plain void pointers and
 * error numbers. Both open functions try an existing object first and create one when that fails,
 * so whichever process comes first sets it up. The wait and release functions return 0 for success
 * and a Win32 code otherwise.
 */
#include "ipc/shareplatform.h"

#include "ipc/ownersecurity.h"

#include <windows.h>

namespace shareplatform {

void *openMutex(const std::string &fullName)
{
    // Not inheritable: a child process must not hold the session's lock.
    HANDLE mutex = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, fullName.c_str());
    if (!mutex) {
        OwnerSecurity security;
        mutex = CreateMutexA(static_cast<SECURITY_ATTRIBUTES *>(security.attributes()), FALSE, fullName.c_str());
    }
    return mutex;
}

void closeMutex(void *mutex)
{
    if (mutex)
        CloseHandle(mutex);
}

long waitMutex(void *mutex, int timeoutMs, bool *abandoned)
{
    // A negative time-out becomes 0, a poll; cast directly, -1 would be INFINITE and block
    // forever.
    const DWORD result = WaitForSingleObject(mutex, timeoutMs < 0 ? 0 : static_cast<DWORD>(timeoutMs));
    *abandoned = result == WAIT_ABANDONED;
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED)
        return 0;
    return result == WAIT_FAILED ? static_cast<long>(GetLastError()) : static_cast<long>(result);
}

long releaseMutex(void *mutex)
{
    return ReleaseMutex(mutex) ? 0 : static_cast<long>(GetLastError());
}

bool openMapping(const std::string &fullName, size_t size, void *&mapping, void *&view)
{
    HANDLE handle = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, fullName.c_str());
    if (!handle) {
        OwnerSecurity security;
        // INVALID_HANDLE_VALUE backs the mapping with the page file, so a newly created block
        // starts out zeroed.
        handle = CreateFileMappingA(INVALID_HANDLE_VALUE, static_cast<SECURITY_ATTRIBUTES *>(security.attributes()),
                                    PAGE_READWRITE, 0, static_cast<DWORD>(size), fullName.c_str());
    }
    if (!handle)
        return false;
    void *address = MapViewOfFile(handle, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (!address) {
        CloseHandle(handle);
        return false;
    }
    // The outputs are written only here, so a failed call leaves the caller's pointers as they
    // were.
    mapping = handle;
    view = address;
    return true;
}

void closeMapping(void *&mapping, void *&view, size_t)
{
    if (view)
        UnmapViewOfFile(view);
    if (mapping)
        CloseHandle(mapping);
    view = nullptr;
    mapping = nullptr;
}

} // namespace shareplatform
