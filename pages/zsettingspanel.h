#pragma once
// The settings page of the main window: the program-wide settings, which it saves on every change.

#include <QWidget>
#include <memory>

#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

namespace Ui {
class ZSettingsPanel;
}

class ZSettingsPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZSettingsPanel(QWidget *parent = nullptr);
    ~ZSettingsPanel() override;

    // Hides the diagnosis window (the tablet was removed).
    void hideDiagnose();

    void reloadFromConfiguration() override;
    // Hands the configuration to the input core and writes the model file and "comm.xml".
    void commitConfiguration() override;
    void retranslate() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZSettingsPanel> ui;
};
