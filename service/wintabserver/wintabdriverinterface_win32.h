#pragma once
// service/wintabserver/: the Wintab server that every Stylink's pipe client and the session's shared
// block meet: its options, its platform calls and the server itself. Threads: below. Includes only
// ipc/.
//
// OXTablet's half of the Wintab service. It accepts the pipe connections of every process that has
// loaded Stylink; for each pen record of the pen pipeline it writes one packet into the ring of every
// eligible context of the session's shared block, sends WT_PACKET, WT_PROXIMITY and WT_CSRCHANGE to
// every connected Stylink, and tells the pipeline whether the pen may still move the pointer.
// Called under AppLogic's processing lock (its worker, or a read thread on the one-hop road), one call
// at a time; connections arrive on the accept thread and leave on their own reader thread when their
// Stylink goes, or on the caller's thread after a failed write.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ipc/interprocesscommunication.h"
#include "ipc/ipcserver.h"
#include "ipc/wintabformats.h"
#include "ipc/wintabsharememory.h"
#include "service/wintabserver/wintabserveroptions.h"

class WintabDriverInterface_Win32
{
public:
    static constexpr int foregroundKindNone = 0xFFFF;
    static constexpr int foregroundKindPhotoshopCS6 = 0x606;

    // Opens the session mutex and maps the shared block (a block that cannot be mapped means no slots).
    explicit WintabDriverInterface_Win32(WintabServerOptions options = WintabServerOptions(),
                                         WintabServerHooks hooks = WintabServerHooks());
    // Stops the accept thread, drops the connections, then unmaps the block and closes the mutex.
    ~WintabDriverInterface_Win32();
    WintabDriverInterface_Win32(const WintabDriverInterface_Win32 &) = delete;
    WintabDriverInterface_Win32 &operator=(const WintabDriverInterface_Win32 &) = delete;

    // Starts accepting Stylink connections.
    bool start();
    void onConnectionChanged(std::shared_ptr<InterprocessCommunication> connection, int number, bool connected);
    void addConnection(int number, std::shared_ptr<InterprocessCommunication> connection);
    void removeConnection(int number);
    // Writes the record to every connection; a failed write marks the connection dead.
    void broadcast(const WintabMessageRecord &record, int n = 32);
    // Drops the connections whose last write failed.
    void purgeDeadConnections();
    void sendMessageRecord(const WintabMessageRecord &record);

    // Serves one pen record. False when the session mutex was not taken: the record then skips
    // Wintab and pointerAllowed and foregroundKind keep the last served record's answers; a skipped
    // record that changed the tip, a button or the proximity is kept and served, in order and with
    // its own time, before any newer one. Else pointerAllowed and foregroundKind tell the rest.
    bool onPenPacket(const WintabPenRecord &record);
    // Serves the kept records if the session mutex is free now (it is not waited for): for the
    // caller's idle moments, since no record follows the pen leaving. True when some were served.
    bool retryPending();
    // Whether records are kept for the session mutex (read from any thread).
    bool hasPendingRecords() const { return hasPending.load(); }
    // Times the pen path waited (up to penLockTimeoutMs) for the session mutex; its caller only.
    uint64_t lockWaits() const { return lockWaitCount; }

    // Wintab orientation from the pen's tilt in degrees: azimuth and altitude in tenths of a degree.
    static void tiltToOrientation(int tiltX, int tiltY, int *azimuth, int *altitude, int *twist = nullptr);

    // Number of connected Stylinks (read from any thread).
    int connectionCount() const { return connectionCounter.load(); }
    // Results of the last onPenPacket (its caller only).
    bool pointerAllowed() const { return pointerMayMove; }
    // Not allowed because a context of the foreground application takes the pen alone (rather
    // than skipping this one record).
    bool pointerTakenAlone() const { return penTakenAlone; }
    int foregroundKind() const { return foregroundProcessKind; }
    const WintabPenRecord &lastPenRecord() const { return previousPenRecord; }
    bool hasSharedBlock() const { return shareMemory.view() != nullptr; }

private:
    std::atomic<int> connectionCounter{0};
    WintabServerOptions options;
    WintabShareMemory shareMemory;
    IPCServer server;
    std::map<int, std::shared_ptr<InterprocessCommunication>> connections;
    std::mutex connectionsMutex; // guards connections, deadConnections and connectionCounter
    std::vector<int> deadConnections;
    WintabPenRecord previousPenRecord;
    bool pointerMayMove = true;
    bool penTakenAlone = false;
    int foregroundProcessKind = 0;
    WintabServerHooks hooks;
    // A record kept for the session mutex, with its own time and packet number.
    struct PendingRecord
    {
        WintabPenRecord record;
        uint32_t time = 0;
        uint32_t packet = 0;
    };
    static bool changesState(const WintabPenRecord &before, const WintabPenRecord &after);
    // The session mutex for the pen path: waited for briefly only when the last attempt got it
    // (mayWait), else only tried.
    bool takeSessionLock(bool mayWait = true);
    // Releases the mutex, then sends the messages of the records served under it.
    void releaseSessionLock(const std::vector<WintabMessageRecord> &records);
    void keepPending(const PendingRecord &pending);
    // Under the session mutex.
    void servePending(uint64_t foreground, std::vector<WintabMessageRecord> &records);
    void serveRecord(const PendingRecord &pending, uint64_t foreground, std::vector<WintabMessageRecord> &records);

    WintabPenRecord lastHandedRecord;          // the last record handed in, served or not
    bool lockBlocked = false;                  // the last attempt did not get the session mutex
    uint64_t lockWaitCount = 0;                // times the pen path waited for it
    std::deque<PendingRecord> pendingRecords;  // skipped records that changed the tip, a button or the proximity
    std::atomic<bool> hasPending{false};
};
