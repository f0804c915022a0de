// The installed libraries in the system folder. A 32-bit process on 64-bit Windows sees the 32-bit
// system folder in place of System32; the 64-bit library is read with that redirection switched
// off for this thread while the file is opened.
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

} // namespace

std::unique_ptr<QFile> openInstalledStylink(bool x64)
{
    auto file = std::make_unique<QFile>(systemFolder() + QStringLiteral("\\Stylink.dll"));
    bool opened = false;
    {
        const RedirectionOff redirection(x64);
        opened = file->open(QIODevice::ReadOnly);
    }
    // An open handle keeps reading the file it opened, whatever the redirection is now.
    return opened ? std::move(file) : nullptr;
}
