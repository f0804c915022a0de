/*
 * Keeps a locked table from context handle to the window that owns it, and uses it to pass
 * messages on to those windows. Every method takes the same mutex for its access to the table, so
 * calls may come from different threads.
 */
#include "wintab/owncontextmap.h"

bool OwnContextMap::add(uint32_t handle, uint64_t window)
{
    if (!isContextHandle(handle))
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    // Adding a known handle again replaces its window.
    windows[handle] = window;
    return true;
}

bool OwnContextMap::contains(uint32_t handle) const
{
    if (!isContextHandle(handle))
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    return windows.count(handle) != 0;
}

bool OwnContextMap::find(uint32_t handle, uint64_t &window) const
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = windows.find(handle);
    if (found == windows.end())
        return false;
    window = found->second;
    return true;
}

bool OwnContextMap::remove(uint32_t handle, uint64_t window)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = windows.find(handle);
    // The window must match too, so a caller naming another window cannot drop the entry.
    if (found == windows.end() || found->second != window)
        return false;
    windows.erase(found);
    return true;
}

bool OwnContextMap::remove(uint32_t handle)
{
    std::lock_guard<std::mutex> lock(mutex);
    return windows.erase(handle) != 0;
}

int OwnContextMap::count() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(windows.size());
}

void OwnContextMap::clear(const std::function<void(const std::vector<uint32_t> &handles)> &release)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<uint32_t> handles;
    for (const auto &entry : windows)
        handles.push_back(entry.first);
    // Runs with the mutex held, so the callback must not call back into this map or it would
    // deadlock. It is called even when the list is empty.
    if (release)
        release(handles);
    windows.clear();
}

bool OwnContextMap::relay(const WintabMessageRecord &record) const
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto &entry : windows) {
        // Returns at the first match, so a window with several contexts gets the message once.
        if (entry.second == record.window)
            return system->postMessage(record.window, record.message, record.wParam, record.lParam);
    }
    return false;
}
