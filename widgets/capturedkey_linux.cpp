#include "widgets/capturedkey.h"

#include <QKeyEvent>

#include "widgets/hotkeynames.h"

// X11 and offscreen key events carry no Windows virtual key: the keypad modifier tells.
int capturedKeyCode(const QKeyEvent &event)
{
    return keypadKeyFromModifiers(event.key(), event.modifiers());
}
