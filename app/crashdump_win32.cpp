#include "app/crashdump.h"

#include <windows.h>

#include <dbghelp.h>

#include "app/datafolders.h"
#include "service/injection/crashrelease.h"

namespace {

// Prepared while the program is healthy: the filter touches no Qt object.
wchar_t dumpFolder[MAX_PATH];
volatile LONG dumpWritten = 0;

LONG WINAPI unhandledExceptionFilter(EXCEPTION_POINTERS *exceptionPointers)
{
    return writeCrashDump(exceptionPointers);
}

} // namespace

long writeCrashDump(void *exceptionPointers)
{
    if (InterlockedExchange(&dumpWritten, 1) != 0)
        return EXCEPTION_EXECUTE_HANDLER;
    // First of all, nothing stays pressed on the virtual device once the program is gone.
    releaseVirtualDeviceOnCrash();

    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t path[MAX_PATH + 32];
    if (wsprintfW(path, L"%s\\Orlix_%04u%02u%02u%02u%02u%02u.dmp", dumpFolder, now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond) <= 0)
        return EXCEPTION_EXECUTE_HANDLER;

    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return EXCEPTION_EXECUTE_HANDLER;

    MINIDUMP_EXCEPTION_INFORMATION exception = {};
    exception.ThreadId = GetCurrentThreadId();
    exception.ExceptionPointers = static_cast<EXCEPTION_POINTERS *>(exceptionPointers);
    exception.ClientPointers = FALSE; // the pointers are in this process's own address space
    MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &exception, nullptr, nullptr);
    CloseHandle(file);
    return EXCEPTION_EXECUTE_HANDLER;
}

void installCrashHandler()
{
    const std::wstring folder = logDirectory().replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
    lstrcpynW(dumpFolder, folder.c_str(), MAX_PATH);
    SetUnhandledExceptionFilter(unhandledExceptionFilter);
}
