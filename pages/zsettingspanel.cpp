#include "pages/zsettingspanel.h"

#include "config/configurefile.h"
#include "pages/pageutils.h"
#include "ui_zsettingspanel.h"
#include "widgets/uihelpers.h"

ZSettingsPanel::ZSettingsPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZSettingsPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZSettingsPanel.qss"));
}

ZSettingsPanel::~ZSettingsPanel() = default;

void ZSettingsPanel::hideDiagnose()
{
    // The page opens no diagnosis window.
}

void ZSettingsPanel::reloadFromConfiguration()
{
    UpdatingGuard guard(*this);
}

void ZSettingsPanel::commitConfiguration()
{
    if (isUpdating())
        return;
    applyToInputCore();
    saveConfigure();
}

void ZSettingsPanel::retranslate()
{
    ui->retranslateUi(this);
}

void ZSettingsPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
