#pragma once
// Per-application profiles: one drawing program's own bindings for the pen buttons, the express
// keys, the dials and the touch areas, and the process-wide list of them.
//
// Threads: the GUI thread is the only writer. It holds appConfiguresMutex() while it replaces the
// list or edits a profile in place (anything that may detach a shared map counts as an edit), and
// may read the list through const access without it. Any other thread (AppLogic's
// worker) goes through copyAppConfigure, which searches the list under the mutex and copies out
// only the chosen profile's strings and binding maps: the worker never holds the list, a reference
// into it or a profile's icon, so no icon or pixmap is ever released off the GUI thread. The copied
// maps share their action objects with the list (only a custom tool's index changes, atomically).

#include <QIcon>
#include <QString>
#include <QVector>
#include <functional>
#include <mutex>

#include "config/tabletaction.h"
#include "config/tabletdialbinding.h"

class TabletAppConfigure
{
public:
    TabletAppConfigure() = default;
    // Copies share the action objects of the source.
    TabletAppConfigure(const TabletAppConfigure &) = default;
    TabletAppConfigure(TabletAppConfigure &&) = default;
    TabletAppConfigure &operator=(const TabletAppConfigure &) = default;
    TabletAppConfigure &operator=(TabletAppConfigure &&) = default;

    QString name;                // profile name as the user gave it; the file name derives from it
    QString path;                // full path of the program's executable
    QIcon icon;                  // the executable's icon; GUI thread only, never stored
    TabletActionMap buttons;     // pen button id to action
    TabletActionMap keys;        // express key id to action
    TabletActionMap virtualKeys; // virtual key id to action
    TabletDialMap dials;         // dial id to its modes
    TabletActionMap touches;     // touch event number to action
};

using TabletAppConfigureList = QVector<TabletAppConfigure>;

// The process-wide list, for the GUI thread.
TabletAppConfigureList &appConfigures();

// Guards the list: the GUI thread holds it while it replaces or edits the list. A standard mutex,
// so that the thread checker sees every hand-over.
std::mutex &appConfiguresMutex();

// Replaces the list under the mutex; nothing happens when `list` shares its data with the list.
// The previous list is released after the mutex, on the calling (GUI) thread.
void setAppConfigures(TabletAppConfigureList list);

// Picks a profile of the list: its index, or -1 for none.
using AppConfigureSelector = std::function<int(const TabletAppConfigureList &)>;

// Any thread. Runs `select` on the list under the mutex and, when it picks a profile, copies its
// name, path and binding maps into `out` (whose icon is left untouched). False when none is picked.
bool copyAppConfigure(const AppConfigureSelector &select, TabletAppConfigure &out);
