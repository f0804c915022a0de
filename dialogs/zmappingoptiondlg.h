#pragma once
// "More Options" of the mapping page: numbers on the screens, so that the user can tell them apart,
// and the pen display's colour dialog.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <cstdint>
#include <memory>

class ZScreenDetectDlg;

namespace Ui {
class ZMappingOptionDlg;
}

struct MappingOptions
{
    int rotation = 0;       // the mapping's rotation, returned unchanged
    int screenIndex = 0;    // the monitor selected on the mapping page, in the current monitor list
    uint8_t penDisplay = 0; // the connected tablet is a pen display
    uint8_t ownMonitor = 0; // the selected monitor is a pen display
};

class ZMappingOptionDlg : public QDialog
{
    Q_OBJECT

public:
    ZMappingOptionDlg(const MappingOptions &input, QWidget *parent = nullptr);
    ~ZMappingOptionDlg() override;

    // The record (the dialog changes none of it).
    MappingOptions options() const { return m_options; }

    // The screen numbers shown by the last identification. They have no parent and close (and free)
    // themselves after two seconds, also after this dialog is gone; a closed one reads null.
    QList<QPointer<ZScreenDetectDlg>> screenOverlays() const { return m_overlays; }

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    void identifyScreens();
    void openColorDialog();

    std::unique_ptr<Ui::ZMappingOptionDlg> ui;
    MappingOptions m_options;
    QList<QPointer<ZScreenDetectDlg>> m_overlays;
};
