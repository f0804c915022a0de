#pragma once
// A page whose content is a column of sections in a scroll area, with a side list of one item per
// section (the settings and the help page). ScrollSync keeps the two in step:
//   - a click on a side item scrolls to the top of its section (as far as the scroll bar goes);
//   - scrolling selects the side item of the first section that shows in the viewport, and only
//     it; the value change that a side click causes is ignored, so the clicked item stays selected;
//   - dragging the page with a mouse button held scrolls the content the other way (a drag down
//     shows what is above); moves of less than 2 pixels do nothing. The page shows a blank cursor
//     while it is dragged and the arrow afterwards.
// The drag takes the mouse events that reach the page itself (those its children leave), through an
// event filter on the page. GUI thread only.

#include <QObject>
#include <QRect>
#include <QVector>

class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QScrollBar;
class QWidget;

// The index of the first section (rectangles in the content's coordinates) that overlaps the rows
// top .. top + height - 1 of the content; -1 when none does.
int firstVisibleSection(const QVector<QRect> &sections, int top, int height);

// The scroll value after a drag from lastY to y: value - (y - lastY) within minimum .. maximum, or
// value itself when the pointer moved by less than 2 pixels.
int draggedScrollValue(int value, int minimum, int maximum, int lastY, int y);

class ScrollSync : public QObject
{
    Q_OBJECT

public:
    // Follows the side list's clicks and the area's vertical scroll bar, and filters the page's
    // mouse events. The page is the parent of the helper.
    ScrollSync(QWidget *page, QListWidget *sideList, QScrollArea *area);
    ~ScrollSync() override;

    // The sections in the order of the side items: widgets inside the area's content widget.
    void setSections(const QVector<QWidget *> &sections);
    const QVector<QWidget *> &sections() const { return sectionWidgets; }

    // Scrolls to the top of the section of that side row (0 for a row without section).
    void jumpToSection(int row);
    // Selects the side item of the first visible section, unless the change came from a jump.
    void followScroll();

    bool isDragging() const { return dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onSideItemClicked(QListWidgetItem *item);
    QScrollBar *scrollBar() const;

    QWidget *page;
    QListWidget *sideList;
    QScrollArea *area;
    QVector<QWidget *> sectionWidgets;
    bool jumping = false;
    bool dragging = false;
    int lastY = 0;
};
