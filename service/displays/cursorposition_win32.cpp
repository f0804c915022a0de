/*
 * Asks Win32 for the cursor position anew on each call.
 */
#include "service/displays/cursorposition.h"

#include <windows.h>

bool systemCursorPosition(int &x, int &y)
{
    POINT point = {};
    if (!GetCursorPos(&point))
        return false;
    x = point.x;
    y = point.y;
    return true;
}
