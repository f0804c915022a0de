#pragma once
// "More Options" of the hotkey page: whether the hotkeys follow the per-application profiles and
// whether the tablet's keys, dial, dial sensitivity and touch areas are used.

#include <QDialog>
#include <cstdint>
#include <memory>

class ZRichItem;

namespace Ui {
class ZHotkeyOptionDlg;
}

// Eight bytes, each 0 or 1. The "available" bytes describe the device and are only shown.
struct HotkeyOptions
{
    uint8_t app = 0;             // the hotkey bindings follow the per-application profiles
    uint8_t keyAvailable = 1;    // the device has express keys
    uint8_t featureKey = 0;      // use the tablet keys
    uint8_t dialAvailable = 1;   // the device has a dial
    uint8_t featureDial = 0;     // use the dial
    uint8_t dialSensitivity = 0; // adjust the sensitivity of the dial
    uint8_t touchAvailable = 1;  // the device has touch areas
    uint8_t featureTouch = 0;    // use the touch areas
};
static_assert(sizeof(HotkeyOptions) == 8, "HotkeyOptions is eight bytes");

class ZHotkeyOptionDlg : public QDialog
{
    Q_OBJECT

public:
    ZHotkeyOptionDlg(const HotkeyOptions &input, QWidget *parent = nullptr);
    ~ZHotkeyOptionDlg() override;

    // The record as the rows left it; read after exec.
    HotkeyOptions options;

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    std::unique_ptr<Ui::ZHotkeyOptionDlg> ui;
    ZRichItem *m_dialSensitivityRow = nullptr;
};
