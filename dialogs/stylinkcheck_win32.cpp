// The installed libraries in the system folders of 64-bit Windows: System32 holds the 64-bit library,
// SysWOW64 the 32-bit one. A 64-bit process reads each folder directly. A 32-bit process sees SysWOW64
// in place of System32; it reads the 64-bit library with that redirection switched off for this thread
// while the file is opened.
#include <windows.h>

#include "dialogs/stylinkcheck.h"

namespace {

// Switches the redirection off for its lifetime (when asked and when the system has one).
class RedirectionOff
{
public:
    explicit RedirectionOff(bool wanted)
    {
        if (wanted)
            disabled = Wow64DisableWow64FsRedirection(&previous) != FALSE;
    }
    ~RedirectionOff()
    {
        if (disabled)
            Wow64RevertWow64FsRedirection(previous);
    }
    RedirectionOff(const RedirectionOff &) = delete;
    RedirectionOff &operator=(const RedirectionOff &) = delete;

private:
    PVOID previous = nullptr;
    bool disabled = false;
};

QString systemFolder()
{
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH)
        return QStringLiteral("C:\\Windows\\System32");
    return QString::fromWCharArray(buffer, int(length));
}

// The folder of the library of that width, as this process names it.
QString libraryFolder(bool x64)
{
#ifdef _WIN64
    if (!x64) {
        wchar_t buffer[MAX_PATH + 1];
        const UINT length = GetSystemWow64DirectoryW(buffer, MAX_PATH + 1);
        if (length == 0 || length > MAX_PATH)
            return QStringLiteral("C:\\Windows\\SysWOW64");
        return QString::fromWCharArray(buffer, int(length));
    }
#else
    Q_UNUSED(x64);
#endif
    return systemFolder();
}

// A 32-bit process reaches the 64-bit system folder only with the redirection off.
constexpr bool redirectedProcess = sizeof(void *) == 4;

} // namespace

std::unique_ptr<QFile> openInstalledStylink(bool x64)
{
    auto file = std::make_unique<QFile>(libraryFolder(x64) + QStringLiteral("\\Stylink.dll"));
    bool opened = false;
    {
        const RedirectionOff redirection(x64 && redirectedProcess);
        opened = file->open(QIODevice::ReadOnly);
    }
    // An open handle keeps reading the file it opened, whatever the redirection is now.
    return opened ? std::move(file) : nullptr;
}
