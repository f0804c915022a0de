#pragma once
// Linux only: the stand-in for the foreground window's process, which Linux has no common notion
// of. Tests set it here; a person running OXTablet on Linux sets the environment variable
// OX_FOREGROUND_PROCESS to an executable path (for example "C:\Apps\krita.exe") or to the id of a
// running process, whose path then comes from /proc. A value set here takes precedence.

#include <QString>
#include <cstdint>

// The foreground program is the given executable path; an empty path means no foreground program.
void setStandInForegroundPath(const QString &path);

// The foreground program is the running process with this id.
void setStandInForegroundProcess(uint32_t processId);

// Back to the environment variable (or to no foreground program when it is not set).
void clearStandInForeground();
