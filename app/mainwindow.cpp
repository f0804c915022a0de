/*
 * Builds the settings window around the input core and keeps the device combo, the pages and the
 * core on one configuration. A tablet event passes from the core through the relay to a slot here,
 * which refills the combo; the combo's index change then loads that tablet's configuration, makes
 * it current, gives the core a clone and has the pages reload. Edits go the other way, through the
 * apply handler to applyConfiguration. The two side menus choose which of the stacked pages is
 * visible. Closing only hides the window unless an exit or the session's end has been marked
 * beforehand.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QListWidgetItem>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "app/systemmessage.h"
#include "config/generalconfigurefile.h"
#include "config/tabletconfigure.h"
#include "config/tabletlanguage.h"
#include "dialogs/zappselectdlg.h"
#include "dialogs/znotdetecteddlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/zhelppanel.h"
#include "pages/zhotkeypanel.h"
#include "pages/zmappingpanel.h"
#include "pages/zpenpanel.h"
#include "pages/zsettingspanel.h"
#include "service/configureloader.h"
#include "service/displays/displaymanager_win32.h"
#include "service/pen/tabletpacketwrapper.h"
#include "ui_mainwindow.h"
#include "widgets/modalrunner.h"
#include "widgets/uiconfigure.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

MainWindow *mainWindowInstance = nullptr;

namespace {

const QSize menuRowSize(140, 48);

QString logoPath(int size)
{
    // arg() replaces every %1, so 32 gives ":/res/image/comm/32x32/logo_32x32.png".
    return QStringLiteral(":/res/image/comm/%1x%1/logo_%1x%1.png").arg(size);
}

// The tray's picture: the large logo where the primary screen has a low physical resolution.
QIcon trayPicture()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the small logo is used.
    const bool lowResolution = screen && screen->physicalDotsPerInch() < 96;
    return QIcon(logoPath(lowResolution ? 256 : 32));
}

void addMenuRow(QListWidget *list, const QString &icon, const QString &text)
{
    // Constructed with the list as its parent, the item adds itself as the last row and belongs to
    // the list.
    auto *item = new QListWidgetItem(QIcon(icon), text, list);
    item->setSizeHint(menuRowSize);
}

// The device combo's name of a model: the TM10 calls itself TM09.
QString shownModelName(const std::string &model)
{
    // Only the shown text is changed; the configuration is looked up by the device's own model
    // name.
    const QString name = QString::fromStdString(model);
    return name == QLatin1String("TM10") ? QStringLiteral("TM09") : name;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : MainWindow(MainWindowOptions(), parent) {}

MainWindow::MainWindow(const MainWindowOptions &options, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), headless(options.headless), appLogic(options.wintab)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming such a slot or its widget
    // silently drops the connection.
    ui->setupUi(this);
    // Published before the pages are built, so code that reaches for the main window during their
    // construction finds it.
    mainWindowInstance = this;
    setMainWindowLink(this);
    // The handler goes through the global pointer instead of capturing this, so it does nothing
    // once the window is gone.
    UIConfigure::setApplyHandler([] {
        if (mainWindowInstance)
            mainWindowInstance->applyConfiguration();
    });

    // The toast, which the input core also asks for when a bound action runs.
    ZTipMsgboxDlg::createTipInstance();
    connect(&appLogic, &AppLogic::actionTip, &ZTipMsgboxDlg::showTip);

    // The language of the general settings; "not set" is the system's.
    TabletGeneralConfigure general;
    readGeneralConfigure(general);
    const int language =
        general.language == TabletGeneralConfigure::LanguageNotSet ? int(systemLanguage()) : int(general.language);
    tabletLanguage.setLanguage(TabletLanguage::LanguageType(language));
    // Connected only after the first setLanguage: slotLanguageChanged uses the pages, the actions
    // and the tray, none of which exist yet.
    connect(&tabletLanguage, &TabletLanguage::languageChanged, this, &MainWindow::slotLanguageChanged);

    setFixedSize(1000, 700);
    // The frame leaves a rim of (1000 - 980) / 2 = 10 pixels on each side, in which the
    // translucent window shows the frame's shadow.
    ui->frameWindow->resize(980, 680);
    ui->frameWindow->move(10, 10);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(logoPath(32)));
    setDropShadow(ui->frameWindow, windowShadowColour(), windowShadowBlurRadius);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-MainWindow.qss"));
    styleComboPopup(ui->comboDevices);
    setTitleBarStyle(ui->titleBar);

    // All pages lie on the same spot of the panel; showMainPage and showSettingsPage decide which
    // one is seen.
    const auto placePage = [](QWidget *page, const char *name) {
        page->move(0, 0);
        page->show();
        page->setObjectName(QLatin1String(name));
    };
    // activated comes only from the user's choice and may open the picker; currentIndexChanged
    // also comes from changes made in code and keeps the two combos equal.
    const auto followAppCombo = [this](QComboBox *combo) {
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &MainWindow::slotAppOptionsActivated);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MainWindow::slotAppCurrentIndexChanged);
    };
    penPanel = new ZPenPanel(ui->framePanel);
    placePage(penPanel, "penPanel");
    // The place in the list is the menu row that shows the page: pen 0, hot key 1, mapping 2. A
    // new page needs its row at the same place.
    mainPages.append(penPanel);
    followAppCombo(penPanel->comboSpecApp());
    hotkeyPanel = new ZHotkeyPanel(ui->framePanel);
    placePage(hotkeyPanel, "hotkeyPanel");
    mainPages.append(hotkeyPanel);
    followAppCombo(hotkeyPanel->comboSpecApp());
    mappingPanel = new ZMappingPanel(ui->framePanel);
    placePage(mappingPanel, "mappingPanel");
    mainPages.append(mappingPanel);
    settingsPanel = new ZSettingsPanel(ui->framePanel);
    placePage(settingsPanel, "settingsPanel");
    settingsPages.append(settingsPanel);
    helpPanel = new ZHelpPanel(ui->framePanel);
    placePage(helpPanel, "helpPanel");
    settingsPages.append(helpPanel);

    ui->labelModel->setText(tr("Model"));
    ui->labelSettings->setText(tr("Settings"));
    ui->menuMain->setIconSize(QSize(24, 24));
    ui->menuSettings->setIconSize(QSize(24, 24));
    addMenuRow(ui->menuMain, QStringLiteral(":/res/image/comm/32x32/pen_32x32.png"), tr("Pen"));
    addMenuRow(ui->menuMain, QStringLiteral(":/res/image/comm/32x32/hotkey_32x32.png"), tr("Hot Key"));
    addMenuRow(ui->menuMain, QStringLiteral(":/res/image/comm/32x32/mapping_32x32.png"), tr("Mapping"));
    addMenuRow(ui->menuSettings, QStringLiteral(":/res/image/comm/32x32/settings_32x32.png"), tr("Settings"));
    addMenuRow(ui->menuSettings, QStringLiteral(":/res/image/comm/32x32/help_32x32.png"), tr("Help"));
    // A row change runs showMainPage through the slot connected by name, so both page lists must
    // be filled before the menus get a current row.
    ui->menuMain->setCurrentRow(0);

    trayMenu = new QMenu(this);
    showWindowAction = new QAction(QIcon(QStringLiteral(":/res/image/comm/showwindow_24x24.png")),
                                   tr("Show Window") + QStringLiteral("(&S)"), this);
    exitAction = new QAction(QIcon(QStringLiteral(":/res/image/comm/exit_24x24.png")),
                             tr("Exit") + QStringLiteral("(&X)"), this);
    connect(showWindowAction, &QAction::triggered, this, &MainWindow::showFromTray);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitFromTray);
    trayMenu->addAction(showWindowAction);
    trayMenu->addAction(exitAction);
    tray = new QSystemTrayIcon(this);
    tray->setIcon(trayPicture());
    tray->setToolTip(tr("Tablet Driver"));
    tray->setContextMenu(trayMenu);
    // Every platform but a headless one has a tray or may get one later (the framework then shows
    // the icon when it appears).
    tray->setVisible(!headless);
    connect(tray, &QSystemTrayIcon::activated, this, &MainWindow::onTrayActivated);

    // Must exist before the core starts, because updateDeviceVisibility uses it without a check.
    notDetected = std::make_unique<ZNotDetectedDlg>();
    ui->labelModel->hide();
    ui->labelSettings->hide();
    ui->frameLine1->hide();

#ifndef QT_NO_SESSIONMANAGER
    // The framework closes every visible window while the session ends; a window that refuses
    // would cancel the end of the session.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { slotSessionEnding(); },
        Qt::DirectConnection);
#endif

    registerTabletPacketMetaTypes();
    // AppLogic's signals reach this thread through the relay and go on from guiInput, to this window
    // first, then to the pages and dialogs.
    InputSignals *gui = &guiInput;
    connect(gui, &InputSignals::tabletStatusChanged, this, &MainWindow::slotTabletStatusChanged);
    connect(gui, &InputSignals::penDataChanged, this, &MainWindow::slotPenDataChanged);
    connect(gui, &InputSignals::componentDataChanged, this, &MainWindow::slotComponentDataChanged);
    inputRelay.forward(&appLogic, &AppLogic::tabletStatusChanged,
                       [gui](bool state) { emit gui->tabletStatusChanged(state); });
    inputRelay.forward(&appLogic, &AppLogic::penDataChanged,
                       [gui](const QVariant &data) { emit gui->penDataChanged(data); });
    inputRelay.forward(&appLogic, &AppLogic::componentDataChanged,
                       [gui](const QVariant &data) { emit gui->componentDataChanged(data); });
    inputRelay.forward(&appLogic, &AppLogic::switchScreen, [gui] { emit gui->switchScreen(); });
    inputRelay.forward(&appLogic, &AppLogic::switchDialAction, [gui](int id) { emit gui->switchDialAction(id); });
    // Started after the relay is connected, so that no signal of the core is missed, and after the
    // pages exist, because filling the device list runs the device slot, which uses them.
    appLogic.start();
    refreshDeviceList();

    ui->widgetAccessibilityBanner->setBannerVisible(false);

    // A native window receives the system's display and power messages also while it has never
    // been shown (a silent start).
    winId();
}

MainWindow::~MainWindow()
{
    // The pointer and the link are cleared only if they still name this window, so destroying it
    // does not detach another one that has taken its place.
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
    if (mainWindowLink() == this)
        setMainWindowLink(nullptr);
    ui.reset();
    mainPages.clear();
    settingsPages.clear();
    // appLogic (stopping and closing everything it owns) and the notice go with the members; the
    // pages, the tray icon, its menu and the actions with the window's children.
}

void MainWindow::applyConfiguration()
{
    // The core gets its own copy, so the pages can go on editing the current configuration without
    // changing what the core holds. A current configuration must exist by now.
    appLogic.setConfiguration(currentConfigure()->clone());
}

void MainWindow::rescanDevices()
{
    // The devices are renewed before the list, because a combo row is later used as an index into
    // them. The selection returns to the first tablet, whichever was chosen before.
    appLogic.refreshDevices();
    refreshDeviceList();
}

void MainWindow::updateDeviceVisibility()
{
    if (appLogic.deviceInfos().empty()) {
        notDetected->show();
        hide();
    } else {
        notDetected->hide();
        show();
    }
}

void MainWindow::bringToFront()
{
    showNormal();
    activateWindow();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!headless)
        raise();
}

void MainWindow::refreshDeviceList()
{
    // Clearing reports row -1 and the first row added reports row 0: the device switch runs for
    // the first device every time.
    ui->comboDevices->clear();
    for (const TabletDeviceInfo &info : appLogic.deviceInfos())
        ui->comboDevices->addItem(QIcon(), shownModelName(info.model));
    // Row 0 is normally current already; setting the same index again emits nothing, so the
    // configuration is not loaded twice.
    if (ui->comboDevices->count() > 0)
        ui->comboDevices->setCurrentIndex(0);
}

void MainWindow::handleSystemMessage(uint32_t message, uintptr_t wParam)
{
    switch (classifySystemMessage(message, wParam)) {
    case SystemMessage::DisplayChanged:
        mappingPanel->checkScreenChange();
        displayManager()->notifyDisplayChanged();
        break;
    case SystemMessage::ResumedFromSleep:
        rescanDevices();
        break;
    case SystemMessage::Other:
        break;
    }
}

void MainWindow::slotTabletStatusChanged(bool state)
{
    // The list comes first, so that the rows match the tablets now open before the window or the
    // notice is shown.
    refreshDeviceList();
    updateDeviceVisibility();
    if (state)
        bringToFront();
    else
        settingsPanel->hideDiagnose();
}

void MainWindow::slotPenDataChanged(const QVariant &data)
{
    penPanel->showLivePressure(data);
}

void MainWindow::slotComponentDataChanged(const QVariant &data)
{
    hotkeyPanel->highlightComponent(data);
}

void MainWindow::slotLanguageChanged()
{
    // Covers only the texts of the form; rows and actions made in code are renewed by
    // retranslateMenus.
    ui->retranslateUi(this);
    // The element type is spelled out because the pointers are of different classes and share only
    // this base.
    for (UILanguage *page : std::initializer_list<UILanguage *>{penPanel, settingsPanel, hotkeyPanel, mappingPanel,
                                                                helpPanel, notDetected.get()})
        page->retranslate();
    retranslateMenus();
}

void MainWindow::retranslateMenus()
{
    // The constructor adds a menu's rows together, so one row means that all the indexes below
    // exist. The texts must keep the order used there.
    if (ui->menuMain->count() > 0) {
        ui->menuMain->item(0)->setText(tr("Pen"));
        ui->menuMain->item(1)->setText(tr("Hot Key"));
        ui->menuMain->item(2)->setText(tr("Mapping"));
    }
    if (ui->menuSettings->count() > 0) {
        ui->menuSettings->item(0)->setText(tr("Settings"));
        ui->menuSettings->item(1)->setText(tr("Help"));
    }
    showWindowAction->setText(tr("Show Window") + QStringLiteral("(&S)"));
    exitAction->setText(tr("Exit") + QStringLiteral("(&X)"));
    tray->setToolTip(tr("Tablet Driver"));
}

void MainWindow::on_comboDevices_currentIndexChanged(int index)
{
    // Clearing the combo reports -1, which selects no tablet and leaves the configuration alone.
    if (index < 0)
        return;
    appLogic.selectDevice(index);
    // Holding the shared pointer keeps the device alive while its model is read, even if the core
    // lets go of it meanwhile.
    const std::shared_ptr<TabletDevice_Win32> device = appLogic.currentDevice();
    const QString model = device ? QString::fromStdString(device->info().model) : QString();

    TabletConfigurePtr configure = loadConfigure(model, false);
    if (!configure)
        configure = loadConfigure(model, true);
    // When both attempts give nothing, the current configuration and the pages stay as they were.
    if (!configure)
        return;
    // General settings that can be read replace those loaded with the tablet's configuration; if
    // the read fails, the loaded ones stay.
    TabletGeneralConfigure general;
    if (readGeneralConfigure(general))
        configure->general = general;
    // Must come before the pages commit: a commit runs applyConfiguration, which clones whatever
    // is current at that moment.
    setCurrentConfigure(configure);
    appLogic.setConfiguration(configure->clone());

    // Each page reloads before it commits, so that the commit finds controls showing this tablet's
    // values and not the previous one's.
    penPanel->reloadFromConfiguration();
    penPanel->commitConfiguration();
    penPanel->refreshAppList();
    hotkeyPanel->reloadFromConfiguration();
    hotkeyPanel->commitConfiguration();
    hotkeyPanel->refreshAppList();
    mappingPanel->reloadFromConfiguration();
    mappingPanel->commitConfiguration();
    settingsPanel->reloadFromConfiguration();

    ui->menuMain->setCurrentRow(0);
    // Called directly because setCurrentRow(0) emits nothing when row 0 is already current; a
    // settings page would otherwise stay in view.
    on_menuMain_itemClicked(ui->menuMain->currentItem());
}

void MainWindow::showMainPage()
{
    // Removes the highlight only; the other menu keeps its current row.
    ui->menuSettings->clearSelection();
    const int row = ui->menuMain->currentRow();
    // Row 2 shows the mapping page and hides the others; with no current row (-1) all of them are
    // hidden.
    for (int i = 0; i < mainPages.size(); ++i)
        mainPages[i]->setVisible(i == row);
    for (QWidget *page : qAsConst(settingsPages))
        page->hide();
}

void MainWindow::showSettingsPage()
{
    ui->menuMain->clearSelection();
    for (QWidget *page : qAsConst(mainPages))
        page->hide();
    const int row = ui->menuSettings->currentRow();
    for (int i = 0; i < settingsPages.size(); ++i)
        settingsPages[i]->setVisible(i == row);
}

void MainWindow::on_menuMain_currentItemChanged(QListWidgetItem *, QListWidgetItem *)
{
    showMainPage();
}

void MainWindow::on_menuMain_itemClicked(QListWidgetItem *)
{
    // Needed beside the row change: after a visit to the settings, "Hot Key" may still be the
    // current row, and clicking it then reports a click but no change.
    showMainPage();
}

void MainWindow::on_menuSettings_currentItemChanged(QListWidgetItem *, QListWidgetItem *)
{
    showSettingsPage();
}

void MainWindow::on_menuSettings_itemClicked(QListWidgetItem *)
{
    showSettingsPage();
}

void MainWindow::slotAppCurrentIndexChanged(int index)
{
    QComboBox *penCombo = penPanel->comboSpecApp();
    QComboBox *hotkeyCombo = hotkeyPanel->comboSpecApp();
    // The echo ends by itself: pen set to 3 sets hotkey to 3, whose signal sets pen to 3 again,
    // which is no change and emits nothing. Both combos must hold the same rows in the same order.
    if (sender() == penCombo)
        hotkeyCombo->setCurrentIndex(index);
    else if (sender() == hotkeyCombo)
        penCombo->setCurrentIndex(index);
}

void MainWindow::slotAppOptionsActivated(int index)
{
    QComboBox *penCombo = penPanel->comboSpecApp();
    // With 4 rows only index 3 goes on to the picker; a lone row is not taken for the edit row.
    if (penCombo->count() < 2 || index != penCombo->count() - 1)
        return;
    {
        ZAppSelectDlg picker(this);
        if (runModal(picker) == QDialog::Accepted) {
            penPanel->refreshAppList();
            hotkeyPanel->refreshAppList();
        }
    }
    // Accepted or cancelled, both combos go back to the first row, so the edit row does not stay
    // selected as if it were an application.
    penCombo->setCurrentIndex(0);
    hotkeyPanel->comboSpecApp()->setCurrentIndex(0);
}

void MainWindow::showFromTray()
{
    // This shows the window even when no tablet is open; the next call then replaces it with the
    // notice if need be.
    bringToFront();
    updateDeviceVisibility();
}

void MainWindow::exitFromTray()
{
    // Set before close(), because closeEvent reads it to tell an exit from a mere hide.
    exitRequested = true;
    close();
}

void MainWindow::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        bringToFront();
        updateDeviceVisibility();
        break;
    case QSystemTrayIcon::Context:
        trayMenu->popup(QCursor::pos());
        break;
    default:
        break;
    }
}

void MainWindow::slotSessionEnding()
{
    // The direct connection runs this inside the framework's request, so the mark is set before
    // the windows are closed.
    sessionEnding = true;
    // The mark lasts while the framework closes the windows; should the end of the session be
    // cancelled, a later close hides the window again.
    QTimer::singleShot(0, this, [this] { sessionEnding = false; });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (exitRequested || sessionEnding) {
        // The core is stopped while the window still exists. quit() is needed because main turns
        // off quitting on the last closed window.
        appLogic.stop();
        QCoreApplication::quit();
        event->accept();
        return;
    }
    // The refused event keeps the window alive in the tray, and the core goes on working.
    hide();
    event->ignore();
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *)
{
    uint32_t number = 0;
    uintptr_t wParam = 0;
    // The number and parameter count only when the message could be read; otherwise nothing is
    // handled here.
    if (readWindowsMessage(eventType, message, number, wParam))
        handleSystemMessage(number, wParam);
    // The framework's own handling of every message continues.
    return false;
}
