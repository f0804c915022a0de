#include "tests/service/wintabserver/wintabcontext.h"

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
    ring.head = ring.tail = 0;
    m_block->memory.unlock();
    registerStandInWindow(m_window, processId);
}

TestWintabContext::~TestWintabContext()
{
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
    if (!isOpen() || !m_block->memory.lock())
        return 0;
    const uint32_t tail = m_block->memory.view()->rings[m_index].tail;
    m_block->memory.unlock();
    return tail;
}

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
