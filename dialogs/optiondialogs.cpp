/*
 * Gives option dialogs a common frameless window and ties each switch row directly to a byte in
 * the caller's record.
 */
#include "dialogs/optiondialogs.h"

#include <QDialog>

#include "widgets/uihelpers.h"
#include "widgets/zrichitem.h"
#include "widgets/zrichlist.h"
#include "widgets/ztitlebar.h"

void setUpOptionDialog(QDialog &dialog, QWidget *frame, ZTitleBar *titleBar, const QString &styleSheet,
                       const QString &title)
{
    dialog.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(frame, windowShadowColour(), windowShadowBlurRadius);
    applyStyleSheetFile(&dialog, styleSheet);
    titleBar->setButtons(ZTitleBar::CloseButton);
    titleBar->setTitle(title);
}

ZRichItem *addSwitchRow(ZRichList *list, const QString &title, const QString &caption, uint8_t &byte)
{
    auto *row = new ZRichItem(ZRichItem::Switch, title, caption);
    // Set before connecting, so showing the value does not write it back: a stored 5 shows as on
    // and stays 5 until the row is worked.
    row->setSwitchOn(byte != 0);
    // With the row as context, the connection ends when the row is destroyed.
    QObject::connect(row, &ZRichItem::activated, row, [row, &byte] { byte = row->isSwitchOn() ? 1 : 0; });
    list->addItem(row);
    return row;
}
