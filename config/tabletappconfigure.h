#pragma once
// Per-application profiles: one drawing program's own bindings for the pen buttons, the express
// keys, the dials and the touch areas, and the process-wide list of them.
//
// Threads: the GUI thread is the only writer. It replaces the list with setAppConfigures and
// edits a profile in place with editAppConfigure, both of which hold appConfiguresMutex(); it
// reads the list through the const view appConfigures() without the mutex (no other thread
// writes it, and const access never detaches a shared container). Any other thread (AppLogic's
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

// The process-wide list, read-only, for the GUI thread. Changes go through setAppConfigures and
// editAppConfigure.
const TabletAppConfigureList &appConfigures();

// Guards the list. setAppConfigures, editAppConfigure and copyAppConfigure take it; it is not
// recursive, so none of them may be called while it is held. A standard mutex, so that the
// thread checker sees every hand-over.
std::mutex &appConfiguresMutex();

// Replaces the list under the mutex; nothing happens when `list` shares its data with the list.
// The previous list is released after the mutex, on the calling (GUI) thread.
void setAppConfigures(TabletAppConfigureList list);

// GUI thread. Runs `edit` on the profile at `index` of the list while holding the mutex (the
// pages' binding edits, a dial's current mode); false, and `edit` not run, when there is no such
// profile. `edit` must not call the functions of this header.
bool editAppConfigure(int index, const std::function<void(TabletAppConfigure &)> &edit);

// Picks a profile of the list: its index, or -1 for none.
using AppConfigureSelector = std::function<int(const TabletAppConfigureList &)>;

// Any thread. Runs `select` on the list under the mutex and, when it picks a profile, copies its
// name, path and binding maps into `out` (whose icon is left untouched). False when none is picked.
bool copyAppConfigure(const AppConfigureSelector &select, TabletAppConfigure &out);
