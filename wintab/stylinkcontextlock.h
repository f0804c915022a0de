#pragma once
// Private to the library's sources: the session mutex held for one of this process's contexts.

#include "wintab/stylinklibrary.h"

class StylinkLibrary::ContextLock
{
public:
    enum Result {
        Locked,     // the slot still holds this process's context
        NotOwn,     // not a context of this process
        LockFailed, // the session mutex was not taken in time
        NoBlock,    // the shared block is not mapped
        Stale,      // the slot was reclaimed by another process; the context is forgotten
    };

    ContextLock(StylinkLibrary &library, uint32_t handle);
    ~ContextLock() { release(); }
    ContextLock(const ContextLock &) = delete;
    ContextLock &operator=(const ContextLock &) = delete;

    bool ok() const { return result == Locked; }
    Result status() const { return result; }
    WintabContextSlot &slot() const { return *contextSlot; }
    WintabPacketRing &ring() const { return *packetRing; }
    // Releases the session mutex early (before posting a message).
    void release();

private:
    StylinkLibrary &library;
    uint32_t handle;
    uint64_t window = 0;
    Result result = NotOwn;
    bool locked = false;
    WintabContextSlot *contextSlot = nullptr;
    WintabPacketRing *packetRing = nullptr;
};
