#pragma once
// What the pages and dialogs reach of the main window: the input core it owns, its signals on the
// GUI thread and the rescan of the devices. The main window registers itself when it is built and withdraws when it is
// destroyed, so the pages and dialogs need nothing of app/; without a main window (tests of one page or dialog) there
// is no link and they reach nothing. GUI thread only.

class AppLogic;
class InputSignals;

class MainWindowLink
{
public:
    // The input core, which lives as long as the main window.
    virtual AppLogic &inputCore() = 0;
    // The input core's signals, emitted on the GUI thread; as long-lived as the input core.
    virtual InputSignals &inputSignals() = 0;
    // Closes and reopens every tablet, then refills the device list (which selects the first).
    virtual void rescanDevices() = 0;

protected:
    ~MainWindowLink() = default;
};

// The main window's link; null before it is built and after it is destroyed.
MainWindowLink *mainWindowLink();
void setMainWindowLink(MainWindowLink *link);
