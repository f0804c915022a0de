/*
 * Answers both questions through Win32 calls, with the environment as fallback for the name.
 */
#include "app/processinfo.h"

#include <windows.h>

QString currentUserName()
{
    wchar_t name[257]; // UNLEN + 1
    DWORD size = sizeof(name) / sizeof(name[0]);
    // On success size counts the terminating null, so "ab" gives 3 and two characters are kept.
    if (GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, int(size) - 1);
    return qEnvironmentVariable("USERNAME");
}

bool isProcessAlive(qint64 pid)
{
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    const bool alive = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}
