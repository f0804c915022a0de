// The frame of the library (its state, the relay, unloading), the context functions and WTInfo.

#include "wintab/stylinklibrary.h"

#include <cstring>
#include <utility>

#include "wintab/contextconversion.h"
#include "wintab/stylinkcontextlock.h"
#include "wintab/wintabinfo.h"

namespace {

constexpr uint32_t kDefaultMessageBase = 0x7FF0;
constexpr uint32_t kDefaultPacketRate = 200;
constexpr uint32_t kDefaultPacketData = PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION;
constexpr uint32_t kDefaultMoveMask = PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE;
constexpr uint32_t kDefaultButtonMask = 7;
constexpr int32_t kDefaultExtent = 0x7FFF;
constexpr uint32_t kUnitSensitivity = 0x10000;
constexpr ThirdAppCode kSaiKind = 1;
constexpr ThirdAppCode kPhotoshopCs6Kind = 0x606;
constexpr ThirdAppCode kFirstPhotoshopYearKind = 0x612;
constexpr ThirdAppCode kLastPhotoshopYearKind = 0x61D;

// Limits what a pipe record can post: any other message number is dropped before it reaches the
// application's window.
bool isRelayedMessage(uint32_t message)
{
    return message == WT_PACKET || message == WT_PROXIMITY || message == WT_CSRCHANGE;
}

} // namespace

// The range is tested at full pointer width before the cut to 32 bits; otherwise a 64-bit value
// such as 0x100000001 would pass as handle 1.
uint32_t contextHandleOf(const void *handle)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    return value >= 1 && value <= static_cast<uintptr_t>(kWintabSlotCount) ? static_cast<uint32_t>(value) : 0;
}

// Looks the handle up in the map before it takes the session mutex, which keeps the library's lock
// order. An early return leaves its reason in result, and slot() and ring() may be used only when
// ok() is true.
StylinkLibrary::ContextLock::ContextLock(StylinkLibrary &library, uint32_t handle) : library(library), handle(handle)
{
    if (!library.contexts->find(handle, window)) {
        result = NotOwn;
        return;
    }
    if (!library.memory.lock()) {
        result = LockFailed;
        return;
    }
    // Set before the remaining checks, so that the returns for NoBlock and Stale still release the
    // mutex through the destructor.
    locked = true;
    WintabShareBlock *block = library.memory.view();
    if (!block) {
        result = NoBlock;
        return;
    }
    WintabContextSlot &candidate = block->slots[handle - 1];
    // The handle number alone proves nothing: another process may have reclaimed slot 3 and opened
    // its own context there, again with handle 3. The owner's process id tells them apart.
    if (candidate.handle != handle || candidate.ownerPid != library.processId) {
        result = Stale;
        return;
    }
    contextSlot = &candidate;
    packetRing = &block->rings[handle - 1];
    result = Locked;
}

// May run twice, early by hand and again from the destructor; the flag keeps the mutex from being
// unlocked a second time. The pointers are cleared, so callers copy what they need from the slot
// first.
void StylinkLibrary::ContextLock::release()
{
    if (locked)
        library.unlockSession();
    locked = false;
    // The remembered window is passed along so that a context opened again under the same handle
    // in the meantime is not removed.
    if (result == Stale) // the map's mutex only after the session mutex is released
        library.contexts->remove(handle, window);
    contextSlot = nullptr;
    packetRing = nullptr;
}

// The members are built in the order of their declaration, and later ones rely on it: processId
// reads the member system because the parameter has been moved from, and memory reads options.
StylinkLibrary::StylinkLibrary(std::shared_ptr<StylinkSystem> platformSystem, StylinkOptions libraryOptions)
    : system(std::move(platformSystem)), options(std::move(libraryOptions)), processId(system->processId()),
      memory(options.ipc.session, options.lockTimeoutMs), contexts(std::make_shared<OwnContextMap>(system)),
      host(*system)
{
    // The outcome is not kept here; methods that need the block test view() for null.
    memory.open();
}

StylinkLibrary::~StylinkLibrary()
{
    stopRelay(options.waitForRelayThreads);
}

// Claims the first free slot and returns its index plus one, leaving 0 to mean failure: the mutex
// was not taken, the block is not mapped, or all slots are in use. If slots 0 and 1 are in use and
// the window of slot 2 is gone, slot 2 is cleared and handle 3 returned.
uint32_t StylinkLibrary::allocateContextSlot(uint64_t window, const WintabLogContextA &context, bool enable,
                                             const HostFacts &facts)
{
    if (!memory.lock())
        return 0;
    uint32_t handle = 0;
    if (WintabShareBlock *block = memory.view()) {
        for (int i = 0; i < kWintabSlotCount; ++i) {
            WintabContextSlot &slot = block->slots[i];
            // A context whose window has gone (its program ended without closing it) is reclaimed.
            if (slot.handle != 0 && !system->windowBelongsTo(slot.window, slot.ownerPid))
                slot = WintabContextSlot{};
            // The loop goes on after a slot was claimed, so that abandoned slots further along are
            // reclaimed as well.
            if (slot.handle != 0 || handle != 0)
                continue;
            handle = static_cast<uint32_t>(i + 1);
            slot = WintabContextSlot{};
            slot.ownerPid = processId;
            slot.handle = handle;
            slot.enabled = enable ? 1 : 0;
            slot.window = window;
            slot.listed = facts.listed ? 1 : 0;
            slot.appCode = static_cast<uint32_t>(facts.appCode);
            // Must come before setProcessKind: the kind is stored inside the context, in
            // lcOutExtZ, and this copy would overwrite it.
            slot.context = context;
            slot.setProcessKind(static_cast<uint32_t>(facts.processKind));
            // The ring starts empty, without the last owner's entries: nothing of them is ever taken
            // for this context's previous packet.
            block->rings[i] = WintabPacketRing{};
        }
    }
    unlockSession();
    return handle;
}

uint32_t StylinkLibrary::openContext(uint64_t window, const WintabLogContextA &context, bool enable)
{
    HostFacts facts; // asked before the session mutex is taken
    facts.listed = host.lookupHostApplication(&facts.appCode, &facts.processKind);
    const uint32_t handle = allocateContextSlot(window, context, enable, facts);
    if (handle == 0)
        return 0;
    // Recorded before the messages are posted, so that a window reacting to WT_CTXOPEN can already
    // use the handle. updateRelay comes later because it counts the map's contexts.
    contexts->add(handle, window);
    system->postMessage(window, WT_CTXOPEN, handle, CXS_ONTOP);
    system->postMessage(window, WT_CTXOVERLAP, handle, CXS_ONTOP);
    updateRelay();
    return handle;
}

uint32_t StylinkLibrary::wtOpenA(uint64_t window, WintabLogContextA *context, bool enable)
{
    if (!window || !context)
        return 0;
    // Works on a copy, so the caller's structure stays unchanged when no slot could be claimed.
    WintabLogContextA local = narrowContext(*context);
    local.lcStatus = CXS_ONTOP;
    const uint32_t handle = openContext(window, local, enable);
    if (handle)
        *context = local;
    return handle;
}

uint32_t StylinkLibrary::wtOpenW(uint64_t window, WintabLogContextW *context, bool enable)
{
    if (!window || !context)
        return 0;
    WintabLogContextA local = narrowContext(*system, *context);
    local.lcStatus = CXS_ONTOP;
    const uint32_t handle = openContext(window, local, enable);
    if (handle && !enable)
        wideContextName(*system, context->lcName, local.lcName);
    return handle;
}

bool StylinkLibrary::wtClose(uint32_t handle)
{
    uint64_t window = 0;
    // Removing the handle together with its window decides a race: when two threads close the same
    // context, one removal succeeds and the other call returns false. ContextLock cannot be used
    // afterwards, since it would no longer find the handle.
    if (!contexts->find(handle, window) || !contexts->remove(handle, window))
        return false;
    bool closed = false;
    uint64_t target = 0;
    uint32_t status = 0;
    if (!memory.lock()) {
        closed = true; // the slot stays until its window is gone
    } else {
        WintabShareBlock *block = memory.view();
        WintabContextSlot *slot = block ? &block->slots[handle - 1] : nullptr;
        if (slot && slot->handle == handle && slot->ownerPid == processId) {
            // Window and status are copied before the slot is cleared, because the message is
            // posted only after the mutex is released. target stays 0 when the slot was not this
            // process's, and then nothing is posted.
            target = slot->window;
            status = slot->context.lcStatus;
            *slot = WintabContextSlot{};
            closed = true;
        }
        unlockSession();
    }
    if (target)
        system->postMessage(target, WT_CTXCLOSE, handle, status);
    // Closing the last context stops the pipe client.
    updateRelay();
    return closed;
}

bool StylinkLibrary::wtEnable(uint32_t handle, bool enable)
{
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    lock.slot().enabled = enable ? 1 : 0;
    // Meeting the tail empties the ring, so entries from before this call are not delivered.
    // Disabling leaves the ring as it is.
    if (enable)
        lock.ring().head = lock.ring().tail;
    return true;
}

bool StylinkLibrary::wtOverlap(uint32_t handle, bool toTop)
{
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    const uint32_t status = toTop ? CXS_ONTOP : CXS_OBSCURED;
    lock.slot().context.lcStatus = status;
    // Copied while the lock is held, because slot() has no pointer left after release().
    const uint64_t window = lock.slot().window;
    lock.release();
    system->postMessage(window, WT_CTXOVERLAP, handle, status);
    return true;
}

bool StylinkLibrary::wtConfig(uint32_t, uint64_t)
{
    // No configuration dialog: the context is not changed. (Its window stays the one that receives
    // the context's messages.)
    return false;
}

// Copies the context out under the lock; the callers convert and store it after the mutex is
// released, and leave the application's structure alone on failure.
bool StylinkLibrary::getContext(uint32_t handle, WintabLogContextA &out)
{
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    out = lock.slot().context; // lcOutExtZ holds the process kind
    return true;
}

bool StylinkLibrary::wtGetA(uint32_t handle, WintabLogContextA *context)
{
    WintabLogContextA stored;
    if (!context || !getContext(handle, stored))
        return false;
    *context = stored;
    return true;
}

bool StylinkLibrary::wtGetW(uint32_t handle, WintabLogContextW *context)
{
    WintabLogContextA stored;
    if (!context || !getContext(handle, stored))
        return false;
    *context = wideContext(*system, stored);
    return true;
}

bool StylinkLibrary::setContext(uint32_t handle, const WintabLogContextA &context)
{
    ContextLock lock(*this, handle);
    if (!lock.ok())
        return false;
    WintabContextSlot &slot = lock.slot();
    // The application's context replaces the whole structure, including lcOutExtZ, where the
    // process kind is kept. Without saving and restoring it, a program passing 0 there would erase
    // its own kind.
    const uint32_t kind = slot.processKind();
    slot.context = context;
    slot.setProcessKind(kind);
    const uint64_t window = slot.window;
    lock.release();
    system->postMessage(window, WT_CTXUPDATE, handle, 0);
    return true;
}

bool StylinkLibrary::wtSetA(uint32_t handle, const WintabLogContextA *context)
{
    return context && setContext(handle, narrowContext(*context));
}

bool StylinkLibrary::wtSetW(uint32_t handle, const WintabLogContextW *context)
{
    return context && setContext(handle, narrowContext(*system, *context));
}

WintabLogContextA StylinkLibrary::buildDefaultContext()
{
    // The host program is looked up once and concurrent first callers wait for the result. The
    // screen is asked for on each call, so a changed desktop layout shows up in the next default
    // context.
    std::call_once(defaultHostOnce, [this] {
        defaultHost.listed = host.lookupHostApplication(&defaultHost.appCode, &defaultHost.processKind);
    });
    const VirtualScreen screen = system->virtualScreen();
    WintabLogContextA context{};
    // The context was zeroed above, so copying at most one byte less than the field keeps the name
    // terminated.
    std::strncpy(context.lcName, "Default Context", sizeof(context.lcName) - 1);
    context.lcOptions = CXO_SYSTEM;
    context.lcStatus = CXS_ONTOP;
    context.lcMsgBase = kDefaultMessageBase;
    context.lcPktRate = kDefaultPacketRate;
    context.lcPktData = kDefaultPacketData;
    context.lcMoveMask = kDefaultMoveMask;
    context.lcBtnDnMask = kDefaultButtonMask;
    context.lcBtnUpMask = kDefaultButtonMask;
    context.lcInExtX = kDefaultExtent;
    context.lcInExtY = kDefaultExtent;
    context.lcOutExtX = kDefaultExtent;
    context.lcOutExtY = kDefaultExtent;
    const ThirdAppCode kind = defaultHost.processKind;
    // Programs that are not listed, and the Photoshop kinds 0x606 and 0x612 to 0x61D, get the
    // virtual screen as output area. A desktop from -1920 with width 3840 gives lcOutOrgX = -1920
    // and lcOutExtX = 3840. Other listed programs keep 0 to 32767.
    if (!defaultHost.listed || (kind >= kFirstPhotoshopYearKind && kind <= kLastPhotoshopYearKind) ||
        kind == kPhotoshopCs6Kind) {
        context.lcOutOrgX = screen.x;
        context.lcOutOrgY = screen.y;
        context.lcOutExtX = screen.width;
        context.lcOutExtY = screen.height;
    }
    // Comes after the test above to override it: a program of this kind keeps the tablet range
    // even when it is not listed.
    if (kind == kSaiKind) {
        context.lcOutOrgX = 0;
        context.lcOutOrgY = 0;
        context.lcOutExtX = kDefaultExtent;
        context.lcOutExtY = kDefaultExtent;
    }
    context.lcSensX = kUnitSensitivity;
    context.lcSensY = kUnitSensitivity;
    context.lcSysOrgX = screen.x;
    context.lcSysOrgY = screen.y;
    context.lcSysExtX = screen.width;
    context.lcSysExtY = screen.height;
    context.lcSysSensX = kUnitSensitivity;
    context.lcSysSensY = kUnitSensitivity;
    return context;
}

unsigned StylinkLibrary::wtInfo(unsigned category, unsigned index, void *out, bool wide)
{
    // Only the first WTInfo call gets past the exchange. If no context is open yet, updateRelay
    // starts nothing, and the next WTOpen does it instead.
    if (!relayWanted.exchange(true))
        updateRelay();
    WintabInfoState state;
    state.contextCount = contexts->count();
    // Built only for categories that read it, since it may need the host lookup.
    if (wintabInfoUsesDefaultContext(category))
        state.defaultContext = buildDefaultContext();
    return wintabInfo(category, index, out, wide, state);
}

// Runs on the pipe's reader thread, possibly after the library object is gone, so it is static and
// works only on the map it is given.
void StylinkLibrary::onPipeData(const OwnContextMap &contexts, const std::vector<uint8_t> &bytes)
{
    // One read must be exactly one record; shorter or joined reads are dropped.
    if (bytes.size() != sizeof(WintabMessageRecord))
        return;
    WintabMessageRecord record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    if (!isRelayedMessage(record.message) || record.window == 0)
        return;
    contexts.relay(record);
}

void StylinkLibrary::updateRelay()
{
    // The wish is worked out again under this mutex, so when an open and a close run together, the
    // later one through sees the current count. The count takes the map's mutex, so callers must
    // not hold that one here.
    std::lock_guard<std::mutex> lock(relayMutex);
    // The pipe client runs while the process has a context open: its threads keep the library loaded,
    // so they must not outlive the application's use of it.
    const bool wanted = relayWanted.load() && contexts->count() > 0;
    if (wanted && !client) {
        client = std::make_unique<IPCClient>(options.ipc);
        // The callback holds its own share of the map and does not capture this, which may be
        // destroyed while the reader still runs.
        std::shared_ptr<const OwnContextMap> map = contexts;
        client->start(
            [map](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
                if (bytes)
                    onPipeData(*map, *bytes);
            },
            options.relayIntervalMs);
    } else if (!wanted && client) {
        // Waiting with relayMutex held cannot block on the callback, because the callback does not
        // take that mutex. Keep it so.
        if (options.waitForRelayThreads)
            client->stop();
        else
            client->stopWithoutWaiting();
        client.reset();
    }
}

// Stops the client whether or not contexts are open. A second call finds no client and returns, as
// when the destructor follows unload.
void StylinkLibrary::stopRelay(bool wait)
{
    std::lock_guard<std::mutex> lock(relayMutex);
    if (!client)
        return;
    if (wait)
        client->stop();
    else
        client->stopWithoutWaiting();
    client.reset();
}

bool StylinkLibrary::relayRunning() const
{
    std::lock_guard<std::mutex> lock(relayMutex);
    return client != nullptr;
}

void StylinkLibrary::releaseProcessContexts(int timeoutMs)
{
    contexts->clear([&](const std::vector<uint32_t> &handles) {
        // An empty list returns without waiting for the session mutex. If the mutex is not taken
        // in time, the map is emptied all the same and only the slots remain. This callback runs
        // under the map's mutex, so it must not call the map.
        if (handles.empty() || !memory.lock(timeoutMs))
            return;
        if (WintabShareBlock *block = memory.view()) {
            for (uint32_t handle : handles) {
                WintabContextSlot &slot = block->slots[handle - 1];
                // Another process may have reclaimed the slot, and its context must not be
                // cleared.
                if (slot.handle == handle && slot.ownerPid == processId)
                    slot = WintabContextSlot{};
            }
        }
        unlockSession();
    });
}

void StylinkLibrary::unload()
{
    // Goes first so that the map is empty while the relay stops: a record arriving then matches no
    // window and is dropped.
    releaseProcessContexts(options.unloadLockTimeoutMs);
    stopRelay(options.waitForRelayThreads);
}

void StylinkLibrary::unlockSession()
{
    if (!memory.unlock())
        system->debuggerOutput("Stylink: the session mutex was not released");
}

void StylinkLibrary::showLockFailureOnce()
{
    // The exchange lets one caller through, even when several threads fail together.
    if (!lockFailureShown.exchange(true))
        system->showLockFailure();
}
