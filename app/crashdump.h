#pragma once
// Crash dumps: "<log folder>/Orlix_<yyyyMMddhhmmss>.dmp", written once per crash.
// Windows: the process's unhandled-exception filter writes a minidump.
// Linux: a handler of the fatal signals writes a text dump of what it can safely gather
// (signal, fault address, process id, stack frames), then lets the signal end the process.

#include <QDateTime>
#include <QString>

// The dump file's name for a crash at the given local time.
QString crashDumpFileName(const QString &logDirectory, const QDateTime &localTime);

// Registers the dump writer for the log folder as it is now; the folder is not re-read at crash time.
void installCrashHandler();

#ifdef _WIN32
// The unhandled-exception filter: writes the dump and returns EXCEPTION_EXECUTE_HANDLER, so that
// Windows ends the process without its own error dialog. `exceptionPointers` is EXCEPTION_POINTERS*.
long writeCrashDump(void *exceptionPointers);
#endif
