#pragma once
// A compact number field with a caption before and a unit after it (the mapping page's area
// fields). Its valueChanged follows the spin box's.

#include <QWidget>
#include <memory>

namespace Ui {
class ZUnitEdit;
}

class ZUnitEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ZUnitEdit(QWidget *parent = nullptr);
    ~ZUnitEdit() override;

    int value() const;
    // Signals valueChanged only when the value changes.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setCaption(const QString &text);
    void setUnit(const QString &text);
    void setEditEnabled(bool on);

signals:
    void valueChanged(int i);

private slots:
    void on_editValue_editingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::ZUnitEdit> ui;
};
