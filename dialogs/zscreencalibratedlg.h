#pragma once
// The calibration overlay of a pen display: a black window over one monitor that shows a cross at
// five marks in turn and records where the system cursor is each time the pen tip goes down. The
// five positions give the calibration factors (calibrateFinish); the Cancel button, Esc, closing
// the window, a fifth tap on the Cancel button or taps that give no usable factors (any factor
// the model file cannot hold, above 1.2 or not above 0; the toast says so) end it with calibrateCancelled. The pen arrives as the input
// core's penDataChanged (queued); mouse clicks are never taps, nor is a tap while the pointer is
// outside the window. Packets that arrive while the overlay is hidden change nothing. GUI thread
// only.

#include <QDialog>
#include <QVariant>
#include <array>
#include <memory>

#include "dialogs/calibration.h"
#include "dialogs/calibrationtarget.h"
#include "widgets/uilanguage.h"

namespace Ui {
class ZScreenCalibrateDlg;
}

class ZScreenCalibrateDlg : public QDialog, public UILanguage
{
    Q_OBJECT

public:
    // Milliseconds of a steady clock.
    using Clock = qint64 (*)();

    explicit ZScreenCalibrateDlg(QWidget *parent = nullptr);
    ~ZScreenCalibrateDlg() override;

    // Covers the target's monitor and starts at the first mark.
    void startCalibrate(const CalibrationTarget &target);
    // The mark the overlay waits for (0..4); 0 while hidden.
    int currentMark() const { return count; }

    void retranslate() override;

    // The clock of the pause between taps (shared by every overlay); null restores the steady clock.
    static void setClock(Clock clock);

signals:
    void calibrateFinish(double kx, double ky, double kcx, double kcy);
    void calibrateCancelled();

public slots:
    // A TabletPenPacketWrapper from the input core.
    void onPenData(const QVariant &data);
    // One pen state (tip up 0xA0, tip down 0xA1).
    void handlePenState(int state);
    // Esc, the window's close and the Cancel button: hidden, and calibrateCancelled when running.
    void reject() override;

private slots:
    void on_btnCancel_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void finish();

    std::unique_ptr<Ui::ZScreenCalibrateDlg> ui;
    int count = 0;
    std::array<QPoint, 5> captured{};
    CalibrationTapTracker tracker;
    CalibrationTarget target;
};
