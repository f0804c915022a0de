#include "dialogs/zmsgboxdlg.h"

#include "widgets/uihelpers.h"

ZMsgboxDlg::ZMsgboxDlg()
{
    applyStyle();
}

ZMsgboxDlg::ZMsgboxDlg(QWidget *parent) : QMessageBox(parent)
{
    applyStyle();
}

ZMsgboxDlg::~ZMsgboxDlg() = default;

void ZMsgboxDlg::applyStyle()
{
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZMsgboxDlg.qss"));
}
