#include "pages/zhelppanel.h"

#include "pages/pageutils.h"
#include "ui_zhelppanel.h"
#include "widgets/uihelpers.h"

ZHelpPanel::ZHelpPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZHelpPanel>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZHelpPanel.qss"));
}

ZHelpPanel::~ZHelpPanel() = default;

void ZHelpPanel::retranslate()
{
    ui->retranslateUi(this);
}

void ZHelpPanel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}
