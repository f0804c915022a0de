#pragma once
// Mouse gestures for the mapping preview's tests. QTest moves the mouse without buttons, so the
// move of a drag is sent as an event that carries the held left button.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

inline void moveMouse(QWidget *widget, QPoint to, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Press at `from`, move with the left button to `to`, release there.
inline void dragMouse(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    moveMouse(widget, to, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// A move with no button pressed.
inline void hoverMouse(QWidget *widget, QPoint to)
{
    moveMouse(widget, to, Qt::NoButton);
}
