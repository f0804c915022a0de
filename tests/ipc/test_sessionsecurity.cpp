// The security of the session's objects: the descriptor's text, and on Windows the descriptor that the
// system makes of it and finds on the shared block, the session mutex and the pipe.

#include <gtest/gtest.h>

#include <string>

#include "ipc/sessionsecurity.h"

#ifdef _WIN32
#include "ipc/ipcserver.h"
#include "ipc/ownersecurity.h"
#include "ipc/wintabsharememory.h"
#include "tests/ipc/ipctestsupport.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#endif

namespace {

TEST(SessionSecurity, DescriptorText)
{
    // Owner, a protected list with the user and the local system account, a medium no-write-up label.
    EXPECT_EQ(sessionObjectSddl("S-1-5-21-1004336348-1177238915-682003330-1001"),
              "O:S-1-5-21-1004336348-1177238915-682003330-1001"
              "D:P(A;;GA;;;S-1-5-21-1004336348-1177238915-682003330-1001)(A;;GA;;;SY)"
              "S:(ML;;NW;;;ME)");
    EXPECT_EQ(sessionObjectSddl(""), "") << "no user, no descriptor (the system's default applies)";
}

#ifdef _WIN32

// Wine keeps the owner and the access list of a new object but not its mandatory label.
bool keepsObjectLabels()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") == nullptr;
}

// The owner and the access list as SDDL text.
std::string ownerAndListOf(PSECURITY_DESCRIPTOR descriptor)
{
    char *text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(
            descriptor, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &text, nullptr))
        return "(not convertible)";
    std::string result(text);
    LocalFree(text);
    return result;
}

// The mandatory label as "<integrity level>/<policy>", or "none".
std::string labelOf(PSECURITY_DESCRIPTOR descriptor)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    if (!GetSecurityDescriptorSacl(descriptor, &present, &list, &defaulted) || !present || !list)
        return "none";
    for (DWORD i = 0; i < list->AceCount; ++i) {
        void *ace = nullptr;
        if (!GetAce(list, i, &ace) || static_cast<ACE_HEADER *>(ace)->AceType != SYSTEM_MANDATORY_LABEL_ACE_TYPE)
            continue;
        auto *label = static_cast<SYSTEM_MANDATORY_LABEL_ACE *>(ace);
        PSID level = &label->SidStart;
        const DWORD rid = *GetSidSubAuthority(level, *GetSidSubAuthorityCount(level) - 1);
        return std::to_string(rid) + "/" + std::to_string(label->Mask);
    }
    return "none";
}

const std::string kMediumNoWriteUp =
    std::to_string(SECURITY_MANDATORY_MEDIUM_RID) + "/" + std::to_string(SYSTEM_MANDATORY_LABEL_NO_WRITE_UP);

// The system reads the text as it is meant, and the objects that this process creates carry it.
TEST(SessionSecurity, ObjectsCarryTheDescriptor)
{
    const std::string user = currentUserSid();
    const std::string sddl = sessionObjectSddl(user);
    ASSERT_FALSE(sddl.empty());
    const std::string ownerAndList = "O:" + user + "D:P(A;;GA;;;" + user + ")(A;;GA;;;SY)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr));
    EXPECT_EQ(ownerAndListOf(descriptor), ownerAndList);
    EXPECT_EQ(labelOf(descriptor), kMediumNoWriteUp);
    LocalFree(descriptor);

    TestRuntimeFolder folder;
    const IpcOptions options = testIpcOptions(folder);
    WintabShareMemory memory(options.session);
    ASSERT_TRUE(memory.open());
    IPCServer server(options);
    ASSERT_TRUE(server.start(nullptr, nullptr));

    enum class Kind { Mutex, Mapping, Pipe };
    struct ObjectCase
    {
        Kind kind;
        std::string name;
    };
    const ObjectCase cases[] = {
        {Kind::Mutex, sessionObjectName(kWintabShareMutexName, options.session)},
        {Kind::Mapping, sessionObjectName(kWintabShareMemoryName, options.session)},
        {Kind::Pipe, sessionObjectName(kWintabPipeName, options.session)},
    };
    for (const ObjectCase &c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE object = nullptr;
        if (c.kind == Kind::Mutex) {
            object = OpenMutexA(READ_CONTROL, FALSE, c.name.c_str());
        } else if (c.kind == Kind::Mapping) {
            object = OpenFileMappingA(READ_CONTROL, FALSE, c.name.c_str());
        } else {
            ASSERT_TRUE(waitFor([&] { return WaitNamedPipeA(c.name.c_str(), 50) != FALSE; }, kHangGuardMs));
            object = CreateFileA(c.name.c_str(), READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            if (object == INVALID_HANDLE_VALUE)
                object = nullptr;
        }
        ASSERT_NE(object, nullptr) << GetLastError();
        PSECURITY_DESCRIPTOR found = nullptr;
        ASSERT_EQ(GetSecurityInfo(object, SE_KERNEL_OBJECT,
                                  OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION | LABEL_SECURITY_INFORMATION,
                                  nullptr, nullptr, nullptr, nullptr, &found),
                  static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(ownerAndListOf(found), ownerAndList);
        if (keepsObjectLabels()) {
            EXPECT_EQ(labelOf(found), kMediumNoWriteUp);
        }
        LocalFree(found);
        CloseHandle(object);
    }
    server.stop();
}

#endif

} // namespace
