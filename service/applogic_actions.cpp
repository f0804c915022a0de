// Execution of the bound actions: the pen's side buttons and the tablet's keys, dials and touch
// areas. Runs on AppLogic's worker only.
//
// Not built yet: every handler below does nothing and reports that nothing was handled. The worker
// already calls them at their places (handlePenButtons before a pen packet's reported copy is taken;
// the others before componentDataChanged is emitted).

#include "service/applogic.h"

bool AppLogic::handlePenButtons(uint8_t lowerButton, uint8_t upperButton)
{
    (void)lowerButton;
    (void)upperButton;
    return false;
}

bool AppLogic::handleKeyPacket(const TabletKeyPacket &packet)
{
    (void)packet;
    return false;
}

bool AppLogic::handleDialPacket(const TabletDialPacket &packet)
{
    (void)packet;
    return false;
}

bool AppLogic::handleTouchPacket(const TabletTouchPacket &packet)
{
    (void)packet;
    return false;
}
