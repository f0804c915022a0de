#pragma once
// The mapping page of the main window: which monitor and which part of it the tablet drives.

#include <QWidget>
#include <memory>

#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

namespace Ui {
class ZMappingPanel;
}

class ZMappingPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZMappingPanel(QWidget *parent = nullptr);
    ~ZMappingPanel() override;

    // The system reported a display change: the selected monitor's orientation may have changed.
    void checkScreenChange();
    // The "Switch Monitor" action (queued from the input core's worker).
    void selectNextScreen();

    void reloadFromConfiguration() override;
    void commitConfiguration() override;
    void retranslate() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZMappingPanel> ui;
};
