#include <QApplication>
#include <QCommandLineParser>

#include "app/crashdump.h"
#include "app/datafolders.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("3.5.9.13"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ORLIX Pen Tablet"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption silentOption(QStringList{QStringLiteral("s"), QStringLiteral("silent")},
                                          QCoreApplication::translate("main", "Run in silent mode."));
    parser.addOption(silentOption);
    parser.process(application);

    makeDataDirectories();
    installCrashHandler();
    return 0;
}
