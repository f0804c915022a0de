#pragma once
// The monitor colour dialog: brightness, contrast, colour preset and RGB gains of one monitor (in
// practice the pen display) over DDC/CI. Slider drags and preset clicks reach the monitor at once,
// through a worker thread that owns the DDC interface once the dialog has read the monitor; Confirm
// makes the monitor store its settings, Default restores its factory colour, Cancel writes back what
// was read when the dialog opened. Confirm and Cancel wait for the monitor's answer: when it
// refuses, a message says so and the dialog stays open. A value the monitor refuses is read back
// and shown.

#include <QDialog>
#include <memory>

#include "dialogs/ddcworker.h"

class QButtonGroup;
class QSlider;
struct MonitorRecord;

namespace Ui {
class ZDDCControlDlg;
}

class ZDDCControlDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZDDCControlDlg(QWidget *parent = nullptr);
    ~ZDDCControlDlg() override;

    // Runs the dialog for the monitor of the record: the one whose monitor handle belongs to the
    // record's adapter. False, showing nothing, when there is none or it cannot be opened.
    bool openForMonitor(const MonitorRecord &monitor);
    // Opens DDC/CI monitor number n, reads it and runs the dialog modally; true once it has closed,
    // false (nothing shown) when the monitor cannot be opened.
    bool openDisplay(int n);
    // Opens and reads the monitor without running the dialog (openDisplay's first half).
    bool loadDisplay(int n);

public slots:
    void slot_colorTempButtonClicked(int id);

protected:
    // Sends what is still queued and joins the worker before the dialog closes.
    void done(int result) override;

private slots:
    void on_sliderBrightness_valueChanged(int value);
    void on_sliderContrast_valueChanged(int value);
    void on_sliderR_valueChanged(int value);
    void on_sliderG_valueChanged(int value);
    void on_sliderB_valueChanged(int value);
    void on_sliderBrightness_sliderMoved(int position);
    void on_sliderContrast_sliderMoved(int position);
    void on_sliderR_sliderMoved(int position);
    void on_sliderG_sliderMoved(int position);
    void on_sliderB_sliderMoved(int position);
    void on_sliderBrightness_sliderReleased();
    void on_sliderContrast_sliderReleased();
    void on_sliderR_sliderReleased();
    void on_sliderG_sliderReleased();
    void on_sliderB_sliderReleased();
    void on_btnDefault_clicked();
    void on_btnCancel_clicked();
    void on_btnConfirm_clicked();

private:
    void send(DDCWorker::Control control, int value);
    void showReadings(const DDCReadings &readings);
    void showPreset(int code);
    void finishWorker();
    // A message box over the dialog, which stays open.
    void showFailure(const QString &text);

    std::unique_ptr<Ui::ZDDCControlDlg> ui;
    QButtonGroup *m_presetGroup = nullptr;
    DDCReadings m_saved;                 // as read when the dialog opened
    bool m_loaded = false;               // everything was read; preset clicks count from now on
    std::unique_ptr<DDCWorker> m_worker; // owns the interface once the monitor is read
    bool m_workerDone = false;           // joined: late re-reads are dropped
};
