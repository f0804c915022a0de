#include "config/fileplatform.h"

#include <QDir>
#include <string>
#include <windows.h>

namespace {

// The system's message for the error number, without its line end; its number when it has none.
QString systemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString text = length != 0 && buffer ? QString::fromWCharArray(buffer, int(length)).trimmed() : QString();
    if (buffer)
        LocalFree(buffer);
    return text.isEmpty() ? QStringLiteral("Windows error %1").arg(code) : text;
}

} // namespace

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // MoveFileEx replaces a link itself, not its target.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    // At once: nothing in between may change the thread's last error.
    const DWORD code = GetLastError();
    if (error)
        *error = systemMessage(code);
    return false;
}

QString lastFileErrorText()
{
    return systemMessage(GetLastError());
}

void letOversizedWritesFail()
{
}
