/*
 * Builds a mouse action and turns its event number into a label. The constructor passes the kind,
 * the string "mouse" and the tip to the base class, while displayText depends on the stored number
 * alone and ignores the tip.
 */
#include "config/tabletmouseaction.h"

#include <QCoreApplication>

TabletMouseAction::TabletMouseAction(const QString &tip, int event)
    : TabletAction(ActionMouse, QStringLiteral("mouse"), tip), event(event)
{
}

QString TabletMouseAction::displayText() const
{
    switch (event) {
    case MouseLeftClick:
        return QCoreApplication::translate("QObject", "Left Click");
    case MouseMiddleClick:
        return QCoreApplication::translate("QObject", "Middle Click");
    case MouseRightClick:
        return QCoreApplication::translate("QObject", "Right Click");
    case MouseLeftDoubleClick:
        return QCoreApplication::translate("QObject", "Left Double Click");
    case MouseWheelUp:
        return QCoreApplication::translate("QObject", "Wheel Up");
    case MouseWheelDown:
        return QCoreApplication::translate("QObject", "Wheel Down");
    case MouseCtrlWheelUp:
        return QCoreApplication::translate("QObject", "Ctrl + Wheel Up");
    case MouseCtrlWheelDown:
        return QCoreApplication::translate("QObject", "Ctrl + Wheel Down");
    // MouseUndefined and numbers outside the enumeration, such as 9, end here and still get a
    // visible text.
    default:
        return QCoreApplication::translate("QObject", "Undefined");
    }
}
