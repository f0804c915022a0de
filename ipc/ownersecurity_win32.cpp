#include "ipc/ownersecurity.h"

#include <vector>

#include <windows.h>

namespace {

// The TOKEN_USER of a process's token, or empty.
std::vector<BYTE> tokenUser(HANDLE process)
{
    std::vector<BYTE> buffer;
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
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
    return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
}

} // namespace

struct OwnerSecurity::Impl
{
    std::vector<BYTE> user;
    std::vector<BYTE> system;
    std::vector<BYTE> acl;
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};
    bool valid = false;
};

OwnerSecurity::OwnerSecurity() : impl(std::make_unique<Impl>())
{
    impl->user = tokenUser(GetCurrentProcess());
    PSID user = userSid(impl->user);
    if (!user || !IsValidSid(user))
        return;
    DWORD systemSize = SECURITY_MAX_SID_SIZE;
    impl->system.resize(systemSize);
    if (!CreateWellKnownSid(WinLocalSystemSid, nullptr, impl->system.data(), &systemSize))
        return;
    PSID system = impl->system.data();
    const DWORD aclSize =
        sizeof(ACL) + 2 * (sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD)) + GetLengthSid(user) + GetLengthSid(system);
    impl->acl.resize(aclSize);
    PACL acl = reinterpret_cast<PACL>(impl->acl.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION) || !AddAccessAllowedAce(acl, ACL_REVISION, GENERIC_ALL, user) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, GENERIC_ALL, system))
        return;
    if (!InitializeSecurityDescriptor(&impl->descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&impl->descriptor, TRUE, acl, FALSE))
        return;
    impl->attributes.nLength = sizeof(SECURITY_ATTRIBUTES);
    impl->attributes.lpSecurityDescriptor = &impl->descriptor;
    impl->attributes.bInheritHandle = FALSE;
    impl->valid = true;
}

OwnerSecurity::~OwnerSecurity() = default;

void *OwnerSecurity::attributes() const
{
    return impl->valid ? &impl->attributes : nullptr;
}

bool isProcessOfSameUserAndSession(unsigned long processId)
{
    DWORD ownSession = 0;
    DWORD peerSession = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &ownSession) || !ProcessIdToSessionId(processId, &peerSession) ||
        ownSession != peerSession)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    std::vector<BYTE> peer = tokenUser(process);
    CloseHandle(process);
    std::vector<BYTE> own = tokenUser(GetCurrentProcess());
    PSID peerSid = userSid(peer);
    PSID ownSid = userSid(own);
    return peerSid && ownSid && EqualSid(peerSid, ownSid);
}
