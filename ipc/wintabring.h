#pragma once
// Arithmetic of a packet ring, shared by the writer (OXTablet's Wintab server) and the readers
// (Stylink's packet functions). head and tail are 32-bit serials that only grow and wrap modulo 2^32;
// the entry of serial n lies at index n & 0x3FF. The writer never waits: a reader more than 1024
// entries behind skips to the oldest entry that is still in the ring.

#include <cstdint>

#include "ipc/wintabformats.h"

// Index of the entry of a serial.
constexpr uint32_t ringIndex(uint32_t serial)
{
    return serial & kWintabRingMask;
}


// Serials written after head, counted modulo 2^32. A head that lies ahead of tail (more than half
// the serial space away) means nothing is waiting.
constexpr uint32_t ringDistance(uint32_t head, uint32_t tail)
{
    const uint32_t distance = tail - head;
    return distance > 0x7FFFFFFFu ? 0u : distance;
}

// The head a reader starts from: head itself, or the oldest serial still in the ring when the reader
// fell more than 1024 entries behind. A head ahead of tail becomes tail (nothing to read).
constexpr uint32_t ringReadStart(uint32_t head, uint32_t tail)
{
    const uint32_t distance = tail - head;
    if (distance > 0x7FFFFFFFu)
        return tail;
    if (distance > static_cast<uint32_t>(kWintabRingCapacity))
        return tail - static_cast<uint32_t>(kWintabRingCapacity);
    return head;
}

// Entries a reader can still read: at most the ring's capacity.
constexpr uint32_t ringWaiting(uint32_t head, uint32_t tail)
{
    return tail - ringReadStart(head, tail);
}

// True when serial is one of the entries waiting between head and tail (after the overrun skip).
constexpr bool ringHolds(uint32_t head, uint32_t tail, uint32_t serial)
{
    const uint32_t start = ringReadStart(head, tail);
    return serial - start < tail - start;
}

// The packet before serial (Stylink's relative buttons compare with it), or null when the ring no
// longer or never held it for this context: it was overwritten (the reader skipped to the oldest kept
// entry), or it would come from before the slot was taken (the entry there does not carry its serial).
inline const WintabPacketEntry *ringPreviousEntry(const WintabPacketRing &ring, uint32_t serial)
{
    const uint32_t previous = serial - 1u;
    const uint32_t age = ring.tail - previous; // 1 for the newest entry
    const WintabPacketEntry &entry = ring.entries[ringIndex(previous)];
    if (age == 0 || age > static_cast<uint32_t>(kWintabRingCapacity) || entry.serial != previous)
        return nullptr;
    return &entry;
}

// Writes one entry at the ring's tail, stamps it with its serial and advances tail. Returns the
// serial. The caller holds the session mutex.
inline uint32_t ringPush(WintabPacketRing &ring, const WintabPacketEntry &entry)
{
    const uint32_t serial = ring.tail;
    WintabPacketEntry &slot = ring.entries[ringIndex(serial)];
    slot = entry;
    slot.serial = serial;
    ring.tail = serial + 1u;
    return serial;
}
