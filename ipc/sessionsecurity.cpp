/*
 * Builds the descriptor text with the SID as owner and first allowed account.
 */
#include "ipc/sessionsecurity.h"

std::string sessionObjectSddl(const std::string &userSid)
{
    if (userSid.empty())
        return std::string();
    return "O:" + userSid + "D:P(A;;GA;;;" + userSid + ")(A;;GA;;;SY)S:(ML;;NW;;;ME)";
}
