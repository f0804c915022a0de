#pragma once
// The notice that stands in for the main window while no tablet is open. The main window
// creates it once and decides when it is visible.

#include <QDialog>
#include <memory>

#include "widgets/uilanguage.h"

namespace Ui {
class ZNotDetectedDlg;
}

class ZNotDetectedDlg : public QDialog, public UILanguage
{
    Q_OBJECT

public:
    explicit ZNotDetectedDlg(QWidget *parent = nullptr);
    ~ZNotDetectedDlg() override;

    void retranslate() override;

private:
    std::unique_ptr<Ui::ZNotDetectedDlg> ui;
};
