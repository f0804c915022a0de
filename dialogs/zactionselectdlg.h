#pragma once
// The action editor: the modal dialog in which the user chooses what one binding does (a
// shortcut or typed text, a mouse click, a switch, a program, a media key, or nothing). It gets
// the binding's action and never changes it: OK builds a new action, which result() hands back.

#include <QDialog>
#include <memory>

#include "dialogs/actionselectdata.h"

class QListWidgetItem;
class ZHotkeyCaptureEdit;

namespace Ui {
class ZActionSelectDlg;
}

class ZActionSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZActionSelectDlg(const ActionSelectData &data, QWidget *parent = nullptr);
    ~ZActionSelectDlg() override;

    // The input title and flag with the action OK built (null for "Invalid"), or the input action
    // when the dialog was not accepted. Hides QDialog::result(); the result code is
    // QDialog::result().
    ActionSelectData result() const;

    // At most this many shortcuts in a keyboard action, and characters in a typed text.
    static constexpr int maximumShortcuts = 8;
    static constexpr int maximumTextLength = 255;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_asdMenu_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_asdMenu_itemClicked(QListWidgetItem *item);
    void on_btnAdd_clicked();
    void on_btnSub_clicked();
    void on_btnClear_clicked();
    void on_btnBrowse_clicked();
    void on_checkWin_stateChanged(int state);
    void on_checkTextMode_stateChanged(int state);
    void on_comboMisc_currentIndexChanged(int index);
    void on_asdTextEdit_textChanged();

private:
    void setUpWidgets();
    void loadAction();
    TabletActionPtr buildAction();
    TabletActionPtr buildKeyboardAction();
    TabletActionPtr buildCustomTool();

    std::unique_ptr<Ui::ZActionSelectDlg> ui;
    QString title;
    TabletActionPtr action;
    bool allowDialSwitch = false;
    QString loadedDisplayText;
    QString loadedTip;
};
