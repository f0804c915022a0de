/*
 * Numbers the mouse events, with separate values for wheel steps with and without Ctrl, and
 * defines the action that stores one of them.
 */
#pragma once
#include "config/tabletaction.h"

enum MouseActionEvent : int {
    MouseUndefined = 0,
    MouseLeftClick = 1,
    MouseMiddleClick = 2,
    MouseRightClick = 3,
    MouseLeftDoubleClick = 4,
    MouseWheelUp = 5,
    MouseWheelDown = 6,
    MouseCtrlWheelUp = 7,
    MouseCtrlWheelDown = 8,
};

class TabletMouseAction : public TabletAction
{
public:
    TabletMouseAction() = default;
    TabletMouseAction(const QString &tip, int event);

    QString displayText() const override;

    int event = MouseUndefined;
};
