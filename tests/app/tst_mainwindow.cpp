// The main window on the simulated HID bus: start-up and the tray, the device list following
// arrivals and removals on the listener thread, the configuration it loads, the menus and the
// application combos, the pages' dialogs while tablets come and go, system messages, language
// changes, closing to the tray and Exit. Also runs under ThreadSanitizer.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

#include "app/mainwindow.h"
#include "app/programstart.h"
#include "config/configurefile.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "config/tabletlanguage.h"
#include "config/tabletlayout.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zappselectdlg.h"
#include "dialogs/zdialactiondlg.h"
#include "dialogs/zhotkeypreviewdlg.h"
#include "dialogs/znotdetecteddlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/edittarget.h"
#include "pages/zhotkeylayoutpanel.h"
#include "pages/zhotkeypanel.h"
#include "pages/zpenpanel.h"
#include "service/configureloader.h"
#include "service/displays/displaymanager_win32.h"
#include "service/simulation/displaysimulation.h"
#include "service/simulation/simulatedhidbus.h"
#include "service/simulation/simulatedtablet.h"
#include "tests/common/hangguard.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/ipc/ipctestsupport.h"
#include "tests/service/simulation/simulatedmonitor.h"
#include "widgets/modalrunner.h"
#include "widgets/ztitlebar.h"

namespace {

// The settings of the current configuration that the pages' dialogs write, as the model file has them.
QString configurationText()
{
    const TabletConfigure &configure = *currentConfigure();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Configure"));
    document.appendChild(root);
    QDomElement pen = document.createElement(QStringLiteral("Pen"));
    writePenElement(document, pen, configure.pen);
    root.appendChild(pen);
    QDomElement hotkey = document.createElement(QStringLiteral("Hotkey"));
    writeHotkeyElement(document, hotkey, configure.hotkey);
    root.appendChild(hotkey);
    QDomElement mapping = document.createElement(QStringLiteral("Mapping"));
    writeMappingElement(document, mapping, configure.mapping);
    root.appendChild(mapping);
    return configure.model + QLatin1Char('\n') + document.toString();
}

// The bindings of the first profile, likewise.
QString profileText()
{
    if (appConfigures().isEmpty())
        return QString();
    const TabletAppConfigure &profile = appConfigures().at(0);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Profile"));
    document.appendChild(root);
    writeButtonElements(document, root, profile.buttons);
    writeBindingElements(document, root, profile.keys, profile.virtualKeys, profile.dials, profile.touches);
    return document.toString();
}

// What a dialog's OK hands back: a right click from the action editor, one mode less from the dial
// editor, the options as they were shown.
int acceptDialog(QDialog &dialog)
{
    if (qobject_cast<ZActionSelectDlg *>(&dialog)) {
        dialog.findChild<QListWidget *>(QStringLiteral("asdMenu"))->setCurrentRow(1);
        dialog.findChild<QComboBox *>(QStringLiteral("comboMouse"))->setCurrentIndex(2);
    } else if (qobject_cast<ZDialActionDlg *>(&dialog)) {
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBox1"))->setChecked(false);
    }
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    return dialog.result();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    SimulatedHidBus &bus = SimulatedHidBus::instance();
    TestRuntimeFolder folder;
    std::unique_ptr<TempDataHome> home;
    std::unique_ptr<MainWindow> window;

    std::shared_ptr<SimulatedTablet> plug(const char *model, const char *modelString = "")
    {
        SimulatedTabletOptions options;
        options.model = model;
        options.modelString = modelString;
        return bus.plugTablet(options);
    }
    MainWindow &started()
    {
        MainWindowOptions options;
        options.wintab.ipc = testIpcOptions(folder);
        options.headless = true; // the offscreen platform
        window = std::make_unique<MainWindow>(options);
        return *window;
    }
    QComboBox *devices() { return window->findChild<QComboBox *>(QStringLiteral("comboDevices")); }
    QListWidget *menu(const char *name) { return window->findChild<QListWidget *>(QLatin1String(name)); }
    QWidget *page(const char *name) { return window->findChild<QWidget *>(QLatin1String(name)); }
    ZPenPanel *penPage() { return window->findChild<ZPenPanel *>(QStringLiteral("penPanel")); }
    QComboBox *appCombo(const char *pageName)
    {
        return page(pageName)->findChild<QComboBox *>(QStringLiteral("comboSpecApp"));
    }
    QStringList visiblePages()
    {
        QStringList names;
        for (const char *name : {"penPanel", "hotkeyPanel", "mappingPanel", "settingsPanel", "helpPanel"})
            if (!page(name)->isHidden())
                names << QLatin1String(name);
        return names;
    }
    bool noticeShown() { return window->notDetectedDialog()->isVisible(); }
    QString deviceModel()
    {
        const auto device = window->appLogic.currentDevice();
        return device ? QString::fromStdString(device->info().model) : QString();
    }
    // Saves a user model file whose pen speed tells it from the built-in default (5).
    static void saveUserFile(const char *model, int step)
    {
        TabletConfigurePtr configure = loadConfigure(QLatin1String(model), true);
        QVERIFY(configure);
        configure->pen.step = step;
        setCurrentConfigure(configure);
        QVERIFY(saveConfigure());
        setCurrentConfigure(std::make_shared<TabletConfigure>());
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        displayManager()->setInterval(10);
        setSimulatedMonitors({monitor("DEL4321", QRect(0, 0, 1920, 1080), true)});
    }
    void cleanupTestCase() { clearSimulatedDisplays(); }

    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
        bus.unplugAllTablets();
        setCurrentConfigure(std::make_shared<TabletConfigure>());
    }
    void cleanup()
    {
        window.reset();
        QVERIFY(mainWindowInstance == nullptr);
        bus.unplugAllTablets();
        home.reset();
    }

    // ---- start-up and the tray

    void startWithoutTabletShowsNotice()
    {
        started();
        QCOMPARE(mainWindowInstance, window.get());
        QCOMPARE(devices()->count(), 0);
        presentMainWindow(*window, false);
        QVERIFY(noticeShown());
        QVERIFY(!window->isVisible());

        // The tray stays, with its two entries, and brings up the notice again.
        QSystemTrayIcon *tray = window->trayIcon();
        QVERIFY(!tray->icon().isNull());
        QCOMPARE(tray->toolTip(), QStringLiteral("Tablet Driver"));
        const QList<QAction *> actions = tray->contextMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Show Window(&S)"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Exit(&X)"));
        window->notDetectedDialog()->hide();
        actions[0]->trigger();
        QVERIFY(noticeShown());
        QVERIFY(!window->isVisible());
    }

    void startWithTablet()
    {
        plug("TM10");
        started();
        QCOMPARE(devices()->count(), 1);
        QCOMPARE(devices()->itemText(0), QStringLiteral("TM09")); // the TM10 calls itself so
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM10"));
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("penPanel")});

        // A silent start shows nothing; a second start's message brings the window up.
        presentMainWindow(*window, true);
        QVERIFY(!window->isVisible());
        QVERIFY(!noticeShown());
        handleInstanceMessage(*window, QByteArrayLiteral("something else"));
        QVERIFY(!window->isVisible());
        handleInstanceMessage(*window, QByteArray(kActivationMessage));
        QVERIFY(window->isVisible());
        QVERIFY(!noticeShown());

        window->hide();
        presentMainWindow(*window, false);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), centredTopLeft(QGuiApplication::primaryScreen()->geometry(), QSize(1000, 700)));
    }

    void centring_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QSize(1000, 700) << QPoint(459, 189);
        QTest::newRow("odd window") << QRect(0, 0, 1920, 1080) << QSize(1001, 701) << QPoint(459, 189);
        QTest::newRow("screen left of the primary")
            << QRect(-1920, 0, 1920, 1200) << QSize(1000, 700) << QPoint(-1460, 249);
        QTest::newRow("window larger than the screen")
            << QRect(0, 0, 800, 600) << QSize(1000, 700) << QPoint(-101, -51);
    }
    void centring()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(centredTopLeft(screen, window), topLeft);
    }

    // ---- devices

    void arrivalAndRemovalFollowTheListener()
    {
        saveUserFile("TM09", 8);
        started();
        presentMainWindow(*window, false);
        QVERIFY(noticeShown());

        // An arrival: the list is refilled on this thread and the user's file is loaded.
        auto tm09 = plug("TM09");
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 1, kHangGuardMs);
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM09"));
        QCOMPARE(currentConfigure()->pen.step, 8);
        QVERIFY(window->isVisible());
        QVERIFY(!noticeShown());

        // A second one: the first device is active again.
        auto tm28 = plug("TM28");
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 2, kHangGuardMs);
        QCOMPARE(devices()->currentIndex(), 0);
        QCOMPARE(deviceModel(), QStringLiteral("TM09"));
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM09"));

        // Removing the selected one leaves the other live, with its built-in default.
        bus.unplugTablet(tm09);
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 1, kHangGuardMs);
        QCOMPARE(devices()->itemText(0), QStringLiteral("TM28"));
        QCOMPARE(deviceModel(), QStringLiteral("TM28"));
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM28"));
        QCOMPARE(currentConfigure()->pen.step, 5);
        QVERIFY(window->isVisible());
        auto *pressure = penPage()->findChild<QLabel *>(QStringLiteral("labelPressureValue"));
        QCOMPARE(pressure->text(), QStringLiteral("0"));
        tm28->sendReport(SimulatedTablet::penReport(tm28->model().coordinateWidth, SimulatedTablet::penTipDown, 5000,
                                                    5000, 4000, 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(pressure->text() != QStringLiteral("0"), kHangGuardMs);
        QVERIFY(penPage()->findChild<QProgressBar *>()->value() > 0);

        // Removing the last one: the notice in the window's place.
        bus.unplugTablet(tm28);
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 0, kHangGuardMs);
        QVERIFY(noticeShown());
        QVERIFY(!window->isVisible());
    }

    // The input core's threads hand the window their packets with the data outside Qt's event
    // queue: the window shows a pen packet also when this thread takes its posted events by hand, as
    // a modal dialog's loop may, rather than after the event dispatcher's wake-up.
    void packetsReachTheWindowWhenEventsAreTakenByHand()
    {
        auto tm28 = plug("TM28");
        started();
        presentMainWindow(*window, false);
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 1, kHangGuardMs);
        QVERIFY(penPage()->isVisible());
        auto *pressure = penPage()->findChild<QLabel *>(QStringLiteral("labelPressureValue"));
        QCOMPARE(pressure->text(), QStringLiteral("0"));

        // Nothing but the window's own hand-over may order the packet before this thread's read.
        auto emitted = std::make_shared<std::atomic<bool>>(false);
        // The probe goes with the input core, after its threads.
        connect(
            &window->appLogic, &AppLogic::penDataChanged, &window->appLogic,
            [emitted](const QVariant &) { emitted->store(true, std::memory_order_relaxed); }, Qt::DirectConnection);
        tm28->sendReport(SimulatedTablet::penReport(tm28->model().coordinateWidth, SimulatedTablet::penTipDown, 5000,
                                                    5000, 4000, 0, 0));
        const bool done = waitFor([&] { return emitted->load(std::memory_order_relaxed); });
        QCoreApplication::sendPostedEvents();
        QVERIFY(done);
        QVERIFY(pressure->text() != QStringLiteral("0"));
    }

    // The TM07 describes itself as a pen display (its product id): the pen page has no mouse mode
    // for it, even when the user's file asks for one and does not call it a pen display.
    void penDisplayReachesThePenPage()
    {
        TabletConfigurePtr configure = loadConfigure(QStringLiteral("TM07"), true);
        QVERIFY(configure);
        configure->display = false;
        configure->pen.relative = true;
        setCurrentConfigure(configure);
        QVERIFY(saveConfigure());
        setCurrentConfigure(std::make_shared<TabletConfigure>());

        plug("TM07");
        started();
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM07"));
        QVERIFY(!currentConfigure()->pen.relative);
        QVERIFY(penPage()->findChild<QCheckBox *>(QStringLiteral("checkMouseMode"))->isHidden());
        QVERIFY(penPage()->findChild<QWidget *>(QStringLiteral("frameMoveSpeed"))->isHidden());
    }

    void modelWithoutConfigurationKeepsThePrevious()
    {
        plug("TM09");
        started();
        const TabletConfigurePtr previous = currentConfigure();
        QCOMPARE(previous->model, QStringLiteral("TM09"));
        bus.unplugAllTablets();
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 0, kHangGuardMs);

        plug("TM09", "ZZ99"); // a model with neither a user file nor a built-in default
        QTRY_COMPARE_WITH_TIMEOUT(devices()->count(), 1, kHangGuardMs);
        QCOMPARE(devices()->itemText(0), QStringLiteral("ZZ99"));
        QCOMPARE(currentConfigure(), previous);
    }

    // ---- the pages' dialogs while tablets come and go

    // A tablet plugged or unplugged while a page's dialog is open makes the window load a
    // configuration meanwhile (and return the application combos to "All Applications"). The
    // result goes where the dialog was opened for: the same model's configuration, or the same
    // profile; when that model is no longer current it is dropped, nothing changes and a toast
    // says so.
    void dialogsWhileTabletsComeAndGo_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("opens"); // "button" (the row of pen button 2 or key 1), "dial", "options"
        QTest::addColumn<bool>("profile");  // edits the profile chosen in the combo
        QTest::addColumn<bool>(
            "unplug"); // the edited tablet goes (the other one becomes current); else one more arrives
        QTest::addColumn<QString>("lands"); // "nowhere", "configuration", "profile"
        QTest::newRow("pen button, tablet gone") << "penPanel"
                                                 << "button" << false << true << "nowhere";
        QTest::newRow("pen button, tablet arrives") << "penPanel"
                                                    << "button" << false << false << "configuration";
        QTest::newRow("pen button of a profile, tablet arrives") << "penPanel"
                                                                 << "button" << true << false << "profile";
        QTest::newRow("pen options, tablet gone") << "penPanel"
                                                  << "options" << false << true << "nowhere";
        QTest::newRow("hotkey, tablet gone") << "hotkeyPanel"
                                             << "button" << false << true << "nowhere";
        QTest::newRow("hotkey of a profile, tablet arrives") << "hotkeyPanel"
                                                             << "button" << true << false << "profile";
        QTest::newRow("dial, tablet gone") << "hotkeyPanel"
                                           << "dial" << false << true << "nowhere";
        QTest::newRow("hotkey options, tablet gone") << "hotkeyPanel"
                                                     << "options" << false << true << "nowhere";
        QTest::newRow("mapping options, tablet gone") << "mappingPanel"
                                                      << "options" << false << true << "nowhere";
    }
    void dialogsWhileTabletsComeAndGo()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, opens);
        QFETCH(bool, profile);
        QFETCH(bool, unplug);
        QFETCH(QString, lands);
        // The edited model's own file differs from the other model's defaults in what the option
        // dialogs write.
        {
            TabletConfigurePtr configure = loadConfigure(QStringLiteral("TM28"), true);
            configure->pen.app = true;
            configure->pen.curveEnable = false;
            configure->hotkey.app = true;
            configure->hotkey.featureTouch = false;
            configure->mapping.rotation = 1;
            setCurrentConfigure(configure);
            QVERIFY(saveConfigure());
        }
        auto edited = plug("TM28");
        std::shared_ptr<SimulatedTablet> other = unplug ? plug("TM09") : nullptr;
        started();
        QCOMPARE(currentConfigure()->model, QStringLiteral("TM28"));
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        QSignalSpy toasts(toast, &ZTipMsgboxDlg::showMessage);

        if (profile) {
            const TabletConfigurePtr defaults = loadConfigure(QStringLiteral("TM28"), true)->clone();
            TabletAppConfigure krita;
            krita.name = QStringLiteral("Krita");
            krita.path = QStringLiteral("C:\\Apps\\krita.exe");
            krita.buttons = defaults->pen.buttons;
            krita.keys = defaults->hotkey.keys;
            setAppConfigures({krita});
            penPage()->refreshAppList();
            window->findChild<ZHotkeyPanel *>(QStringLiteral("hotkeyPanel"))->refreshAppList();
            appCombo(qPrintable(pageName))->setCurrentIndex(1);
        }
        QWidget *editedPage = page(qPrintable(pageName));
        if (pageName == QLatin1String("hotkeyPanel") && opens != QLatin1String("options")) {
            // The program's resource catalogue is not loaded here (its pictures' decoding runs on
            // threads of the uninstrumented image library): the view gets the model's layout directly.
            auto *view = editedPage->findChild<ZHotkeyLayoutPanel *>(QStringLiteral("widgetHotkeyLayout"));
            const TabletLayoutPtr layout = readLayout(QStringLiteral(":/res/layout/TM28.xml"));
            QVERIFY(layout);
            view->setTabletLayout(*layout);
            const int component = opens == QLatin1String("dial") ? 8 : 0; // the TM28's dial 1 and key 1
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                              view->tabletLayout().components.at(component)->rect.center());
        }
        const QString profileBefore = profileText();

        QString configurationMeanwhile;
        int runs = 0;
        {
            ScopedModalRunner runner([&](QDialog &dialog) {
                ++runs;
                if (unplug) {
                    bus.unplugTablet(edited);
                    if (!QTest::qWaitFor([] { return currentConfigure()->model == QLatin1String("TM09"); },
                                         kHangGuardMs))
                        return int(QDialog::Rejected);
                } else {
                    other = plug("TM09");
                    if (!QTest::qWaitFor([this] { return devices()->count() == 2; }, kHangGuardMs))
                        return int(QDialog::Rejected);
                }
                configurationMeanwhile = configurationText();
                return acceptDialog(dialog);
            });
            const char *row = pageName == QLatin1String("penPanel") ? "ppHotkeyUp" : "hpHotkeyButton";
            QWidget *button = opens == QLatin1String("options")
                                  ? editedPage->findChild<QPushButton *>(QStringLiteral("btnMoreOptions"))
                                  : editedPage->findChild<QWidget *>(QLatin1String(row))
                                        ->findChild<QPushButton *>(QStringLiteral("btnContent"));
            static_cast<QPushButton *>(button)->click();
        }
        QCOMPARE(runs, 1);
        QVERIFY(!configurationMeanwhile.isEmpty());

        QStringList texts;
        for (const QList<QVariant> &arguments : toasts)
            texts << arguments.at(0).toString();
        const bool pen = pageName == QLatin1String("penPanel");
        if (lands == QLatin1String("nowhere")) {
            QCOMPARE(configurationText(), configurationMeanwhile);
            QCOMPARE(texts, QStringList{EditTarget::droppedText()});
        } else if (lands == QLatin1String("configuration")) {
            const TabletActionPtr stored =
                pen ? currentConfigure()->pen.buttons.value(2) : currentConfigure()->hotkey.keys.value(1);
            QVERIFY(stored);
            QCOMPARE(stored->displayText(), QStringLiteral("Right Click"));
            QVERIFY(texts.isEmpty());
        } else {
            QCOMPARE(configurationText(), configurationMeanwhile);
            const TabletAppConfigure &krita = appConfigures().at(0);
            const TabletActionPtr stored = pen ? krita.buttons.value(2) : krita.keys.value(1);
            QVERIFY(stored);
            QCOMPARE(stored->displayText(), QStringLiteral("Right Click"));
            QVERIFY(texts.isEmpty());
        }
        if (lands != QLatin1String("profile"))
            QCOMPARE(profileText(), profileBefore);
        setAppConfigures({});
        toast->hide();
    }

    void systemMessages()
    {
        plug("TM09");
        started();
        QSignalSpy displayChanged(displayManager(), &ScreenStatusListen::displayChanged);
        window->handleSystemMessage(0x007E, 0); // WM_DISPLAYCHANGE
        QCOMPARE(displayChanged.count(), 1);

        const auto before = window->appLogic.currentDevice();
        menu("menuSettings")->setCurrentRow(1);
        window->handleSystemMessage(0x0218, 0x0004); // WM_POWERBROADCAST, suspending: nothing
        QCOMPARE(window->appLogic.currentDevice(), before);
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("helpPanel")});

        window->handleSystemMessage(0x0218, 0x0012); // resumed: every tablet reopened
        QVERIFY(window->appLogic.currentDevice());
        QVERIFY(window->appLogic.currentDevice() != before);
        QCOMPARE(devices()->count(), 1);
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("penPanel")});
        QCOMPARE(displayChanged.count(), 1);
    }

    // ---- menus, application combos, language

    void menusShowOnePage()
    {
        plug("TM09");
        started();
        QListWidget *mainMenu = menu("menuMain");
        QListWidget *settingsMenu = menu("menuSettings");
        QCOMPARE(mainMenu->count(), 3);
        QCOMPARE(settingsMenu->count(), 2);
        QCOMPARE(mainMenu->item(1)->text(), QStringLiteral("Hot Key"));
        QCOMPARE(mainMenu->item(1)->sizeHint(), QSize(140, 48));

        mainMenu->setCurrentRow(2);
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("mappingPanel")});
        settingsMenu->setCurrentRow(1);
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("helpPanel")});
        QVERIFY(mainMenu->selectedItems().isEmpty());
        // Clicking the row that is current already shows its page again.
        mainMenu->setCurrentRow(0);
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("penPanel")});
        emit settingsMenu->itemClicked(settingsMenu->currentItem());
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("helpPanel")});
        QVERIFY(mainMenu->selectedItems().isEmpty());

        // A refill of the device list shows the pen page.
        window->rescanDevices();
        QCOMPARE(visiblePages(), QStringList{QStringLiteral("penPanel")});
    }

    void applicationCombosMoveTogether()
    {
        plug("TM09");
        started();
        QComboBox *pen = appCombo("penPanel");
        QComboBox *hotkey = appCombo("hotkeyPanel");
        QCOMPARE(pen->count(), 2);
        QCOMPARE(pen->itemText(0), QStringLiteral("All Applications"));
        QCOMPARE(pen->itemText(1), QStringLiteral("Edit Options..."));

        pen->setCurrentIndex(1);
        QCOMPARE(hotkey->currentIndex(), 1);
        hotkey->setCurrentIndex(0);
        QCOMPARE(pen->currentIndex(), 0);

        // "Edit Options..." runs the application picker; accepted or not, both end on row 0.
        for (bool accept : {false, true}) {
            int pickerRuns = 0;
            ScopedModalRunner runner([&](QDialog &dialog) {
                pickerRuns += qobject_cast<ZAppSelectDlg *>(&dialog) != nullptr;
                dialog.findChild<QPushButton *>(accept ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))
                    ->click();
                return dialog.result();
            });
            pen->setCurrentIndex(1);
            emit hotkey->activated(1);
            QCOMPARE(pickerRuns, 1);
            QCOMPARE(pen->currentIndex(), 0);
            QCOMPARE(hotkey->currentIndex(), 0);
            QCOMPARE(pen->count(), 2);
        }
        QVERIFY(!window->findChild<ZAppSelectDlg *>());
        emit pen->activated(0); // not the last row: no picker
        QVERIFY(!QApplication::activeModalWidget());
    }

    void pickerOkListsTheNewProfile()
    {
        plug("TM09");
        started();
        const RunningProcessSource previous = setRunningProcessSource([] {
            return std::vector<ProcessEntry>{{"sketcher", "/opt/sketcher", QIcon()}};
        });
        setAppConfigures({});
        {
            ScopedModalRunner runner([](QDialog &dialog) {
                dialog.findChild<QTableWidget *>(QStringLiteral("asdTableProcess"))->selectRow(0);
                dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                return dialog.result();
            });
            emit appCombo("penPanel")->activated(1);
        }
        setRunningProcessSource(previous);
        for (const char *name : {"penPanel", "hotkeyPanel"}) {
            QComboBox *combo = appCombo(name);
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->itemText(1), QStringLiteral("sketcher"));
            QCOMPARE(combo->currentIndex(), 0);
        }
        QCOMPARE(appConfigures().size(), 1);
        setAppConfigures({});
    }

    void languageChangeRetitles()
    {
        plug("TM09");
        started();
        menu("menuMain")->setCurrentRow(1);
        QVERIFY(tabletLanguage.setLanguage(TabletLanguage::German));
        const QString pen = QCoreApplication::translate("MainWindow", "Pen");
        QVERIFY(pen != QStringLiteral("Pen"));
        QCOMPARE(menu("menuMain")->item(0)->text(), pen);
        QCOMPARE(menu("menuMain")->currentRow(), 1);
        QCOMPARE(menu("menuSettings")->item(1)->text(), QCoreApplication::translate("MainWindow", "Help"));
        const QList<QAction *> actions = window->trayIcon()->contextMenu()->actions();
        QCOMPARE(actions[1]->text(), QCoreApplication::translate("MainWindow", "Exit") + QStringLiteral("(&X)"));
        QCOMPARE(window->windowTitle(), QCoreApplication::translate("MainWindow", "Orlix Pen Tablet"));
        QCOMPARE(window->notDetectedDialog()->windowTitle(),
                 QCoreApplication::translate("ZNotDetectedDlg", "ORLIX Pen Tablet"));
        QCOMPARE(appCombo("penPanel")->itemText(0), QCoreApplication::translate("ZPenPanel", "All Applications"));
        QVERIFY(tabletLanguage.setLanguage(TabletLanguage::English));
        QCOMPARE(menu("menuMain")->item(0)->text(), QStringLiteral("Pen"));
    }

    // A dial's centre key on the tablet moves the dial to its next mode, with a toast of its names.
    void dialCentreKeySwitchesTheMode()
    {
        auto tablet = plug("TM28");
        started();
        ZTipMsgboxDlg *toast = ZTipMsgboxDlg::tipInstance();
        // The offscreen platform cannot raise the toast's tool window: shown as a plain window here.
        toast->setWindowFlags((toast->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        QSignalSpy toasts(toast, &ZTipMsgboxDlg::showMessage);
        QCOMPARE(currentConfigure()->hotkey.dials.value(1).index, quint16(0));

        tablet->sendReport(SimulatedTablet::keyReport(true, 1u << 8)); // key 9: the first dial's centre
        QTRY_COMPARE_WITH_TIMEOUT(currentConfigure()->hotkey.dials.value(1).index, quint16(1), kHangGuardMs);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Zoom Out /  Zoom In"));
        toast->hide();
    }

    // ---- closing and ending

    // The hotkey preview is a window of its own, pinned on top or not: it stays while the main window
    // is in the tray, minimised or gives its place to the notice; only its own close buttons hide it.
    void previewStaysWithoutTheWindow_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("not pinned") << false;
        QTest::newRow("pinned") << true;
    }
    void previewStaysWithoutTheWindow()
    {
        QFETCH(bool, pinned);
        auto tablet = plug("TM28");
        started();
        presentMainWindow(*window, false);
        auto *hotkeys = window->findChild<ZHotkeyPanel *>(QStringLiteral("hotkeyPanel"));
        ZHotkeyPreviewDlg *preview = hotkeys->previewDialog();
        QVERIFY(!preview->parent());
        const auto button = [](QWidget *owner, const char *bar, const char *name) {
            return owner->findChild<ZTitleBar *>(QLatin1String(bar))->findChild<QPushButton *>(QLatin1String(name));
        };
        hotkeys->showHotkeyPreview();
        QVERIFY(preview->isVisible());
        if (pinned)
            button(preview, "hpdWidgetTitle", "thumbtack")->click();
        QCOMPARE(bool(preview->windowFlags() & Qt::WindowStaysOnTopHint), pinned);
        QVERIFY(preview->isVisible());

        QVERIFY(!window->close()); // to the tray
        QVERIFY(!window->isVisible());
        QVERIFY(preview->isVisible());
        window->showFromTray();
        button(window.get(), "titleBar", "min")->click();
        QVERIFY(window->isMinimized());
        QVERIFY(preview->isVisible());
        window->showFromTray();
        QVERIFY(!window->isMinimized());
        QVERIFY(preview->isVisible());

        // Its own close buttons: the title bar's and the form's.
        for (QPushButton *close :
             {button(preview, "hpdWidgetTitle", "close"), preview->findChild<QPushButton *>("btnClose")}) {
            close->click();
            QVERIFY(!preview->isVisible());
            hotkeys->showHotkeyPreview();
            QVERIFY(preview->isVisible());
        }
        QCOMPARE(bool(preview->windowFlags() & Qt::WindowStaysOnTopHint), pinned);

        bus.unplugTablet(tablet);
        QTRY_VERIFY_WITH_TIMEOUT(noticeShown(), kHangGuardMs);
        QVERIFY(!window->isVisible());
        QVERIFY(preview->isVisible());
        preview->close();
    }

    void closeHidesExitEnds()
    {
        auto tablet = plug("TM09");
        started();
        presentMainWindow(*window, false);
        QVERIFY(window->isVisible());

        // The title bar's close and the window manager's close hide the window; the input core runs on.
        QVERIFY(!window->close());
        QVERIFY(!window->isVisible());
        const auto penDown = [&] {
            tablet->sendReport(SimulatedTablet::penReport(2, SimulatedTablet::penTipDown, 100, 100, 500, 0, 0));
        };
        const uint64_t processed = window->appLogic.packetCounters().processed;
        penDown();
        QTRY_VERIFY_WITH_TIMEOUT(window->appLogic.packetCounters().processed > processed, kHangGuardMs);

        // Exit stops the input core and the event loop returns.
        QTimer::singleShot(0, window.get(), &MainWindow::exitFromTray);
        QCOMPARE(QCoreApplication::exec(), 0);
        const AppLogic::PacketCounters stopped = window->appLogic.packetCounters();
        penDown();
        QTRY_VERIFY_WITH_TIMEOUT(window->appLogic.packetCounters().queued > stopped.queued, kHangGuardMs);
        QCOMPARE(window->appLogic.packetCounters().processed, stopped.processed);
    }

    void closeWhileTheSessionEndsEnds()
    {
        plug("TM09");
        started();
        presentMainWindow(*window, false);

        // A session end that was cancelled leaves the next close hiding the window.
        window->slotSessionEnding();
        // The mark ends on a zero timer; one started after it fires after it.
        bool later = false;
        QTimer::singleShot(0, window.get(), [&] { later = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later, kHangGuardMs);
        QVERIFY(!window->close());

        window->show();
        bool accepted = false;
        QTimer::singleShot(0, window.get(), [&] {
            window->slotSessionEnding();
            accepted = window->close();
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(accepted);
        QVERIFY(!window->isVisible());
    }
};

OX_REGISTER_QTEST(TestMainWindow);
#include "tst_mainwindow.moc"
