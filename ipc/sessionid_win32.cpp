/*
 * Asks Terminal Services for the caller's session id, which arrives as a binary DWORD, and copies
 * it into decimal text before freeing the buffer.
 */
#include "ipc/sessionid.h"

#include <windows.h>
#include <wtsapi32.h>

std::string sessionIdString()
{
    LPSTR buffer = nullptr;
    DWORD size = 0;
    if (!WTSQuerySessionInformationA(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, WTSSessionId, &buffer, &size) ||
        !buffer)
        return std::string();
    std::string result;
    if (size >= sizeof(DWORD))
        result = std::to_string(*reinterpret_cast<const DWORD *>(buffer));
    WTSFreeMemory(buffer);
    return result;
}
