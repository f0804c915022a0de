/*
 * Joins the two parts; an empty session still leaves the trailing underscore.
 */
#include "ipc/sessionid.h"

std::string sessionObjectName(const std::string &base, const std::string &session)
{
    return base + "_" + session;
}
