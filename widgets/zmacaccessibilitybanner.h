#pragma once
// The banner that tells the user that the driver lacks system permissions and shows, as pictures,
// where to grant the accessibility and the screen-recording permission. It belongs to a desktop
// system that asks for such permissions; the main window keeps it hidden on the others.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "widgets/uilanguage.h"

namespace Ui {
class ZMacAccessibilityBanner;
}

class ZMacAccessibilityBanner : public QWidget, public UILanguage
{
    Q_OBJECT

public:
    explicit ZMacAccessibilityBanner(QWidget *parent = nullptr);
    ~ZMacAccessibilityBanner() override;

    // Shows the banner and starts its timer, or stops the timer and hides it.
    void setBannerVisible(bool on);

    // Sets the texts again and shows the accessibility picture in the current language.
    void retranslate() override;

private slots:
    void on_btnAccessibility_clicked();
    void on_btnScreenRecording_clicked();
    void slotTimeout();

private:
    enum class Permission { Accessibility, ScreenRecording };
    void showInstruction(Permission permission);

    std::unique_ptr<Ui::ZMacAccessibilityBanner> ui;
    QTimer timer;
};
