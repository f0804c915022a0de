#pragma once
// "More Options" of the pen page: per-application pen settings, the pressure curve and FPS game
// support (mouse mode only).

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class ZPenOptionDlg;
}

// Four bytes, each 0 or 1.
struct PenOptions
{
    uint8_t app = 0;         // the pen part follows the per-application profiles
    uint8_t enable = 0;      // the pressure curve is used
    uint8_t relative = 0;    // the pen is in the relative (mouse) mode; only shown
    uint8_t gamesupport = 0; // FPS game support
};
static_assert(sizeof(PenOptions) == 4, "PenOptions is four bytes");

class ZPenOptionDlg : public QDialog
{
    Q_OBJECT

public:
    ZPenOptionDlg(const PenOptions &input, QWidget *parent = nullptr);
    ~ZPenOptionDlg() override;

    // The record as the rows left it.
    PenOptions options() const { return m_options; }

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    std::unique_ptr<Ui::ZPenOptionDlg> ui;
    PenOptions m_options;
};
