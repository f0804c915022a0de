// Linux: the process list from /proc. The name is the file name of the executable; the GDI object
// count is the stand-in's count of open file descriptors (foregroundprocess_linux.cpp).

#include "service/apps/foregroundprocess.h"
#include "service/apps/runningprocesses.h"

#include <algorithm>
#include <dirent.h>

bool takeProcessSnapshot(std::vector<ProcessSnapshotEntry> &snapshot)
{
    DIR *proc = opendir("/proc");
    if (!proc)
        return false;
    std::vector<uint32_t> ids;
    while (const dirent *entry = readdir(proc)) {
        bool isId = false;
        const uint32_t id = QByteArray(entry->d_name).toUInt(&isId);
        if (isId && id != 0)
            ids.push_back(id);
    }
    closedir(proc);
    std::sort(ids.begin(), ids.end());

    snapshot.clear();
    for (uint32_t id : ids) {
        ProcessSnapshotEntry process;
        process.path = processImagePath(id, &process.guiObjects);
        process.name = process.path.mid(process.path.lastIndexOf(QLatin1Char('/')) + 1);
        snapshot.push_back(process);
    }
    return true;
}
