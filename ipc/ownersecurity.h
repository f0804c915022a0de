#pragma once
// Windows security of the session's objects (sessionsecurity.h) and the client's check of the pipe's
// server.

#include <memory>
#include <string>

class OwnerSecurity
{
public:
    OwnerSecurity();
    ~OwnerSecurity();
    OwnerSecurity(const OwnerSecurity &) = delete;
    OwnerSecurity &operator=(const OwnerSecurity &) = delete;

    // The SECURITY_ATTRIBUTES (the descriptor of sessionObjectSddl for this process's user, handles
    // not inheritable) to pass to a create call, or null when they could not be built.
    void *attributes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The string SID of this process's user, or empty.
std::string currentUserSid();

// True when the server of a connected client end runs in the caller's session and the pipe belongs to
// the caller's user. The user is the pipe's owner, which the server sets to its own user: unlike the
// server's token, it can be read when the server runs elevated and the client does not.
bool isPipeServerOfSameUserAndSession(void *pipe);
