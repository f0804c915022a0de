/*
 * Turns an edited description into a new action and leaves the old one untouched. Every path that
 * changes nothing returns the pointer it was given, so comparing pointers tells a caller whether
 * there is something to store.
 */
#include "dialogs/actionrename.h"

#include <QCoreApplication>
#include <QPushButton>

#include "config/settingsroom.h"
#include "config/tabletlanguage.h"
#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"
#include "widgets/usertext.h"

TabletActionPtr renamedAction(const TabletActionPtr &action, const QString &text, QWidget *parent)
{
    if (!action || text == action->tip || text == tabletLanguage.translateTip(action->tip))
        return action;
    const QString tip = storableUserText(text, UserTextKind::Attribute);
    // Cleaning can reduce the typed text to the tip already stored, so the comparison is repeated
    // before a copy is made.
    if (tip == action->tip)
        return action;
    TabletActionPtr copy = cloneAction(action);
    if (!copy)
        return action;
    copy->tip = tip;
    // The size check needs the finished copy; on refusal the copy is simply dropped.
    if (!replacementFitsSettingsFiles(action, copy)) {
        ZMsgboxDlg box(parent);
        box.setWindowTitle(QCoreApplication::translate("ZActionSelectDlg", "Description"));
        box.setText(QCoreApplication::translate("ZActionSelectDlg", "This text would make a settings file larger "
                                                                    "than %1, the largest that can be read.")
                        .arg(settingsFileLimitText()));
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ZActionSelectDlg", "OK"));
        runModal(box);
        return action;
    }
    return copy;
}
