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
// - The queue lock guards the queue, the counters and the last queued pen status; it is held only
//   for short changes and copies, and nothing is called under it.
// - The lane: when the worker's packet pauses (an action's pause while it holds nothing pressed), the
//   pen packets waiting at the front of the queue run on the worker, and for the pause the worker
//   gives the processing lock up, so the read threads' pen packets take the one-hop road; a read
//   thread that finds the lock taken while the lane is open waits for it instead of queueing. Only
//   packets that may run at once pass: one whose side buttons change, and everything behind it,
//   waits for the worker's packet to end.
// - The wake event wakes the worker; a signal is kept until the worker's next wait takes it.
// - Order (AppLogic's lock order): processing lock, then the queue lock, then the wake event.
// - stop ends the worker, then lets go of what was held, under the processing lock once a read
//   thread that is still running a packet has finished it. While no worker runs, the read threads
//   only queue.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "service/base/waitevent.h"
#include "service/hid/tabletdeviceinfo.h"
#include "service/pen/tabletpacket.h"

class PacketRoad
{
public:
    static constexpr size_t queueLimit = 2048; // beyond it the oldest pen packet is dropped
    static constexpr int idleWaitMs = 20;      // the worker's longest sleep on an empty queue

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
        uint64_t dropped = 0; // queue overflow, repeated key states and clear
        uint64_t queued = 0;
        uint64_t idleWaits = 0; // times the worker waited on an empty queue
        uint64_t direct = 0;    // processed at once on a read thread (the one-hop road), counted in processed
        uint64_t highWater = 0; // the most packets ever waiting in the queue at once
    };

    // What the packets do. Every call but the first comes under the processing lock.
    class Handler
    {
    public:
        // Whether a read thread may run the packet at once (under the processing lock).
        virtual bool mayRunDirectly(const TabletPacket &packet) = 0;
        // Runs a packet: the worker, or a read thread on the one-hop road.
        virtual void runPacket(const Item &item) = 0;
        // A release point, or stop: lets go of everything held.
        virtual void releaseHeld() = 0;
        // The worker's work while the queue is empty; asked without the processing lock.
        virtual bool idleWorkPending() = 0;
        virtual void runIdleWork() = 0;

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

    // Runs a pause of the packet in hand with the lane open (see above): on the worker, the packets
    // that may run at once go first, then the processing lock is free while the pause runs and taken
    // again before this returns. Anywhere else the pause runs with nothing given up.
    void pauseWithLane(const std::function<void()> &pause);

private:
    // Under the queue lock.
    void enqueue(Item &&item);
    void workerLoop();
    bool hasQueued() const;
    bool take(Item &item);
    // On the worker, under the processing lock: runs the queued packets at the front that may run at once.
    void runWaitingPackets();

    Handler &m_handler;

    mutable std::mutex m_queueLock; // the members down to m_queuedReleases
    std::deque<Item> m_queue;
    Counters m_counters;                 // pushed, dropped, direct and the high water
    int m_lastPenStatus = PenOutOfRange; // of the last pen packet queued
    size_t m_queuedReleases = 0;         // release points in the queue

    std::atomic<uint64_t> m_processed{0};
    std::atomic<uint64_t> m_idleWaits{0};
    std::thread m_worker;
    std::atomic<uint8_t> m_stop{1}; // set while no worker runs: the read threads then only queue
    std::atomic<bool> m_directProcessing{true};
    std::atomic<bool> m_laneOpen{false}; // the worker's packet pauses and gives the processing lock up
    // The processing lock: held by whoever runs a packet, a release point or the idle work.
    std::mutex m_processing;
    WaitEvent m_wake;
};
