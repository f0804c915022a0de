#pragma once
// The mapping page of the main window: which monitor (or all of them) the tablet drives, which part
// of it (the screen area, in monitor pixels), which part of the tablet's active area (percent), the
// tablet's rotation and a pen display's calibration. Every edit is applied at once; only Save and
// the automatic rotation write the model file. It follows "Switch Monitor", display changes and a
// pen display's own orientation. GUI thread only.

#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/monitorrecord.h"
#include "config/tabletconfigure.h"
#include "dialogs/calibration.h"
#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

class ZDisplayPanel;
class ZMappingConnector;
class ZScreenCalibrateDlg;
class ZUnitEdit;

namespace Ui {
class ZMappingPanel;
}

class ZMappingPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZMappingPanel(QWidget *parent = nullptr);
    ~ZMappingPanel() override;

    // The system reported a display change: when the selected monitor's orientation changed, the
    // preview is rebuilt and the page follows it.
    void checkScreenChange();
    // The "Switch Monitor" action (queued from the input core's worker): the next monitor, never "All".
    void selectNextScreen();

    void reloadFromConfiguration() override;
    void commitConfiguration() override;
    void retranslate() override;

    // The calibration overlay (created with the page).
    ZScreenCalibrateDlg *calibrationOverlay() const { return calibrateDlg.get(); }

private slots:
    void on_btnAspectRatio_clicked();
    void on_btnCalibrate_clicked();
    void on_btnFullScreen_clicked();
    void on_btnFullTablet_clicked();
    void on_btnMoreOptions_clicked();
    void on_btnOK_clicked();
    void on_btnRestoreDefault_clicked();
    void on_comboRotation_activated(int index);
    void on_comboRotation_currentIndexChanged(int index);
    void on_comboScreens_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void wire();
    void coupleAxis(ZUnitEdit *position, ZUnitEdit *size, bool screen);
    void fillScreenCombo();
    void selectStoredScreen();
    int followedChoice() const;
    void rememberShownChoice(bool usersChoice);
    void followDisplayChange();
    void setAreaEditable(bool on);
    void setScreenSpins(const QRect &area);
    void setTabletSpins(const QRect &area);
    QRect screenSpinArea() const;
    QRect tabletSpinArea() const;
    void writeScreenPart();
    void updateCalibrateButton();
    void cancelCalibrationOfChangedMonitor();
    void writeTabletPart();
    void applyScreenSpins();
    void applyTabletSpins();
    void storeCalibration(double kx, double ky, double kcx, double kcy);
    void restoreCalibration();
    ZMappingConnector *connector() const;
    ZDisplayPanel *displayPanel() const;

    std::unique_ptr<Ui::ZMappingPanel> ui;
    int screenMaxWidth = -1; // the selected monitor's (or the desktop's) size; -1 until one is selected
    int screenMaxHeight = -1;
    int tabletMaxWidth = 100;
    int tabletMaxHeight = 100;
    // A top-level window of its own, kept for the page's life.
    std::unique_ptr<ZScreenCalibrateDlg> calibrateDlg;
    // The configuration a running calibration belongs to, and its factors before it started.
    std::weak_ptr<TabletConfigure> calibrating;
    bool calibrationRunning = false;
    CalibrationFactors keptFactors;
    // The monitor a running calibration covers, as it stood at the start.
    MonitorRecord calibratedMonitor;
    // The selected monitor stands in for a stored choice that is not there ("All" on one monitor, a
    // monitor that is gone): it is mapped, but the stored choice is not rewritten.
    bool selectionStandsIn = false;
    // The page itself selects in the screens combo (not the user).
    bool selectingStored = false;
    // PnP id and orientation of each monitor in the screens combo, as last filled.
    std::vector<std::pair<std::string, int>> orientationsShown;
    // The monitor last shown as a model's stored choice (monitor index and identify code) itself:
    // its adapter and PnP id. Twins carry one PnP id, but each stays on its adapter while other
    // monitors come and go, so a later list finds the chosen one there, wherever the list puts it.
    struct ShownChoice
    {
        QString model;
        int screenIndex = -1;
        std::string identifyCode;
        std::string adapterName;
        std::string pnpId;
    };
    std::optional<ShownChoice> shownChoice;
};
