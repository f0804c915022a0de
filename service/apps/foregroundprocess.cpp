/*
 * Turns the platform layer's foreground path into a ProcessEntry, treating an empty name as no
 * program.
 */
#include "service/apps/foregroundprocess.h"

#include <algorithm>

QString processNameFromPath(const QString &path)
{
    // A missing separator gives -1, so a bare file name is taken from position 0.
    // "C:\Apps\my.tool.exe" becomes "MY.TOOL".
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(separator + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.toUpper();
}

bool foregroundProcess(ProcessEntry &process)
{
    const QString path = foregroundProcessPath();
    const QString name = processNameFromPath(path);
    if (name.isEmpty())
        return false;
    process.name = name;
    process.path = path;
    return true;
}
