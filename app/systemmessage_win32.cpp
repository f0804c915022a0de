/*
 * Unpacks a native event's MSG into the values classifySystemMessage takes.
 */
#include "app/systemmessage.h"

#include <windows.h>

bool readWindowsMessage(const QByteArray &eventType, void *message, uint32_t &number, uintptr_t &wParam)
{
    // Guards the cast below; on false both outputs stay unwritten.
    if (eventType != "windows_generic_MSG" || message == nullptr)
        return false;
    const MSG *msg = static_cast<const MSG *>(message);
    number = msg->message;
    wParam = uintptr_t(msg->wParam);
    return true;
}
