#pragma once
// What the settings writers need of the platform's file system: moving a file into place in one
// step (Qt 5's QFile::rename does not replace an existing file, and QSaveFile writes through a
// symbolic link) and a write beyond the file-size limit that fails instead of ending the program.

#include <QString>

// Moves the file `from` to `to` in one step, replacing what `to` names (a file, or a link itself:
// a link is replaced, its target left alone). False on failure; then both names are as before.
bool replaceFile(const QString &from, const QString &to);

// Linux: ignores SIGXFSZ, so that a write beyond the process's file-size limit fails (and the
// save says so) instead of ending the program. Windows has no such signal: nothing to do.
// Called once at the program's start.
void letOversizedWritesFail();
