/*
 * Starts cmd.exe by its absolute path and closes both returned handles at once, so true means that
 * the interpreter started, not that the command succeeded.
 */
#include "service/apps/commandline.h"

#include <string>
#include <windows.h>

bool execCommandLine(const QString &command)
{
    // The interpreter from the system folder, never one found beside the program or in the
    // current folder.
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // When the buffer is too small the call returns the size needed, so MAX_PATH or more means no
    // path was written.
    if (length == 0 || length >= MAX_PATH)
        return false;
    const std::wstring interpreter = std::wstring(system, length) + L"\\cmd.exe";

    // CreateProcessW may modify its command line, so it needs this writable buffer.
    std::wstring commandLine = cmdCommandLine(command).toStdWString();
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    ZeroMemory(&started, sizeof started);
    if (!CreateProcessW(interpreter.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}
