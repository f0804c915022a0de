#pragma once
// The settings window of OXTablet and the owner of the input core. It embeds AppLogic, so the
// input service lives exactly as long as the window. It lists the open tablets, loads the selected
// one's configuration and hands every change of it to the input core, shows the five pages, and
// follows device, display, power and language events. Closing it hides it to the tray; the tray's
// Exit (or the end of the user's session) ends the program. Everything runs on the GUI thread:
// AppLogic's signals arrive through the input relay (widgets/guirelay.h).

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>

#include "service/applogic.h"
#include "widgets/guirelay.h"
#include "widgets/inputsignals.h"
#include "widgets/mainwindowlink.h"

class QAction;
class QListWidgetItem;
class QMenu;
class ZHelpPanel;
class ZHotkeyPanel;
class ZMappingPanel;
class ZNotDetectedDlg;
class ZPenPanel;
class ZSettingsPanel;

namespace Ui {
class MainWindow;
}

// What the window's creator chooses (the program's start, tests, tools): the Wintab server's options
// (tests and tools run their own session), and whether it runs on a headless platform, which has no
// tray and no stacking order of windows (the framework warns when asked for either there).
struct MainWindowOptions
{
    WintabServerOptions wintab;
    bool headless = false; // no tray icon, and bringToFront does not raise the window
};

class MainWindow : public QMainWindow, public MainWindowLink
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    // With the creator's options.
    explicit MainWindow(const MainWindowOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Hands a clone of the current configuration to the input core. Every page's commit runs it.
    void applyConfiguration();
    // Closes and reopens every tablet, then refills the device list (which selects the first).
    void rescanDevices() override;
    // No tablet open: the not-detected notice instead of the window; else the window.
    void updateDeviceVisibility();
    // Show normal, activate, clear the minimised state, raise (not when headless).
    void bringToFront();
    // One row per open tablet; selecting row 0 loads the first tablet's configuration.
    void refreshDeviceList();
    // A system message (number and first parameter): display change or resume from sleep.
    void handleSystemMessage(uint32_t message, uintptr_t wParam);

    ZNotDetectedDlg *notDetectedDialog() const { return notDetected.get(); }
    QSystemTrayIcon *trayIcon() const { return tray; }

private:
    std::unique_ptr<Ui::MainWindow> ui;
    const bool headless;

    // Bring AppLogic's signals from its threads to this thread and emit them there. Both outlive
    // AppLogic, so its threads are joined before the relay's connections go.
    GuiRelay inputRelay;
    InputSignals guiInput;

public:
    // The input core; pages and dialogs reach it through the main window's link.
    AppLogic appLogic;
    AppLogic &inputCore() override { return appLogic; }
    InputSignals &inputSignals() override { return guiInput; }

public slots:
    void slotTabletStatusChanged(bool state);
    void slotPenDataChanged(const QVariant &data);
    void slotComponentDataChanged(const QVariant &data);
    void slotLanguageChanged();
    // The pen and the hotkey page show the same application.
    void slotAppCurrentIndexChanged(int index);
    // "Edit Options..." (the application combo's last row) opens the application picker.
    void slotAppOptionsActivated(int index);
    void showFromTray();
    void exitFromTray();
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    // The user's session ends: a close that follows ends the program as Exit does.
    void slotSessionEnding();

private slots:
    void on_comboDevices_currentIndexChanged(int index);
    void on_menuMain_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_menuMain_itemClicked(QListWidgetItem *item);
    void on_menuSettings_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_menuSettings_itemClicked(QListWidgetItem *item);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    void showMainPage();
    void showSettingsPage();
    void retranslateMenus();

    ZPenPanel *penPanel = nullptr;
    ZHotkeyPanel *hotkeyPanel = nullptr;
    ZMappingPanel *mappingPanel = nullptr;
    ZSettingsPanel *settingsPanel = nullptr;
    ZHelpPanel *helpPanel = nullptr;
    // Lives as long as the window (a top-level window of its own, without parent).
    std::unique_ptr<ZNotDetectedDlg> notDetected;
    QVector<QWidget *> mainPages;     // in the order of menuMain's rows
    QVector<QWidget *> settingsPages; // in the order of menuSettings' rows
    QSystemTrayIcon *tray = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *showWindowAction = nullptr;
    QAction *exitAction = nullptr;
    bool exitRequested = false; // set by the tray's Exit
    bool sessionEnding = false; // set while the session ends
};

// The one main window; null before it is built and after it is destroyed.
extern MainWindow *mainWindowInstance;
