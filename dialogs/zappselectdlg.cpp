#include "dialogs/zappselectdlg.h"

#include "ui_zappselectdlg.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

ZAppSelectDlg::ZAppSelectDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZAppSelectDlg>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZAppSelectDlg.qss"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->asdFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->asdWidgetTitle->setButtons(ZTitleBar::CloseButton);
    ui->asdWidgetTitle->setTitle(tr("Application"));
}

ZAppSelectDlg::~ZAppSelectDlg() = default;

void ZAppSelectDlg::on_btnOK_clicked()
{
    accept();
}

void ZAppSelectDlg::on_btnCancel_clicked()
{
    reject();
}
