#pragma once
// The screen number overlay: one large number near the bottom centre of one monitor, for two seconds,
// so that the user can tell the monitors apart. Modeless; the mapping options create one per monitor.

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class ZScreenDetectDlg;
}

// Where an overlay of the given size shows on a monitor (desktop coordinates): centred horizontally,
// its bottom edge 128 pixels above the monitor's.
QPoint screenIdPosition(const QRect &monitor, const QSize &overlay);

class ZScreenDetectDlg : public QDialog
{
    Q_OBJECT

public:
    // How long the number shows.
    static constexpr int showMs = 2000;

    explicit ZScreenDetectDlg(QWidget *parent = nullptr);
    ~ZScreenDetectDlg() override;

    // Shows the number on the monitor (desktop coordinates) and (re)starts the two seconds.
    void showScreenId(int number, const QRect &monitor);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::ZScreenDetectDlg> ui;
    QTimer m_timer{this};
};
