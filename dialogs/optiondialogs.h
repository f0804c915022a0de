#pragma once
// What the three "More Options" dialogs share: the frameless window around their list of rows,
// and switch rows bound to a byte of the dialog's options record.

#include <QString>
#include <cstdint>

class QDialog;
class QWidget;
class ZRichItem;
class ZRichList;
class ZTitleBar;

// Frameless translucent window, the frame's shadow, the class's style sheet, a title bar with the
// close button only and the title (already translated by the caller).
void setUpOptionDialog(QDialog &dialog, QWidget *frame, ZTitleBar *titleBar, const QString &styleSheet,
                       const QString &title);

// Appends a switch row showing the byte; working the row stores its switch state (1 or 0) into the
// byte. The byte must outlive the row.
ZRichItem *addSwitchRow(ZRichList *list, const QString &title, const QString &caption, uint8_t &byte);
