#pragma once
// The files below a folder with their bytes, to show that an operation left a folder as it was.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include "tests/common/tempdatahome.h"

// Every file below the folder, by its path relative to the folder.
inline QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!entry.isDir()) {
            files.insert(entry.fileName(), readFile(entry.absoluteFilePath()));
            continue;
        }
        const QMap<QString, QByteArray> below = filesBelow(entry.absoluteFilePath());
        for (auto it = below.cbegin(); it != below.cend(); ++it)
            files.insert(entry.fileName() + QLatin1Char('/') + it.key(), it.value());
    }
    return files;
}
