#pragma once
// Stylink in a test: each TestProcess stands for one process that has loaded the library (its own
// process id, host program and library state, the stand-in's windows); all processes of a session
// meet in the session's shared block, which the test also maps to play OXTablet's part.

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ipc/wintabring.h"
#include "ipc/wintabsharememory.h"
#include "tests/ipc/ipctestsupport.h"
#include "wintab/stylinklibrary.h"
#include "wintab/stylinkstandin.h"

// A private session (and socket folder). The waits for the session mutex end only a hang; a test
// that needs one to run out holds the mutex for the whole wait and shortens it for itself.
struct TestSession
{
    TestRuntimeFolder folder;
    StylinkOptions options;

    TestSession()
    {
        options.ipc = testIpcOptions(folder);
        options.lockTimeoutMs = kHangGuardMs;
        options.unloadLockTimeoutMs = kHangGuardMs;
        options.relayIntervalMs = 500;
    }
};

struct TestProcess
{
    std::shared_ptr<StylinkStandIn> system;
    std::unique_ptr<StylinkLibrary> library;

    TestProcess(const StylinkOptions &options, uint64_t processId,
                const std::string &hostPath = "C:\\Program Files\\Paint\\paint.exe")
        : system(std::make_shared<StylinkStandIn>(processId, hostPath)),
          library(std::make_unique<StylinkLibrary>(system, options))
    {
    }
    uint64_t newWindow() const { return createStandInWindow(system->processId()); }
    StylinkLibrary *operator->() const { return library.get(); }
};

// A context as an application fills it in before WTOpen.
inline WintabLogContextA applicationContext(const char *name = "Test Context")
{
    WintabLogContextA context{};
    std::strncpy(context.lcName, name, sizeof(context.lcName) - 1);
    context.lcOptions = CXO_SYSTEM | CXO_MESSAGES;
    context.lcPktData = PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION;
    context.lcMoveMask = PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE;
    context.lcInExtX = 0x7FFF;
    context.lcInExtY = 0x7FFF;
    context.lcOutExtX = 1920;
    context.lcOutExtY = -1080;
    return context;
}

// The shared block as OXTablet sees it.
class ServerView
{
public:
    explicit ServerView(const StylinkOptions &options) : memory(options.ipc.session) { memory.open(); }

    bool mapped() const { return memory.view() != nullptr; }
    WintabContextSlot slot(uint32_t handle)
    {
        memory.lock();
        const WintabContextSlot copy = memory.view()->slots[handle - 1];
        memory.unlock();
        return copy;
    }
    WintabPacketRing &ring(uint32_t handle) { return memory.view()->rings[handle - 1]; }
    // Writes entries into a context's ring as OXTablet does.
    void push(uint32_t handle, const std::vector<WintabPacketEntry> &entries)
    {
        memory.lock();
        for (const WintabPacketEntry &entry : entries)
            ringPush(memory.view()->rings[handle - 1], entry);
        memory.unlock();
    }
    uint32_t head(uint32_t handle)
    {
        memory.lock();
        const uint32_t value = memory.view()->rings[handle - 1].head;
        memory.unlock();
        return value;
    }
    WintabShareMemory &shared() { return memory; }

private:
    WintabShareMemory memory;
};

// Another thread holds the session mutex from construction until release() or destruction, as a busy
// OXTablet or another process would.
class SessionMutexHolder
{
public:
    explicit SessionMutexHolder(const std::string &session)
        : holder([this, session] {
              WintabShareMemory memory(session);
              memory.lock();
              held = true;
              waitFor([this] { return done.load(); }, 100 * kHangGuardMs);
              memory.unlock();
          })
    {
        waitFor([this] { return held.load(); });
    }
    ~SessionMutexHolder() { release(); }
    void release()
    {
        done = true;
        if (holder.joinable())
            holder.join();
    }

private:
    std::atomic<bool> held{false};
    std::atomic<bool> done{false};
    std::thread holder;
};

// STA_CONTEXTS as the process asks it.
inline uint32_t contextCount(StylinkLibrary &library)
{
    uint32_t count = 0;
    library.wtInfo(WTI_STATUS, STA_CONTEXTS, &count, false);
    return count;
}

inline WintabPacketEntry penEntry(int32_t x, int32_t y, uint32_t pressure, uint32_t buttons = kPenHover,
                                  int32_t azimuth = 0, int32_t altitude = 900)
{
    WintabPacketEntry entry{};
    entry.x = x;
    entry.y = y;
    entry.pressure = pressure;
    entry.buttons = buttons;
    entry.azimuth = azimuth;
    entry.altitude = altitude;
    return entry;
}

inline std::vector<uint32_t> messageNumbers(const std::vector<PostedMessage> &messages)
{
    std::vector<uint32_t> numbers;
    for (const PostedMessage &message : messages)
        numbers.push_back(message.message);
    return numbers;
}
