/*
 * Wraps a spin box between two labels and passes its value and its change signal straight through,
 * keeping no copy of the number. Input focus is taken by a click and given up again when editing
 * ends.
 */
#include "widgets/zunitedit.h"

#include "ui_zunitedit.h"
#include "widgets/uihelpers.h"

ZUnitEdit::ZUnitEdit(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZUnitEdit>())
{
    ui->setupUi(this);
    setMinimumSize(96, 24);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZUnitEdit.qss"));
    // Leaves out Tab and the wheel as ways to gain focus.
    ui->editValue->setFocusPolicy(Qt::ClickFocus);
    connect(ui->editValue, QOverload<int>::of(&QSpinBox::valueChanged), this, &ZUnitEdit::valueChanged);
}

ZUnitEdit::~ZUnitEdit() = default;

int ZUnitEdit::value() const
{
    return ui->editValue->value();
}

void ZUnitEdit::setValue(int value)
{
    ui->editValue->setValue(value);
}

void ZUnitEdit::setRange(int minimum, int maximum)
{
    // A current value outside the new range is pulled to the nearest limit, which also signals
    // valueChanged.
    ui->editValue->setRange(minimum, maximum);
}

void ZUnitEdit::setCaption(const QString &text)
{
    ui->labelCaption->setText(text);
}

void ZUnitEdit::setUnit(const QString &text)
{
    ui->labelUnit->setText(text);
}

void ZUnitEdit::setEditEnabled(bool on)
{
    setEnabled(on);
    ui->editValue->setEnabled(on);
}

void ZUnitEdit::on_editValue_editingFinished()
{
    // The spin box reports the end of editing on Enter too, where it would otherwise keep the
    // focus.
    ui->editValue->clearFocus();
}

void ZUnitEdit::paintEvent(QPaintEvent *)
{
    paintStyleSheetBackground(this);
}
