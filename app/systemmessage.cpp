/*
 * Matches plain numbers, without the Windows headers, so it compiles on Linux too.
 */
#include "app/systemmessage.h"

namespace {

constexpr uint32_t WmDisplayChange = 0x007E;
constexpr uint32_t WmPowerBroadcast = 0x0218;
constexpr uintptr_t PbtApmResumeAutomatic = 0x0012;

} // namespace

SystemMessage classifySystemMessage(uint32_t message, uintptr_t wParam)
{
    if (message == WmDisplayChange)
        return SystemMessage::DisplayChanged;
    // wParam decides here: 0x0218 with 4 falls through to Other.
    if (message == WmPowerBroadcast && wParam == PbtApmResumeAutomatic)
        return SystemMessage::ResumedFromSleep;
    return SystemMessage::Other;
}
