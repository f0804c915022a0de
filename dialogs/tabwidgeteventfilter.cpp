/*
 * Returns true for the key presses it swallows, which ends their delivery to the watched object;
 * other events pass on to the base class.
 */
#include "dialogs/tabwidgeteventfilter.h"

#include <QKeyEvent>

bool TabWidgetEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift+Tab arrives as Backtab, and Ctrl+Shift+Tab turns the pages backwards.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
