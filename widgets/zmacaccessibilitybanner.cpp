/*
 * Shows one instruction picture at a time, chosen by permission and language. The constructor, the
 * language change and both buttons go through showInstruction, which reads the current language at
 * each call and does not store the permission. setBannerVisible keeps the one-second timer running
 * only while the banner is switched on.
 */
#include "widgets/zmacaccessibilitybanner.h"

#include <QPixmap>

#include "config/tabletlanguage.h"
#include "ui_zmacaccessibilitybanner.h"
#include "widgets/uihelpers.h"

ZMacAccessibilityBanner::ZMacAccessibilityBanner(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZMacAccessibilityBanner>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZMacAccessibilityBanner.qss"));
    // Connected by hand: the on_..._clicked slots are matched by object name in setupUi, which
    // does not cover this timer.
    connect(&timer, &QTimer::timeout, this, &ZMacAccessibilityBanner::slotTimeout);

    const QPixmap warning(QStringLiteral(":/res/image/comm/macOS/exclaim_64x64.png"));
    if (!warning.isNull()) {
        // Expanding fills the whole label; the picture may exceed it in one direction when the
        // proportions differ.
        ui->labExclaim->setPixmap(
            warning.scaled(ui->labExclaim->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }
    showInstruction(Permission::Accessibility);
}

ZMacAccessibilityBanner::~ZMacAccessibilityBanner() = default;

void ZMacAccessibilityBanner::setBannerVisible(bool on)
{
    if (on) {
        show();
        timer.start(1000);
    } else {
        timer.stop();
        hide();
    }
}

void ZMacAccessibilityBanner::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi does not choose the picture, so it is set again here; a screen-recording
    // picture on show gives way to the accessibility one.
    showInstruction(Permission::Accessibility);
}

void ZMacAccessibilityBanner::on_btnAccessibility_clicked()
{
    showInstruction(Permission::Accessibility);
}

void ZMacAccessibilityBanner::on_btnScreenRecording_clicked()
{
    showInstruction(Permission::ScreenRecording);
}

void ZMacAccessibilityBanner::slotTimeout()
{
    // Nothing asks for these permissions here: the banner never shows on this system.
}

void ZMacAccessibilityBanner::showInstruction(Permission permission)
{
    const QString picture =
        permission == Permission::Accessibility ? QStringLiteral("accessibility") : QStringLiteral("screen");
    // Every language other than Simplified Chinese gets the "en" pictures.
    const QString variant = tabletLanguage.currentLanguage == TabletLanguage::SimplifiedChinese ? QStringLiteral("cn")
                                                                                                : QStringLiteral("en");
    // ScreenRecording in Simplified Chinese gives privacy_screen_cn.png. The #imgFrame selector
    // keeps the image off the frame's children.
    ui->imgFrame->setStyleSheet(
        QStringLiteral("#imgFrame {image:url(:/res/image/comm/macOS/privacy_%1_%2.png);}").arg(picture, variant));
}
