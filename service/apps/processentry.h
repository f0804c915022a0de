#pragma once

#include <QIcon>
#include <QString>

// One program: as the foreground process, a running process or a per-application profile.
struct ProcessEntry
{
    QString name; // executable name without extension (upper case for the foreground process)
    QString path; // full path of the executable
    QIcon icon;
};
