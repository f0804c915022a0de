/*
 * Plays a drawing application towards a Wintab server under test, working directly on the
 * session's shared block. TestWintabContext fills a slot, registers a made-up window for it and
 * later reads what the server wrote into the ring, taking the session mutex for each access.
 * TestSessionLockHolder keeps that same mutex on a thread of its own, and hold() and release()
 * steer the thread through a step counter.
 */
#include "tests/service/wintabserver/wintabcontext.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "ipc/wintabsharememory.h"
#include "service/wintabserver/wintabplatform.h"

struct TestWintabContext::Block
{
    explicit Block(const std::string &session) : memory(session) {}
    WintabShareMemory memory;
};

TestWintabContext::TestWintabContext(const std::string &session, int index, uint64_t processId, uint32_t appCode,
                                     uint32_t processKind)
    : m_block(std::make_unique<Block>(session)), m_index(index), m_window(0x50000 + uint64_t(index))
{
    // On failure neither the slot is filled nor the window registered.
    if (!m_block->memory.open() || !m_block->memory.lock())
        return;
    WintabContextSlot &slot = m_block->memory.view()->slots[index];
    slot = {};
    slot.ownerPid = processId;
    slot.handle = uint32_t(index + 1);
    slot.enabled = 1;
    slot.window = m_window;
    slot.appCode = appCode;
    slot.context.lcOptions = CXO_MESSAGES;
    slot.setProcessKind(processKind);
    WintabPacketRing &ring = m_block->memory.view()->rings[index];
    // Starting from 0 makes the tail the number of entries written since this context was opened.
    ring.head = ring.tail = 0;
    m_block->memory.unlock();
    registerStandInWindow(m_window, processId);
}

TestWintabContext::~TestWintabContext()
{
    // Without its window the slot no longer gets the pen, even before it is cleared below.
    unregisterStandInWindow(m_window);
    if (isOpen() && m_block->memory.lock()) {
        m_block->memory.view()->slots[m_index] = {};
        m_block->memory.unlock();
    }
}

bool TestWintabContext::isOpen() const
{
    return m_block->memory.view() != nullptr;
}

uint32_t TestWintabContext::entryCount() const
{
    // A block that is not open or cannot be locked gives 0, the same as an empty ring.
    if (!isOpen() || !m_block->memory.lock())
        return 0;
    const uint32_t tail = m_block->memory.view()->rings[m_index].tail;
    m_block->memory.unlock();
    return tail;
}

// Copies the entry out, since the server may overwrite the ring once the mutex is free. The serial
// is not checked: one not yet written, or overwritten since, returns whatever is stored at its
// place.
TestWintabContext::Entry TestWintabContext::entry(uint32_t serial) const
{
    Entry entry;
    if (!isOpen() || !m_block->memory.lock())
        return entry;
    const WintabPacketEntry &stored = m_block->memory.view()->rings[m_index].entries[serial % kWintabRingCapacity];
    entry.buttons = stored.buttons;
    entry.x = stored.x;
    entry.y = stored.y;
    entry.pressure = stored.pressure;
    m_block->memory.unlock();
    return entry;
}

struct TestSessionLockHolder::State
{
    std::string session;
    std::mutex lock;
    std::condition_variable changed;
    int step = 0; // 1 held, 2 release asked, 3 released, -1 not taken
    std::thread thread;
};

TestSessionLockHolder::TestSessionLockHolder(const std::string &session) : m_state(std::make_unique<State>())
{
    m_state->session = session;
}

TestSessionLockHolder::~TestSessionLockHolder()
{
    release();
}

// Good for one hold per object, because step is never set back to 0.
bool TestSessionLockHolder::hold()
{
    State &state = *m_state;
    state.thread = std::thread([&state] {
        // Lives on this thread, so the mutex is taken and released by the same thread.
        WintabShareMemory memory(state.session);
        const bool taken = memory.lock();
        std::unique_lock<std::mutex> guard(state.lock);
        state.step = taken ? 1 : -1;
        state.changed.notify_all();
        if (!taken)
            return;
        // Waiting gives up state.lock, which release() needs to set step to 2.
        state.changed.wait(guard, [&] { return state.step == 2; });
        memory.unlock();
        state.step = 3;
        state.changed.notify_all();
    });
    std::unique_lock<std::mutex> guard(state.lock);
    state.changed.wait(guard, [&] { return state.step != 0; });
    return state.step == 1;
}

void TestSessionLockHolder::release()
{
    State &state = *m_state;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // If the mutex was never taken, or is already released, there is nothing to ask for.
        if (state.step == 1)
            state.step = 2;
        state.changed.notify_all();
    }
    // Joined after the guard is gone, because the thread needs state.lock to finish. A second call
    // finds nothing to join.
    if (state.thread.joinable())
        state.thread.join();
}
