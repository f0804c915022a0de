#pragma once
// The session's shared Wintab block and the session mutex that guards it. Whichever process comes
// first creates both; they live as long as any process holds them. Every read or write of the block
// happens between lock() and unlock() on one thread.

#include <atomic>
#include <string>
#include <thread>

#include "ipc/sessionid.h"
#include "ipc/wintabformats.h"

class WintabShareMemory
{
public:
    static constexpr int serverLockTimeoutMs = 30000;  // OXTablet
    static constexpr int libraryLockTimeoutMs = 60000; // Stylink

    // Opens (or creates) the session mutex; the block is mapped by open().
    explicit WintabShareMemory(std::string session = sessionIdString(), int lockTimeoutMs = serverLockTimeoutMs);
    // Unmaps the block, releases the mutex when this thread holds it, closes the mutex.
    ~WintabShareMemory();
    WintabShareMemory(const WintabShareMemory &) = delete;
    WintabShareMemory &operator=(const WintabShareMemory &) = delete;

    bool open();
    WintabShareBlock *view() const { return block; }
    void close();

    // Waits for the session mutex (the default time-out, or the one given). A mutex that its owner
    // left behind by ending counts as acquired. Acquisitions nest; each is released by unlock() on the
    // thread that took it.
    bool lock();
    bool lock(int timeoutMs);
    // Takes the mutex only when it is free (or abandoned), without waiting; a failure is not logged.
    bool tryLock();
    // Releases one acquisition of the calling thread; false when this thread holds none or the release
    // failed (the acquisition is then still held). Callers check it.
    bool unlock();
    // True while some thread of this object holds the mutex.
    bool isLocked() const { return locked.load(); }
    bool hasMutex() const { return mutex != nullptr; }

private:
    bool take(int timeoutMs, bool logFailure);

    void *mapping = nullptr;
    WintabShareBlock *block = nullptr;
    void *mutex = nullptr;
    // The holder's records. They change only while the system's mutex is held by the thread that
    // changes them, so no other thread ever sees or wipes a record of its own: another thread reads
    // owner only to learn that it is not the holder.
    std::atomic<bool> locked{false};
    std::atomic<std::thread::id> owner{std::thread::id()};
    std::atomic<int> depth{0}; // acquisitions of the owner thread
    std::string sessionName;
    int lockTimeout;
};
