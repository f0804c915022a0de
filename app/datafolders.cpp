/*
 * Derives each path from one base, so the folders created are the ones the other functions name.
 */
#include "app/datafolders.h"

#include <QDir>
#include <QStandardPaths>

QString dataBaseDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/V3");
}

QString logDirectory()
{
    return dataBaseDirectory() + QStringLiteral("/log");
}

void makeDataDirectories()
{
    const QString base = dataBaseDirectory();
    // "/log" must match the suffix in logDirectory.
    for (const char *folder : {"/conf", "/conf/usr", "/conf/app", "/log"}) {
        const QString path = base + QLatin1String(folder);
        if (!QDir(path).exists())
            QDir().mkpath(path);
    }
}
