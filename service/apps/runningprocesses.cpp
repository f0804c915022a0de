/*
 * Builds the list of running programs in three steps: the platform layer takes a snapshot,
 * filterRunningProcesses reduces it, and icons are fetched for the entries that remain. The set of
 * hidden names is loaded once and shared by later calls.
 */
#include "service/apps/runningprocesses.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void loadProcessFilter(QSet<QString> &names, const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll());
    // Text that fails to parse, or is not an object, gives an empty object here, so the lookup is
    // harmless and the next test rejects it.
    const QJsonValue list = document.object().value(QLatin1String("win32"));
    if (!document.isObject() || !list.isArray())
        return;
    const QJsonArray entries = list.toArray();
    for (const QJsonValue &entry : entries) {
        if (entry.isString())
            names.insert(entry.toString());
    }
}

std::vector<ProcessSnapshotEntry> filterRunningProcesses(const std::vector<ProcessSnapshotEntry> &snapshot,
                                                         const QSet<QString> &hidden)
{
    std::vector<ProcessSnapshotEntry> programs;
    for (const ProcessSnapshotEntry &process : snapshot) {
        // A count of 9 is dropped and 10 is kept. Processes whose path could not be read drop out
        // here too.
        if (process.guiObjects <= 9 || process.name.isEmpty() || process.path.isEmpty())
            continue;
        if (process.path.contains(QLatin1String("C:\\Windows\\"), Qt::CaseInsensitive))
            continue;
        if (process.name.contains(QLatin1String(".dll")))
            continue;
        ProcessSnapshotEntry program = process;
        const int extension = program.name.indexOf(QLatin1String(".exe"));
        // "krita.exe" becomes "krita". The search is case-sensitive, and a name that begins with
        // ".exe" stays whole because its index is 0.
        if (extension > 0)
            program.name.truncate(extension);
        // The comparison follows the cut, so a filter entry has to be written without ".exe" and
        // in the same case as the name.
        if (hidden.contains(program.name))
            continue;
        programs.push_back(program);
    }
    return programs;
}

std::vector<ProcessEntry> runningGuiProcesses()
{
    std::vector<ProcessSnapshotEntry> snapshot;
    if (!takeProcessSnapshot(snapshot))
        return {};
    // Runs on the first call that gets a snapshot; the set then stays unchanged until the program
    // ends.
    static const QSet<QString> hidden = [] {
        QSet<QString> names;
        loadProcessFilter(names, QStringLiteral(":/res/third/ProcessFillter.json"));
        return names;
    }();

    std::vector<ProcessEntry> entries;
    QFileIconProvider icons;
    for (const ProcessSnapshotEntry &program : filterRunningProcesses(snapshot, hidden))
        entries.push_back({program.name, program.path, icons.icon(QFileInfo(program.path))});
    return entries;
}
