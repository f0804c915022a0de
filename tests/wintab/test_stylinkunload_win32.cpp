// Unloading Stylink.dll: once the application's last context is closed, FreeLibrary unloads it and its
// slot is free. While a context is open the pipe client's threads keep the library loaded, so no
// detach runs and the context's slot stays in use.

#include <gtest/gtest.h>

#include <cstdint>

#include "ipc/wintabsharememory.h"
#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/common/testwindow.h"
#include "tests/ipc/ipctestsupport.h"
#include "wintab/wintabdefs.h"

#include <windows.h>

namespace {

using InfoFunction = UINT(WINAPI *)(UINT, UINT, LPVOID);
using OpenFunction = void *(WINAPI *)(HWND, WintabLogContextA *, BOOL);
using CloseFunction = BOOL(WINAPI *)(void *);

template <typename T> T function(HMODULE module, const char *name)
{
    return reinterpret_cast<T>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

// The slots of the session's block that this process holds.
int ownSlots(WintabShareMemory &memory)
{
    if (!memory.lock())
        return -1;
    int count = 0;
    for (const WintabContextSlot &slot : memory.view()->slots)
        count += slot.handle != 0 && slot.ownerPid == GetCurrentProcessId() ? 1 : 0;
    memory.unlock();
    return count;
}

TEST(StylinkUnload, LastCloseLetsTheLibraryUnload)
{
    WintabShareMemory memory; // the session's block, as the library maps it
    ASSERT_TRUE(memory.open());
    const std::string path = siblingFile(OX_STYLINK_LIBRARY);
    HMODULE module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr);
    const auto info = function<InfoFunction>(module, "WTInfoA");
    const auto open = function<OpenFunction>(module, "WTOpenA");
    const auto close = function<CloseFunction>(module, "WTClose");
    ASSERT_TRUE(info && open && close);

    // A context open, and the pipe client running (it starts with the first WTInfo).
    const uint64_t window = createTestWindow();
    ASSERT_NE(window, 0u);
    WintabLogContextA context{};
    ASSERT_EQ(info(WTI_DEFCONTEXT, 0, &context), sizeof(WintabLogContextA));
    void *handle = open(reinterpret_cast<HWND>(static_cast<uintptr_t>(window)), &context, TRUE);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ownSlots(memory), 1);

    // Freed with the context open: the pipe client's threads hold the library, no detach runs and the
    // slot stays in use.
    FreeLibrary(module);
    EXPECT_EQ(GetModuleHandleA("Stylink.dll"), module);
    EXPECT_EQ(ownSlots(memory), 1);

    // Loaded again it is the same library with the same context; closed, then freed, it goes.
    module = LoadLibraryA(path.c_str());
    ASSERT_EQ(module, GetModuleHandleA("Stylink.dll"));
    EXPECT_TRUE(close(handle));
    EXPECT_EQ(ownSlots(memory), 0);
    FreeLibrary(module);
    EXPECT_TRUE(waitFor([] { return GetModuleHandleA("Stylink.dll") == nullptr; }, kHangGuardMs));
    EXPECT_EQ(ownSlots(memory), 0);
    destroyTestWindow(window);
}

} // namespace
