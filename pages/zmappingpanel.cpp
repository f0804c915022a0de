#include "pages/zmappingpanel.h"

#include <QComboBox>
#include <algorithm>

#include "config/configurefile.h"
#include "config/resourcecatalogue.h"
#include "dialogs/zmappingoptiondlg.h"
#include "dialogs/zscreencalibratedlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/edittarget.h"
#include "pages/mappinggeometry.h"
#include "pages/pageutils.h"
#include "pages/savereport.h"
#include "pages/zdisplaymappingpanel.h"
#include "pages/zdisplaypanel.h"
#include "pages/zmappingconnector.h"
#include "pages/ztabletpanel.h"
#include "service/applogic.h"
#include "service/configureloader.h"
#include "service/displays/monitors.h"
#include "ui_zmappingpanel.h"
#include "widgets/inputsignals.h"
#include "widgets/mainwindowlink.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/zunitedit.h"

namespace {

bool isPenDisplay(const std::optional<TabletDeviceInfo> &device)
{
    return device && device->edgeFlag;
}

void setIdentifyCode(TabletMappingConfigure &mapping, const std::string &code)
{
    for (size_t i = 0; i < mapping.identifyCode.size(); ++i)
        mapping.identifyCode[i] = quint8(code[i]);
}

std::string identifyCodeText(const TabletMappingConfigure &mapping)
{
    return std::string(mapping.identifyCode.begin(), mapping.identifyCode.end());
}

// The orientation a monitor had in a list the page showed: by index and PnP id, else by PnP id.
std::optional<int> orientationSeen(const std::vector<std::pair<std::string, int>> &seen, int index,
                                   const std::string &pnpId)
{
    if (index >= 0 && index < int(seen.size()) && seen[size_t(index)].first == pnpId)
        return seen[size_t(index)].second;
    for (const auto &monitor : seen) {
        if (monitor.first == pnpId)
            return monitor.second;
    }
    return std::nullopt;
}

} // namespace

ZMappingPanel::ZMappingPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZMappingPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZMappingPanel.qss"));
    // Building the page writes nothing: the spins' first values are not the user's (they would
    // write the first monitor over a stored choice).
    UpdatingGuard guard(*this);
    wire();
    fillScreenCombo();
}

ZMappingPanel::~ZMappingPanel() = default;

ZMappingConnector *ZMappingPanel::connector() const
{
    return ui->mappingPanel->connector();
}

ZDisplayPanel *ZMappingPanel::displayPanel() const
{
    return ui->mappingPanel->displayPanel();
}

void ZMappingPanel::wire()
{
    for (QComboBox *combo : {ui->comboScreens, ui->comboRotation}) {
        styleComboPopup(combo);
        combo->installEventFilter(this);
    }

    const QString captions[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("W"), QStringLiteral("H")};
    ZUnitEdit *const screenEdits[] = {ui->screenX, ui->screenY, ui->screenW, ui->screenH};
    ZUnitEdit *const tabletEdits[] = {ui->tabletX, ui->tabletY, ui->tabletW, ui->tabletH};
    for (int i = 0; i < 4; ++i) {
        screenEdits[i]->setCaption(captions[i]);
        screenEdits[i]->setUnit(tr("pixels"));
        tabletEdits[i]->setCaption(captions[i]);
        tabletEdits[i]->setUnit(QStringLiteral("%"));
    }
    for (ZUnitEdit *edit : {ui->tabletX, ui->tabletY}) {
        edit->setRange(0, 99);
        edit->setValue(0);
    }
    for (ZUnitEdit *edit : {ui->tabletW, ui->tabletH}) {
        edit->setRange(1, 100);
        edit->setValue(100);
    }
    coupleAxis(ui->screenX, ui->screenW, true);
    coupleAxis(ui->screenY, ui->screenH, true);
    coupleAxis(ui->tabletX, ui->tabletW, false);
    coupleAxis(ui->tabletY, ui->tabletH, false);

    // Picking the monitor that stands in for a stored choice makes it the choice.
    connect(ui->comboScreens, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (selectionStandsIn) {
            selectionStandsIn = false;
            commitConfiguration();
        }
        rememberShownChoice(true);
    });
    connect(displayPanel(), &ZDisplayPanel::displayChanged, this, &ZMappingPanel::followDisplayChange);
    connect(connector(), &ZMappingConnector::screenSelectChanged, this,
            [this](int, QRect area) { setScreenSpins(area); });
    connect(connector(), &ZMappingConnector::tabletSelectChanged, this, &ZMappingPanel::setTabletSpins);

    if (MainWindowLink *link = mainWindowLink())
        connect(&link->inputSignals(), &InputSignals::switchScreen, this, &ZMappingPanel::selectNextScreen);

    calibrateDlg = std::make_unique<ZScreenCalibrateDlg>();
    connect(calibrateDlg.get(), &ZScreenCalibrateDlg::calibrateFinish, this, &ZMappingPanel::storeCalibration,
            Qt::QueuedConnection);
    connect(calibrateDlg.get(), &ZScreenCalibrateDlg::calibrateCancelled, this, &ZMappingPanel::restoreCalibration,
            Qt::QueuedConnection);

    for (int degrees : {0, 90, 180, 270})
        ui->comboRotation->addItem(QString::number(degrees) + QChar(0x00B0));
}

// Position + size stays within the axis's maximum: a change of one moves the other.
void ZMappingPanel::coupleAxis(ZUnitEdit *position, ZUnitEdit *size, bool screen)
{
    const auto maximum = [this, position, screen] {
        const bool horizontal = position == ui->screenX || position == ui->tabletX;
        if (screen)
            return horizontal ? screenMaxWidth : screenMaxHeight;
        return horizontal ? tabletMaxWidth : tabletMaxHeight;
    };
    const auto apply = [this, screen] { screen ? applyScreenSpins() : applyTabletSpins(); };
    connect(position, &ZUnitEdit::valueChanged, this, [=](int value) {
        if (maximum() > 0) {
            if (const std::optional<int> partner = coupledPartner(value, size->value(), maximum()))
                size->setValue(*partner);
        }
        apply();
    });
    connect(size, &ZUnitEdit::valueChanged, this, [=](int value) {
        if (maximum() > 0) {
            if (const std::optional<int> partner = coupledPartner(value, position->value(), maximum()))
                position->setValue(*partner);
        }
        apply();
    });
}

QRect ZMappingPanel::screenSpinArea() const
{
    return QRect(ui->screenX->value(), ui->screenY->value(), ui->screenW->value(), ui->screenH->value());
}

QRect ZMappingPanel::tabletSpinArea() const
{
    return QRect(ui->tabletX->value(), ui->tabletY->value(), ui->tabletW->value(), ui->tabletH->value());
}

void ZMappingPanel::setScreenSpins(const QRect &area)
{
    ui->screenX->setValue(area.left());
    ui->screenY->setValue(area.top());
    ui->screenW->setValue(area.width());
    ui->screenH->setValue(area.height());
}

void ZMappingPanel::setTabletSpins(const QRect &area)
{
    ui->tabletX->setValue(area.left());
    ui->tabletY->setValue(area.top());
    ui->tabletW->setValue(area.width());
    ui->tabletH->setValue(area.height());
}

void ZMappingPanel::applyScreenSpins()
{
    connector()->setScreenArea(screenSpinArea());
    commitConfiguration();
}

void ZMappingPanel::applyTabletSpins()
{
    connector()->setTabletArea(tabletSpinArea());
    commitConfiguration();
}

// The monitors of the preview, "All" from two on. A refill never commits: the reload that follows
// puts the stored area back (clipped to the monitor).
void ZMappingPanel::fillScreenCombo()
{
    UpdatingGuard guard(*this);
    const bool wasSelecting = selectingStored;
    selectingStored = true;
    ui->comboScreens->clear();
    const std::vector<MonitorMappingEntry> screens = displayPanel()->screens();
    int penMonitor = -1;
    orientationsShown.clear();
    for (size_t i = 0; i < screens.size(); ++i) {
        ui->comboScreens->addItem(screenItemText(tr("Screen"), int(i), screens[i].record.modeRect));
        if (screens[i].record.penDisplay)
            penMonitor = int(i);
        orientationsShown.emplace_back(screens[i].record.pnpId, screens[i].record.orientation);
    }
    if (screens.size() >= 2)
        ui->comboScreens->addItem(allItemText(tr("All"), screens.front().record.desktopBox));
    selectingStored = wasSelecting;

    const std::optional<TabletDeviceInfo> device = currentDeviceInfo();
    if (!device)
        return;
    if (device->edgeFlag && penMonitor >= 0) {
        // A pen display drives its own monitor.
        TabletMappingConfigure &mapping = currentConfigure()->mapping;
        mapping.screenIndex = penMonitor;
        const std::string &pnpId = screens[size_t(penMonitor)].record.pnpId;
        if (pnpId.size() >= mapping.identifyCode.size())
            setIdentifyCode(mapping, pnpId);
        ui->comboScreens->setCurrentIndex(penMonitor);
        selectionStandsIn = false;
    } else {
        selectStoredScreen();
    }
}

// The stored choice, or the monitor standing in for it while it is not there (the stored choice is
// kept for its return).
void ZMappingPanel::selectStoredScreen()
{
    const TabletMappingConfigure &mapping = currentConfigure()->mapping;
    std::vector<std::string> pnpIds;
    for (const MonitorMappingEntry &entry : displayPanel()->screens())
        pnpIds.push_back(entry.record.pnpId);
    StoredScreenItem stored = storedScreenItem(mapping.screenIndex, identifyCodeText(mapping), pnpIds);
    // The chosen monitor, seen before on its adapter, is shown where it is now; at another index it
    // is mapped as a stand-in is (the stored index stays, for the list as it was).
    const int followed = followedChoice();
    if (followed >= 0)
        stored = {followed, followed != mapping.screenIndex};
    selectionStandsIn = stored.standIn;
    if (stored.item < 0)
        return; // no monitors: nothing to select, and the choice stays
    const bool wasSelecting = selectingStored;
    selectingStored = true;
    ui->comboScreens->setCurrentIndex(stored.item);
    selectingStored = wasSelecting;
}

// The item of the monitor last shown as the current model's stored choice, on its adapter with its
// PnP id; -1 when it is not there or the choice is another.
int ZMappingPanel::followedChoice() const
{
    const TabletConfigurePtr configure = currentConfigure();
    const TabletMappingConfigure &mapping = configure->mapping;
    if (!shownChoice || shownChoice->model != configure->model || shownChoice->screenIndex != mapping.screenIndex ||
        shownChoice->identifyCode != identifyCodeText(mapping))
        return -1;
    const std::vector<MonitorMappingEntry> screens = displayPanel()->screens();
    for (size_t i = 0; i < screens.size(); ++i) {
        const MonitorRecord &record = screens[i].record;
        if (record.adapterName == shownChoice->adapterName && record.pnpId == shownChoice->pnpId)
            return int(i);
    }
    return -1;
}

// Keeps which monitor the selected item is when it is the stored choice itself. The user's choice
// always; otherwise only a choice not seen before: while the monitor seen for it is away, another
// one at its index does not take its place.
void ZMappingPanel::rememberShownChoice(bool usersChoice)
{
    const TabletConfigurePtr configure = currentConfigure();
    const TabletMappingConfigure &mapping = configure->mapping;
    const std::string code = identifyCodeText(mapping);
    if (!usersChoice && shownChoice && shownChoice->model == configure->model &&
        shownChoice->screenIndex == mapping.screenIndex && shownChoice->identifyCode == code)
        return;
    MonitorMappingEntry entry;
    const int selected = connector()->selectedIndex();
    if (selected != mapping.screenIndex || !connector()->entryAt(selected, entry) ||
        entry.record.pnpId.compare(0, code.size(), code) != 0) {
        shownChoice.reset(); // "All", or no monitor of its own
        return;
    }
    shownChoice =
        ShownChoice{configure->model, mapping.screenIndex, code, entry.record.adapterName, entry.record.pnpId};
}

void ZMappingPanel::on_comboScreens_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    if (!selectingStored)
        selectionStandsIn = false; // the user's choice
    connector()->selectScreen(index);
    const QRect selection = connector()->selectedScreenRect();
    screenMaxWidth = selection.width();
    screenMaxHeight = selection.height();
    if (screenMaxWidth > 0 && screenMaxHeight > 0) {
        ui->screenX->setRange(0, screenMaxWidth - 1);
        ui->screenX->setValue(0);
        ui->screenY->setRange(0, screenMaxHeight - 1);
        ui->screenY->setValue(0);
        ui->screenW->setRange(10, screenMaxWidth);
        ui->screenW->setValue(screenMaxWidth);
        ui->screenH->setRange(10, screenMaxHeight);
        ui->screenH->setValue(screenMaxHeight);
    }
    commitConfiguration();
    if (!selectingStored)
        rememberShownChoice(true);
    displayPanel()->rebuildPreview(false);
}

void ZMappingPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    const TabletConfigurePtr configure = currentConfigure();
    TabletMappingConfigure &mapping = configure->mapping;
    // A calibration of a configuration that is no longer current ends here, visibly.
    if (calibrateDlg->isVisible() && calibrating.lock() != configure)
        calibrateDlg->reject();
    selectStoredScreen();
    connector()->selectScreen(ui->comboScreens->currentIndex());
    // The area follows its monitor (or the desktop) when that changed size or turned.
    if (screenMaxWidth > 0 && screenMaxHeight > 0)
        setScreenSpins(
            fitScreenArea(mapping.screenPart, mapping.absrect.size(), QSize(screenMaxWidth, screenMaxHeight)));
    writeScreenPart();
    connector()->setScreenArea(mapping.screenPart);

    if (const TabletLayoutPtr layout = layoutForModel(configure->model))
        ui->mappingPanel->tabletPanel()->setTabletLayout(*layout);
    if (mapping.rotation >= 0 && mapping.rotation <= 3)
        ui->comboRotation->setCurrentIndex(mapping.rotation);
    ui->mappingPanel->tabletPanel()->setOrientation(mapping.rotation);
    setTabletSpins(mapping.workPart);

    const std::optional<TabletDeviceInfo> device = currentDeviceInfo();
    if (device) {
        ui->btnAspectRatio->setVisible(!device->edgeFlag);
        setAreaEditable(!device->edgeFlag);
    }
    // What the spins hold: a pen display's whole tablet, else the stored area.
    connector()->setTabletArea(tabletSpinArea());
}

// A pen display always maps its whole active area onto its whole monitor.
void ZMappingPanel::setAreaEditable(bool on)
{
    connector()->setEditable(on);
    for (ZUnitEdit *edit :
         {ui->screenX, ui->screenY, ui->screenW, ui->screenH, ui->tabletX, ui->tabletY, ui->tabletW, ui->tabletH})
        edit->setEditEnabled(on);
    ui->btnFullScreen->setVisible(on);
    ui->btnFullTablet->setVisible(on);
    if (!on && screenMaxWidth > 0 && screenMaxHeight > 0) {
        setScreenSpins(QRect(0, 0, screenMaxWidth, screenMaxHeight));
        setTabletSpins(QRect(0, 0, tabletMaxWidth, tabletMaxHeight));
    }
}

void ZMappingPanel::writeScreenPart()
{
    TabletMappingConfigure &mapping = currentConfigure()->mapping;
    // A monitor standing in for the stored choice is mapped, but the choice stays for its return.
    const bool keepChoice = selectionStandsIn;
    if (!keepChoice)
        mapping.screenIndex = ui->comboScreens->currentIndex();
    mapping.absrect = connector()->selectedScreenRect();
    mapping.screenPart = screenSpinArea();

    const int selected = connector()->selectedIndex();
    MonitorMappingEntry entry;
    if (selected == kAllScreensIndex) {
        if (connector()->entryAt(0, entry)) {
            mapping.desktopSize = entry.record.desktopBox.size();
            mapping.dpiRect = entry.record.virtualScreen;
            mapping.dpiDesktopRect = entry.record.virtualScreen;
            mapping.identifyFlag = 0;
            if (!keepChoice)
                setIdentifyCode(mapping, kAllScreensCode);
        }
    } else if (connector()->entryAt(selected, entry)) {
        mapping.desktopSize = entry.record.desktopBox.size();
        mapping.dpiRect = entry.record.shiftedMonitorRect;
        mapping.dpiDesktopRect = entry.record.virtualScreen;
        mapping.identifyFlag = 0;
        if (!keepChoice && entry.record.pnpId.size() >= mapping.identifyCode.size())
            setIdentifyCode(mapping, entry.record.pnpId);
    }
    if (!keepChoice)
        rememberShownChoice(false);
    updateCalibrateButton();
}

// Calibrate: shown for pen displays; usable on a pen display's own monitor, never for "All" nor
// while the overlay runs.
void ZMappingPanel::updateCalibrateButton()
{
    const std::optional<TabletDeviceInfo> device = currentDeviceInfo();
    if (device)
        ui->btnCalibrate->setVisible(device->edgeFlag);
    const int selected = connector()->selectedIndex();
    MonitorMappingEntry entry;
    if (selected == kAllScreensIndex)
        ui->btnCalibrate->setEnabled(false);
    else if (isPenDisplay(device) && connector()->entryAt(selected, entry))
        ui->btnCalibrate->setEnabled(entry.record.penDisplay);
    // The marks and the factors hold for the monitor as it stood at the start: no turn meanwhile.
    const bool overlayRuns = calibrateDlg && calibrateDlg->isVisible();
    if (overlayRuns)
        ui->btnCalibrate->setEnabled(false);
    ui->comboRotation->setEnabled(!overlayRuns);
}

// A running calibration whose monitor is gone, moved, resized or turned ends as cancelled: its
// overlay and marks no longer cover the monitor.
void ZMappingPanel::cancelCalibrationOfChangedMonitor()
{
    if (!calibrateDlg->isVisible())
        return;
    for (const MonitorMappingEntry &entry : displayPanel()->screens()) {
        const MonitorRecord &record = entry.record;
        if (record.pnpId == calibratedMonitor.pnpId && record.monitorRect == calibratedMonitor.monitorRect &&
            record.orientation == calibratedMonitor.orientation)
            return;
    }
    ZTipMsgboxDlg::showTip(tr("Calibration cancelled"));
    calibrateDlg->reject();
}

void ZMappingPanel::writeTabletPart()
{
    currentConfigure()->mapping.workPart = tabletSpinArea();
}

void ZMappingPanel::commitConfiguration()
{
    if (isUpdating())
        return;
    writeScreenPart();
    writeTabletPart();
    applyToInputCore();
}

void ZMappingPanel::selectNextScreen()
{
    const int next = nextScreenIndex(ui->comboScreens->currentIndex(), ui->comboScreens->count());
    if (next >= 0)
        ui->comboScreens->setCurrentIndex(next);
}

void ZMappingPanel::on_btnAspectRatio_clicked()
{
    const std::optional<TabletDeviceInfo> device = currentDeviceInfo();
    if (!device || device->edgeFlag)
        return;
    const std::optional<QRect> area =
        aspectTabletArea(device->maximumX, device->maximumY, currentConfigure()->mapping.rotation, ui->screenW->value(),
                         ui->screenH->value());
    if (!area)
        return;
    // The order keeps the coupling from cutting the new size.
    ui->tabletY->setValue(area->top());
    ui->tabletH->setValue(area->height());
    ui->tabletX->setValue(area->left());
    ui->tabletW->setValue(area->width());
}

void ZMappingPanel::on_btnFullScreen_clicked()
{
    if (screenMaxWidth > 0 && screenMaxHeight > 0)
        setScreenSpins(QRect(0, 0, screenMaxWidth, screenMaxHeight));
}

void ZMappingPanel::on_btnFullTablet_clicked()
{
    setTabletSpins(QRect(0, 0, tabletMaxWidth, tabletMaxHeight));
}

void ZMappingPanel::on_btnCalibrate_clicked()
{
    if (!currentDeviceInfo() || calibrateDlg->isVisible())
        return;
    MonitorMappingEntry entry;
    const int selected = connector()->selectedIndex();
    if (selected == kAllScreensIndex || !connector()->entryAt(selected, entry))
        return;
    const TabletConfigurePtr configure = currentConfigure();
    TabletMappingConfigure &mapping = configure->mapping;
    // The pen runs uncalibrated while the marks are tapped; a cancel puts these back, and until
    // then they are what a save writes.
    keptFactors = {mapping.kx, mapping.ky, mapping.kcx, mapping.kcy};
    calibrating = configure;
    calibrationRunning = true;
    holdSavedCalibration(configure, mapping.kx, mapping.ky, mapping.kcx, mapping.kcy);
    mapping.kx = mapping.ky = mapping.kcx = mapping.kcy = 1.0;
    applyToInputCore();
    calibratedMonitor = entry.record;
    calibrateDlg->startCalibrate({entry.record.monitorRect, ui->comboRotation->currentIndex()});
    updateCalibrateButton();
}

void ZMappingPanel::storeCalibration(double kx, double ky, double kcx, double kcy)
{
    if (!calibrationRunning)
        return;
    calibrationRunning = false;
    const TabletConfigurePtr configure = calibrating.lock();
    calibrating.reset();
    endSavedCalibration();
    updateCalibrateButton();
    if (!configure || configure != currentConfigure()) {
        // Another configuration by now: the one calibrated (if it is still there) gets its factors
        // back, and the user learns that nothing was stored.
        if (configure) {
            configure->mapping.kx = keptFactors.kx;
            configure->mapping.ky = keptFactors.ky;
            configure->mapping.kcx = keptFactors.kcx;
            configure->mapping.kcy = keptFactors.kcy;
        }
        ZTipMsgboxDlg::showTip(tr("Calibration cancelled"));
        return;
    }
    TabletMappingConfigure &mapping = configure->mapping;
    mapping.kx = kx;
    mapping.ky = ky;
    mapping.kcx = kcx;
    mapping.kcy = kcy;
    applyToInputCore();
}

void ZMappingPanel::restoreCalibration()
{
    storeCalibration(keptFactors.kx, keptFactors.ky, keptFactors.kcx, keptFactors.kcy);
}

void ZMappingPanel::on_btnMoreOptions_clicked()
{
    MappingOptions options;
    options.rotation = currentConfigure()->mapping.rotation;
    options.screenIndex = 0;
    options.penDisplay = 0;
    options.ownMonitor = 0;
    if (isPenDisplay(currentDeviceInfo())) {
        MonitorMappingEntry entry;
        const int selected = connector()->selectedIndex();
        if (connector()->entryAt(selected, entry)) {
            options.screenIndex = selected;
            options.ownMonitor = entry.record.penDisplay ? 1 : 0;
        }
        options.penDisplay = 1;
    }
    const EditTarget target = EditTarget::current();
    ZMappingOptionDlg dialog(options, this);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The dialog edits none of the mapping: its copy of the rotation is not written back, since the
    // monitor may have turned (and the page followed) while it was open. A device switch meanwhile
    // (the dialog ran an event loop) is said as for every dialog.
    if (!target.editConfigure([](TabletConfigure &) {}))
        return;
    reloadFromConfiguration();
    commitConfiguration();
}

void ZMappingPanel::on_btnOK_clicked()
{
    if (reportSave(this, saveConfigureFiles()))
        ZTipMsgboxDlg::showTip(tr("Configuration saved"));
}

void ZMappingPanel::on_btnRestoreDefault_clicked()
{
    const TabletConfigurePtr defaults = loadConfigure(currentConfigure()->model, true);
    if (!defaults)
        return;
    if (isPenDisplay(currentDeviceInfo())) {
        defaults->mapping.rotation = 0;
        const int previous = ui->comboRotation->currentIndex();
        ui->comboRotation->setCurrentIndex(0);
        if (previous != 0)
            on_comboRotation_activated(0);
    }
    currentConfigure()->mapping = defaults->mapping;
    reloadFromConfiguration();
    commitConfiguration();
}

void ZMappingPanel::on_comboRotation_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    currentConfigure()->mapping.rotation = index;
    connector()->setRotation(index);
    commitConfiguration();
}

void ZMappingPanel::on_comboRotation_activated(int index)
{
    if (!isPenDisplay(currentDeviceInfo()))
        return;
    const std::vector<MonitorMappingEntry> screens = displayPanel()->screens();
    const int selected = ui->comboScreens->currentIndex();
    if (selected >= 0 && selected < int(screens.size()) && screens[size_t(selected)].record.penDisplay)
        rotateDisplay(screens[size_t(selected)].record, unsigned(index));
}

void ZMappingPanel::checkScreenChange()
{
    const std::vector<MonitorMappingEntry> screens = displayPanel()->screens();
    const int selected = ui->comboScreens->currentIndex();
    if (selected < 0 || selected >= int(screens.size()))
        return; // "All", or nothing selected
    const MonitorRecord &shown = screens[size_t(selected)].record;
    for (const MonitorRecord &record : enumerateMonitors(false)) {
        if (record.pnpId != shown.pnpId)
            continue;
        if (record.orientation != shown.orientation)
            displayPanel()->rebuildPreview(true);
        return;
    }
}

void ZMappingPanel::followDisplayChange()
{
    const std::vector<std::pair<std::string, int>> seenBefore = orientationsShown;
    cancelCalibrationOfChangedMonitor();
    fillScreenCombo();
    reloadFromConfiguration();
    const std::vector<MonitorMappingEntry> screens = displayPanel()->screens();
    const int selected = ui->comboScreens->currentIndex();
    const TabletConfigurePtr configure = currentConfigure();
    std::optional<unsigned> unsaved;
    if (selected >= 0 && selected < int(screens.size()) && configure->general.orientation) {
        // Only a monitor that turned turns the tablet: a rotation the user chose for a monitor
        // that did not turn stays.
        const MonitorRecord &record = screens[size_t(selected)].record;
        const int orientation = record.orientation;
        const std::optional<int> before = orientationSeen(seenBefore, selected, record.pnpId);
        if (before && *before != orientation && orientation >= 0 && orientation <= 3 &&
            orientation != configure->mapping.rotation) {
            configure->mapping.rotation = orientation;
            ui->comboRotation->setCurrentIndex(orientation);
            unsaved = saveConfigureFiles();
        }
    }
    commitConfiguration();
    // No Save button runs this save: its failure is said here, as its own, and not by a later
    // save's report. Last, since the message runs an event loop.
    if (unsaved)
        reportSave(this, *unsaved);
}

void ZMappingPanel::retranslate()
{
    ui->retranslateUi(this);
    for (ZUnitEdit *edit : {ui->screenX, ui->screenY, ui->screenW, ui->screenH})
        edit->setUnit(tr("pixels"));
    QStringList items;
    for (int i = 0; i < ui->comboScreens->count(); ++i)
        items << ui->comboScreens->itemText(i);
    items = retranslateScreenItems(items, tr("Screen"), tr("All"));
    for (int i = 0; i < items.size(); ++i)
        ui->comboScreens->setItemText(i, items.at(i));
    calibrateDlg->retranslate();
}

bool ZMappingPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (isComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ZMappingPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
