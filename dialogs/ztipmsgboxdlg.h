#pragma once
// The toast: one process-wide frameless window that shows a short text for about a second at
// the bottom of the screen under the cursor. Any thread may ask for it with showTip; the
// window itself lives and is touched on the GUI thread only. It never takes the focus, so
// input injected right after it still reaches the application in front.

#include <QDialog>
#include <QTimer>
#include <atomic>
#include <memory>

#include "widgets/guirelay.h"

namespace Ui {
class ZTipMsgboxDlg;
}

class ZTipMsgboxDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZTipMsgboxDlg(QWidget *parent = nullptr);
    ~ZTipMsgboxDlg() override;

    // Creates the process-wide toast once (GUI thread; the main window calls it). The toast
    // lives until the process ends.
    static void createTipInstance();
    // Shows the text in the process-wide toast; any thread. Does nothing before
    // createTipInstance.
    static void showTip(const QString &text);
    // The process-wide toast, or null before createTipInstance.
    static ZTipMsgboxDlg *tipInstance();

signals:
    void showMessage(QString text);

public slots:
    // Places and shows the toast with the text and restarts its countdown (GUI thread).
    void slotShowMessage(QString text);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotTick();

private:
    std::unique_ptr<Ui::ZTipMsgboxDlg> ui;
    QTimer timer;
    // Ticks since the toast was shown; 99 and above while it is hidden.
    std::atomic<int> ticks{99};
    // Brings showMessage from the thread that asked for the toast to the GUI thread.
    GuiRelay relay;
};
