// Linux: the stand-in of stylinkstandin.h for this process. The host's path is the program's own
// (/proc/self/exe), written with backslashes as Windows writes it; it has no version resource.

#include "wintab/stylinkstandin.h"

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace {

std::string programPath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    std::string path(buffer, static_cast<size_t>(length));
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

} // namespace

std::shared_ptr<StylinkSystem> createStylinkSystem()
{
    return std::make_shared<StylinkStandIn>(static_cast<uint64_t>(getpid()), programPath());
}
