#pragma once
// The contexts that this process opened: context handle -> the window given to WTOpen, under its own
// mutex. The pipe's reader thread relays OXTablet's records through it, so it is held by shared
// pointer and outlives the library object while a reader may still run.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ipc/wintabformats.h"
#include "wintab/stylinksystem.h"

class OwnContextMap
{
public:
    explicit OwnContextMap(std::shared_ptr<StylinkSystem> system) : system(std::move(system)) {}

    // Records the context (handles 1..16 only); a handle that comes back replaces its old window.
    bool add(uint32_t handle, uint64_t window);
    bool contains(uint32_t handle) const;
    // The window of an own context.
    bool find(uint32_t handle, uint64_t &window) const;
    bool remove(uint32_t handle);
    // Removes the context only while it still has that window (it was not opened again meanwhile).
    bool remove(uint32_t handle, uint64_t window);
    int count() const;
    // Hands the handles to release while holding the map's mutex (release may take the session mutex:
    // the map's mutex comes first), then empties the map.
    void clear(const std::function<void(const std::vector<uint32_t> &handles)> &release);
    // Posts the record to its window when that window belongs to one of these contexts (once, however
    // many of them use it). False when the record was dropped.
    bool relay(const WintabMessageRecord &record) const;

private:
    std::shared_ptr<StylinkSystem> system;
    mutable std::mutex mutex;
    std::map<uint32_t, uint64_t> windows;
};

constexpr bool isContextHandle(uint32_t handle)
{
    return handle >= 1 && handle <= static_cast<uint32_t>(kWintabSlotCount);
}
