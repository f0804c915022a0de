#pragma once
// The help page of the main window: the program's version and the help links.

#include <QWidget>
#include <memory>

#include "widgets/uilanguage.h"

namespace Ui {
class ZHelpPanel;
}

class ZHelpPanel : public QWidget, public UILanguage
{
    Q_OBJECT

public:
    explicit ZHelpPanel(QWidget *parent = nullptr);
    ~ZHelpPanel() override;

    void retranslate() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZHelpPanel> ui;
};
