/*
 * Lets the event's native virtual key decide the keypad mark.
 */
#include "widgets/capturedkey.h"

#include <QKeyEvent>

#include "widgets/hotkeynames.h"

int capturedKeyCode(const QKeyEvent &event)
{
    return keypadKeyFromVirtualKey(event.key(), event.nativeVirtualKey());
}
