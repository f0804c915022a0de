// Saves pictures of the main window, the settings page, the diagnosis and the not-detected notice,
// as the documentation shows them. It needs a display; without one run it under Xvfb:
//     xvfb-run -a -s "-screen 0 1920x1080x24" <build>/tools/screenshot docs
// writes docs/mainwindow.png, the pen page with a custom curve and a bound button (penpage.png),
// docs/notdetected.png, the settings page (settingspage.png) and the
// diagnosis (diagnosis.png), the help page (helppage.png), the application picker (apppicker.png), the
// colour dialog (colourdialog.png), the option dialogs (penoptions.png, hotkeyoptions.png,
// mappingoptions.png), a screen number (screenidentify.png), the action editor (actioneditor.png), the
// hotkey page (hotkeypage.png), the dial editor (dialeditor.png) and the hotkey preview
// (hotkeypreview.png). The program runs with a data folder and a Wintab session of its own and one
// simulated tablet (OX_SIMULATED_TABLETS chooses others).
// It also writes docs/mappingpage.png, the mapping page on two simulated monitors,
// docs/calibration.png, the calibration overlay of a pen display, and docs/settingspage-ja.png, the
// settings page in Japanese.
//
//     screenshot --screen <file>
// saves a picture of the whole screen of the display it runs on, such as the Xvfb that run.sh starts
// on a machine without a display (run.sh names the display: DISPLAY=:N screenshot --screen out.png).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/standins.h"
#include "config/resourcecatalogue.h"
#include "config/tabletconfigure.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletlanguage.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zappselectdlg.h"
#include "dialogs/zddccontroldlg.h"
#include "dialogs/zdiagnosedlg.h"
#include "dialogs/zdialactiondlg.h"
#include "dialogs/zhotkeyoptiondlg.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "dialogs/zmappingoptiondlg.h"
#include "dialogs/znotdetecteddlg.h"
#include "dialogs/zpenoptiondlg.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/zscreendetectdlg.h"
#include "pages/zpenpanel.h"
#include "pages/zsettingspanel.h"
#include "service/configureloader.h"
#include "service/simulation/displaysimulation.h"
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

// The help page, and the application picker with made-up programs, two of them with profiles.
QIcon programIcon(const QColor &colour, const QString &letter)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

bool saveHelpAndPicker(MainWindow &window, const QString &folder)
{
    bool ok = true;
    window.show();
    if (auto *settingsMenu = window.findChild<QListWidget *>(QStringLiteral("menuSettings")))
        settingsMenu->setCurrentRow(1);
    settle(300);
    ok &= savePicture(window, folder + QStringLiteral("/helppage.png"));

    const std::vector<ProcessEntry> programs{
        {QStringLiteral("Paintbox"), QStringLiteral("C:\\Program Files\\Paintbox\\Paintbox.exe"),
         programIcon(QColor(232, 96, 28), QStringLiteral("P"))},
        {QStringLiteral("inkwell"), QStringLiteral("C:\\Program Files\\Inkwell\\inkwell.exe"),
         programIcon(QColor(52, 120, 246), QStringLiteral("I"))},
        {QStringLiteral("Sketchpad"), QStringLiteral("C:\\Users\\Public\\Apps\\Sketchpad\\Sketchpad.exe"),
         programIcon(QColor(46, 160, 67), QStringLiteral("S"))},
        {QStringLiteral("comic studio"), QStringLiteral("D:\\Tools\\Comic Studio\\comic studio.exe"),
         programIcon(QColor(150, 70, 200), QStringLiteral("C"))},
        {QStringLiteral("Notepad Plus"), QStringLiteral("C:\\Program Files\\Notepad Plus\\notepadplus.exe"),
         programIcon(QColor(90, 90, 96), QStringLiteral("N"))},
    };
    const RunningProcessSource previous = setRunningProcessSource([programs] { return programs; });
    TabletAppConfigureList profiles;
    for (int index : {0, 2}) {
        TabletAppConfigure profile;
        profile.name = programs[index].name;
        profile.path = programs[index].path;
        profile.icon = programs[index].icon;
        profiles << profile;
    }
    setAppConfigures(profiles);
    {
        ZAppSelectDlg picker(&window);
        picker.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            picker.move(centredTopLeft(primary->geometry(), picker.size()));
        if (auto *table = picker.findChild<QTableWidget *>(QStringLiteral("asdTableProcess")))
            table->selectRow(1);
        settle(300);
        ok &= savePicture(picker, folder + QStringLiteral("/apppicker.png"));
    }
    setAppConfigures({});
    setRunningProcessSource(previous);
    return ok;
}

// The colour dialog of a simulated pen display that answers DDC/CI, the three option dialogs and
// a screen number. Each dialog has the parent the program gives it: the option dialogs their
// pages, whose style sheets reach them, the colour dialog the mapping options.
bool saveDialogPictures(MainWindow &window, const QString &folder)
{
    SimulatedMonitor primary;
    primary.pnpId = "DEL4321";
    primary.mode = QRect(0, 0, 1920, 1080);
    primary.primary = true;
    SimulatedMonitor pen;
    pen.pnpId = "OXL1234";
    pen.mode = QRect(1920, 0, 1920, 1080);
    SimulatedDdc ddc;
    ddc.brightness = {0, 70, 100};
    ddc.contrast = {0, 55, 100};
    ddc.colorPreset = 11; // user 1: the gains can be changed
    ddc.red = {0, 240, 255};
    ddc.green = {0, 228, 255};
    ddc.blue = {0, 214, 255};
    pen.ddc = ddc;
    setSimulatedMonitors({primary, pen});
    setDDCPause([](unsigned) {});

    bool ok = true;
    auto picture = [&ok, &folder](QDialog &dialog, const char *name) {
        dialog.show();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            dialog.move(centredTopLeft(screen->geometry(), dialog.size()));
        settle(300);
        ok &= savePicture(dialog, folder + QLatin1Char('/') + QLatin1String(name));
        dialog.close();
    };
    const auto pageOf = [&window](const char *name) { return window.findChild<QWidget *>(QLatin1String(name)); };
    {
        ZMappingOptionDlg mappingOptions(MappingOptions{}, pageOf("mappingPanel"));
        ZDDCControlDlg colour(&mappingOptions);
        if (colour.loadDisplay(1))
            picture(colour, "colourdialog.png");
        else
            ok = false;
    }
    {
        HotkeyOptions options;
        options.featureKey = 1;
        options.featureDial = 1;
        options.touchAvailable = 0;
        ZHotkeyOptionDlg hotkey(options, pageOf("hotkeyPanel"));
        picture(hotkey, "hotkeyoptions.png");
    }
    {
        PenOptions options;
        options.enable = 1;
        ZPenOptionDlg pen(options, pageOf("penPanel"));
        picture(pen, "penoptions.png");
    }
    {
        MappingOptions options;
        options.screenIndex = 1;
        options.penDisplay = 1;
        options.ownMonitor = 1;
        ZMappingOptionDlg mapping(options, pageOf("mappingPanel"));
        picture(mapping, "mappingoptions.png");
    }
    {
        ZScreenDetectDlg number;
        number.showScreenId(2, QRect(0, 0, 1920, 1080));
        settle(300);
        ok &= savePicture(number, folder + QStringLiteral("/screenidentify.png"));
        number.close();
    }
    setDDCPause({});
    clearSimulatedDisplays();
    return ok;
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

// The settings page in Japanese, with the language chosen on it.
bool saveTranslatedPicture(MainWindow &window, const QString &folder)
{
    auto *settingsMenu = window.findChild<QListWidget *>(QStringLiteral("menuSettings"));
    auto *page = window.findChild<ZSettingsPanel *>(QStringLiteral("settingsPanel"));
    if (!settingsMenu || !page)
        return false;
    const int language = currentConfigure()->general.language;
    currentConfigure()->general.language = TabletLanguage::Japanese;
    bool ok = tabletLanguage.setLanguage(TabletLanguage::Japanese);
    page->reloadFromConfiguration();
    settingsMenu->setCurrentRow(0);
    settle(300);
    ok = ok && savePicture(window, folder + QStringLiteral("/settingspage-ja.png"));
    currentConfigure()->general.language = language;
    tabletLanguage.setLanguage(TabletLanguage::English);
    page->reloadFromConfiguration();
    settle(100);
    return ok;
}

// The hotkey page with its first key selected, the dial editor and the bindings preview.
bool saveHotkeyPictures(MainWindow &window, const QString &folder)
{
    bool ok = true;
    window.show();
    window.findChild<QListWidget *>(QStringLiteral("menuMain"))->setCurrentRow(1);
    settle(300);
    ok &= savePicture(window, folder + QStringLiteral("/hotkeypage.png"));
    window.hide();

    const auto centred = [](QWidget &dialog) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            dialog.move(centredTopLeft(screen->geometry(), dialog.size()));
    };
    const TabletConfigurePtr dials = loadConfigure(QStringLiteral("TM28"), true);
    if (!dials)
        return false;
    DialActionData data;
    data.title = QStringLiteral("[ D-1 ]  ");
    data.binding = dials->hotkey.dials.value(1);
    ZDialActionDlg editor(data, window.findChild<QWidget *>(QStringLiteral("hotkeyPanel")));
    editor.show();
    centred(editor);
    settle(300);
    ok &= savePicture(editor, folder + QStringLiteral("/dialeditor.png"));
    editor.close();

    ZHotkeyPreviewDlg preview;
    preview.show();
    centred(preview);
    preview.showGlobalHotkeys(dials->hotkey, 1, true, QCoreApplication::translate("ZHotkeyPanel", "All Applications"));
    settle(300);
    ok &= savePicture(preview, folder + QStringLiteral("/hotkeypreview.png"));
    preview.close();
    return ok;
}

// screenshot --screen <file>: the whole screen as the display shows it, whatever runs there.
int pictureOfTheScreen(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QString file = application.arguments().at(2);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull() || !picture.save(file, "PNG")) {
        std::fprintf(stderr, "screenshot: no picture of the screen written to %s\n", qPrintable(file));
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", qPrintable(file), picture.width(), picture.height());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--screen") == 0)
        return pictureOfTheScreen(argc, argv);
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

    // The mapping page shows two monitors side by side, whatever screens the display has.
    SimulatedMonitor primary;
    primary.pnpId = "DEL4321";
    primary.mode = QRect(0, 0, 1920, 1080);
    primary.primary = true;
    primary.content = QColor(96, 150, 230);
    SimulatedMonitor second;
    second.pnpId = "GSM5B7F";
    second.mode = QRect(1920, 0, 1280, 1024);
    second.content = QColor(150, 200, 120);
    setSimulatedMonitors({primary, second});

    MainWindowOptions options;
    options.wintab.ipc.session = "screenshot";
    options.wintab.ipc.runtimeDir = QDir(data.path()).absoluteFilePath(QStringLiteral("run")).toStdString();
    options.headless = runsOnHeadlessPlatform();
    QDir().mkpath(QString::fromStdString(options.wintab.ipc.runtimeDir));
    bool ok = true;
    {
        MainWindow window(options);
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

        // The pen page with the curve editor shown, a soft curve and the upper button bound to a
        // shortcut with a description of the user's.
        if (auto *penPage = window.findChild<ZPenPanel *>(QStringLiteral("penPanel"))) {
            TabletPenConfigure &pen = currentConfigure()->pen;
            pen.curveEnable = true;
            pen.curve = {QPointF(0.05, 1), QPointF(0.3, 0.3), QPointF(1, 0.95)};
            auto undo = std::make_shared<TabletKeyboardAction>(QStringLiteral("Step back"),
                                                               QStringLiteral("Ctrl+Alt+Z"), KeyboardHotkey);
            pen.buttons.insert(ZPenPanel::upperButton, undo);
            penPage->reloadFromConfiguration();
            penPage->commitConfiguration();
            settle(500);
            ok &= savePicture(window, folder + QStringLiteral("/penpage.png"));
        } else {
            ok = false;
        }

        if (auto *menu = window.findChild<QListWidget *>(QStringLiteral("menuMain")))
            menu->setCurrentRow(2);
        settle(300);
        ok &= savePicture(window, folder + QStringLiteral("/mappingpage.png"));
        ok &= saveHelpAndPicker(window, folder);
        ok &= saveSettingsPictures(window, folder);
        ok &= saveTranslatedPicture(window, folder);
        window.hide();

        ZNotDetectedDlg notice;
        notice.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            notice.move(centredTopLeft(primary->geometry(), notice.size()));
        settle(300);
        ok &= savePicture(notice, folder + QStringLiteral("/notdetected.png"));
        notice.hide();

        // The action editor on a key bound to two shortcuts, opened from the hotkey page.
        ZActionSelectDlg editor(
            ActionSelectData{QStringLiteral("[ K1 ]  "),
                             std::make_shared<TabletKeyboardAction>(QStringLiteral("Undo / Redo"),
                                                                    QStringLiteral("Ctrl+Z;Ctrl+Y"), KeyboardHotkey),
                             false},
            window.findChild<QWidget *>(QStringLiteral("hotkeyPanel")));
        editor.show();
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            editor.move(centredTopLeft(primary->geometry(), editor.size()));
        settle(300);
        ok &= savePicture(editor, folder + QStringLiteral("/actioneditor.png"));
        editor.close();
        ok &= saveHotkeyPictures(window, folder);
        window.appLogic.stop();

        // The simulated pen is stopped: the overlay waits at its first mark.
        ZScreenCalibrateDlg overlay;
        overlay.startCalibrate({QRect(0, 0, 1280, 720), 0});
        settle(300);
        ok &= savePicture(overlay, folder + QStringLiteral("/calibration.png"));
        overlay.hide();
        ok &= saveDialogPictures(window, folder);
    }
    return ok ? 0 : 1;
}
