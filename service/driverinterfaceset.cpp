/*
 * Holds the three drivers and passes calls on to those that are present. A null driver counts as
 * not ready, not connected and with nothing pending, so callers need no checks of their own.
 * Readiness is recorded once by init, while the Wintab connection is asked for at each status
 * call.
 */
#include "service/driverinterfaceset.h"

#include <utility>

#include "service/injection/keyboarddriverinterface_win32.h"
#include "service/injection/pointerdriverinterface_win32.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"

DriverInterfaceSet::DriverInterfaceSet(WintabServerOptions wintabOptions, WintabServerHooks wintabHooks)
    : DriverInterfaceSet(
          std::make_shared<PointerDriverInterface_Win32>(), std::make_shared<KeyboardDriverInterface_Win32>(),
          std::make_shared<WintabDriverInterface_Win32>(std::move(wintabOptions), std::move(wintabHooks)))
{
}

DriverInterfaceSet::DriverInterfaceSet(std::shared_ptr<IPointerDriverInterface> pointer,
                                       std::shared_ptr<IKeyboardDriverInterface> keyboard,
                                       std::shared_ptr<WintabDriverInterface_Win32> wintab)
    : m_pointer(std::move(pointer)), m_keyboard(std::move(keyboard)), m_wintab(std::move(wintab))
{
}

DriverInterfaceSet::~DriverInterfaceSet() = default;

bool DriverInterfaceSet::init()
{
    int flags = 0;
    // The bits are gathered in a local and stored once, so a thread reading status never sees a
    // half-finished result.
    if (m_pointer && m_pointer->init())
        flags |= PointerReady;
    if (m_keyboard && m_keyboard->init())
        flags |= KeyboardReady;
    m_flags = flags;
    // The server is started even when both drivers failed. With only the keyboard ready the flags
    // are 2 and a started server gives true; with flags 3 and no server the result is false.
    const bool serverStarted = m_wintab && m_wintab->start();
    return flags != 0 && serverStarted;
}

int DriverInterfaceSet::status() const
{
    int status = m_flags.load();
    // Added to the copy only, so the bit disappears with the last client: 3 becomes 7 while one is
    // connected.
    if (m_wintab && m_wintab->connectionCount() > 0)
        status |= WintabConnected;
    return status;
}

void DriverInterfaceSet::sessionsChanged() const
{
    if (m_pointer)
        m_pointer->sessionsChanged();
    if (m_keyboard)
        m_keyboard->sessionsChanged();
}

bool DriverInterfaceSet::wintabRecordsPending() const
{
    return m_wintab && m_wintab->hasPendingRecords();
}

void DriverInterfaceSet::retryWintabRecords()
{
    if (m_wintab)
        m_wintab->retryPending();
}

bool DriverInterfaceSet::inputUnshown() const
{
    return (m_pointer && m_pointer->hasUnshownState()) || (m_keyboard && m_keyboard->hasUnshownState());
}

void DriverInterfaceSet::showUnshownInput()
{
    if (m_pointer)
        m_pointer->showUnshownState();
    if (m_keyboard)
        m_keyboard->showUnshownState();
}
