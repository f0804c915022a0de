/*
 * Walks a Toolhelp snapshot and adds the path and GDI count of each process through
 * processImagePath.
 */
#include "service/apps/foregroundprocess.h"
#include "service/apps/runningprocesses.h"

#include <windows.h>
// after windows.h
#include <tlhelp32.h>

bool takeProcessSnapshot(std::vector<ProcessSnapshotEntry> &snapshot)
{
    HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (processes == INVALID_HANDLE_VALUE)
        return false;
    // Cleared only once the snapshot exists, so a failed call leaves the caller's list as it was.
    snapshot.clear();
    PROCESSENTRY32W entry;
    // Process32FirstW fails unless the structure size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(processes, &entry); more; more = Process32NextW(processes, &entry)) {
        ProcessSnapshotEntry process;
        process.name = QString::fromWCharArray(entry.szExeFile);
        // A process that cannot be opened is still listed, with an empty path and a count of 0.
        process.path = processImagePath(entry.th32ProcessID, &process.guiObjects);
        snapshot.push_back(process);
    }
    CloseHandle(processes);
    return true;
}
