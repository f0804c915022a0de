#pragma once
// The three output drivers of the input service: the pointer driver, the keyboard driver and the
// Wintab server. Created together, started together by init, handed to the pen pipeline and the
// actions, and reported for the diagnosis.
//
// Threads: init on the GUI thread before the worker starts; afterwards the worker uses the drivers,
// and status may be read on any thread.

#include <atomic>
#include <memory>

#include "service/injection/ikeyboarddriverinterface.h"
#include "service/injection/ipointerdriverinterface.h"
#include "service/wintabserver/wintabserveroptions.h"

class WintabDriverInterface_Win32;

class DriverInterfaceSet
{
public:
    enum StatusBit : int {
        PointerReady = 1,    // the pointer driver opened the virtual device
        KeyboardReady = 2,   // the keyboard driver opened the virtual device
        WintabConnected = 4, // at least one Wintab client is connected
    };

    // The program's drivers; the Wintab server with the given options and hooks.
    explicit DriverInterfaceSet(WintabServerOptions wintabOptions = WintabServerOptions(),
                                WintabServerHooks wintabHooks = WintabServerHooks());
    // Drivers made elsewhere (any of them may be null).
    DriverInterfaceSet(std::shared_ptr<IPointerDriverInterface> pointer,
                       std::shared_ptr<IKeyboardDriverInterface> keyboard,
                       std::shared_ptr<WintabDriverInterface_Win32> wintab);
    ~DriverInterfaceSet();
    DriverInterfaceSet(const DriverInterfaceSet &) = delete;
    DriverInterfaceSet &operator=(const DriverInterfaceSet &) = delete;

    // The pointer driver's init (bit 0), the keyboard driver's init (bit 1), then the Wintab server's
    // start. True when at least one of the two bits is set and the server started.
    bool init();

    const std::shared_ptr<IPointerDriverInterface> &pointerDriver() const { return m_pointer; }
    const std::shared_ptr<IKeyboardDriverInterface> &keyboardDriver() const { return m_keyboard; }
    const std::shared_ptr<WintabDriverInterface_Win32> &wintabDriver() const { return m_wintab; }
    // The computer's sessions changed (any thread): the pointer and keyboard drivers let go of what
    // the device shows while this session may not inject.
    void sessionsChanged() const;

    // The ready bits, plus WintabConnected while a client is connected.
    int status() const;

    // Whether the Wintab server keeps pen records for its session lock (any thread), and the retry
    // of them (where the pen's records are served: under AppLogic's processing lock).
    bool wintabRecordsPending() const;
    void retryWintabRecords();
    // Whether a failed write left the pointer or the keyboard not showing what is held (any thread),
    // and the next try of it (under AppLogic's processing lock).
    bool inputUnshown() const;
    void showUnshownInput();

private:
    std::atomic<int> m_flags{0};
    std::shared_ptr<IPointerDriverInterface> m_pointer;
    std::shared_ptr<IKeyboardDriverInterface> m_keyboard;
    std::shared_ptr<WintabDriverInterface_Win32> m_wintab;
};
