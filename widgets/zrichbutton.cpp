/*
 * A row with a title, an editable description, a content button and an optional icon button.
 * Callers fill it with setTexts and setIcon and listen to its signals. Clicks on either button
 * first end a running edit, so that the description is reported through titleTextFinished before
 * the click is. Return and Esc also end the edit by clearing its focus.
 */
#include "widgets/zrichbutton.h"

#include <QKeyEvent>
#include <limits>

#include "ui_zrichbutton.h"
#include "widgets/uihelpers.h"
#include "widgets/usertext.h"

namespace {

// Searched for literally in the style sheet: the spelling and spacing must match the sheet's, or
// hideIconButton leaves the corner square.
const QString squareCorner = QStringLiteral("border-bottom-left-radius: 0px;");
const QString roundCorner = QStringLiteral("border-bottom-left-radius: 12px;");
constexpr int iconSize = 24;
constexpr int titleLeft = 5;
constexpr int descriptionShift = 40;
constexpr int descriptionWidth = 260;

} // namespace

ZRichButton::ZRichButton(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZRichButton>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZRichButton.qss"));
    retranslate();
    ui->editTitle->installEventFilter(this);
    // Tab does not stop at the description; only a click, or a call from the program, starts
    // editing.
    ui->editTitle->setFocusPolicy(Qt::ClickFocus);
    // No length limit: typing and pasting leave out only what a settings file cannot keep.
    limitTypedText(ui->editTitle, std::numeric_limits<int>::max());
}

ZRichButton::~ZRichButton() = default;

void ZRichButton::setTexts(const QString &title, const QString &description, const QString &content)
{
    ui->labelTitle->setText(title);
    ui->editTitle->setText(description);
    ui->btnContent->setText(literalMnemonicText(content));
    // The tooltip gets the text as it is, without the doubling of "&" that the button's label
    // needs.
    ui->btnContent->setToolTip(content);
}

void ZRichButton::setIcon(const QPixmap &pixmap)
{
    ui->btnIcon->setIcon(QIcon(pixmap));
    ui->btnIcon->setIconSize(QSize(iconSize, iconSize));
}

void ZRichButton::setIconToolTip(const QString &text)
{
    ui->btnIcon->setToolTip(text);
}

void ZRichButton::setIconEnabled(bool on)
{
    ui->btnIcon->setEnabled(on);
}

void ZRichButton::setTitleEditEnabled(bool on)
{
    ui->editTitle->setEnabled(on);
}

// Lets the content button take over the icon button's room. The sizes come from the width at the
// time of the call and are not adapted later, so the row should have its final width by then.
void ZRichButton::hideIconButton()
{
    ui->btnIcon->hide();
    QString sheet = styleSheet();
    if (sheet.contains(squareCorner)) {
        sheet.replace(squareCorner, roundCorner);
        // The button gets its own copy of the row's sheet, with the round corner; the row's sheet
        // itself stays unchanged.
        ui->btnContent->setStyleSheet(sheet);
    }
    QPushButton *content = ui->btnContent;
    content->resize(width() - 2, content->height());
    content->move(1, content->y());
    ui->frameLine1->hide();
    QFrame *line = ui->frameLine2;
    line->resize(width() - 2, 1);
    line->move(1, line->y());
    ui->labelTitle->move(titleLeft, 1);
    QLineEdit *edit = ui->editTitle;
    // Relative to the present x: each call shifts the edit another 40 to the left, so call this
    // once per row.
    edit->move(edit->x() - descriptionShift, 1);
    edit->resize(descriptionWidth, edit->height());
}

void ZRichButton::retranslate()
{
    ui->editTitle->setPlaceholderText(tr("Custom description content"));
}

void ZRichButton::finishEditing()
{
    // Losing the focus makes the line edit emit editingFinished, which leads to titleTextFinished.
    if (ui->editTitle->hasFocus())
        ui->editTitle->clearFocus();
}

void ZRichButton::on_btnContent_clicked()
{
    finishEditing();
    emit clickButton();
}

void ZRichButton::on_btnIcon_clicked()
{
    finishEditing();
    emit clickIcon();
}

void ZRichButton::on_editTitle_editingFinished()
{
    emit titleTextFinished(ui->editTitle->text());
}

void ZRichButton::on_editTitle_returnPressed()
{
    ui->editTitle->clearFocus();
}

bool ZRichButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->editTitle && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Esc keeps what was typed rather than restoring the earlier text. Returning true stops
        // the key here, so a surrounding dialog does not close on it.
        ui->editTitle->clearFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZRichButton::paintEvent(QPaintEvent *)
{
    paintStyleSheetBackground(this);
}
