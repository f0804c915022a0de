// The hot-plug listener on the simulated HID bus: the listen thread waits for the bus's notifications.
#include "service/hid/tabletmanager_win32.h"

#include <memory>

#include "service/simulation/simulatedhidbus.h"

// Not to be called from a status callback: that runs on the listen thread, and the wait for the
// thread's result below would then never end.
void TabletManager_Win32::stop()
{
    if (!m_listenThread.valid())
        return;
    std::shared_ptr<void> listener;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        listener.swap(m_listenHandle);
    }
    if (listener)
        static_cast<SimulatedHidBus::Listener *>(listener.get())
            ->post(SimulatedHidBus::Notification{SimulatedHidBus::Notification::Quit, std::string()});
    m_listenThread.get();
}

int TabletManager_Win32::listen(std::promise<bool> *listening)
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    const std::shared_ptr<SimulatedHidBus::Listener> listener = bus.subscribe();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_listenHandle = listener;
    }
    // Comes after the handle is stored, so a stop right after start finds a listener to post to.
    // The promise lives on start's stack and is gone once start returns, so it must not be touched
    // after this line.
    listening->set_value(true);
    for (;;) {
        const SimulatedHidBus::Notification notification = listener->wait();
        if (notification.kind == SimulatedHidBus::Notification::Quit)
            break;
        // Any kind other than Quit and Arrival counts as a removal.
        notify(notification.kind == SimulatedHidBus::Notification::Arrival ? TabletArrived : TabletRemoved,
               notification.path);
    }
    bus.unsubscribe(listener);
    return 0;
}
