/*
 * Stands in for a native title bar: it finds the window to act on, lays out its buttons by hand
 * and moves, minimises, closes or pins that window. The constructor attaches first and lays out
 * second, because the layout needs the width and the mask that attaching sets. Mouse events share
 * dragging and lastGlobalPos, while the pin button and the painting share pinned. Button positions
 * are computed only in applyButtons, from the bar's size at that moment.
 */
#include "widgets/ztitlebar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "ui_ztitlebar.h"
#include "widgets/uihelpers.h"

namespace {

constexpr int buttonSize = 24;
constexpr int buttonSpacing = 12;
constexpr int titleLeft = 12;
constexpr int titleGap = 14;

} // namespace

ZTitleBar::ZTitleBar(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZTitleBar>())
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZTitleBar.qss"));
    attachToWindow();
    applyButtons();
}

ZTitleBar::~ZTitleBar() = default;

void ZTitleBar::setButtons(int mask)
{
    buttonMask = mask;
    applyButtons();
}

void ZTitleBar::setTitle(const QString &text)
{
    titleText = text;
    ui->text->setText(text);
    if (attached)
        attached->setWindowTitle(text);
}

void ZTitleBar::setTitleToolTip(bool on)
{
    // The tip is a copy of the label's text at this moment; a later setTitle does not renew it.
    ui->text->setToolTip(on ? ui->text->text() : QString());
}

void ZTitleBar::attachToWindow()
{
    if (!attached) {
        for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            // Climbs to the nearest ancestor that either has no parent or has one of the two
            // lowest window flag bits set, so a window nested in another is found before the outer
            // one.
            if (!ancestor->parentWidget() || (ancestor->windowFlags() & 0x3)) {
                attached = ancestor;
                break;
            }
        }
    }
    if (QWidget *parent = parentWidget()) {
        resize(parent->width(), height());
        move(0, 0);
    }
    for (QPushButton *button : {ui->close, ui->max, ui->min, ui->set, ui->thumbtack}) {
        button->setText(QString());
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(buttonSize, buttonSize);
    }
    setMouseTracking(true);
    // Replaces the member's initial value, so a new bar shows minimise as well as close.
    buttonMask = DefaultButtons;
}

void ZTitleBar::applyButtons()
{
    ui->close->show();
    ui->max->setVisible(buttonMask & MaximizeButton);
    ui->min->setVisible(buttonMask & MinimizeButton);
    ui->set->setVisible(buttonMask & SettingsButton);
    ui->thumbtack->setVisible(buttonMask & PinButton);

    const std::pair<int, QPushButton *> order[] = {{CloseButton, ui->close},
                                                   {MaximizeButton, ui->max},
                                                   {MinimizeButton, ui->min},
                                                   {SettingsButton, ui->set},
                                                   {PinButton, ui->thumbtack}};
    const int y = (height() - buttonSize) / 2;
    int x = width();
    for (const auto &[bit, button] : order) {
        if (!(buttonMask & bit))
            continue;
        // Places the buttons from right to left, each with the spacing on its right. In a bar 400
        // wide and 36 high with the default mask, close lands at (364, 6) and minimise at (328,
        // 6). The title is then 314 wide and, starting at 12, ends at 326, just before the last
        // button.
        x -= button->width() + buttonSpacing;
        button->move(x, y);
    }
    ui->text->resize(x - titleGap, height());
    ui->text->move(titleLeft, 0);
}

QWidget *ZTitleBar::targetWindow()
{
    // The QPointer turns null when the attached window is destroyed; the bar's current top-level
    // widget then takes its place.
    return attached ? attached.data() : window();
}

void ZTitleBar::mousePressEvent(QMouseEvent *event)
{
    dragging = true;
    lastGlobalPos = event->globalPos();
}

void ZTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking delivers moves with no button held, so this flag is what tells a drag from
    // mere hovering.
    if (!dragging)
        return;
    QWidget *target = targetWindow();
    // Works in global coordinates, since local ones shift along with the window being moved. Each
    // move adds only the step since the last event.
    target->move(target->pos() + event->globalPos() - lastGlobalPos);
    lastGlobalPos = event->globalPos();
}

void ZTitleBar::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void ZTitleBar::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass that paints itself gets its style sheet background only by drawing this
    // primitive.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (pinned) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(235, 235, 235, 200));
        // Child widgets are painted after their parent, so this plate appears behind the pin
        // button.
        painter.drawRoundedRect(ui->thumbtack->geometry(), 3, 3);
    }
}

void ZTitleBar::on_min_clicked()
{
    targetWindow()->showMinimized();
}

void ZTitleBar::on_close_clicked()
{
    targetWindow()->close();
}

void ZTitleBar::on_thumbtack_clicked()
{
    pinned = !pinned;
    if (attached) {
        // Changing the flags hides a window: show it again.
        attached->setWindowFlags(pinned ? attached->windowFlags() | Qt::WindowStaysOnTopHint
                                        : attached->windowFlags() & ~Qt::WindowStaysOnTopHint);
        attached->show();
    }
    update();
}

void setTitleBarStyle(ZTitleBar *bar)
{
    // setStyleSheet replaces the bar's whole own sheet instead of adding to it.
    bar->setStyleSheet(QStringLiteral("ZTitleBar {background-color: transparent;border-top-left-radius: 8px;"
                                      "border-top-right-radius: 8px;border-bottom:none}"));
}
