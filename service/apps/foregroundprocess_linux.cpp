// Linux stand-in: executable paths from /proc (real); the foreground process is simulated
// (foregroundstandin.h). Linux has no GDI objects: in place of the GDI object count this layer
// reports the number of the process's open file descriptors, which is small for shells and helper
// processes and large for programs with a window (display connection, fonts, pipes and so on).

#include "service/apps/foregroundprocess.h"
#include "service/simulation/foregroundstandin.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <dirent.h>
#include <unistd.h>

namespace {

enum class StandIn { Environment, Path, Process };

QMutex standInMutex;
StandIn standIn = StandIn::Environment; // the fields below are guarded by standInMutex
QString standInPath;
uint32_t standInProcess = 0;

QString pathOfSetting(const QString &setting)
{
    bool isId = false;
    const uint32_t id = setting.toUInt(&isId);
    return isId ? processImagePath(id) : setting;
}

} // namespace

void setStandInForegroundPath(const QString &path)
{
    QMutexLocker locker(&standInMutex);
    standIn = StandIn::Path;
    standInPath = path;
}

void setStandInForegroundProcess(uint32_t processId)
{
    QMutexLocker locker(&standInMutex);
    standIn = StandIn::Process;
    standInProcess = processId;
}

void clearStandInForeground()
{
    QMutexLocker locker(&standInMutex);
    standIn = StandIn::Environment;
}

QString foregroundProcessPath()
{
    QMutexLocker locker(&standInMutex);
    switch (standIn) {
    case StandIn::Path:
        return standInPath;
    case StandIn::Process:
        return processImagePath(standInProcess);
    case StandIn::Environment:
        break;
    }
    locker.unlock();
    return pathOfSetting(qEnvironmentVariable("OX_FOREGROUND_PROCESS"));
}

uint32_t foregroundProcessId()
{
    QMutexLocker locker(&standInMutex);
    switch (standIn) {
    case StandIn::Path:
        return 0; // a path names no process
    case StandIn::Process:
        return standInProcess;
    case StandIn::Environment:
        break;
    }
    locker.unlock();
    bool isId = false;
    const uint32_t id = qEnvironmentVariable("OX_FOREGROUND_PROCESS").toUInt(&isId);
    return isId ? id : 0;
}

QString processImagePath(uint32_t processId, unsigned *guiObjects)
{
    if (guiObjects)
        *guiObjects = 0;
    const QByteArray folder = "/proc/" + QByteArray::number(processId);
    char target[4096];
    const ssize_t length = readlink((folder + "/exe").constData(), target, sizeof target);
    if (length <= 0 || size_t(length) >= sizeof target)
        return QString();
    if (guiObjects) {
        if (DIR *descriptors = opendir((folder + "/fd").constData())) {
            unsigned count = 0;
            while (const dirent *entry = readdir(descriptors)) {
                if (entry->d_name[0] != '.')
                    ++count;
            }
            closedir(descriptors);
            *guiObjects = count;
        }
    }
    return QFile::decodeName(QByteArray(target, int(length)));
}
