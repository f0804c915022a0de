#pragma once
// The pen page of the main window: the pen part of the current configuration (pressure curve and
// its presets, the two pen buttons globally or per application profile, the pressure mode, Windows
// Ink, the mouse mode and its speed, the pen options), the application combo that it shares with
// the hotkey page, and the pen's live pressure. Every edit is committed at once; Save writes the
// files. GUI thread only.

#include <QVariant>
#include <QWidget>
#include <memory>

#include "config/tabletaction.h"
#include "pages/pageutils.h"
#include "service/hid/tabletdeviceinfo.h"
#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

class QComboBox;
class ZRichButton;

namespace Ui {
class ZPenPanel;
}

class ZPenPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    // Pen button ids: the rows' order on the pen, from the tip.
    static constexpr quint16 lowerButton = 1;
    static constexpr quint16 upperButton = 2;

    explicit ZPenPanel(QWidget *parent = nullptr);
    ~ZPenPanel() override;

    // The application combo; the main window keeps it at the hotkey page's row.
    QComboBox *comboSpecApp() const;
    // Refills the application combo from the per-application profiles.
    void refreshAppList();
    // Shows the pressure of a pen packet (a TabletPenPacketWrapper) while the page is visible.
    void showLivePressure(const QVariant &data);

    void reloadFromConfiguration() override;
    void commitConfiguration() override;
    void retranslate() override;

private slots:
    void slotParamChanged();
    void slotButtonUpClickButton();
    void slotButtonDownClickButton();
    void slotRBTitleTextFinished(const QString &text);
    void on_btnMoreOptions_clicked();
    void on_btnRestoreDefault_clicked();
    void on_checkMouseMode_stateChanged(int arg1);
    void on_checkWindowsInk_stateChanged(int state);
    void on_sliderRelative_valueChanged(int value);
    void on_btnOK_clicked();
    void on_btnRestore_clicked();
    void on_comboSpecApp_currentIndexChanged(int index);
    void on_btnS2_clicked();
    void on_btnS1_clicked();
    void on_btnM0_clicked();
    void on_btnH1_clicked();
    void on_btnH2_clicked();
    void on_comboPenCapacity_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The profile whose pen-button map the rows show and edit: its index in appConfigures(), or -1
    // for the global map (the flag `app` clear, "All Applications" or "Edit Options...").
    int chosenProfile() const;
    // The action bound to a pen button in the chosen map; `found` tells whether the map has an
    // entry for it (an entry may hold no action).
    TabletActionPtr chosenAction(quint16 id, bool *found = nullptr) const;
    // Stores an entry in the chosen map (a profile under the profile list's mutex).
    void storeChosenAction(quint16 id, const TabletActionPtr &action);

    void refreshPenButtons(ZRichButton *row, quint16 id);
    void refreshBothRows();
    void showRowTexts(ZRichButton *row, quint16 id, const TabletActionPtr &action);
    void editButton(quint16 id);
    void applyPreset(double m);
    void showPenLayout();
    void retranslateCapacityItems();

    std::unique_ptr<Ui::ZPenPanel> ui;
    // The device that was current at the last reload (its dial count, whether it is a pen display).
    TabletDeviceInfo deviceInfo;
    LivePressureGate pressureGate;
};
