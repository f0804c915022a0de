#pragma once
// The application picker: the dialog in which the user chooses the programs that get their own
// per-application profile. Run modally by the main window; OK accepts.

#include <QDialog>
#include <memory>

namespace Ui {
class ZAppSelectDlg;
}

class ZAppSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZAppSelectDlg(QWidget *parent = nullptr);
    ~ZAppSelectDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::ZAppSelectDlg> ui;
};
