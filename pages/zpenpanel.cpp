#include "pages/zpenpanel.h"

#include <chrono>

#include "config/tabletconfigure.h"
#include "service/tabletpacketwrapper.h"
#include "ui_zpenpanel.h"
#include "widgets/uihelpers.h"

ZPenPanel::ZPenPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZPenPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZPenPanel.qss"));
    styleComboPopup(ui->comboSpecApp);
    ui->comboSpecApp->installEventFilter(this);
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

void ZPenPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
    ui->frameSpecApp->setVisible(currentConfigure()->pen.app);
}

void ZPenPanel::commitConfiguration()
{
    applyToInputCore();
}

void ZPenPanel::retranslate()
{
    ui->retranslateUi(this);
    retranslateAppCombo(ui->comboSpecApp, tr("All Applications"), tr("Edit Options..."));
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
