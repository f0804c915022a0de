// The logic of the Wintab server, shared by the Windows program and its Linux stand-in; the system
// calls it needs are in wintabplatform_*.cpp.

#include "service/wintabserver/wintabdriverinterface_win32.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ipc/ipclog.h"
#include "ipc/wintabring.h"
#include "service/wintabserver/wintabplatform.h"

namespace {

constexpr uint32_t appCodeSai = 1;
constexpr uint32_t appCodeSai2 = 0x102;
constexpr uint32_t appCodeAzPainter = 0x12;
constexpr uint32_t appCodeIStylePdf = 0xD0;
constexpr uint32_t appCodeIExplore = 0xD1;

// Pen records handed to any Wintab server of this process.
std::atomic<uint32_t> packetCounter{0};

// Asked of the system once and then kept, as serveRecord needs it for every record.
uint64_t ownProcessId()
{
    static const uint64_t id = wintabCurrentProcessId();
    return id;
}

int32_t clampCoordinate(int32_t value)
{
    return std::clamp<int32_t>(value, 0, kEntryCoordinateMax);
}

uint32_t clampPressure(int32_t value)
{
    // Clamped while still signed: -1 becomes 0 instead of a huge unsigned value.
    return static_cast<uint32_t>(std::clamp<int32_t>(value, 0, static_cast<int32_t>(kEntryPressureMax)));
}

// 0x10000 when the pen leaves the range, 0x10001 when it enters, else 0.
uint32_t proximityChange(int previousStatus, int status)
{
    // Only the low byte of a status tells the range; higher bits are ignored.
    const bool wasInRange = (previousStatus & 0xFF) != kPenOutOfRange;
    const bool isInRange = (status & 0xFF) != kPenOutOfRange;
    if (wasInRange && !isInRange)
        return kProximityLeaving;
    if (!wasInRange && isInRange)
        return kProximityEntering;
    return 0;
}

} // namespace

// The share memory and the server are built from the member options, not from the moved-from
// parameter, so options must be declared before them.
WintabDriverInterface_Win32::WintabDriverInterface_Win32(WintabServerOptions serverOptions,
                                                         WintabServerHooks serverHooks)
    : options(std::move(serverOptions)), shareMemory(options.ipc.session), server(options.ipc),
      hooks(std::move(serverHooks))
{
    // A hook the caller left empty gets the platform's function, so the code below calls hooks
    // without checking them.
    if (!hooks.foregroundProcess)
        hooks.foregroundProcess = wintabForegroundProcessId;
    if (!hooks.windowBelongsTo)
        hooks.windowBelongsTo = wintabWindowBelongsTo;
    if (!hooks.clock)
        hooks.clock = wintabTimeMs;
    // The result is not looked at here: serveRecord checks view() and leaves the rings alone when
    // there is no block.
    shareMemory.open();
}

WintabDriverInterface_Win32::~WintabDriverInterface_Win32()
{
    // Once the server has stopped, no end it accepted reports to this object again and none of their
    // readers lives, so the connections go with the members.
    server.stop();
}

bool WintabDriverInterface_Win32::start()
{
    return server.start(nullptr,
                        [this](std::shared_ptr<InterprocessCommunication> connection, int number, bool connected) {
                            onConnectionChanged(std::move(connection), number, connected);
                        });
}

void WintabDriverInterface_Win32::onConnectionChanged(std::shared_ptr<InterprocessCommunication> connection, int number,
                                                      bool connected)
{
    if (connected)
        addConnection(number, std::move(connection));
    else
        removeConnection(number);
}

void WintabDriverInterface_Win32::addConnection(int number, std::shared_ptr<InterprocessCommunication> connection)
{
    std::lock_guard<std::mutex> lock(connectionsMutex);
    // A number already in the map has its connection replaced.
    connections[number] = std::move(connection);
    ipcLog(IpcLogChannel::Debug,
           "wintab add conn,iid=" + std::to_string(number) + " conns:" + std::to_string(connections.size()));
    connectionCounter = static_cast<int>(connections.size());
}

void WintabDriverInterface_Win32::removeConnection(int number)
{
    // Locals are destroyed in reverse order, so this has to be declared before the lock guard to
    // outlive it.
    std::shared_ptr<InterprocessCommunication> closing; // closed after the lock is released
    std::lock_guard<std::mutex> lock(connectionsMutex);
    // The number may be missing already, when purgeDeadConnections dropped the connection first;
    // then only the log line and the count remain to do.
    auto found = connections.find(number);
    if (found != connections.end()) {
        closing = std::move(found->second);
        connections.erase(found);
    }
    ipcLog(IpcLogChannel::Debug,
           "wintab remove conn,iid=" + std::to_string(number) + " conns:" + std::to_string(connections.size()));
    connectionCounter = static_cast<int>(connections.size());
}

// A record names one window, yet it goes to every connection. One that fails is only noted,
// because erasing it here would disturb the loop over the map.
void WintabDriverInterface_Win32::broadcast(const WintabMessageRecord &record, int n)
{
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (auto &entry : connections) {
        if (!entry.second || !entry.second->write(&record, n)) {
            if (entry.second)
                ipcLog(IpcLogChannel::Debug, "ipc send data failure. iid=" + std::to_string(entry.first));
            if (std::find(deadConnections.begin(), deadConnections.end(), entry.first) == deadConnections.end())
                deadConnections.push_back(entry.first);
        }
    }
}

void WintabDriverInterface_Win32::purgeDeadConnections()
{
    std::vector<std::shared_ptr<InterprocessCommunication>> closing; // closed after the lock is released
    std::lock_guard<std::mutex> lock(connectionsMutex);
    for (int number : deadConnections) {
        auto found = connections.find(number);
        if (found != connections.end()) {
            closing.push_back(std::move(found->second));
            connections.erase(found);
        }
    }
    deadConnections.clear();
    connectionCounter = static_cast<int>(connections.size());
}

void WintabDriverInterface_Win32::sendMessageRecord(const WintabMessageRecord &record)
{
    // Purging first keeps a connection that failed on an earlier record from being written to
    // again. One that fails now stays in the map until the next message.
    purgeDeadConnections();
    broadcast(record, static_cast<int>(sizeof(record)));
}

bool WintabDriverInterface_Win32::onPenPacket(const WintabPenRecord &record)
{
    // Time and packet number are taken before the lock is tried, so a record that has to wait
    // keeps those of its arrival, and a dropped one still uses up a number.
    const uint32_t time = hooks.clock();
    const uint32_t packet = ++packetCounter;
    // Compared with the last record handed in, served or not, and so before that is overwritten.
    // If a tip-down record misses the lock it is kept, while the movements after it with the same
    // status count as no change and may be dropped.
    const bool changes = changesState(lastHandedRecord, record);
    lastHandedRecord = record;

    // One stopped application must not freeze the pen: the mutex is waited for briefly only when the
    // last attempt got it; while it is held elsewhere each record just tries it. A skipped record
    // leaves the pointer rules as the last record served set them, so a skip never switches them.
    const uint64_t foreground = hooks.foregroundProcess();
    if (!takeSessionLock()) {
        // What the application must not miss (a tip, a button, the proximity) waits for the lock;
        // movement alone is dropped.
        if (changes)
            keepPending(PendingRecord{record, time, packet});
        return false;
    }
    std::vector<WintabMessageRecord> records;
    // Waiting records go first, so the rings get everything in order of arrival. They are served
    // for the application in the foreground now, not the one at their arrival.
    servePending(foreground, records);
    serveRecord(PendingRecord{record, time, packet}, foreground, records);
    releaseSessionLock(records);
    return true;
}

bool WintabDriverInterface_Win32::retryPending()
{
    if (pendingRecords.empty())
        return false;
    const uint64_t foreground = hooks.foregroundProcess();
    // Never waits for the mutex. False means either that nothing was pending or that the lock was
    // held elsewhere; in the second case the records stay queued.
    if (!takeSessionLock(false))
        return false;
    std::vector<WintabMessageRecord> records;
    servePending(foreground, records);
    releaseSessionLock(records);
    return true;
}

bool WintabDriverInterface_Win32::changesState(const WintabPenRecord &before, const WintabPenRecord &after)
{
    // Position, pressure and tilt do not count as changes; they are what may be lost while the
    // lock is held elsewhere.
    return (before.status & 0xFF) != (after.status & 0xFF) || before.side != after.side ||
           before.eraser != after.eraser;
}

bool WintabDriverInterface_Win32::takeSessionLock(bool mayWait)
{
    bool taken = false;
    if (lockBlocked || !mayWait) {
        taken = shareMemory.tryLock();
    } else {
        ++lockWaitCount;
        taken = shareMemory.lock(options.penLockTimeoutMs); // a failure is logged there, once per spell
    }
    // Set by a timed wait that failed, kept through failed tries and cleared by the first success.
    // A failed try with mayWait false does not set it, so a later call that may wait still does.
    lockBlocked = !taken && (lockBlocked || mayWait);
    return taken;
}

void WintabDriverInterface_Win32::releaseSessionLock(const std::vector<WintabMessageRecord> &records)
{
    // Messages go out only after the mutex is free, so a slow connection does not keep
    // applications from their rings. The entries they announce are already written by then.
    if (!shareMemory.unlock())
        ipcLog(IpcLogChannel::Debugger, "wintab session mutex was not released");
    for (const WintabMessageRecord &message : records)
        sendMessageRecord(message);
}

void WintabDriverInterface_Win32::keepPending(const PendingRecord &pending)
{
    // A ring holds no more than its capacity: older changes than that are gone for the reader anyway.
    if (pendingRecords.size() >= kWintabRingCapacity)
        pendingRecords.pop_front();
    pendingRecords.push_back(pending);
    // Mirrors whether the queue holds anything: set after a push, cleared once servePending has
    // emptied it.
    hasPending = true;
}

void WintabDriverInterface_Win32::servePending(uint64_t foreground, std::vector<WintabMessageRecord> &records)
{
    while (!pendingRecords.empty()) {
        // Served before it is popped, because serveRecord works on a reference into the queue.
        serveRecord(pendingRecords.front(), foreground, records);
        pendingRecords.pop_front();
    }
    hasPending = false;
}

// Under the session mutex: one record into every eligible ring, its messages into records.
void WintabDriverInterface_Win32::serveRecord(const PendingRecord &pending, uint64_t foreground,
                                              std::vector<WintabMessageRecord> &records)
{
    const WintabPenRecord &record = pending.record;
    // One entry is reused for all slots: the fields set here are the same for each, while position
    // and buttons are written anew per slot.
    WintabPacketEntry entry = {};
    entry.time = pending.time;
    entry.pressure = clampPressure(record.pressure);
    int azimuth = 0;
    int altitude = 0;
    tiltToOrientation(record.tiltX, record.tiltY, &azimuth, &altitude);
    entry.azimuth = azimuth;
    entry.altitude = altitude;
    entry.twist = 0;

    // The proximity is counted from the last record written.
    const uint32_t proximity = proximityChange(previousPenRecord.status, record.status);
    // Updated even when no share block is mapped, so the next proximity is still counted from this
    // record.
    previousPenRecord = record;
    const uint64_t self = ownProcessId();
    const uint32_t packet = pending.packet;

    // The pointer rules start afresh for each record served, so after several pending ones those
    // of the last remain.
    pointerMayMove = true;
    penTakenAlone = false;
    foregroundProcessKind = foregroundKindNone;

    if (WintabShareBlock *block = shareMemory.view()) {
        const uint32_t status = static_cast<uint32_t>(record.status) & 0xFF;
        for (int i = 0; i < kWintabSlotCount; ++i) {
            const WintabContextSlot &slot = block->slots[i];
            // Free slots and contexts of this very process get nothing. In a proper slot the
            // handle is the index plus one: slot 0 holds handle 1.
            if (slot.window == 0 || slot.handle == 0 || slot.ownerPid == self)
                continue;
            // A slot of an application that is gone (or not a proper slot) is skipped like a free one.
            if (slot.handle != static_cast<uint32_t>(i + 1) || !hooks.windowBelongsTo(slot.window, slot.ownerPid))
                continue;
            // Such a slot is served only while its process is in the foreground, and then the
            // pointer must stay put. The other slots still get the record.
            if (slot.appCode == appCodeSai) {
                if (slot.ownerPid != foreground)
                    continue;
                pointerMayMove = false;
                penTakenAlone = true;
            }
            if (slot.processKind() == static_cast<uint32_t>(foregroundKindPhotoshopCS6) && slot.ownerPid == foreground)
                foregroundProcessKind = foregroundKindPhotoshopCS6;
            // Tested after the foreground kind is noted, so a slot that skips ink records can
            // still set that kind.
            if (record.ink && slot.appCode == appCodeSai2)
                continue;
            // These slots get neither ring entries nor messages. They hold the pointer on odd
            // packet numbers only: packet 7 stops it, packet 8 does not, unless another slot does.
            if (slot.appCode == appCodeIStylePdf || slot.appCode == appCodeIExplore) {
                if (packet & 1u)
                    pointerMayMove = false;
                continue;
            }

            // Chooses between the record's two positions for each slot; both are clamped to the
            // range of an entry.
            const bool desktopPoint =
                slot.listed == 1 && slot.appCode != appCodeSai && slot.appCode != appCodeAzPainter;
            entry.x = clampCoordinate(desktopPoint ? record.x0 : record.x);
            entry.y = clampCoordinate(desktopPoint ? record.y0 : record.y);
            // Unless the context has its buttons in relative mode, the side value goes into bits
            // 16 to 23: side 2 with status 0xA1 gives 0x200A1. The cast to a byte keeps a negative
            // side out of the bits above.
            if (slot.context.lcPktMode & PK_BUTTONS)
                entry.buttons = status;
            else
                entry.buttons = (static_cast<uint32_t>(static_cast<uint8_t>(record.side)) << 16) | status;
            // The assignment above has cleared what the previous slot left, so the eraser bit must
            // be added after it.
            if ((slot.context.lcMoveMask & PK_CURSOR) && record.eraser &&
                slot.processKind() != static_cast<uint32_t>(foregroundKindPhotoshopCS6))
                entry.buttons |= kEntryEraserBit;

            // The entry is in the ring before any message naming its serial is queued.
            const uint32_t serial = ringPush(block->rings[i], entry);

            const uint32_t contextOptions = slot.context.lcOptions;
            auto add = [&](uint32_t message, uint64_t wParam, uint64_t lParam) {
                records.push_back(WintabMessageRecord{slot.window, message, 0, wParam, lParam});
            };
            // The cursor message comes before the proximity message on leaving and after it on
            // entering. A context with both options thus gets WT_PROXIMITY, WT_CSRCHANGE,
            // WT_PACKET when the pen enters. Proximity is announced whatever the options.
            if (proximity == kProximityLeaving && (contextOptions & CXO_CSRMESSAGES))
                add(WT_CSRCHANGE, serial, slot.handle);
            if (proximity != 0)
                add(WT_PROXIMITY, slot.handle, proximity);
            if (proximity == kProximityEntering && (contextOptions & CXO_CSRMESSAGES))
                add(WT_CSRCHANGE, serial, slot.handle);
            if (contextOptions & CXO_MESSAGES)
                add(WT_PACKET, serial, slot.handle);
        }
    }
}

// Takes the tilts in degrees as slopes and gives angles in tenths of a degree, cut to whole
// numbers. An upright pen (0, 0) has altitude 900 and azimuth 0; tilts of 45 and 0 give altitude
// 450 and azimuth 900.
void WintabDriverInterface_Win32::tiltToOrientation(int tiltX, int tiltY, int *azimuth, int *altitude, int *twist)
{
    const double pi = 3.1415926535;
    const double tx = std::tan(std::fabs(static_cast<double>(tiltX)) * pi / 180.0);
    const double ty = std::tan(std::fabs(static_cast<double>(tiltY)) * pi / 180.0);
    const double altitudeDegrees = std::asin(1.0 / std::sqrt(ty * ty + tx * tx + 1.0)) * 180.0 / pi;
    double azimuthDegrees = 0.0;
    // The base angle ignores the signs, so each quadrant adds its own offset: tilts of 30 and 30
    // have base 45 and azimuth 1350. Tilts along one axis are handled apart, as tx may be zero
    // there; a purely negative tiltY keeps azimuth 0.
    if (tiltX != 0 && tiltY != 0) {
        const double base = std::atan(ty / tx) * 180.0 / pi;
        if (tiltX > 0 && tiltY < 0)
            azimuthDegrees = 90.0 - base;
        else if (tiltX > 0)
            azimuthDegrees = base + 90.0;
        else if (tiltY > 0)
            azimuthDegrees = 270.0 - base;
        else
            azimuthDegrees = base + 270.0;
    } else if (tiltX > 0) {
        azimuthDegrees = 90.0;
    } else if (tiltX < 0) {
        azimuthDegrees = 270.0;
    } else if (tiltY > 0) {
        azimuthDegrees = 180.0;
    }
    // Each output may be null and is then skipped.
    if (azimuth)
        *azimuth = static_cast<int>(azimuthDegrees * 10.0);
    if (altitude)
        *altitude = static_cast<int>(altitudeDegrees * 10.0);
    if (twist)
        *twist = 0;
}
