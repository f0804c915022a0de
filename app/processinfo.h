#pragma once
// The few facts about processes that the single-instance guard asks the system for.

#include <QString>

// The logon name of the current user, or the user name from the environment when that fails.
QString currentUserName();

// True while the process with this id exists and has not ended. A process of another user that
// the system does not let us query counts as alive.
bool isProcessAlive(qint64 pid);
