/*
 * Pairs the recursive session mutex with in-process records of which thread holds it and how
 * often. The constructor gets the mutex, open() maps the block, and the lock variants all go
 * through take(). Owner and depth mirror the system's own count, so unlock() can turn away a
 * thread that holds nothing and the destructor can release what is left.
 */
#include "ipc/wintabsharememory.h"

#include <utility>

#include "ipc/ipclog.h"
#include "ipc/shareplatform.h"

WintabShareMemory::WintabShareMemory(std::string session, int lockTimeoutMs)
    : sessionName(std::move(session)), lockTimeout(lockTimeoutMs)
{
    mutex = shareplatform::openMutex(sessionObjectName(kWintabShareMutexName, sessionName));
}

WintabShareMemory::~WintabShareMemory()
{
    close();
    // Each pass gives back one nested acquisition; a failed release restores depth, so without the
    // break this would loop forever. On a thread that is not the owner nothing is released.
    while (owner.load() == std::this_thread::get_id() && depth > 0) {
        if (!unlock())
            break; // reported by unlock
    }
    if (mutex)
        shareplatform::closeMutex(mutex);
    mutex = nullptr;
}

bool WintabShareMemory::open()
{
    if (block)
        return true;
    void *view = nullptr;
    if (!shareplatform::openMapping(sessionObjectName(kWintabShareMemoryName, sessionName), sizeof(WintabShareBlock),
                                    mapping, view))
        return false;
    block = static_cast<WintabShareBlock *>(view);
    return true;
}

void WintabShareMemory::close()
{
    // closeMapping resets its arguments through void pointer references, so the typed block
    // pointer goes through a local and is cleared separately.
    void *view = block;
    if (view || mapping)
        shareplatform::closeMapping(mapping, view, sizeof(WintabShareBlock));
    block = nullptr;
    mapping = nullptr;
}

bool WintabShareMemory::lock()
{
    return lock(lockTimeout);
}

bool WintabShareMemory::lock(int timeoutMs)
{
    return take(timeoutMs, true);
}

bool WintabShareMemory::tryLock()
{
    return take(0, false);
}

bool WintabShareMemory::take(int timeoutMs, bool logFailure)
{
    if (!mutex)
        return false;
    bool abandoned = false;
    const long result = shareplatform::waitMutex(mutex, timeoutMs, &abandoned);
    if (result != 0) {
        if (logFailure)
            ipcLog(IpcLogChannel::Console, "lock fail, dwWait:" + std::to_string(result));
        return false;
    }
    // Held from here on. A mutex left by a thread that ended holding it starts a new count: its records
    // are that thread's.
    const std::thread::id self = std::this_thread::get_id();
    // The system lets the holding thread in again at once, so only depth grows. Abandoned is
    // tested first because thread ids can be reused, and a stale owner could then equal self.
    if (!abandoned && owner.load() == self && depth > 0) {
        ++depth;
    } else {
        owner = self;
        depth = 1;
    }
    locked = true;
    return true;
}

bool WintabShareMemory::unlock()
{
    if (!mutex || owner.load() != std::this_thread::get_id() || depth <= 0)
        return false;
    // The records change before the release: once released, another thread may take the mutex and
    // write its own.
    const int remaining = depth - 1;
    depth = remaining;
    // With depth 2 the first unlock leaves 1 and keeps the owner; only the second clears the
    // records.
    if (remaining == 0) {
        owner = std::thread::id();
        locked = false;
    }
    const long error = shareplatform::releaseMutex(mutex);
    if (error != 0) {
        // Still held: the records say so again.
        owner = std::this_thread::get_id();
        depth = remaining + 1;
        locked = true;
        ipcLog(IpcLogChannel::Debugger, "DLL ReleaseMutex fail,errno:" + std::to_string(error));
        return false;
    }
    return true;
}
