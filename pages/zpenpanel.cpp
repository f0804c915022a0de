#include "pages/zpenpanel.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <chrono>

#include "config/appconfigurefile.h"
#include "config/configurefile.h"
#include "config/resourcecatalogue.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "config/tabletlanguage.h"
#include "dialogs/actionrename.h"
#include "dialogs/zactionselectdlg.h"
#include "dialogs/zpenoptiondlg.h"
#include "dialogs/ztipmsgboxdlg.h"
#include "pages/savereport.h"
#include "pages/curvehandles.h"
#include "pages/edittarget.h"
#include "service/configureloader.h"
#include "service/pen/tabletpacketwrapper.h"
#include "ui_zpenpanel.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"

namespace {

// Indexes of the pressure-mode combo, which are the pen part's `capacity`.
constexpr int capacityDefault = 0;
constexpr int capacityDisablePressure = 1;
constexpr int capacityDisableClick = 2;

// The curve presets from soft to hard: the control point's position on the diagonal.
constexpr double presetS2 = 0.125;
constexpr double presetS1 = 0.25;
constexpr double presetH1 = 0.75;
constexpr double presetH2 = 0.875;

QVector<QPointF> curvePoints(const std::array<QPointF, 3> &curve)
{
    return {curve[0], curve[1], curve[2]};
}

} // namespace

ZPenPanel::ZPenPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZPenPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZPenPanel.qss"));
    for (QComboBox *combo : {ui->comboSpecApp, ui->comboPenCapacity}) {
        styleComboPopup(combo);
        combo->installEventFilter(this);
    }
    ui->sliderRelative->setRange(1, 9);

    connect(ui->widgetCurvePanel, &ZCurvePanel::paramChanged, this, &ZPenPanel::slotParamChanged);
    connect(ui->ppHotkeyDown, &ZRichButton::clickButton, this, &ZPenPanel::slotButtonDownClickButton);
    connect(ui->ppHotkeyUp, &ZRichButton::clickButton, this, &ZPenPanel::slotButtonUpClickButton);
    const QPixmap key(QStringLiteral(":/res/image/comm/24x24/key_24x24.png"));
    for (ZRichButton *row : {ui->ppHotkeyDown, ui->ppHotkeyUp}) {
        connect(row, &ZRichButton::titleTextFinished, this, &ZPenPanel::slotRBTitleTextFinished);
        row->setIcon(key);
        row->hideIconButton();
    }

    // The first item becomes current; its signal would write the capacity into the configuration
    // and commit it before the main window has chosen one.
    const QSignalBlocker blocker(ui->comboPenCapacity);
    for (int i = 0; i < 3; ++i)
        ui->comboPenCapacity->addItem(QIcon(), QString());
    retranslateCapacityItems();
    ui->comboPenCapacity->setCurrentIndex(capacityDefault);
}

ZPenPanel::~ZPenPanel() = default;

QComboBox *ZPenPanel::comboSpecApp() const
{
    return ui->comboSpecApp;
}

void ZPenPanel::refreshAppList()
{
    fillAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
}

void ZPenPanel::showLivePressure(const QVariant &data)
{
    if (!isVisible() || !data.canConvert<TabletPenPacketWrapper>())
        return;
    const auto packet = data.value<TabletPenPacketWrapper>();
    if (packet.valid == 0)
        return;
    const int pressure = displayedPressure(packet.processed.pressure, packet.maximumPressure);
    const qint64 now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (!pressureGate.accept(pressure, now))
        return;
    // The bar repaints at its value's change by itself, at once; with its updates held the new value
    // is painted with the label's at the next coalesced paint instead (enabling updates schedules it).
    ui->progressPressure->setUpdatesEnabled(false);
    ui->progressPressure->setValue(pressurePercent(pressure, packet.maximumPressure));
    ui->progressPressure->setUpdatesEnabled(true);
    ui->labelPressureValue->setText(QString::number(pressure));
}

// ---- the pen buttons

int ZPenPanel::chosenProfile() const
{
    if (!currentConfigure()->pen.app)
        return -1;
    const int index = ui->comboSpecApp->currentIndex() - 1;
    return index >= 0 && index < appConfigures().size() ? index : -1;
}

TabletActionPtr ZPenPanel::chosenAction(quint16 id, bool *found) const
{
    // The GUI thread is the profile list's only writer: it reads the list without the mutex.
    const int profile = chosenProfile();
    const TabletActionMap &map = profile < 0 ? currentConfigure()->pen.buttons : appConfigures().at(profile).buttons;
    const auto entry = map.constFind(id);
    if (found)
        *found = entry != map.constEnd();
    return entry != map.constEnd() ? entry.value() : nullptr;
}

void ZPenPanel::storeChosenAction(quint16 id, const TabletActionPtr &action)
{
    const int profile = chosenProfile();
    if (profile < 0)
        currentConfigure()->pen.buttons.insert(id, action);
    else
        editAppConfigure(profile, [id, &action](TabletAppConfigure &app) { app.buttons.insert(id, action); });
}

void ZPenPanel::showRowTexts(ZRichButton *row, quint16 id, const TabletActionPtr &action)
{
    const QString title = QStringLiteral("[ B%1 ]").arg(id);
    if (action)
        row->setTexts(title, tabletLanguage.translateTip(action->tip), action->displayText());
    else
        row->setTexts(title, QString(), tr("Invalid"));
    // Only an action can hold a description.
    row->setTitleEditEnabled(action != nullptr);
}

void ZPenPanel::refreshPenButtons(ZRichButton *row, quint16 id)
{
    if (row->isHidden())
        return;
    showRowTexts(row, id, chosenAction(id));
}

void ZPenPanel::refreshBothRows()
{
    refreshPenButtons(ui->ppHotkeyDown, lowerButton);
    refreshPenButtons(ui->ppHotkeyUp, upperButton);
}

void ZPenPanel::editButton(quint16 id)
{
    ActionSelectData data;
    data.title = id == lowerButton ? tr("[ Lower Button ]") : tr("[ Upper Button ]");
    bool found = false;
    data.action = chosenAction(id, &found);
    data.allowDialSwitch = found && deviceInfo.dialCount > 0;

    // Device events run while the editor is open and may make another configuration current, or
    // return the combo to "All Applications": the result goes to the map the editor was opened
    // for, or nowhere.
    const EditTarget target = EditTarget::current(chosenProfile());
    ZActionSelectDlg editor(data, this);
    if (runModal(editor) != QDialog::Accepted)
        return;
    const TabletActionPtr action = editor.result().action;
    const bool stored =
        target.isProfile()
            ? target.editProfile([id, &action](TabletAppConfigure &app) { app.buttons.insert(id, action); })
            : target.editConfigure(
                  [id, &action](TabletConfigure &configure) { configure.pen.buttons.insert(id, action); });
    if (!stored)
        return;
    refreshBothRows();
    commitConfiguration();
}

void ZPenPanel::slotButtonUpClickButton()
{
    editButton(upperButton);
}

void ZPenPanel::slotButtonDownClickButton()
{
    editButton(lowerButton);
}

void ZPenPanel::slotRBTitleTextFinished(const QString &text)
{
    quint16 id = 0;
    if (sender() == ui->ppHotkeyDown)
        id = lowerButton;
    else if (sender() == ui->ppHotkeyUp)
        id = upperButton;
    if (id != 0) {
        // The action may be shared with the worker's copy of the profiles: the binding gets a
        // described copy. The same text again (Return, then the focus loss) changes nothing.
        const TabletActionPtr current = chosenAction(id);
        const TabletActionPtr described = renamedAction(current, text, this);
        if (!described || described == current) {
            // Unchanged, or refused: the row shows the stored description.
            refreshPenButtons(qobject_cast<ZRichButton *>(sender()), id);
            return;
        }
        storeChosenAction(id, described);
    }
    commitConfiguration();
}

// ---- the pressure curve and the pressure mode

void ZPenPanel::slotParamChanged()
{
    const QVector<QPointF> points = ui->widgetCurvePanel->curveParam();
    auto &curve = currentConfigure()->pen.curve;
    for (int i = 0; i < 3; ++i)
        curve[std::size_t(i)] = points.at(i);
    commitConfiguration();
}

void ZPenPanel::applyPreset(double m)
{
    ui->widgetCurvePanel->setCurveParam(curvePresetParam(m));
    slotParamChanged();
}

void ZPenPanel::on_btnS2_clicked()
{
    applyPreset(presetS2);
}

void ZPenPanel::on_btnS1_clicked()
{
    applyPreset(presetS1);
}

void ZPenPanel::on_btnM0_clicked()
{
    ui->widgetCurvePanel->resetCurve();
}

void ZPenPanel::on_btnH1_clicked()
{
    applyPreset(presetH1);
}

void ZPenPanel::on_btnH2_clicked()
{
    applyPreset(presetH2);
}

void ZPenPanel::on_btnRestore_clicked()
{
    ui->widgetCurvePanel->resetCurve();
}

void ZPenPanel::on_comboPenCapacity_currentIndexChanged(int index)
{
    const bool disabled = index == capacityDisablePressure;
    ui->widgetCurvePanel->setCurveDisabled(disabled);
    if (disabled)
        ui->widgetCurvePanel->resetCurve();
    for (QPushButton *preset : {ui->btnS2, ui->btnS1, ui->btnM0, ui->btnH1, ui->btnH2})
        preset->setEnabled(!disabled);
    currentConfigure()->pen.capacity = quint32(index);
    commitConfiguration();
}

// ---- the pointer

void ZPenPanel::on_checkMouseMode_stateChanged(int arg1)
{
    const bool on = arg1 == Qt::Checked;
    ui->frameMoveSpeed->setVisible(on);
    TabletPenConfigure &pen = currentConfigure()->pen;
    pen.relative = on;
    if (!on)
        pen.gamesupport = false;
    commitConfiguration();
}

void ZPenPanel::on_checkWindowsInk_stateChanged(int state)
{
    currentConfigure()->pen.ink = state == Qt::Checked;
    commitConfiguration();
}

void ZPenPanel::on_sliderRelative_valueChanged(int value)
{
    ui->labelSliderValue->setText(QString::number(value));
    currentConfigure()->pen.step = value;
    commitConfiguration();
}

void ZPenPanel::on_comboSpecApp_currentIndexChanged(int)
{
    refreshBothRows();
}

// ---- the buttons at the bottom

void ZPenPanel::on_btnMoreOptions_clicked()
{
    PenOptions input;
    {
        const TabletPenConfigure &pen = currentConfigure()->pen;
        input.app = pen.app ? 1 : 0;
        input.enable = pen.curveEnable ? 1 : 0;
        input.relative = pen.relative ? 1 : 0;
        input.gamesupport = pen.gamesupport ? 1 : 0;
    }
    const EditTarget target = EditTarget::current();
    ZPenOptionDlg dialog(input, this);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    const PenOptions output = dialog.options();
    if (!target.editConfigure([&output](TabletConfigure &configure) {
            TabletPenConfigure &pen = configure.pen;
            pen.app = output.app != 0;
            pen.curveEnable = output.enable != 0;
            pen.gamesupport = output.gamesupport != 0;
        }))
        return;
    reloadFromConfiguration();
    commitConfiguration();
}

void ZPenPanel::on_btnRestoreDefault_clicked()
{
    const TabletConfigurePtr defaults = loadConfigure(currentConfigure()->model, true);
    if (defaults) {
        currentConfigure()->pen = defaults->pen;
        reloadFromConfiguration();
        // The profile shown in the combo gets fresh copies of the default buttons, whatever the
        // flag `app` says.
        const int profile = ui->comboSpecApp->currentIndex() - 1;
        if (profile >= 0 && profile < appConfigures().size()) {
            const TabletActionMap buttons = defaults->clone()->pen.buttons;
            editAppConfigure(profile, [&buttons](TabletAppConfigure &app) { app.buttons = buttons; });
        }
    }
    refreshBothRows();
    commitConfiguration();
}

void ZPenPanel::on_btnOK_clicked()
{
    unsigned unsaved = saveConfigureFiles();
    if (!saveAppConfigures())
        unsaved |= UnsavedProfiles;
    commitConfiguration();
    if (reportSave(this, unsaved))
        ZTipMsgboxDlg::showTip(tr("Configuration saved"));
}

// ---- reload, commit, retranslate

void ZPenPanel::showPenLayout()
{
    const TabletLayoutPtr layout = layoutForModel(currentConfigure()->model);
    if (!layout) {
        // A model without a layout shows no pen and both rows; nothing of the previous model stays.
        ui->widgetPen->setPixmap(QPixmap());
        ui->widgetIndicator->hide();
        ui->ppHotkeyDown->show();
        ui->ppHotkeyUp->show();
        return;
    }
    const QPixmap *picture = resourcePixmap(layout->pen.model);
    ui->widgetPen->setPixmap(picture ? *picture : QPixmap());

    // Each line runs level from the button's centre on the picture to its row's left edge.
    const auto line = [this](const QRect &button, const QWidget *row) {
        const QPoint start = ui->widgetPen->mapTo(this, button.center());
        const QPoint end(row->mapTo(this, QPoint(0, 0)).x(), start.y());
        return QLine(ui->widgetIndicator->mapFrom(this, start), ui->widgetIndicator->mapFrom(this, end));
    };
    // A button the picture has no place for gets no line (an empty one is not drawn).
    const QRect &lower = layout->pen.buttonRects[lowerButton];
    const QRect &upper = layout->pen.buttonRects[upperButton];
    const QLine lowerLine = lower.isValid() ? line(lower, ui->ppHotkeyDown) : QLine();
    const QLine upperLine = upper.isValid() ? line(upper, ui->ppHotkeyUp) : QLine();
    ui->widgetIndicator->setLowerLine(lowerLine.p1(), lowerLine.p2());
    ui->widgetIndicator->setUpperLine(upperLine.p1(), upperLine.p2());
    const bool buttons = lower.isValid() || upper.isValid();
    ui->widgetIndicator->setVisible(buttons);
    ui->ppHotkeyDown->setVisible(buttons);
    ui->ppHotkeyUp->setVisible(buttons);
}

void ZPenPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    const TabletConfigurePtr configure = currentConfigure();
    showPenLayout();

    // The controls' change signals reach the slots, which write the same values back.
    ui->checkWindowsInk->setChecked(configure->pen.ink);
    ui->widgetCurvePanel->setCurveParam(curvePoints(configure->pen.curve));
    ui->frameCurve->setVisible(configure->pen.curveEnable);
    ui->frameSpecApp->setVisible(configure->pen.app);

    if (const std::optional<TabletDeviceInfo> device = currentDeviceInfo()) {
        deviceInfo = *device;
        // A pen display has no mouse mode.
        if (deviceInfo.edgeFlag)
            configure->pen.relative = false;
        ui->checkMouseMode->setVisible(!deviceInfo.edgeFlag);
    }

    ui->checkMouseMode->setChecked(configure->pen.relative);
    ui->frameMoveSpeed->setVisible(configure->pen.relative);
    ui->sliderRelative->setValue(configure->pen.step);

    refreshBothRows();
    if (configure->pen.capacity < quint32(ui->comboPenCapacity->count()))
        ui->comboPenCapacity->setCurrentIndex(int(configure->pen.capacity));
}

void ZPenPanel::commitConfiguration()
{
    applyToInputCore();
}

void ZPenPanel::retranslateCapacityItems()
{
    ui->comboPenCapacity->setItemText(capacityDefault, tr("Default"));
    ui->comboPenCapacity->setItemText(capacityDisablePressure, tr("Disable pen pressure"));
    ui->comboPenCapacity->setItemText(capacityDisableClick, tr("Disable pen click"));
}

void ZPenPanel::retranslate()
{
    ui->retranslateUi(this);
    refreshBothRows();
    ui->ppHotkeyDown->retranslate();
    ui->ppHotkeyUp->retranslate();
    retranslateAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
    retranslateCapacityItems();
    ui->labelSliderValue->setText(QString::number(ui->sliderRelative->value()));
}

bool ZPenPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (isComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ZPenPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
