#include "pages/zmappingpanel.h"

#include "app/mainwindow.h"
#include "pages/pageutils.h"
#include "ui_zmappingpanel.h"
#include "widgets/uihelpers.h"

ZMappingPanel::ZMappingPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZMappingPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZMappingPanel.qss"));
    if (mainWindowInstance)
        connect(&mainWindowInstance->appLogic, &AppLogic::switchScreen, this, &ZMappingPanel::selectNextScreen,
                Qt::QueuedConnection);
}

ZMappingPanel::~ZMappingPanel() = default;

void ZMappingPanel::checkScreenChange()
{
    // The page lists no monitor whose orientation could have changed.
}

void ZMappingPanel::selectNextScreen()
{
    // The page lists no monitors to step through.
}

void ZMappingPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
}

void ZMappingPanel::commitConfiguration()
{
    applyToInputCore();
}

void ZMappingPanel::retranslate()
{
    ui->retranslateUi(this);
}

void ZMappingPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
