#pragma once
// The state of Stylink in one process, and the logic behind every exported Wintab function. The
// exports use one instance (stylinkexports.cpp); tests make several, each standing for a process, that
// meet in one shared block.
//
// Locks: the map of own contexts first, then the session mutex; window messages are posted after the
// session mutex is released. The host program is identified before the session mutex is taken.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/ipcoptions.h"
#include "ipc/wintabsharememory.h"
#include "wintab/hostapplication.h"
#include "wintab/owncontextmap.h"
#include "wintab/stylinksystem.h"
#include "wintab/wintabdefs.h"

#ifdef _WIN32
// The pipe's threads keep the library loaded until they have ended, so they are let go without waiting
// (which may be under the loader lock).
constexpr bool kWaitForRelayThreads = false;
#else
constexpr bool kWaitForRelayThreads = true;
#endif

struct StylinkOptions
{
    IpcOptions ipc;                                              // session suffix and pipe settings
    int lockTimeoutMs = WintabShareMemory::libraryLockTimeoutMs; // waits for the session mutex
    int unloadLockTimeoutMs = 1000;                              // the same while the library is unloaded
    int relayIntervalMs = 2000;                                  // reconnect interval of the pipe client
    bool waitForRelayThreads = kWaitForRelayThreads;             // when the pipe client stops
};

class StylinkLibrary
{
public:
    static constexpr int kInitialQueueSize = 32;
    static constexpr int kMaxPacketsPerCall = 32;

    explicit StylinkLibrary(std::shared_ptr<StylinkSystem> system, StylinkOptions options = StylinkOptions());
    // Stops the pipe client (as options say) and unmaps the block; the slots are not touched.
    ~StylinkLibrary();
    StylinkLibrary(const StylinkLibrary &) = delete;
    StylinkLibrary &operator=(const StylinkLibrary &) = delete;

    // Contexts. A handle is 1..16 and must be one of this process's contexts; anything else gives 0.
    uint32_t wtOpenA(uint64_t window, WintabLogContextA *context, bool enable);
    uint32_t wtOpenW(uint64_t window, WintabLogContextW *context, bool enable);
    bool wtClose(uint32_t handle);
    bool wtEnable(uint32_t handle, bool enable);
    bool wtOverlap(uint32_t handle, bool toTop);
    bool wtConfig(uint32_t handle, uint64_t window);
    bool wtGetA(uint32_t handle, WintabLogContextA *context);
    bool wtGetW(uint32_t handle, WintabLogContextW *context);
    bool wtSetA(uint32_t handle, const WintabLogContextA *context);
    bool wtSetW(uint32_t handle, const WintabLogContextW *context);

    // Information; the first call starts the relay of OXTablet's messages.
    unsigned wtInfo(unsigned category, unsigned index, void *out, bool wide);
    WintabLogContextA buildDefaultContext();

    // Packets.
    int wtPacketsGet(uint32_t handle, int max, void *buffer, bool remove);
    bool wtPacket(uint32_t handle, uint32_t serial, void *packet);
    int wtDataGet(uint32_t handle, uint32_t begin, uint32_t end, int max, void *buffer, int *count, bool remove);
    bool wtQueuePacketsEx(uint32_t handle, uint32_t *oldest, uint32_t *newest);
    int wtQueueSizeGet() const { return queueSize.load(); }
    bool wtQueueSizeSet(int size);

    // The relay: a pipe read of OXTablet's records, checked and posted to the window of an own context.
    static void onPipeData(const OwnContextMap &contexts, const std::vector<uint8_t> &bytes);
    // True while the pipe client runs (from the first WTInfo, while the process has a context open).
    bool relayRunning() const;

    // Frees the slots of this process's contexts (the session mutex waited for at most timeoutMs); a
    // slot whose lock is not taken stays until its window is gone. No message is posted.
    void releaseProcessContexts(int timeoutMs);
    // The library is unloaded while the process goes on: frees the process's slots with a short wait
    // and stops the pipe client (without waiting when its threads keep the library loaded).
    void unload();

    bool hasSharedBlock() const { return memory.view() != nullptr; }
    const OwnContextMap &ownContexts() const { return *contexts; }
    HostIdentity &hostIdentity() { return host; }
    StylinkSystem &platform() { return *system; }

private:
    struct HostFacts
    {
        bool listed = false;
        ThirdAppCode appCode = 0;
        ThirdAppCode processKind = NoThirdApp;
    };
    class ContextLock;

    uint32_t openContext(uint64_t window, const WintabLogContextA &context, bool enable);
    uint32_t allocateContextSlot(uint64_t window, const WintabLogContextA &context, bool enable,
                                 const HostFacts &facts);
    bool getContext(uint32_t handle, WintabLogContextA &out);
    bool setContext(uint32_t handle, const WintabLogContextA &context);
    int readPackets(uint32_t handle, uint32_t limit, void *buffer, bool remove, bool *lockFailed);
    // Releases the session mutex taken by this thread; a failed release goes to the debugger.
    void unlockSession();
    void updateRelay();
    void stopRelay(bool wait);
    void showLockFailureOnce();

    std::shared_ptr<StylinkSystem> system;
    StylinkOptions options;
    uint64_t processId;
    WintabShareMemory memory;
    std::shared_ptr<OwnContextMap> contexts;
    HostIdentity host;
    std::atomic<int> queueSize{kInitialQueueSize};
    std::atomic<bool> lockFailureShown{false};

    std::once_flag defaultHostOnce;
    HostFacts defaultHost;

    std::atomic<bool> relayWanted{false};
    mutable std::mutex relayMutex; // guards client
    std::unique_ptr<IPCClient> client;
};

// A context handle of the exported functions (a pointer-sized value) as 1..16, or 0.
uint32_t contextHandleOf(const void *handle);
