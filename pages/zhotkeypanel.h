#pragma once
// The hotkey page of the main window: the bindings of the tablet's keys, dials and touch areas,
// globally or per application, and the application combo that it shares with the pen page.

#include <QVariant>
#include <QWidget>
#include <memory>

#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

class QComboBox;

namespace Ui {
class ZHotkeyPanel;
}

class ZHotkeyPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZHotkeyPanel(QWidget *parent = nullptr);
    ~ZHotkeyPanel() override;

    // The application combo; the main window keeps it at the pen page's row.
    QComboBox *comboSpecApp() const;
    // Refills the application combo from the per-application profiles.
    void refreshAppList();
    // The component that the user presses on the tablet (a TabletComponentPacketWrapper).
    void highlightComponent(const QVariant &data);
    // The input core asks to switch the dial's action pair (queued from its worker).
    void cycleDialAction(int id);

    void reloadFromConfiguration() override;
    void commitConfiguration() override;
    void retranslate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZHotkeyPanel> ui;
};
