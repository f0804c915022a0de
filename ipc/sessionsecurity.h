#pragma once
// The security of the session's Wintab objects (the shared block, the session mutex and the pipe
// instances), whichever process creates them, elevated or not.

#include <string>

// The security descriptor as SDDL text for the user whose string SID is given: owned by the user,
// full access for the user and the local system account and for nobody else (the list inherits
// nothing), and a medium mandatory label that forbids writing from below medium integrity. An elevated
// process's objects thus stay open to the same user's applications at medium integrity, which its
// default security (its administrators' list and high label) would lock out. Empty when the SID is.
std::string sessionObjectSddl(const std::string &userSid);
