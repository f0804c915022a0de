#pragma once
// The dial action editor: the modal dialog in which the user edits what one dial does. It shows
// four modes as rows (a check box, the left and the right action); a button opens the action
// editor for its side. OK hands back the checked modes that hold an action, in row order.
//
// The dialog works on its own copy of the modes: a changed action or a new description replaces
// the action in that copy (a description makes a renamed copy of the action), so the caller's
// record and action objects never change, and Cancel drops every edit.

#include <QDialog>
#include <array>
#include <memory>

#include "dialogs/dialactiondata.h"

class QCheckBox;
class ZRichButton;

namespace Ui {
class ZDialActionDlg;
}

class ZDialActionDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int modeCount = 4;

    explicit ZDialActionDlg(const DialActionData &data, QWidget *parent = nullptr);
    ~ZDialActionDlg() override;

    // Empty title, the modes OK collected (none before OK) and index 0. Hides QDialog::result();
    // the result code is QDialog::result().
    DialActionData result() const { return output; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void slotRBClickButton();
    void slotRBTitleTextFinished(const QString &text);

private:
    void loadModes();
    // The mode and side (0 left, 1 right) of a rich button; false for any other object.
    bool findButton(QObject *button, int &mode, int &side) const;
    TabletActionPtr &sideAction(int mode, int side);

    std::unique_ptr<Ui::ZDialActionDlg> ui;
    DialActionData input;
    DialActionData output;
    std::array<ActionPair, modeCount> modes;
    std::array<ZRichButton *, modeCount> leftButtons{};
    std::array<ZRichButton *, modeCount> rightButtons{};
    std::array<QCheckBox *, modeCount> checkBoxes{};
};
