/*
 * Paints the model's picture with an outline over its keys, dials and touch areas, and turns mouse
 * events into selections. setTabletLayout supplies the component list that hit testing and
 * painting both walk in the same order. The selection is a shared pointer out of that list,
 * compared by identity when painting. The lit component is separate state: setComponentState sets
 * it, and either the timer or a later state ends it.
 */
#include "pages/zhotkeylayoutpanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "config/resourcecatalogue.h"
#include "config/tabletlayoutdial.h"
#include "config/tabletlayoutkey.h"
#include "config/tabletlayouttouch.h"
#include "pages/layoutviewrules.h"
#include "ui_zhotkeylayoutpanel.h"

namespace {

const QColor outlineColour(205, 245, 100);
const QColor fillColour(205, 245, 100, 180);

QPen outlinePen(qreal width)
{
    return QPen(outlineColour, width, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

ZHotkeyLayoutPanel::ZHotkeyLayoutPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ZHotkeyLayoutPanel>())
{
    ui->setupUi(this);
    timer.setSingleShot(true);
    timer.setInterval(kHighlightDurationMs);
    connect(&timer, &QTimer::timeout, this, &ZHotkeyLayoutPanel::clearHighlight);
    // The numbers match the touch event values that drawComponent switches on: 1 up, 2 down, 3
    // left, 4 right.
    arrowLeft = QPixmap(touchArrowPath(3));
    arrowRight = QPixmap(touchArrowPath(4));
    arrowUp = QPixmap(touchArrowPath(1));
    arrowDown = QPixmap(touchArrowPath(2));
}

ZHotkeyLayoutPanel::~ZHotkeyLayoutPanel() = default;

void ZHotkeyLayoutPanel::setTabletLayout(const TabletLayout &tablet)
{
    selected.reset();
    layout = tablet.body;
    if (!layout.components.isEmpty()) {
        // The selection must be set before the signal, because the page's slot reads it back. An
        // empty layout leaves it null and sends no signal.
        selected = layout.components.first();
        emit componentSelected();
    }
    const QPixmap *modelPicture = layout.model.isEmpty() ? nullptr : resourcePixmap(layout.model);
    picture = modelPicture ? *modelPicture : QPixmap();
    update();
}

void ZHotkeyLayoutPanel::setComponentState(const ComponentState &next)
{
    // A state that is turned down here also leaves a running highlight timer untouched.
    if (!replacesComponentState(state, next))
        return;
    state = next;
    // Starting a running timer begins its time again. An untimed state must stop it, or the
    // timeout of an earlier highlight would clear this one.
    if (isTimedHighlight(state))
        timer.start(kHighlightDurationMs);
    else
        timer.stop();
    update();
}

void ZHotkeyLayoutPanel::clearHighlight()
{
    state.number = 0;
    update();
    timer.stop();
}

// A press and a release select alike, and each selection is told to the page, so that the page's
// row never shows a component other than the selected one.
void ZHotkeyLayoutPanel::mousePressEvent(QMouseEvent *event)
{
    selectAt(event->pos());
}

void ZHotkeyLayoutPanel::mouseReleaseEvent(QMouseEvent *event)
{
    selectAt(event->pos());
}

void ZHotkeyLayoutPanel::selectAt(const QPoint &position)
{
    // There is no break: where rectangles overlap, the last match stays selected. A point outside
    // them all keeps the old selection.
    for (const TabletLayoutComponentPtr &component : qAsConst(layout.components)) {
        if (component->rect.contains(position)) {
            selected = component;
            emit componentSelected();
        }
    }
    update();
}

void ZHotkeyLayoutPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    for (const TabletLayoutComponentPtr &component : qAsConst(layout.components)) {
        drawComponent(painter, *component, component == selected);
        // The second pass adds the fill for a lit component. One that is also selected gets the
        // translucent fill twice and so looks denser.
        if (isComponentLit(*component, state))
            drawComponent(painter, *component, true);
    }
}

void ZHotkeyLayoutPanel::drawComponent(QPainter &painter, const TabletLayoutComponent &component, bool fill) const
{
    painter.setBrush(fill ? QBrush(fillColour) : QBrush(Qt::NoBrush));
    switch (component.type) {
    case LayoutKey:
        painter.setPen(outlinePen(1.2));
        // The unchecked casts rely on `type` matching the object's class.
        painter.drawPath(keyPath(static_cast<const TabletLayoutKey &>(component)));
        break;
    case LayoutDial:
        painter.setPen(outlinePen(1.5));
        painter.drawPath(dialPath(static_cast<const TabletLayoutDial &>(component)));
        break;
    case LayoutTouch: {
        const auto &touch = static_cast<const TabletLayoutTouch &>(component);
        painter.setPen(outlinePen(1.2));
        painter.drawRect(touch.rect);
        const QPixmap *arrow = nullptr;
        switch (touch.event) {
        case 1:
            arrow = &arrowUp;
            break;
        case 2:
            arrow = &arrowDown;
            break;
        case 3:
            arrow = &arrowLeft;
            break;
        case 4:
            arrow = &arrowRight;
            break;
        default:
            break;
        }
        if (arrow && !arrow->isNull())
            painter.drawPixmap(touchArrowTopLeft(touch.rect, arrowLeft.size()), *arrow);
        break;
    }
    default:
        break;
    }
}
