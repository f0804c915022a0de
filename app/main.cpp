// OXTablet: the settings program and input service. One primary instance per user; a second
// start hands the running instance a message and ends.

#include <QCommandLineParser>
#include <QObject>
#include <memory>

#include "app/crashdump.h"
#include "app/datafolders.h"
#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/singleapplication.h"
#include "app/standins.h"
#include "config/fileplatform.h"
#include "config/resourcecatalogue.h"
#include "pages/savereport.h"
#include "pages/settingsimportstart.h"
#include "widgets/programversion.h"
#include "widgets/uihelpers.h"

namespace {

int run(SingleApplication &application)
{
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(QStringLiteral("ORLIX Pen Tablet"));
    parser->addHelpOption();
    parser->addVersionOption();
    const QCommandLineOption silentOption(QStringList{QStringLiteral("s"), QStringLiteral("silent")},
                                          QCoreApplication::translate("main", "Run in silent mode."));
    parser->addOption(silentOption);
    parser->process(application);
    const bool silent = parser->isSet(silentOption);

    makeDataDirectories();
    // Before any settings file is read; only the instance that imports.
    if (!application.isSecondary())
        recoverSettingsImportAtStart();
    const QString baseStyleSheet = readTextFile(QStringLiteral(":/res/qss/normal/qss-BaseWidget.qss"));
    if (!baseStyleSheet.isEmpty())
        application.setStyleSheet(baseStyleSheet);
    loadResources();
    installCrashHandler();

    if (application.isSecondary()) {
        application.sendMessage(QByteArray(kActivationMessage), 100);
        return 0;
    }

    MainWindowOptions options;
    options.headless = runsOnHeadlessPlatform();
    auto window = std::make_shared<MainWindow>(options);
    QObject::connect(
        &application, &SingleApplication::receivedMessage, window.get(),
        [window = window.get()](quint32, const QByteArray &message) { handleInstanceMessage(*window, message); });
    // The program lives in the tray and ends only through the tray's Exit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    presentMainWindow(*window, silent);
    // Settings files that did not read are said now, not at the first save.
    reportUnreadableSettingsAtStart(window.get());

    const int exitCode = QCoreApplication::exec();
    // The window (and with it the input core) goes before the parser and the application object.
    window.reset();
    parser.reset();
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareStandIns();
    // A save beyond the file-size limit fails and says so, instead of ending the program.
    letOversizedWritesFail();
    // Part of the single-instance key; no version resource gives it on Linux.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    SingleApplication application(argc, argv, true, SingleApplicationOption::User, 1000);
    return run(application);
}
