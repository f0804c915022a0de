// Installs the crash handler, prints the log folder, then crashes as its argument says:
// "segv" (a bad write), "abort", or "none" (exits normally).
#include <QCoreApplication>
#include <QDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/crashdump.h"
#include "app/datafolders.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    makeDataDirectories();
    installCrashHandler();
    std::printf("%s\n", qPrintable(logDirectory()));
    std::fflush(stdout);
    const char *how = argc > 1 ? argv[1] : "none";
    if (std::strcmp(how, "segv") == 0) {
        // Not the null pointer itself: the undefined-behaviour checker would stop that first.
        volatile int *nowhere = reinterpret_cast<volatile int *>(std::uintptr_t(8));
        *nowhere = 1;
    } else if (std::strcmp(how, "abort") == 0) {
        std::abort();
    }
    return 0;
}
