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
    while (owner.load() == std::this_thread::get_id() && depth > 0) {
        if (!unlock())
            break;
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
    if (!mutex)
        return false;
    const long result = shareplatform::waitMutex(mutex, timeoutMs);
    if (result != 0) {
        ipcLog(IpcLogChannel::Console, "lock fail, dwWait:" + std::to_string(result));
        return false;
    }
    owner = std::this_thread::get_id();
    ++depth;
    locked = true;
    return true;
}

bool WintabShareMemory::unlock()
{
    if (!mutex || !locked || owner.load() != std::this_thread::get_id() || depth <= 0)
        return false;
    const long error = shareplatform::releaseMutex(mutex);
    if (error != 0) {
        ipcLog(IpcLogChannel::Debugger, "DLL ReleaseMutex fail,errno:" + std::to_string(error));
        return false;
    }
    if (--depth == 0) {
        owner = std::thread::id();
        locked = false;
    }
    return true;
}
