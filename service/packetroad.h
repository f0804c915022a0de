#pragma once
// The packet road of the input core: the queue between the devices' read threads and the worker,
// the worker thread, the one-hop road and the release points. What a packet does is its handler's
// (AppLogic): the road only decides who runs it, when, and in which order.
//
// Threads and locks:
// - Read threads: deliver (the one-hop road or the queue). Any thread: push, pop, clear, counters,
//   queueRelease. The owner (GUI thread): start, stop, destruction.
// - Worker: takes the packets and release points one by one and runs them through the handler.
// - The one-hop road: a pen packet that the handler may run at once (it runs no action), arriving
//   while nothing waits in the queue and nobody runs a packet, is run on the read thread that
//   delivered it; everything else is queued for the worker.
// - The processing lock makes the two roads one: whoever runs a packet, a release point or the idle
//   work holds it, so packets keep their order and nothing runs twice at once. The handler's state
//   belongs to its holder.
// - The queue lock guards the queue, its indexes, the counters, the lane's flag and the last queued
//   pen status; it is held only for short changes and copies, and nothing outside the road is
//   called under it (the handler is asked before or after).
// - The bound: at most queueLimit + 1 packets wait (release points aside). A push past it makes room
//   at once, without a look along the queue: the oldest pen packet goes while a newer one is queued
//   (the newest carries the pen's state: a lift, the pen leaving the range); else the oldest dial
//   step or touch event; else the oldest key packet of a group that has a newer one queued (the
//   newer one's mask carries what is held, so the worker still releases what went up; a dial's
//   centre key, which lets go of the express keys, counts as a key group of its own). Counters say
//   what was dropped, by kind.
// - The lane: when the worker's packet pauses (an action's pause while it holds nothing pressed),
//   the pen packets waiting at the front of the queue run on the worker, and for the pause the
//   worker gives the processing lock up, so the read threads' pen packets take the one-hop road; a
//   read thread that finds the lock taken while the lane is open waits for it instead of queueing.
//   Only pen packets that only move pass (the handler's mayPassAction: the pen as it would be
//   injected, in or out of range, tip up or down, with the same side buttons as the last pen packet
//   run); one that presses or lifts the tip or a button, and everything behind it,
//   waits for the worker's packet to end, so an action's clicks and typed keys are one unit for
//   the pen. The lane opens under the queue lock, and a read thread decides to queue under it: a
//   packet queued before the lane opened is run by the worker as it opens it, one that finds it
//   open goes back to wait for the processing lock.
// - A backlog: the worker that ran backlogRun queued packets or more (also in a lane) and finds the
//   queue empty tells the handler (backlogRan, under the processing lock) before it sleeps.
// - The wake event wakes the worker; a signal is kept until the worker's next wait takes it.
// - Order (AppLogic's lock order): processing lock, then the queue lock, then the wake event.
// - stop ends the worker, then lets go of what was held, under the processing lock once a read
//   thread that is still running a packet has finished it. While no worker runs, the read threads
//   only queue.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "service/base/waitevent.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/tabletpacket.h"

class PacketRoad
{
public:
    static constexpr size_t queueLimit = 2048; // beyond it a packet is dropped to make room (see above)
    static constexpr int idleWaitMs = 20;      // the worker's longest sleep on an empty queue
    // A run of at least this many queued packets, from one empty queue to the next, is a backlog:
    // its reports went to the virtual device faster than the HID class takes them (the device
    // completes a write only into a read the class has waiting, and a reader's buffer keeps 32
    // reports by default and drops the oldest), so a write may have failed or a report gone unread.
    static constexpr size_t backlogRun = 32;

    // A packet with the description of the device that sent it, or (packet null) a release point:
    // what the unbound device held is let go once the worker reaches it.
    struct Item
    {
        TabletPacketPtr packet;
        std::shared_ptr<const TabletDeviceInfo> device;
    };

    // What became of the packets: every packet pushed is processed, dropped or still queued.
    struct Counters
    {
        uint64_t pushed = 0;
        uint64_t processed = 0;
        uint64_t dropped = 0;          // all of the four below, and clear
        uint64_t droppedPen = 0;       // to make room
        uint64_t droppedComponent = 0; // dial steps and touch events, to make room
        uint64_t droppedKey = 0;  // key (and dial centre) packets a newer one of their group replaced, to make room
        uint64_t repeatedKey = 0; // key reports that repeated their group's last queued state
        uint64_t examined = 0;    // queued packets and key groups looked at by pushes (making room, coalescing): a few each
        uint64_t queued = 0;
        uint64_t idleWaits = 0; // times the worker waited on an empty queue
        uint64_t direct = 0;    // processed at once on a read thread (the one-hop road), counted in processed
        uint64_t highWater = 0; // the most packets ever waiting in the queue at once
    };

    // What the packets do. Every call but idleWorkPending comes under the processing lock, and none
    // under the queue lock.
    class Handler
    {
    public:
        // Whether a read thread may run the packet at once while no packet runs (under the
        // processing lock).
        virtual bool mayRunDirectly(const TabletPacket &packet) = 0;
        // Whether the packet may run inside the pause of the packet in hand (the lane): a pen packet
        // that only moves (under the processing lock). Asking changes nothing.
        virtual bool mayPassAction(const Item &item) = 0;
        // Runs a packet: the worker, or a read thread on the one-hop road.
        virtual void runPacket(const Item &item) = 0;
        // A release point, or stop: lets go of everything held.
        virtual void releaseHeld() = 0;
        // The worker's work while the queue is empty; asked without the processing lock.
        virtual bool idleWorkPending() = 0;
        virtual void runIdleWork() = 0;
        // The worker ran a backlog and found the queue empty.
        virtual void backlogRan() = 0;

    protected:
        ~Handler() = default;
    };

    explicit PacketRoad(Handler &handler) : m_handler(handler) {}
    // Ends the worker (stop) when it still runs.
    ~PacketRoad();
    PacketRoad(const PacketRoad &) = delete;
    PacketRoad &operator=(const PacketRoad &) = delete;

    // Starts the worker when none runs.
    void start();
    // Ends the worker and waits for it, then lets go of whatever was left held.
    void stop();

    // A read thread's packet: run at once on the one-hop road, or queued. Of a run of out-of-range
    // pen packets only the first gets on the road.
    void deliver(Item &&item);
    // Queues a packet for the worker.
    void push(Item &&item);
    // The oldest queued packet, null when none waits (release points stay).
    TabletPacketPtr pop();
    // Drops the queued packets but not a pending release point.
    void clear();
    // Queues a release point behind the packets queued so far, and wakes the worker.
    void queueRelease();
    Counters counters() const;

    // Whether a read thread may run a pen packet at once (the default) or always queues it.
    void setDirectProcessing(bool enabled) { m_directProcessing = enabled; }
    // Test seam, set before start: called on a read thread whose pen packet may take the one-hop
    // road but that does not hold the processing lock (the worker or another read thread runs a
    // packet, a release point or the idle work with the lane closed, or no worker runs since stop),
    // just before it takes the queue lock to queue the packet; again on each retry after it found
    // the lane opened meanwhile.
    void setLaneProbe(std::function<void()> probe) { m_laneProbe = std::move(probe); }

    // Runs a pause of the packet in hand with the lane open (see above): on the worker, the packets
    // that may run at once go first, then the processing lock is free while the pause runs and taken
    // again before this returns. Anywhere else the pause runs with nothing given up.
    void pauseWithLane(const std::function<void()> &pause);

private:
    using Queue = std::list<Item>;
    using Place = Queue::iterator;
    // The queued key packets of one key group of one device, oldest first.
    struct KeyGroup
    {
        const TabletDeviceInfo *device = nullptr;
        int group = 0;
        std::deque<Place> keys;
        uint64_t run = 0; // m_keyRun when its last key packet was queued
    };

    // Under the queue lock.
    void enqueue(Item &&item);
    // Drops one packet to keep the bound (see above).
    void makeRoom();
    void unlink(Place place); // takes a queued packet out of its index (it is the oldest of its kind)
    KeyGroup *keyGroup(const TabletDeviceInfo *device, int group);
    void eraseKeyGroupIfEmpty(const KeyGroup *group);
    Item takeFront();

    void workerLoop();
    bool hasQueued() const;
    bool take(Item &item);
    // On the worker, under the processing lock: runs the queued packets at the front that may pass the action.
    void runWaitingPackets();

    Handler &m_handler;

    mutable std::mutex m_queueLock; // the members down to m_laneOpen
    Queue m_queue;
    std::deque<Place> m_pens;       // the queued pen packets, oldest first
    std::deque<Place> m_components; // the queued dial and touch packets, oldest first
    std::vector<KeyGroup> m_keyGroups;
    uint64_t m_keyRun = 0; // grows with every release point and every change of device in the queue
    const TabletDeviceInfo *m_lastDevice = nullptr; // of the last packet queued
    size_t m_packets = 0;                           // packets in the queue (release points aside)
    Counters m_counters; // all but queued, processed and idleWaits, which counters() fills in
    int m_lastPenStatus = PenOutOfRange;            // of the last pen packet queued
    size_t m_queuedReleases = 0;                    // release points in the queue
    bool m_laneOpen = false;                        // the worker's packet pauses and gives the processing lock up

    std::atomic<uint64_t> m_processed{0};
    std::atomic<uint64_t> m_idleWaits{0};
    std::thread m_worker;
    std::atomic<uint8_t> m_stop{1}; // set while no worker runs: the read threads then only queue
    std::atomic<bool> m_directProcessing{true};
    std::atomic<bool> m_laneSeenOpen{false}; // a copy of m_laneOpen that the read threads spin on
    std::function<void()> m_laneProbe;       // set before start
    // The processing lock: held by whoever runs a packet, a release point or the idle work.
    std::mutex m_processing;
    bool m_packetInHand = false; // under the processing lock: the worker runs a packet (it may be paused)
    size_t m_runSinceIdle = 0;   // the worker's: queued packets it ran (also in a lane) since it found none
    WaitEvent m_wake;
};
