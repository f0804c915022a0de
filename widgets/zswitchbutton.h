#pragma once
// The painted on/off switch of a settings row. A click (the mouse release) toggles it when it is
// clickable; setting it from code never signals.

#include <QWidget>
#include <memory>

namespace Ui {
class ZSwitchButton;
}

class ZSwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit ZSwitchButton(QWidget *parent = nullptr);
    ~ZSwitchButton() override;

    bool isOn() const { return on; }
    void setOn(bool on);
    bool isClickable() const { return clickable; }
    void setClickable(bool on);

signals:
    void stateChanged(bool s);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZSwitchButton> ui;
    bool on = false;
    bool clickable = true;
};
