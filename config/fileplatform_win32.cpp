#include "config/fileplatform.h"

#include <QDir>
#include <string>
#include <windows.h>

bool replaceFile(const QString &from, const QString &to)
{
    // MoveFileEx replaces a link itself, not its target.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void letOversizedWritesFail()
{
}
