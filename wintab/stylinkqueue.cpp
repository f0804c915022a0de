// The packet functions: reading a context's ring and building packets in the application's layout.

#include <algorithm>
#include <cstring>

#include "ipc/wintabring.h"
#include "wintab/packetbuilder.h"
#include "wintab/stylinkcontextlock.h"
#include "wintab/stylinklibrary.h"

namespace {

// Builds the packet of serial into dest (stride bytes). Without a previous packet of the context the
// relative buttons compare with an empty entry, which reports no button event.
void copyPacket(const WintabContextSlot &slot, const WintabPacketRing &ring, uint32_t serial, uint32_t tickCount,
                uint8_t *dest, size_t stride, std::vector<uint8_t> &scratch)
{
    static const WintabPacketEntry noPrevious{};
    const WintabPacketEntry *previous = ringPreviousEntry(ring, serial);
    scratch.clear();
    buildPacket(slot, previous ? *previous : noPrevious, ring.entries[ringIndex(serial)], tickCount, scratch);
    std::memcpy(dest, scratch.data(), std::min(stride, scratch.size()));
}

} // namespace

int StylinkLibrary::readPackets(uint32_t handle, uint32_t limit, void *buffer, bool remove, bool *lockFailed)
{
    const uint32_t tickCount = system->tickCount();
    ContextLock lock(*this, handle);
    if (lockFailed)
        *lockFailed = lock.status() == ContextLock::LockFailed;
    if (!lock.ok())
        return 0;
    WintabPacketRing &ring = lock.ring();
    const WintabContextSlot &slot = lock.slot();
    const size_t stride = packetStride(slot.context.lcPktData);
    auto *out = static_cast<uint8_t *>(buffer);
    std::vector<uint8_t> scratch;
    const uint32_t tail = ring.tail;
    uint32_t serial = ringReadStart(ring.head, tail); // more than 1024 behind: the oldest kept packet
    uint32_t count = 0;
    while (serial != tail && count < limit) {
        if (out && stride)
            copyPacket(slot, ring, serial, tickCount, out + count * stride, stride, scratch);
        ++serial;
        ++count;
    }
    if (remove)
        ring.head = serial;
    return static_cast<int>(count);
}

int StylinkLibrary::wtPacketsGet(uint32_t handle, int max, void *buffer, bool remove)
{
    if (max <= 0)
        return 0;
    // One call returns at most 32 packets, so the session mutex is held briefly.
    const uint32_t limit = static_cast<uint32_t>(buffer ? std::min(max, kMaxPacketsPerCall) : max);
    bool lockFailed = false;
    const int count = readPackets(handle, limit, buffer, remove, &lockFailed);
    if (lockFailed)
        showLockFailureOnce();
    return count;
}

bool StylinkLibrary::wtPacket(uint32_t handle, uint32_t serial, void *packet)
{
    if (!packet)
        return false;
    const uint32_t tickCount = system->tickCount();
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    WintabPacketRing &ring = lock.ring();
    if (!ringHolds(ring.head, ring.tail, serial))
        return false;
    std::vector<uint8_t> scratch;
    const size_t stride = packetStride(lock.slot().context.lcPktData);
    if (stride)
        copyPacket(lock.slot(), ring, serial, tickCount, static_cast<uint8_t *>(packet), stride, scratch);
    ring.head = serial + 1; // the packet and every older one leave the queue
    return true;
}

int StylinkLibrary::wtDataGet(uint32_t handle, uint32_t begin, uint32_t end, int max, void *buffer, int *count,
                              bool remove)
{
    if (!contexts->contains(handle) || end < begin || max <= 0)
        return 0;
    // Counted from the oldest queued packet: at most end - begin + 1 of them.
    const uint64_t range = static_cast<uint64_t>(end) - begin + 1;
    const uint32_t limit = static_cast<uint32_t>(std::min<uint64_t>(range, static_cast<uint64_t>(max)));
    const int read = readPackets(handle, limit, buffer, remove, nullptr);
    if (count)
        *count = read;
    return read;
}

bool StylinkLibrary::wtQueuePacketsEx(uint32_t handle, uint32_t *oldest, uint32_t *newest)
{
    if (!oldest || !newest)
        return false;
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    const WintabPacketRing &ring = lock.ring();
    if (ringWaiting(ring.head, ring.tail) == 0)
        return false;
    *oldest = ringReadStart(ring.head, ring.tail);
    *newest = ring.tail - 1;
    return true;
}

bool StylinkLibrary::wtQueueSizeSet(int size)
{
    if (size <= 0)
        return false;
    queueSize = size;
    return true;
}
