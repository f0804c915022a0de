#include "app/systemmessage.h"

// Linux has no window messages: the display changes reach the program through Qt's screens, and
// there is no resume message to act on.
bool readWindowsMessage(const QByteArray &, void *, uint32_t &, uintptr_t &)
{
    return false;
}
