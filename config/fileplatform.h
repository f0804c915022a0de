#pragma once
// What the settings writers need of the platform's file system: moving a file into place in one
// step (Qt 5's QFile::rename does not replace an existing file, and QSaveFile writes through a
// symbolic link), the system's reason when a file call fails, and a write beyond the file-size
// limit that fails instead of ending the program.

#include <QString>

// Moves the file `from` to `to` in one step, replacing what `to` names (a file, or a link itself:
// a link is replaced, its target left alone). False on failure; then both names are as before and
// `error`, when given, holds the system's reason (lastFileErrorText).
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

// The system's reason for the failure of the file call this thread made last, in the system's
// words: strerror(errno) on Linux; on Windows, whose calls report through GetLastError and leave
// errno as it was, the message FormatMessageW gives for GetLastError (its number when there is
// none). Read it right after the failed call: later calls may change it.
QString lastFileErrorText();

// Linux: ignores SIGXFSZ, so that a write beyond the process's file-size limit fails (and the
// save says so) instead of ending the program. Windows has no such signal: nothing to do.
// Called once at the program's start.
void letOversizedWritesFail();
