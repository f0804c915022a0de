#pragma once
// Starting a program (the program-launch action) through the system's command interpreter, so
// that documents and scripts open as they would from a command prompt.

#include <QString>

// Starts a thread that runs execCommandLine(command), waits 20 ms and detaches the thread.
void runCommand(const QString &command);

// Hands the command, quoted as one word, to the command interpreter without waiting for it and
// without a console window. False when the interpreter cannot be started.
bool execCommandLine(const QString &command);

// The Windows interpreter's command line for a command: cmd.exe /s /c ""command"". With /s the
// interpreter strips only the outer quotes, so the command stays quoted even when it contains
// parentheses, "&" or "^" (such as a program under "C:\Program Files (x86)\").
QString cmdCommandLine(const QString &command);

// The POSIX shell's script for a command: the command in single quotes (an embedded single quote
// written as '\''), started in the background so that the shell returns at once.
QString shellCommandLine(const QString &command);
