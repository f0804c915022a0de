/*
 * Sets up a frameless, fixed-size notice whose translucent background lets the shadow around its
 * inner frame show over the desktop.
 */
#include "dialogs/znotdetecteddlg.h"

#include "ui_znotdetecteddlg.h"
#include "widgets/uihelpers.h"
#include "widgets/ztitlebar.h"

ZNotDetectedDlg::ZNotDetectedDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::ZNotDetectedDlg>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZNotDetectedDlg.qss"));
    // This replaces all window flags, those QDialog set included, and would hide a window already
    // shown.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->nddFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->nddWidgetTitle->setButtons(ZTitleBar::CloseButton);
}

ZNotDetectedDlg::~ZNotDetectedDlg() = default;

void ZNotDetectedDlg::retranslate()
{
    ui->retranslateUi(this);
}
