// Saves pictures of the main window, the settings page, the diagnosis and the not-detected notice,
// as the documentation shows them. It needs a display; without one run it under Xvfb:
//     xvfb-run -a -s "-screen 0 1920x1080x24" <build>/tools/screenshot docs
// writes docs/mainwindow.png, docs/settingspage.png, docs/diagnosis.png and docs/notdetected.png.
// The program runs with a data folder and a Wintab session of its own and one simulated tablet
// (OX_SIMULATED_TABLETS chooses others).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/standins.h"
#include "config/resourcecatalogue.h"
#include "config/tabletlanguage.h"
#include "dialogs/zdiagnosedlg.h"
#include "dialogs/znotdetecteddlg.h"
#include "pages/zsettingspanel.h"
#include "widgets/uihelpers.h"

namespace {

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool savePicture(QWidget &widget, const QString &path)
{
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The settings page, and the diagnosis it opens while the simulated pen draws.
bool saveSettingsPictures(MainWindow &window, const QString &folder)
{
    auto *settingsMenu = window.findChild<QListWidget *>(QStringLiteral("menuSettings"));
    auto *page = window.findChild<ZSettingsPanel *>(QStringLiteral("settingsPanel"));
    if (!settingsMenu || !page)
        return false;
    settingsMenu->setCurrentRow(0);
    settle(300);
    bool ok = savePicture(window, folder + QStringLiteral("/settingspage.png"));

#ifdef OX_STYLINK_LIBRARY
    // The library this build made stands for the installed 64-bit one.
    if (!qEnvironmentVariableIsSet("OX_INSTALLED_STYLINK_X64"))
        qputenv("OX_INSTALLED_STYLINK_X64", OX_STYLINK_LIBRARY);
#endif
    page->showDiagnose();
    ZDiagnoseDlg *diagnosis = page->diagnoseDialog();
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        diagnosis->move(centredTopLeft(primary->geometry(), diagnosis->size()));
    settle(600);
    ok &= savePicture(*diagnosis, folder + QStringLiteral("/diagnosis.png"));
    page->hideDiagnose();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareStandIns();
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: screenshot <folder>\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    QDir().mkpath(folder);

    const QString baseStyleSheet = readTextFile(QStringLiteral(":/res/qss/normal/qss-BaseWidget.qss"));
    if (!baseStyleSheet.isEmpty())
        application.setStyleSheet(baseStyleSheet);
    loadResources();

    WintabServerOptions wintab;
    wintab.ipc.session = "screenshot";
    wintab.ipc.runtimeDir = QDir(data.path()).absoluteFilePath(QStringLiteral("run")).toStdString();
    QDir().mkpath(QString::fromStdString(wintab.ipc.runtimeDir));
    bool ok = true;
    {
        MainWindow window(wintab);
        tabletLanguage.setLanguage(TabletLanguage::English);
        presentMainWindow(window, false);
        window.bringToFront();
        // The simulated pen draws meanwhile; the picture is taken while it presses.
        settle(1000);
        const auto *pressure = window.findChild<QLabel *>(QStringLiteral("labelPressureValue"));
        QElapsedTimer waiting;
        waiting.start();
        while (pressure && pressure->text() == QLatin1String("0") && waiting.elapsed() < 5000)
            settle(20);
        ok &= savePicture(window, folder + QStringLiteral("/mainwindow.png"));
        ok &= saveSettingsPictures(window, folder);
        window.hide();

        ZNotDetectedDlg notice;
        notice.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            notice.move(centredTopLeft(primary->geometry(), notice.size()));
        settle(300);
        ok &= savePicture(notice, folder + QStringLiteral("/notdetected.png"));
        window.appLogic.stop();
    }
    return ok ? 0 : 1;
}
