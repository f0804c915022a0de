#include "service/packetroad.h"

#include <algorithm>
#include <utility>

#include "service/base/threadpriority.h"

namespace {

// The worker's hold of the processing lock while it runs a packet, for its lane.
struct WorkerHold
{
    const PacketRoad *road = nullptr;
    std::unique_lock<std::mutex> *processing = nullptr;
};
thread_local WorkerHold t_workerHold;

} // namespace

PacketRoad::~PacketRoad()
{
    stop();
}

void PacketRoad::start()
{
    if (m_worker.joinable())
        return;
    // Cleared before the thread starts, so a stop right after start is never lost.
    m_stop = 0;
    m_worker = std::thread(&PacketRoad::workerLoop, this);
}

void PacketRoad::stop()
{
    m_stop = 1;
    m_wake.signal();
    if (m_worker.joinable())
        m_worker.join();
    // No worker runs now, and the read threads only queue: what was left held is let go here, once a
    // read thread that is still running a packet has finished it.
    std::lock_guard<std::mutex> processing(m_processing);
    m_handler.releaseHeld();
}

void PacketRoad::deliver(Item &&item)
{
    const bool pen = item.packet->kind == TabletPacket::Pen;
    const int penStatus = pen ? static_cast<const TabletPenPacket &>(*item.packet).status : 0;
    // The one-hop road needs the processing lock at once: when the worker (or another read thread)
    // holds it, the packet is queued behind whatever that one runs.
    std::unique_lock<std::mutex> processing(m_processing, std::defer_lock);
    if (pen && m_directProcessing && !m_stop) {
        // With the lane open the worker holds the lock only for moments: the packet waits for it.
        while (!processing.try_lock() && m_laneOpen)
            std::this_thread::yield();
    }
    bool direct = false;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        if (pen) {
            // Of a run of out-of-range packets only the first reaches the worker.
            if (penStatus == PenOutOfRange && m_lastPenStatus == PenOutOfRange)
                return;
            m_lastPenStatus = penStatus;
        }
        // Only with nothing queued before it, so that packets keep their order.
        direct = processing.owns_lock() && !m_stop && m_queue.empty() && m_handler.mayRunDirectly(*item.packet);
        if (direct) {
            ++m_counters.pushed;
            ++m_counters.direct;
        } else {
            enqueue(std::move(item));
        }
    }
    if (direct) {
        m_handler.runPacket(item);
        ++m_processed;
        return;
    }
    if (processing.owns_lock())
        processing.unlock();
    m_wake.signal();
}

void PacketRoad::push(Item &&item)
{
    if (!item.packet)
        return;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        enqueue(std::move(item));
    }
    m_wake.signal();
}

namespace {

// The same keys of the same group, from the same device.
bool sameKeyState(const TabletPacket &queued, const TabletKeyPacket &key)
{
    if (queued.kind != TabletPacket::Key)
        return false;
    const auto &earlier = static_cast<const TabletKeyPacket &>(queued);
    return earlier.group == key.group && earlier.pressed == key.pressed && earlier.mask == key.mask &&
           earlier.key == key.key;
}

} // namespace

// Under the queue lock: beyond the limit the oldest pen packet makes room. Keys, dials and touch
// events are never dropped (a lost release would leave a key held); a key report that repeats the
// state of the group's last queued one adds nothing and is coalesced with it.
void PacketRoad::enqueue(Item &&item)
{
    if (item.packet && item.packet->kind == TabletPacket::Key) {
        const auto &key = static_cast<const TabletKeyPacket &>(*item.packet);
        for (auto queued = m_queue.rbegin(); queued != m_queue.rend(); ++queued) {
            if (!queued->packet || queued->device != item.device)
                break; // a release point or another device's packets lie between
            if (queued->packet->kind != TabletPacket::Key ||
                static_cast<const TabletKeyPacket &>(*queued->packet).group != key.group)
                continue;
            if (sameKeyState(*queued->packet, key)) {
                ++m_counters.pushed;
                ++m_counters.dropped;
                return;
            }
            break;
        }
    }
    if (m_queue.size() - m_queuedReleases > queueLimit) {
        const auto oldestPen = std::find_if(m_queue.begin(), m_queue.end(), [](const Item &queued) {
            return queued.packet != nullptr && queued.packet->kind == TabletPacket::Pen;
        });
        if (oldestPen != m_queue.end()) {
            m_queue.erase(oldestPen);
            ++m_counters.dropped;
        }
    }
    m_queue.push_back(std::move(item));
    ++m_counters.pushed;
    m_counters.highWater = std::max<uint64_t>(m_counters.highWater, m_queue.size() - m_queuedReleases);
}

void PacketRoad::queueRelease()
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        // One release point lets go of everything; a second one right behind it would add nothing.
        if (m_queue.empty() || m_queue.back().packet != nullptr) {
            m_queue.push_back(Item());
            ++m_queuedReleases;
        }
        // The release takes the pen out of range: a further out-of-range report says nothing new.
        m_lastPenStatus = PenOutOfRange;
    }
    m_wake.signal();
}

TabletPacketPtr PacketRoad::pop()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    const auto oldest =
        std::find_if(m_queue.begin(), m_queue.end(), [](const Item &queued) { return queued.packet != nullptr; });
    if (oldest == m_queue.end())
        return nullptr;
    TabletPacketPtr packet = std::move(oldest->packet);
    m_queue.erase(oldest);
    return packet;
}

bool PacketRoad::hasQueued() const
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return !m_queue.empty();
}

bool PacketRoad::take(Item &item)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (m_queue.empty())
        return false;
    item = std::move(m_queue.front());
    m_queue.pop_front();
    if (!item.packet)
        --m_queuedReleases;
    return true;
}

void PacketRoad::clear()
{
    std::deque<Item> dropped;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_counters.dropped += m_queue.size() - m_queuedReleases;
        dropped.swap(m_queue);
        // A pending release is kept: what an unbound device held must still be let go.
        if (m_queuedReleases > 0) {
            m_queue.push_back(Item());
            m_queuedReleases = 1;
        }
    }
    // The dropped packets are released here, outside the lock.
}

PacketRoad::Counters PacketRoad::counters() const
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    Counters counters = m_counters;
    counters.queued = m_queue.size() - m_queuedReleases;
    counters.processed = m_processed.load();
    counters.idleWaits = m_idleWaits.load();
    return counters;
}

void PacketRoad::workerLoop()
{
    raiseThreadPriority(PenRoadThread::Worker);
    while (!m_stop) {
        // An idle worker leaves the processing lock alone, so a read thread finds it free.
        if (!hasQueued()) {
            ++m_idleWaits;
            m_wake.waitFor(idleWaitMs);
            if (m_handler.idleWorkPending()) {
                std::lock_guard<std::mutex> processing(m_processing);
                m_handler.runIdleWork();
            }
            continue;
        }
        // Held from taking the packet to its end: a read thread never runs one beside it or before it.
        std::unique_lock<std::mutex> processing(m_processing);
        Item item;
        if (!take(item))
            continue; // cleared meanwhile
        if (!item.packet) {
            // The device that queued the packets before this point was unbound.
            m_handler.releaseHeld();
            continue;
        }
        t_workerHold = WorkerHold{this, &processing};
        m_handler.runPacket(item);
        t_workerHold = WorkerHold();
        // Counted once the lock is free: whoever sees the count finds the worker idle or at its next packet.
        processing.unlock();
        ++m_processed;
    }
}

void PacketRoad::pauseWithLane(const std::function<void()> &pause)
{
    std::unique_lock<std::mutex> *processing = t_workerHold.road == this ? t_workerHold.processing : nullptr;
    if (!processing || !processing->owns_lock()) {
        pause();
        return;
    }
    // Open before the waiting packets run, so that a read thread meanwhile waits for the lock.
    m_laneOpen = true;
    runWaitingPackets();
    processing->unlock();
    pause();
    // Closed before the lock is taken again, so that no read thread waits behind the rest of the packet.
    m_laneOpen = false;
    processing->lock();
}

void PacketRoad::runWaitingPackets()
{
    for (;;) {
        Item item;
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            if (m_queue.empty() || !m_queue.front().packet || !m_handler.mayRunDirectly(*m_queue.front().packet))
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_handler.runPacket(item);
        ++m_processed;
    }
}
