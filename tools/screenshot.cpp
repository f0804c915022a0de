// Saves pictures of the main window and of the not-detected notice, as the documentation shows
// them. It needs a display; without one run it under Xvfb:
//     xvfb-run -a -s "-screen 0 1920x1080x24" <build>/tools/screenshot docs
// writes docs/mainwindow.png, docs/notdetected.png and docs/actioneditor.png. The program runs with a data folder and a
// Wintab session of its own and one simulated tablet (OX_SIMULATED_TABLETS chooses others).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/standins.h"
#include "config/resourcecatalogue.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlanguage.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/znotdetecteddlg.h"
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
        window.hide();

        ZNotDetectedDlg notice;
        notice.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            notice.move(centredTopLeft(primary->geometry(), notice.size()));
        settle(300);
        ok &= savePicture(notice, folder + QStringLiteral("/notdetected.png"));
        notice.hide();

        // The action editor on a key bound to two shortcuts.
        ZActionSelectDlg editor(ActionSelectData{
            QStringLiteral("[ K1 ]  "),
            std::make_shared<TabletKeyboardAction>(QStringLiteral("Undo / Redo"), QStringLiteral("Ctrl+Z;Ctrl+Y"),
                                                   KeyboardHotkey),
            false});
        editor.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            editor.move(centredTopLeft(primary->geometry(), editor.size()));
        settle(300);
        ok &= savePicture(editor, folder + QStringLiteral("/actioneditor.png"));
        window.appLogic.stop();
    }
    return ok ? 0 : 1;
}
