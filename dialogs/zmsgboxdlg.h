#pragma once
// A message box with the program's look. The caller sets the title, text, icon and buttons
// and runs it with exec.

#include <QMessageBox>

class ZMsgboxDlg : public QMessageBox
{
    Q_OBJECT

public:
    ZMsgboxDlg();
    explicit ZMsgboxDlg(QWidget *parent);
    ~ZMsgboxDlg() override;

private:
    void applyStyle();
};
