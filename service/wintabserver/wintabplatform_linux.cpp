/*
 * Answers the Wintab server's system queries on Linux, where a window exists only as an entry in a
 * process-wide map that registration fills and the ownership check reads.
 */
#include "service/wintabserver/wintabplatform.h"

#include <chrono>
#include <map>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex &windowsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Returns the bare map without locking, so callers hold windowsMutex() for as long as they use it.
std::map<uint64_t, uint64_t> &standInWindows()
{
    static std::map<uint64_t, uint64_t> windows;
    return windows;
}

} // namespace

uint32_t wintabTimeMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the value wraps to 0 after 4294967295 ms, about 49.7
    // days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

uint64_t wintabCurrentProcessId()
{
    return static_cast<uint64_t>(getpid());
}

uint64_t wintabForegroundProcessId()
{
    return 0;
}

bool wintabWindowBelongsTo(uint64_t window, uint64_t processId)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    auto found = standInWindows().find(window);
    return found != standInWindows().end() && found->second == processId;
}

void registerStandInWindow(uint64_t window, uint64_t processId)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    standInWindows()[window] = processId;
}

void unregisterStandInWindow(uint64_t window)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    standInWindows().erase(window);
}
