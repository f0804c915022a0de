/*
 * Builds the security attributes for the session's objects from the SID of this process's user,
 * and compares a pipe's owner and server session with that same user and the own session. Both
 * read the user from the process token. A failed system call ends in null attributes, an empty
 * string or false, so callers have to handle these results.
 */
#include "ipc/ownersecurity.h"

#include <vector>

#include "ipc/sessionsecurity.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace {

// The TOKEN_USER of this process's token, or empty.
std::vector<BYTE> ownTokenUser()
{
    std::vector<BYTE> buffer;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
    // The first call has no buffer and only reports the size needed; the user's SID has a variable
    // length.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size > 0) {
        buffer.resize(size);
        if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            buffer.clear();
    }
    CloseHandle(token);
    return buffer;
}

PSID userSid(std::vector<BYTE> &user)
{
    // The SID lies inside the buffer, so the vector must stay alive and unchanged while the
    // pointer is used.
    return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
}

} // namespace

struct OwnerSecurity::Impl
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Points at the descriptor above, so what attributes() returns is valid only as long as its
    // OwnerSecurity object.
    SECURITY_ATTRIBUTES attributes{};
};

OwnerSecurity::OwnerSecurity() : impl(std::make_unique<Impl>())
{
    const std::string sddl = sessionObjectSddl(currentUserSid());
    // On failure the descriptor stays null, which is how attributes() later knows to return null.
    if (sddl.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl.c_str(), SDDL_REVISION_1,
                                                                              &impl->descriptor, nullptr))
        return;
    impl->attributes.nLength = sizeof(SECURITY_ATTRIBUTES);
    impl->attributes.lpSecurityDescriptor = impl->descriptor;
    impl->attributes.bInheritHandle = FALSE;
}

OwnerSecurity::~OwnerSecurity()
{
    if (impl->descriptor)
        LocalFree(impl->descriptor);
}

void *OwnerSecurity::attributes() const
{
    return impl->descriptor ? &impl->attributes : nullptr;
}

std::string currentUserSid()
{
    std::vector<BYTE> user = ownTokenUser();
    PSID sid = userSid(user);
    char *text = nullptr;
    if (!sid || !ConvertSidToStringSidA(sid, &text))
        return std::string();
    std::string result(text);
    LocalFree(text);
    return result;
}

bool isPipeServerOfSameUserAndSession(void *pipe)
{
    ULONG server = 0;
    DWORD ownSession = 0;
    DWORD serverSession = 0;
    // Sessions are compared before the owner is read: a server in session 1 and a client in
    // session 2 give false even for the same user.
    if (!GetNamedPipeServerProcessId(pipe, &server) || !ProcessIdToSessionId(GetCurrentProcessId(), &ownSession) ||
        !ProcessIdToSessionId(server, &serverSession) || ownSession != serverSession)
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    std::vector<BYTE> user = ownTokenUser();
    PSID own = userSid(user);
    const bool same = owner && own && EqualSid(owner, own);
    // The owner SID points into this descriptor, so it is freed only after the comparison.
    LocalFree(descriptor);
    return same;
}
