#pragma once
// The program that owns the foreground window, and executable paths of processes.

#include <QString>
#include <cstdint>

#include "service/apps/processentry.h"

// The process of the foreground window: path = its executable, name = the executable's file name
// without its last extension, in upper case. False, leaving `process` untouched, when there is no
// foreground window or its executable cannot be read.
bool foregroundProcess(ProcessEntry &process);

// The full executable path of a process; empty when the process cannot be queried. When
// `guiObjects` is given it receives the process's count of GDI objects (0 when unknown), by which
// the running-program list tells programs with a user interface from background processes.
QString processImagePath(uint32_t processId, unsigned *guiObjects = nullptr);

// The executable name of a path as foregroundProcess gives it: the file name after the last "/" or
// "\", without its last extension, upper case.
QString processNameFromPath(const QString &path);

// Platform layer: the executable path of the foreground window's process; empty when there is none.
QString foregroundProcessPath();

// Platform layer: the id of the foreground window's process; 0 when there is none or it is not known.
uint32_t foregroundProcessId();
