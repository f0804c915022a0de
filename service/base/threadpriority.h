#pragma once
// The scheduling priority of the threads on the pen's road. Their work is a few microseconds per
// report, but a report waits for them to be scheduled: at normal priority a busy desktop makes it
// wait for whole time slices of other programs.
//
// Windows (threadpriority_win32.cpp): a device's read thread runs at THREAD_PRIORITY_TIME_CRITICAL
// (it blocks on the device almost all the time and, on the one-hop road, runs the pen pipeline, the
// Wintab entry and the injection of a report at once); the worker runs at THREAD_PRIORITY_HIGHEST,
// one step below: it also runs the bound actions, some of which take long (typed text, pauses
// between keys), and those must never hold up a device's reads. Both stay in the process's normal
// priority class. Linux: the threads keep their priority (raising it needs privileges).

enum class PenRoadThread {
    DeviceReader,
    Worker,
};

// Raises the calling thread's priority for its role; false when the system refused or does not
// support it.
bool raiseThreadPriority(PenRoadThread role);
