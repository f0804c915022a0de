#pragma once
// Windows security attributes for the session mutex and the pipe instances: full access for the user
// account of this process and for the local system account, nobody else; handles not inheritable.

#include <memory>

class OwnerSecurity
{
public:
    OwnerSecurity();
    ~OwnerSecurity();
    OwnerSecurity(const OwnerSecurity &) = delete;
    OwnerSecurity &operator=(const OwnerSecurity &) = delete;

    // The SECURITY_ATTRIBUTES to pass to a create call, or null when they could not be built.
    void *attributes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// True when the process runs in the caller's session under the caller's user account.
bool isProcessOfSameUserAndSession(unsigned long processId);
