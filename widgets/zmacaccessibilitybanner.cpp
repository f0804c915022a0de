#include "widgets/zmacaccessibilitybanner.h"

#include "ui_zmacaccessibilitybanner.h"
#include "widgets/uihelpers.h"

ZMacAccessibilityBanner::ZMacAccessibilityBanner(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZMacAccessibilityBanner>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZMacAccessibilityBanner.qss"));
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
}
