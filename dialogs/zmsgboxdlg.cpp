#include "dialogs/zmsgboxdlg.h"

#include <QShowEvent>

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

// The message box fixes its size from its text when it is shown (the style sheet's fonts are in
// place by then); a short text still gets the box's minimum size.
void ZMsgboxDlg::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (width() < minimumWidth || height() < minimumHeight)
        setFixedSize(qMax(width(), minimumWidth), qMax(height(), minimumHeight));
}
