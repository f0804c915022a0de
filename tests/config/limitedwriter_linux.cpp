// A child of the settings tests: one save under a file-size limit (RLIMIT_FSIZE), as on a disk
// that fills up in the middle of the write. SIGXFSZ is left to what the program does at its start
// (letOversizedWritesFail), so an oversized write either fails with EFBIG or ends the child.
//
//   limitedwriter <application name> <limit in bytes> model <model>
//       reads the model's user file, binds 40 more keys and saves it (the file grows by about 4 KB,
//       little enough for the file's write buffer)
//   limitedwriter <application name> <limit in bytes> profiles
//       loads the profiles as at start-up, removes the first one and saves the rest
//
// Prints "saved" or "failed" and exits 0; exits 2 on wrong arguments or a file that does not read.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/fileplatform.h"
#include "config/tabletkeyboardaction.h"

namespace {

bool limitFileSize(rlim_t bytes)
{
    letOversizedWritesFail();
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        return 2;
    QCoreApplication::setApplicationName(arguments.at(1)); // the data folder of the test
    const QString what = arguments.at(3);

    bool saved = false;
    if (what == QLatin1String("model") && arguments.size() == 5) {
        const TabletConfigurePtr configure = readConfigure(userConfigPath(arguments.at(4)), generalConfigPath());
        if (!configure)
            return 2;
        for (quint16 id = 100; id < 140; ++id)
            configure->hotkey.keys.insert(id, std::make_shared<TabletKeyboardAction>(
                                                  QStringLiteral("Brush"), QStringLiteral("B"), KeyboardHotkey));
        setCurrentConfigure(configure);
        if (!limitFileSize(arguments.at(2).toULong()))
            return 2;
        saved = saveConfigure();
    } else if (what == QLatin1String("profiles")) {
        TabletAppConfigureList list = loadAppConfigures();
        if (list.isEmpty())
            return 2;
        list.removeFirst();
        setAppConfigures(list);
        if (!limitFileSize(arguments.at(2).toULong()))
            return 2;
        saved = saveAppConfigures();
    } else {
        return 2;
    }
    std::printf("%s\n", saved ? "saved" : "failed");
    return 0;
}
