// The hot-plug listener on the simulated HID bus: the listen thread waits for the bus's notifications.
#include "service/tabletmanager_win32.h"

#include <memory>

#include "service/simulatedhidbus.h"

void TabletManager_Win32::stop()
{
    if (!m_listenThread.valid())
        return;
    // The listen thread keeps its queue until it reads the quit notification.
    if (auto *listener = static_cast<SimulatedHidBus::Listener *>(m_listenHandle.exchange(nullptr)))
        listener->post(SimulatedHidBus::Notification{SimulatedHidBus::Notification::Quit, std::string()});
    m_listenThread.get();
}

int TabletManager_Win32::listen(std::promise<bool> *listening)
{
    SimulatedHidBus &bus = SimulatedHidBus::instance();
    const std::shared_ptr<SimulatedHidBus::Listener> listener = bus.subscribe();
    m_listenHandle = listener.get();
    listening->set_value(true);
    for (;;) {
        const SimulatedHidBus::Notification notification = listener->wait();
        if (notification.kind == SimulatedHidBus::Notification::Quit)
            break;
        notify(notification.kind == SimulatedHidBus::Notification::Arrival ? TabletArrived : TabletRemoved,
               notification.path);
    }
    bus.unsubscribe(listener);
    return 0;
}
