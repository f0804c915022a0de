/*
 * Couples a scroll bar and a side list in both directions. A click goes through jumpToSection to
 * the scroll bar, and a change of the bar's value comes back to followScroll, which picks the row;
 * the jumping flag breaks that circle. A drag on the page sets the same scroll bar, so the list
 * follows it like any other scrolling.
 */
#include "pages/scrollsync.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int minimumDragStep = 2;

} // namespace

// Both ends count as inside, as in QRect, whose bottom() is top + height - 1. With top 100 and
// height 50 the rows are 100..149: a section over 0..99 is passed over, one that starts at 100 is
// taken. Empty rectangles never match.
int firstVisibleSection(const QVector<QRect> &sections, int top, int height)
{
    if (height <= 0)
        return -1;
    const int bottom = top + height - 1;
    for (int i = 0; i < sections.size(); ++i) {
        const QRect &section = sections.at(i);
        if (!section.isEmpty() && section.bottom() >= top && section.top() <= bottom)
            return i;
    }
    return -1;
}

int draggedScrollValue(int value, int minimum, int maximum, int lastY, int y)
{
    const int dy = y - lastY;
    if (std::abs(dy) < minimumDragStep)
        return value;
    // std::clamp requires ordered bounds, hence the std::max. Value 40 and a drag from 100 to 110
    // give 30.
    return std::clamp(value - dy, minimum, std::max(minimum, maximum));
}

ScrollSync::ScrollSync(QWidget *page, QListWidget *sideList, QScrollArea *area)
    : QObject(page), page(page), sideList(sideList), area(area)
{
    connect(sideList, &QListWidget::itemClicked, this, &ScrollSync::onSideItemClicked);
    connect(scrollBar(), &QScrollBar::valueChanged, this, &ScrollSync::followScroll);
    page->installEventFilter(this);
}

ScrollSync::~ScrollSync() = default;

QScrollBar *ScrollSync::scrollBar() const
{
    return area->verticalScrollBar();
}

void ScrollSync::setSections(const QVector<QWidget *> &sections)
{
    // The widgets are not owned: they must stay alive while they are in this list.
    sectionWidgets = sections;
}

void ScrollSync::onSideItemClicked(QListWidgetItem *item)
{
    jumpToSection(sideList->row(item));
}

void ScrollSync::jumpToSection(int row)
{
    QScrollBar *bar = scrollBar();
    int target = 0;
    if (row >= 0 && row < sectionWidgets.size() && area->widget())
        target = sectionWidgets.at(row)->mapTo(area->widget(), QPoint(0, 0)).y();
    target = std::clamp(target, bar->minimum(), std::max(bar->minimum(), bar->maximum()));
    // Only a real change of the value is ignored once: a jump to where the page already is must
    // not swallow the user's next scroll.
    if (target == bar->value())
        return;
    // Set before setValue, which emits valueChanged before it returns: followScroll runs inside
    // that call and clears the flag.
    jumping = true;
    bar->setValue(target);
}

void ScrollSync::followScroll()
{
    if (jumping) {
        jumping = false;
        return;
    }
    QWidget *content = area->widget();
    if (!content)
        return;
    QVector<QRect> rects;
    rects.reserve(sectionWidgets.size());
    for (QWidget *section : qAsConst(sectionWidgets))
        rects << QRect(section->mapTo(content, QPoint(0, 0)), section->size());
    const int first = firstVisibleSection(rects, scrollBar()->value(), area->viewport()->height());
    // setCurrentRow does not emit itemClicked, so a selection made here starts no jump.
    if (first >= 0 && first < sideList->count())
        sideList->setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
    else
        sideList->clearSelection();
}

// Returns false on each path, so the page still handles the events itself.
bool ScrollSync::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != page)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        dragging = true;
        lastY = mouse->y();
        page->setCursor(Qt::BlankCursor);
        return false;
    }
    case QEvent::MouseMove: {
        if (!dragging)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QScrollBar *bar = scrollBar();
        // lastY moves only when a step was taken, so slow moves add up: from 100, a move to 101
        // does nothing and the next to 102 scrolls by 2.
        if (std::abs(mouse->y() - lastY) >= minimumDragStep) {
            bar->setValue(draggedScrollValue(bar->value(), bar->minimum(), bar->maximum(), lastY, mouse->y()));
            lastY = mouse->y();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (dragging) {
            dragging = false;
            page->setCursor(Qt::ArrowCursor);
        }
        return false;
    default:
        return false;
    }
}
