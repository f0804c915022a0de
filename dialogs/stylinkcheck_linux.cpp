// Linux stand-in of the installed libraries: the files that OX_INSTALLED_STYLINK_X64 and
// OX_INSTALLED_STYLINK_X86 name.
#include "dialogs/stylinkcheck.h"

std::unique_ptr<QFile> openInstalledStylink(bool x64)
{
    const QString path = qEnvironmentVariable(x64 ? "OX_INSTALLED_STYLINK_X64" : "OX_INSTALLED_STYLINK_X86");
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}
