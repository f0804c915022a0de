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
    const bool mayHop = pen && m_directProcessing;
    bool direct = false;
    for (;;) {
        if (mayHop && !m_stop) {
            // With the lane open the worker holds the lock only for moments: the packet waits for it.
            while (!processing.try_lock() && m_laneSeenOpen)
                std::this_thread::yield();
        }
        if (!processing.owns_lock() && mayHop && m_laneProbe)
            m_laneProbe();
        // Asked before the queue lock; the answer holds while this thread has the processing lock.
        const bool mayRun =
            processing.owns_lock() && !m_stop &&
            (m_packetInHand ? m_handler.mayPassAction(item) : m_handler.mayRunDirectly(*item.packet));
        std::lock_guard<std::mutex> guard(m_queueLock);
        // The lane opened after this thread looked: back to wait for the processing lock, so that
        // the packet is not left queued for the whole pause.
        if (!processing.owns_lock() && mayHop && m_laneOpen && m_queue.empty() && !m_stop)
            continue;
        if (pen) {
            // Of a run of out-of-range packets only the first reaches the worker.
            if (penStatus == PenOutOfRange && m_lastPenStatus == PenOutOfRange)
                return;
            m_lastPenStatus = penStatus;
        }
        // Only with nothing queued before it, so that packets keep their order.
        direct = mayRun && m_queue.empty();
        if (direct) {
            ++m_counters.pushed;
            ++m_counters.direct;
        } else {
            enqueue(std::move(item));
        }
        break;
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

// The key group a packet belongs to, -1 for none: a key packet's own group, and a group of each
// dial's centre key, whose press lets go of the express keys (a dropped one would leave them held).
constexpr int dialCentreGroups = 0x10000;
int keyGroupOf(const TabletPacket &packet)
{
    if (packet.kind == TabletPacket::Key)
        return static_cast<const TabletKeyPacket &>(packet).group;
    if (packet.kind == TabletPacket::Dial) {
        const auto &dial = static_cast<const TabletDialPacket &>(packet);
        if (dial.value == 0)
            return dialCentreGroups + dial.dial;
    }
    return -1;
}

// Dial steps and touch events: each runs its action on its own and holds nothing afterwards.
bool isComponent(const TabletPacket &packet)
{
    return (packet.kind == TabletPacket::Dial || packet.kind == TabletPacket::Touch) && keyGroupOf(packet) < 0;
}

// The same state of the same key group.
bool sameKeyState(const TabletKeyPacket &earlier, const TabletKeyPacket &key)
{
    return earlier.group == key.group && earlier.pressed == key.pressed && earlier.mask == key.mask &&
           earlier.key == key.key;
}

} // namespace

PacketRoad::KeyGroup *PacketRoad::keyGroup(const TabletDeviceInfo *device, int group)
{
    // A group per device and key group with packets queued: a handful at most.
    for (KeyGroup &keys : m_keyGroups)
        if (keys.device == device && keys.group == group)
            return &keys;
    return nullptr;
}

void PacketRoad::eraseKeyGroupIfEmpty(const KeyGroup *group)
{
    if (!group->keys.empty())
        return;
    m_keyGroups.erase(m_keyGroups.begin() + (group - m_keyGroups.data()));
}

// Under the queue lock. A key report that repeats the state of its group's last queued one, with
// nothing from another device or a release point between them, adds nothing and is coalesced with it.
void PacketRoad::enqueue(Item &&item)
{
    const TabletPacket &packet = *item.packet;
    const TabletDeviceInfo *device = item.device.get();
    if (device != m_lastDevice) {
        m_lastDevice = device;
        ++m_keyRun;
    }
    KeyGroup *keys = nullptr;
    if (const int group = keyGroupOf(packet); group >= 0) {
        keys = keyGroup(device, group);
        if (keys) {
            ++m_counters.examined;
            const TabletPacket &last = *keys->keys.back()->packet;
            if (keys->run == m_keyRun && packet.kind == TabletPacket::Key &&
                sameKeyState(static_cast<const TabletKeyPacket &>(last),
                             static_cast<const TabletKeyPacket &>(packet))) {
                ++m_counters.pushed;
                ++m_counters.dropped;
                ++m_counters.repeatedKey;
                return;
            }
        } else {
            m_keyGroups.push_back(KeyGroup{device, group, {}, 0});
            keys = &m_keyGroups.back();
        }
    }
    const int kind = packet.kind;
    const Place place = m_queue.insert(m_queue.end(), std::move(item));
    if (kind == TabletPacket::Pen)
        m_pens.push_back(place);
    else if (isComponent(*place->packet))
        m_components.push_back(place);
    else if (keys) {
        keys->keys.push_back(place);
        keys->run = m_keyRun;
    }
    ++m_packets;
    ++m_counters.pushed;
    if (m_packets > queueLimit + 1)
        makeRoom();
    m_counters.highWater = std::max<uint64_t>(m_counters.highWater, m_packets);
}

void PacketRoad::makeRoom()
{
    const auto drop = [this](Place place, uint64_t &counter) {
        ++m_counters.examined;
        m_queue.erase(place);
        --m_packets;
        ++m_counters.dropped;
        ++counter;
    };
    // A pen packet goes only with a newer one behind it, which carries the pen's state (a lift, the
    // pen leaving the range).
    if (m_pens.size() > 1) {
        const Place oldest = m_pens.front();
        m_pens.pop_front();
        drop(oldest, m_counters.droppedPen);
        return;
    }
    if (!m_components.empty()) {
        const Place oldest = m_components.front();
        m_components.pop_front();
        drop(oldest, m_counters.droppedComponent);
        return;
    }
    for (KeyGroup &keys : m_keyGroups) {
        ++m_counters.examined;
        if (keys.keys.size() < 2)
            continue;
        const Place oldest = keys.keys.front();
        keys.keys.pop_front();
        drop(oldest, m_counters.droppedKey);
        return;
    }
    // Only the last state of each group waits: nothing can go without losing what a key holds.
}

void PacketRoad::unlink(Place place)
{
    const TabletPacket &packet = *place->packet;
    if (packet.kind == TabletPacket::Pen) {
        m_pens.pop_front();
    } else if (isComponent(packet)) {
        m_components.pop_front();
    } else if (const int group = keyGroupOf(packet); group >= 0) {
        KeyGroup *keys = keyGroup(place->device.get(), group);
        if (keys) {
            keys->keys.pop_front();
            eraseKeyGroupIfEmpty(keys);
        }
    }
    --m_packets;
}

PacketRoad::Item PacketRoad::takeFront()
{
    const Place front = m_queue.begin();
    if (front->packet)
        unlink(front);
    else
        --m_queuedReleases;
    Item item = std::move(*front);
    m_queue.erase(front);
    return item;
}

void PacketRoad::queueRelease()
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        // One release point lets go of everything; a second one right behind it would add nothing.
        if (m_queue.empty() || m_queue.back().packet != nullptr) {
            m_queue.push_back(Item());
            ++m_queuedReleases;
            ++m_keyRun; // a key state behind the point repeats nothing before it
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
    unlink(oldest);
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
    item = takeFront();
    return true;
}

void PacketRoad::clear()
{
    Queue dropped;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_counters.dropped += m_packets;
        dropped.swap(m_queue);
        m_pens.clear();
        m_components.clear();
        m_keyGroups.clear();
        m_packets = 0;
        ++m_keyRun;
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
    counters.queued = m_packets;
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
            if (m_runSinceIdle >= backlogRun) {
                std::lock_guard<std::mutex> processing(m_processing);
                m_handler.backlogRan();
            }
            m_runSinceIdle = 0;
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
        ++m_runSinceIdle;
        t_workerHold = WorkerHold{this, &processing};
        m_packetInHand = true;
        m_handler.runPacket(item);
        m_packetInHand = false;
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
    // Open before the waiting packets run, so that a read thread meanwhile waits for the lock; under
    // the queue lock, so that a read thread that queues finds its packet run below or the lane open.
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_laneOpen = true;
        m_laneSeenOpen = true;
    }
    runWaitingPackets();
    processing->unlock();
    pause();
    // Closed before the lock is taken again, so that no read thread waits behind the rest of the packet.
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_laneOpen = false;
        m_laneSeenOpen = false;
    }
    processing->lock();
}

void PacketRoad::runWaitingPackets()
{
    for (;;) {
        Item front;
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            if (m_queue.empty() || !m_queue.front().packet)
                return;
            front = m_queue.front();
        }
        // Asked outside the queue lock; only this thread takes packets from the front, and a clear
        // meanwhile shows as another front.
        if (!m_handler.mayPassAction(front))
            return;
        Item item;
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            if (m_queue.empty() || m_queue.front().packet != front.packet)
                continue;
            item = takeFront();
        }
        ++m_runSinceIdle;
        m_handler.runPacket(item);
        ++m_processed;
    }
}
