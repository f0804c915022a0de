/*
 * Asks Windows for the foreground window, the process that owns it and that process's executable
 * path. Each step that fails ends in an empty path or id 0, and processImagePath also serves
 * callers that already hold an id.
 */
#include "service/apps/foregroundprocess.h"

#include <vector>
#include <windows.h>

QString processImagePath(uint32_t processId, unsigned *guiObjects)
{
    if (guiObjects)
        *guiObjects = 0;
    // Limited query access is granted for elevated processes and protected ones too, and
    // QueryFullProcessImageNameW reads the path of a 64-bit process from this 32-bit program.
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return QString();

    QString path;
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // The call overwrites length with the number of characters copied, so it is set again for
        // each attempt.
        DWORD length = DWORD(buffer.size());
        if (QueryFullProcessImageNameW(process, 0, buffer.data(), &length)) {
            path = QString::fromWCharArray(buffer.data(), int(length));
            break;
        }
        // The buffer grows from 260 through 1040, 4160 and 16640 to 66560 characters, and the size
        // test ends the loop there. Other errors end it at once with an empty path.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || buffer.size() >= 32768)
            break;
        buffer.resize(buffer.size() * 4);
    }
    if (guiObjects && !path.isEmpty())
        *guiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    CloseHandle(process);
    return path;
}

QString foregroundProcessPath()
{
    HWND window = GetForegroundWindow();
    if (!window)
        return QString();
    // Starting from 0 means that a window destroyed between the two calls reads as having no
    // process.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == 0)
        return QString();
    return processImagePath(processId);
}

uint32_t foregroundProcessId()
{
    HWND window = GetForegroundWindow();
    if (!window)
        return 0;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}
