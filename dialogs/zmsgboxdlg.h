#pragma once
// A message box with the program's look. The caller sets the title, text, icon and buttons
// and runs it with exec. The box sizes itself around its text in the styled font (a long text
// wraps) and is never smaller than 360 x 160.

#include <QMessageBox>

class ZMsgboxDlg : public QMessageBox
{
    Q_OBJECT

public:
    static constexpr int minimumWidth = 360;
    static constexpr int minimumHeight = 160;

    ZMsgboxDlg();
    explicit ZMsgboxDlg(QWidget *parent);
    ~ZMsgboxDlg() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyStyle();
};
