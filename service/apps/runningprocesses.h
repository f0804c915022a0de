#pragma once
// The running programs that the application picker offers.

#include <QSet>
#include <QString>
#include <vector>

#include "service/apps/processentry.h"

// One process of a process snapshot.
struct ProcessSnapshotEntry
{
    QString name;            // executable file name, as "krita.exe"
    QString path;            // full executable path; empty when it cannot be read
    unsigned guiObjects = 0; // GDI object count (see processImagePath)
};

// Reads a process filter file: when it is a JSON object with a "win32" array, inserts each string
// of the array into `names`.
void loadProcessFilter(QSet<QString> &names, const QString &file);

// The programs of a snapshot worth offering: more than 9 GDI objects, a name and a path, not under
// "C:\Windows\" (compared without case), no ".dll" in the name; the name cut before its first
// ".exe"; names in `hidden` dropped. Snapshot order, one entry per process; no icons.
std::vector<ProcessSnapshotEntry> filterRunningProcesses(const std::vector<ProcessSnapshotEntry> &snapshot,
                                                         const QSet<QString> &hidden);

// The running programs with a user interface, in snapshot order, with the icons of their files,
// less the processes named in ":/res/third/ProcessFillter.json". Empty when no snapshot can be taken.
std::vector<ProcessEntry> runningGuiProcesses();

// Platform layer: every process of the system with its name, path and GDI object count; false when
// no snapshot can be taken.
bool takeProcessSnapshot(std::vector<ProcessSnapshotEntry> &snapshot);
