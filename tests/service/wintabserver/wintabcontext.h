#pragma once
// A drawing application's Wintab context in a session's shared block, opened as Stylink opens one,
// for tests of the Wintab server's caller. Its header shows nothing of the Wintab formats, so Qt
// tests (whose keyword macros clash with the block's member names) can use it.

#include <cstdint>
#include <memory>
#include <string>

class TestWintabContext
{
public:
    struct Entry
    {
        uint32_t buttons = 0;
        int32_t x = 0;
        int32_t y = 0;
        uint32_t pressure = 0;
    };

    // Opens the context in slot `index` for a process whose window is registered as alive.
    TestWintabContext(const std::string &session, int index, uint64_t processId, uint32_t appCode,
                      uint32_t processKind = 0xFFFF);
    // Frees the slot and forgets the window.
    ~TestWintabContext();
    TestWintabContext(const TestWintabContext &) = delete;
    TestWintabContext &operator=(const TestWintabContext &) = delete;

    bool isOpen() const;
    // Entries written into the context's ring so far.
    uint32_t entryCount() const;
    Entry entry(uint32_t serial) const;

private:
    struct Block;
    std::unique_ptr<Block> m_block;
    int m_index;
    uint64_t m_window;
};

// Another thread holding the session mutex, as a stopped application would.
class TestSessionLockHolder
{
public:
    explicit TestSessionLockHolder(const std::string &session);
    // Releases the mutex if held.
    ~TestSessionLockHolder();
    TestSessionLockHolder(const TestSessionLockHolder &) = delete;
    TestSessionLockHolder &operator=(const TestSessionLockHolder &) = delete;

    // Returns once the thread holds the mutex; false when it could not take it.
    bool hold();
    // Returns once the thread has released it and ended.
    void release();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
