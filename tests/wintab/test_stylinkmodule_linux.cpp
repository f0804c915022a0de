// The native shared library has the Wintab entry points: loaded by its path, asked for its identifier,
// refusing a context without a window, and unloaded again.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

#include "tests/common/childprocess.h"
#include "wintab/wintabdefs.h"

namespace {

// One test resolves each name of this table in the loaded library, then calls a few of the
// functions through pointer types it declares itself, with no window or server set up. Looking
// names up at run time means a lost export shows as a failed expectation carrying that name.
const char *const entryPoints[] = {
    "WTInfoA",
    "WTOpenA",
    "WTClose",
    "WTPacketsGet",
    "WTPacket",
    "WTEnable",
    "WTOverlap",
    "WTConfig",
    "WTGetA",
    "WTSetA",
    "WTExtGet",
    "WTExtSet",
    "WTSave",
    "WTRestore",
    "WTPacketsPeek",
    "WTDataGet",
    "WTDataPeek",
    "WTQueueSizeGet",
    "WTQueueSizeSet",
    "WTMgrOpen",
    "WTMgrClose",
    "WTMgrContextEnum",
    "WTMgrContextOwner",
    "WTMgrDefContext",
    "WTMgrDeviceConfig",
    "WTMgrExt",
    "WTMgrCsrEnable",
    "WTMgrCsrButtonMap",
    "WTMgrCsrPressureBtnMarks",
    "WTMgrCsrPressureResponse",
    "WTMgrCsrExt",
    "WTQueuePacketsEx",
    "WTMgrCsrPressureBtnMarksEx",
    "WTMgrConfigReplaceExA",
    "WTMgrPacketHookExA",
    "WTMgrPacketUnhook",
    "WTMgrPacketHookNext",
    "WTMgrDefContextEx",
    "WTInfoW",
    "WTOpenW",
    "WTGetW",
    "WTSetW",
    "WTMgrConfigReplaceExW",
    "WTMgrPacketHookExW",
};

TEST(StylinkModule, SharedLibraryHasTheWintabEntryPoints)
{
    // RTLD_NOW binds the library's undefined functions during the load, so an unresolved one fails
    // here with the dlerror text and not at a later call. RTLD_LOCAL keeps its symbols out of the
    // global scope.
    void *library = dlopen(siblingFile(OX_STYLINK_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char *name : entryPoints)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    EXPECT_EQ(dlsym(library, "stylinkReturnOne"), nullptr); // nothing else is visible
    EXPECT_EQ(dlsym(library, "sessionIdString"), nullptr);

    using Info = unsigned (*)(unsigned, unsigned, void *);
    using Open = void *(*)(void *, WintabLogContextA *, int);
    using Constant = int (*)();
    // dlsym gives an untyped address, so the alias must match the exported function's real
    // signature; the compiler can't check it.
    const auto info = reinterpret_cast<Info>(dlsym(library, "WTInfoA"));
    const auto open = reinterpret_cast<Open>(dlsym(library, "WTOpenA"));
    char identifier[40] = {};
    EXPECT_EQ(info(0, 0, nullptr), 2048u);
    // The size counts the terminator: six letters of "WINTAB" plus the zero make 7.
    EXPECT_EQ(info(WTI_INTERFACE, IFC_WINTABID, identifier), 7u);
    EXPECT_STREQ(identifier, "WINTAB");
    WintabLogContextA context{};
    EXPECT_EQ(open(nullptr, &context, 1), nullptr);
    EXPECT_EQ(reinterpret_cast<Constant>(dlsym(library, "WTMgrExt"))(), 1);
    EXPECT_EQ(reinterpret_cast<Constant>(dlsym(library, "WTMgrOpen"))(), 0);
    // The function pointers taken above must not be called after this.
    EXPECT_EQ(dlclose(library), 0);
}

} // namespace
