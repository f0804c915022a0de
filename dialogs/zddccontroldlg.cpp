/*
 * Shows one monitor's DDC/CI readings in sliders and preset buttons and turns the user's changes
 * into worker requests. The monitor is first opened and read on the calling thread; only then does
 * the interface move to the worker, so the handlers that write check that a worker exists and has
 * not finished. Values set by code reach only the labels, through valueChanged, while writes start
 * from sliderMoved and sliderReleased, so a value read back is not sent out again. Traffic ends in
 * finishWorker, which can run several times for one dialog.
 */
#include "dialogs/zddccontroldlg.h"

#include <QButtonGroup>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <iterator>

#include "dialogs/zmsgboxdlg.h"

#include "service/displays/monitors.h"
#include "ui_zddccontroldlg.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

namespace {

struct PresetButton
{
    // Has to equal the id given to the button in the constructor's addButton calls; the ids have a
    // gap, as there is no 2.
    int id;
    unsigned code;
};

// The preset buttons' ids and the preset codes they send.
constexpr PresetButton kPresetButtons[] = {
    {1, DDCPresetSRGB},  {3, DDCPreset5000K}, {4, DDCPreset6500K},
    {5, DDCPreset7500K}, {6, DDCPreset9300K}, {7, DDCPresetUser1},
};

// An id without an entry, such as 2, gives 0.
unsigned presetCodeOfButton(int id)
{
    for (const PresetButton &button : kPresetButtons) {
        if (button.id == id)
            return button.code;
    }
    return 0;
}

// The reverse lookup. The -1 for a code without a button tells showPreset to clear the selection.
int buttonOfPresetCode(int code)
{
    for (const PresetButton &button : kPresetButtons) {
        if (int(button.code) == code)
            return button.id;
    }
    return -1;
}

// Leaves the slider as it is when the setting was not read. `lowest` can only raise the minimum: a
// range of 0 to 100 with lowest 1 becomes 1 to 100, and a current value of 0 is then shown as 1.
void showRange(QSlider *slider, const DDCRange &range, int lowest = INT_MIN)
{
    if (!range.read)
        return;
    // The range goes first because setValue clamps to the range in force: a slider still at 0 to
    // 99 would cut a reading of 100 to 99.
    slider->setRange(std::max(range.min, lowest), range.max);
    slider->setValue(range.current);
}

} // namespace

ZDDCControlDlg::ZDDCControlDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZDDCControlDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->ddcdFrame, windowShadowColour(), windowShadowBlurRadius);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZDDCControlDlg.qss"));
    ui->ddcdWidgetTitle->setButtons(ZTitleBar::CloseButton);
    ui->ddcdWidgetTitle->setTitle(tr("Display color temperature"));

    m_presetGroup = new QButtonGroup(this);
    m_presetGroup->setExclusive(true);
    m_presetGroup->addButton(ui->radiosRGB, 1);
    m_presetGroup->addButton(ui->radio50K, 3);
    m_presetGroup->addButton(ui->radio65K, 4);
    m_presetGroup->addButton(ui->radio75K, 5);
    m_presetGroup->addButton(ui->radio93K, 6);
    m_presetGroup->addButton(ui->radioUser1, 7);
    // idClicked comes from clicks and not from setChecked, so showPreset can check a button
    // without sending the preset back to the monitor.
    connect(m_presetGroup, &QButtonGroup::idClicked, this, &ZDDCControlDlg::slot_colorTempButtonClicked);

    // The gains stay locked until showPreset or a click selects the user preset.
    ui->sliderR->setEnabled(false);
    ui->sliderG->setEnabled(false);
    ui->sliderB->setEnabled(false);
}

// Covers a dialog that was loaded but never run, where done() had no chance to end the worker.
ZDDCControlDlg::~ZDDCControlDlg()
{
    finishWorker();
}

// A negative number means that no DDC monitor belongs to the record.
bool ZDDCControlDlg::openForMonitor(const MonitorRecord &monitor)
{
    const int n = ddcMonitorNumber(monitor);
    return n >= 0 && openDisplay(n);
}

bool ZDDCControlDlg::openDisplay(int n)
{
    if (!loadDisplay(n))
        return false;
    runModal(*this);
    finishWorker(); // a runner may hand the dialog back without closing it
    return true;
}

// False only when the monitor cannot be opened, with the controls untouched. A monitor that opens
// but gives no brightness still counts as loaded.
bool ZDDCControlDlg::loadDisplay(int n)
{
    DDCInterfacePtr ddc = makeDDCInterface();
    if (!ddc->open(n))
        return false;

    // Blocks the caller, as no worker exists yet. The copy in m_saved is what Cancel later writes
    // back, so later re-reads must not overwrite it.
    const DDCReadings readings = readDDCSettings(*ddc);
    m_saved = readings;
    ui->sliderBrightness->setEnabled(true);
    ui->sliderContrast->setEnabled(true);
    showReadings(readings);
    m_loaded = true;

    // A failed brightness reading is taken to mean that the display is not supported. The dialog
    // still opens, with the reason in its title and the groups, Confirm and Default disabled.
    if (!readings.brightness.read) {
        ui->ddcdWidgetTitle->setTitle(QStringLiteral("*DDC/CI - %1").arg(tr("Display adapter/slot not supported")));
        ui->groupBoxBrightness->setEnabled(false);
        ui->groupBoxColorTemp->setEnabled(false);
        ui->groupBoxRGBGain->setEnabled(false);
        ui->btnConfirm->setEnabled(false);
        ui->btnDefault->setEnabled(false);
    }

    // From here on the worker alone talks to the monitor.
    m_worker = std::make_unique<DDCWorker>(std::move(ddc));
    m_workerDone = false;
    // Re-reads arrive queued; those that arrive after the dialog closed are dropped.
    connect(m_worker.get(), &DDCWorker::presetRead, this, [this](int code) {
        if (!m_workerDone)
            showPreset(code);
    });
    connect(m_worker.get(), &DDCWorker::settingsRead, this, [this](const DDCReadings &readings) {
        if (!m_workerDone)
            showReadings(readings);
    });
    // A value the monitor refused: the slider shows what the monitor has.
    connect(m_worker.get(), &DDCWorker::controlRead, this, [this](int control, int value) {
        if (m_workerDone)
            return;
        // `control` indexes this array, so its order has to follow the numbering of
        // DDCWorker::Control: 0 is brightness, 2 the red gain.
        QSlider *const sliders[] = {ui->sliderBrightness, ui->sliderContrast, ui->sliderR, ui->sliderG, ui->sliderB};
        // A slider the user is holding is left alone; otherwise the read-back would pull the
        // handle away in the middle of a drag.
        if (control >= 0 && control < int(std::size(sliders)) && !sliders[control]->isSliderDown())
            sliders[control]->setValue(value);
    });
    return true;
}

// accept() and reject() both end here, so the worker is finished before the dialog closes
// whichever of them is used.
void ZDDCControlDlg::done(int result)
{
    finishWorker();
    QDialog::done(result);
}

// Results already queued for the GUI thread are delivered after this returns; the flag makes their
// handlers drop them. The worker object is kept, and each further call reaches finish() again, so
// finish() has to tolerate repetition.
void ZDDCControlDlg::finishWorker()
{
    if (m_worker)
        m_worker->finish();
    m_workerDone = true;
}

// Before loading and after finishWorker the value is dropped silently.
void ZDDCControlDlg::send(DDCWorker::Control control, int value)
{
    if (m_worker && !m_workerDone)
        m_worker->send(control, value);
}

// Shows what was read: each setting read gets its range and value. The gains start at 1: a gain of
// 0 cannot be sent.
void ZDDCControlDlg::showReadings(const DDCReadings &readings)
{
    showRange(ui->sliderBrightness, readings.brightness);
    showRange(ui->sliderContrast, readings.contrast);
    showPreset(readings.preset);
    if (readings.gainsRead) {
        showRange(ui->sliderR, readings.red, 1);
        showRange(ui->sliderG, readings.green, 1);
        showRange(ui->sliderB, readings.blue, 1);
    }
}

// Checks the button of the reported preset (none for a code outside the presets); the gains can be
// changed only in the user preset.
void ZDDCControlDlg::showPreset(int code)
{
    const int id = buttonOfPresetCode(code);
    if (id >= 0) {
        m_presetGroup->button(id)->setChecked(true);
    } else if (QAbstractButton *checked = m_presetGroup->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one call.
        m_presetGroup->setExclusive(false);
        checked->setChecked(false);
        m_presetGroup->setExclusive(true);
    }
    const bool user = code == int(DDCPresetUser1);
    ui->sliderR->setEnabled(user);
    ui->sliderG->setEnabled(user);
    ui->sliderB->setEnabled(user);
}

// The gain sliders follow the click at once, without waiting for the monitor: id 7 unlocks them,
// id 5 locks them and sends DDCPreset7500K. A presetRead that arrives later sets them again from
// the reported code.
void ZDDCControlDlg::slot_colorTempButtonClicked(int id)
{
    if (!m_worker || m_workerDone || !m_loaded)
        return;
    const bool user = id == 7;
    ui->sliderR->setEnabled(user);
    ui->sliderG->setEnabled(user);
    ui->sliderB->setEnabled(user);
    m_worker->setColorPreset(presetCodeOfButton(id));
}

void ZDDCControlDlg::on_sliderBrightness_valueChanged(int value)
{
    ui->labBrightnessValue->setText(QStringLiteral("%1").arg(value));
}

void ZDDCControlDlg::on_sliderContrast_valueChanged(int value)
{
    ui->labContrastValue->setText(QStringLiteral("%1").arg(value));
}

void ZDDCControlDlg::on_sliderR_valueChanged(int value)
{
    ui->labRValue->setText(QStringLiteral("%1").arg(value));
}

void ZDDCControlDlg::on_sliderG_valueChanged(int value)
{
    ui->labGValue->setText(QStringLiteral("%1").arg(value));
}

void ZDDCControlDlg::on_sliderB_valueChanged(int value)
{
    ui->labBValue->setText(QStringLiteral("%1").arg(value));
}

void ZDDCControlDlg::on_sliderBrightness_sliderMoved(int position)
{
    send(DDCWorker::Brightness, position);
}

void ZDDCControlDlg::on_sliderContrast_sliderMoved(int position)
{
    send(DDCWorker::Contrast, position);
}

void ZDDCControlDlg::on_sliderR_sliderMoved(int position)
{
    send(DDCWorker::RedGain, position);
}

void ZDDCControlDlg::on_sliderG_sliderMoved(int position)
{
    send(DDCWorker::GreenGain, position);
}

void ZDDCControlDlg::on_sliderB_sliderMoved(int position)
{
    send(DDCWorker::BlueGain, position);
}

// Sends the resting value once more. The slider no longer counts as held, so if the monitor
// refuses this value, the controlRead handler can move the handle to the real one.
void ZDDCControlDlg::on_sliderBrightness_sliderReleased()
{
    send(DDCWorker::Brightness, ui->sliderBrightness->value());
}

void ZDDCControlDlg::on_sliderContrast_sliderReleased()
{
    send(DDCWorker::Contrast, ui->sliderContrast->value());
}

void ZDDCControlDlg::on_sliderR_sliderReleased()
{
    send(DDCWorker::RedGain, ui->sliderR->value());
}

void ZDDCControlDlg::on_sliderG_sliderReleased()
{
    send(DDCWorker::GreenGain, ui->sliderG->value());
}

void ZDDCControlDlg::on_sliderB_sliderReleased()
{
    send(DDCWorker::BlueGain, ui->sliderB->value());
}

// Does not wait for an answer, unlike Confirm and Cancel.
void ZDDCControlDlg::on_btnDefault_clicked()
{
    if (m_worker && !m_workerDone)
        m_worker->restoreFactoryColor();
}

// get() blocks the GUI thread until the worker has answered. Without a running worker there is
// nothing to write back and the dialog simply closes.
void ZDDCControlDlg::on_btnCancel_clicked()
{
    // The dialog closes only once the monitor has its previous settings back (the close waits for
    // the worker anyway); otherwise it says so and stays, so the user can try again.
    if (m_worker && !m_workerDone && !m_worker->writeBack(m_saved).get()) {
        showFailure(tr("The monitor did not take back its previous settings."));
        return;
    }
    reject();
}

// Waits like Cancel. The slider values went out during the drags, so only the storing is left to
// do.
void ZDDCControlDlg::on_btnConfirm_clicked()
{
    if (m_worker && !m_workerDone && !m_worker->saveSettings().get()) {
        showFailure(tr("The monitor did not store the settings."));
        return;
    }
    accept();
}

// Returns once the user has dismissed the box; the worker keeps running, so the callers can return
// and leave the dialog usable.
void ZDDCControlDlg::showFailure(const QString &text)
{
    ZMsgboxDlg box(this);
    box.setWindowTitle(tr("Display color temperature"));
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    runModal(box);
}
