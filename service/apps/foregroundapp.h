#pragma once
// The per-application profile of the program in the foreground. A profile matches when its path
// is the foreground program's path (exact text), or when both its name and path and the foreground
// program belong to one known drawing application family (so a profile made for krita.exe also
// serves another installation of Krita). The first match in list order wins; a program that is no
// known drawing application matches only by its exact path.

#include "config/tabletappconfigure.h"
#include "service/apps/processentry.h"

// Index of the first profile of the list that matches the foreground process; -1 for none.
int matchingAppConfigure(const TabletAppConfigureList &list, const ProcessEntry &foreground);

// Any thread (AppLogic's worker): the profile matching the foreground program, copied under the
// list's mutex without its icon (see copyAppConfigure). False when there is no foreground program
// or no profile matches.
bool matchForegroundApp(TabletAppConfigure &out);

// GUI thread: the index of the matching profile in appConfigures(), or -1 (to edit it with
// editAppConfigure).
int foregroundAppIndex();

// GUI thread: the matching profile of the process-wide list itself, or null.
const TabletAppConfigure *findForegroundApp();
