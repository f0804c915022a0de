#pragma once
// The hot-plug listener: reports the arrival and removal of tablet interfaces on a thread of its own
// (a hidden window's message loop on Windows). Each listener has its own, so several may run.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "service/hid/hidenumeration.h"
#include "service/hid/hidstrings.h"

enum TabletStatus : uint8_t {
    TabletRemoved = 0,
    TabletArrived = 1,
};

class TabletManager_Win32
{
public:
    // Runs on the listen thread with the lower-cased interface path.
    using StatusCallback = std::function<void(TabletStatus status, const std::string &path)>;

    TabletManager_Win32() = default;
    ~TabletManager_Win32() { stop(); }
    TabletManager_Win32(const TabletManager_Win32 &) = delete;
    TabletManager_Win32 &operator=(const TabletManager_Win32 &) = delete;

    // Set once, before start.
    void setStatusCallback(StatusCallback callback)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_callback = std::move(callback);
    }

    // Set once, before start. Runs on the listen thread when the computer's sessions change (a logon,
    // logoff, connection or switch), and once when the thread starts listening, for whatever changed
    // before. The simulated bus has no sessions.
    using SessionCallback = std::function<void()>;
    void setSessionCallback(SessionCallback callback)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sessionCallback = std::move(callback);
    }

    // Starts the listen thread and waits until it is listening; false without a status callback or
    // when the thread cannot listen.
    bool start()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_callback)
                return false;
        }
        if (m_listenThread.valid())
            return true;
        std::promise<bool> listening;
        std::future<bool> started = listening.get_future();
        m_listenThread = std::async(std::launch::async, &TabletManager_Win32::listen, this, &listening);
        if (started.get())
            return true;
        m_listenThread.get();
        return false;
    }

    // Ends the listen thread and waits for it. Harmless when not started or already stopped.
    void stop();

private:
    friend struct TabletManagerWindow; // the platform's window procedure

    int listen(std::promise<bool> *listening);
    // Runs on the listen thread: hands a device-interface notification to the status callback when
    // it names a tablet interface.
    void notify(TabletStatus status, const std::string &path)
    {
        if (!isTabletInterfacePath(path))
            return;
        StatusCallback callback;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            callback = m_callback;
        }
        if (callback)
            callback(status, toLowerAscii(path));
    }

    // Runs on the listen thread: hands a change of sessions to the session callback.
    void sessionsChanged()
    {
        SessionCallback callback;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            callback = m_sessionCallback;
        }
        if (callback)
            callback();
    }

    std::mutex m_lock; // guards the callbacks and the listen handle
    StatusCallback m_callback;
    SessionCallback m_sessionCallback;
    std::future<int> m_listenThread;
    // What stop uses to end this listener's thread (its window on Windows, its notification queue on
    // the simulated bus, which stop keeps alive while it posts); set by the thread before start
    // returns, taken by stop.
    std::shared_ptr<void> m_listenHandle;
};
