#pragma once
// The session id that ends the names of the Wintab objects, so that only processes of one logon
// session meet.

#include <string>

// The decimal session id of the calling process, or an empty string when it cannot be queried.
std::string sessionIdString();

// base + "_" + session: the full name of a session object.
std::string sessionObjectName(const std::string &base, const std::string &session);
