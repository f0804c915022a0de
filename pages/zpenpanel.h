#pragma once
// The pen page of the main window: the pen part of the current configuration, the application
// combo that it shares with the hotkey page, and the pen's live pressure.

#include <QVariant>
#include <QWidget>
#include <memory>

#include "pages/pageutils.h"
#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

class QComboBox;

namespace Ui {
class ZPenPanel;
}

class ZPenPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZPenPanel> ui;
    LivePressureGate pressureGate;
};
