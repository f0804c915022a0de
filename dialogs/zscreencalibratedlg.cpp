/*
 * Runs a calibration of five taps over one monitor. Pen packets enter through onPenData, which
 * reduces each to a tip state; handlePenState lets the tracker decide which states are taps and
 * stores the cursor position. After the fifth, finish works out the factors and emits the result
 * or the cancellation. The member count is both the next free slot in captured and the mark that
 * paintEvent draws, so each change of it needs a repaint while the window shows.
 */
#include "dialogs/zscreencalibratedlg.h"

#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <chrono>

#include "dialogs/ztipmsgboxdlg.h"
#include "service/applogic.h"
#include "service/pen/tabletpacketwrapper.h"
#include "ui_zscreencalibratedlg.h"
#include "widgets/inputsignals.h"
#include "widgets/mainwindowlink.h"
#include "widgets/uihelpers.h"

namespace {

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ZScreenCalibrateDlg::Clock calibrationClock = steadyMilliseconds;
// The last accepted tap of any overlay (steady-clock milliseconds).
qint64 lastAcceptMs = 0;

} // namespace

ZScreenCalibrateDlg::ZScreenCalibrateDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZScreenCalibrateDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZScreenCalibrateDlg.qss"));
    if (MainWindowLink *link = mainWindowLink())
        connect(&link->inputSignals(), &InputSignals::penDataChanged, this, &ZScreenCalibrateDlg::onPenData);
}

ZScreenCalibrateDlg::~ZScreenCalibrateDlg() = default;

void ZScreenCalibrateDlg::setClock(Clock clock)
{
    calibrationClock = clock ? clock : steadyMilliseconds;
}

void ZScreenCalibrateDlg::startCalibrate(const CalibrationTarget &calibration)
{
    target = calibration;
    // The old positions in captured need no clearing, because finish runs only after all five have
    // been overwritten.
    count = 0;
    resize(calibration.geometry.width(), calibration.geometry.height());
    move(calibration.geometry.topLeft());
    show();
    activateWindow();
    update();
}

void ZScreenCalibrateDlg::retranslate()
{
    ui->retranslateUi(this);
}

void ZScreenCalibrateDlg::onPenData(const QVariant &data)
{
    if (!data.canConvert<TabletPenPacketWrapper>())
        return;
    const TabletPenPacketWrapper wrapper = data.value<TabletPenPacketWrapper>();
    if (!wrapper.valid)
        return;
    // The pressure the tablet reported, not the processed one: "Disable pen click" keeps that at 0.
    if (const std::optional<int> state = calibrationPenState(wrapper.reported.pressure, wrapper.maximumPressure))
        handlePenState(*state);
}

void ZScreenCalibrateDlg::handlePenState(int state)
{
    // Tested before the tracker is called, so states that arrive while hidden leave it untouched.
    if (!isVisible())
        return;
    if (!tracker.handle(state, calibrationClock(), lastAcceptMs))
        return;
    // Window coordinates, the same system in which calibrationMarks places the marks for size().
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (!rect().contains(at))
        return; // the pointer is on another monitor: not a mark
    captured[size_t(count)] = at;
    ++count;
    if (count == int(captured.size()))
        finish();
    update();
}

void ZScreenCalibrateDlg::finish()
{
    // A fifth tap on the Cancel button cancels.
    const bool onCancel = ui->btnCancel->geometry().contains(captured.back());
    const std::optional<CalibrationFactors> factors =
        onCancel ? std::nullopt : calibrationFactors(captured, size(), target.rotation);
    // Hidden and reset before a signal goes out, so a slot connected directly may call
    // startCalibrate without its new state being overwritten here.
    hide();
    count = 0;
    if (factors) {
        emit calibrateFinish(factors->kx, factors->ky, factors->kcx, factors->kcy);
        return;
    }
    if (!onCancel)
        ZTipMsgboxDlg::showTip(tr("Calibration cancelled: taps too far from the marks"));
    emit calibrateCancelled();
}

void ZScreenCalibrateDlg::reject()
{
    // Read before QDialog::reject hides the window; afterwards it would be false and no
    // cancellation would be reported. Rejecting a hidden overlay emits no calibrateCancelled.
    const bool running = isVisible();
    QDialog::reject();
    count = 0;
    if (running)
        emit calibrateCancelled();
}

void ZScreenCalibrateDlg::on_btnCancel_clicked()
{
    reject();
}

void ZScreenCalibrateDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Keeps the index within the five marks: count is 5 between the last tap and the reset in
    // finish.
    if (count < 0 || count > 4)
        return;
    const QPoint mark = calibrationMarks(size())[size_t(count)];
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine));
    painter.drawLine(mark.x() - 10, mark.y(), mark.x() + 10, mark.y());
    painter.drawLine(mark.x(), mark.y() - 10, mark.x(), mark.y() + 10);
}

void ZScreenCalibrateDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Centred again for each monitor size: a button 200 wide in a window of 1920 goes to x = 860.
    // The label keeps its own height position.
    ui->btnCancel->move((width() - ui->btnCancel->width()) / 2, 72);
    ui->labelTip->move((width() - ui->labelTip->width()) / 2, ui->labelTip->y());
}
