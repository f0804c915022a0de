/*
 * Builds names out of three parts: the counter separates calls within a process, the process id
 * separates processes running together, and the clock helps when an id comes back.
 */
#include "tests/common/childprocess.h"

#include <atomic>
#include <chrono>

#ifdef _WIN32
#include <process.h>
#define OX_GETPID _getpid
#else
#include <unistd.h>
#define OX_GETPID getpid
#endif

std::string uniqueTestName(const std::string &prefix)
{
    static std::atomic<int> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return prefix + std::to_string(OX_GETPID()) + "x" + std::to_string(++counter) + "x" +
           std::to_string(static_cast<unsigned long long>(now) % 1000000ull);
}
