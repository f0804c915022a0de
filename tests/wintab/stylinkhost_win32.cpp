/*
 * Loads the Stylink library into the test's own process and drives it through the functions it
 * exports by name. The constructor loads the DLL and looks up five exports, and loaded() tells
 * whether all of that worked. The calls that follow go straight through the stored pointers
 * without a check, so loaded() has to be true before them. Context handles cross this interface as
 * 32-bit numbers and are turned back into pointer-sized values on the way in. Messages the library
 * posts are collected from the window's queue, and unload() ends the use of the library and waits
 * for it to leave the process.
 */
#include "tests/wintab/stylinkhost.h"

#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/common/testwindow.h"
#include "wintab/wintabdefs.h"

#include <windows.h>

namespace {

using InfoFunction = UINT(WINAPI *)(UINT, UINT, LPVOID);
using OpenFunction = void *(WINAPI *)(HWND, WintabLogContextA *, BOOL);
using PacketsFunction = int(WINAPI *)(void *, int, LPVOID);
using CloseFunction = BOOL(WINAPI *)(void *);

std::string libraryPath()
{
    return siblingFile(OX_STYLINK_LIBRARY);
}

// GetProcAddress gives null for a missing export, and that null is passed on for loaded() to find.
// The step through void * lets the generic function pointer become one with another signature.
template <typename T> T function(HMODULE module, const char *name)
{
    return reinterpret_cast<T>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

} // namespace

struct StylinkHost::Impl
{
    // One reference from LoadLibraryA, or null when loading failed or unload() gave it back.
    HMODULE module = nullptr;
    // These pointers lead into the module and are good only while it is loaded. unload() clears
    // the module alone, which is why loaded() tests the module as well as the pointers.
    InfoFunction info = nullptr;
    OpenFunction open = nullptr;
    PacketsFunction packetsGet = nullptr;
    PacketsFunction packetsPeek = nullptr;
    CloseFunction close = nullptr;
};

StylinkHost::StylinkHost() : impl(std::make_unique<Impl>())
{
    impl->module = LoadLibraryA(libraryPath().c_str());
    if (!impl->module)
        return;
    impl->info = function<InfoFunction>(impl->module, "WTInfoA");
    impl->open = function<OpenFunction>(impl->module, "WTOpenA");
    impl->packetsGet = function<PacketsFunction>(impl->module, "WTPacketsGet");
    impl->packetsPeek = function<PacketsFunction>(impl->module, "WTPacketsPeek");
    impl->close = function<CloseFunction>(impl->module, "WTClose");
}

StylinkHost::~StylinkHost()
{
    // After unload() the module is null, so its reference is not given back a second time.
    if (impl->module)
        FreeLibrary(impl->module);
}

bool StylinkHost::loaded() const
{
    return impl->module && impl->info && impl->open && impl->packetsGet && impl->packetsPeek && impl->close;
}

uint64_t StylinkHost::processId() const
{
    // The library runs inside this process, so the caller's process id is the one it sees.
    return GetCurrentProcessId();
}

std::vector<std::string> StylinkHost::serverArguments() const
{
    // The library meets the objects of its real session; each Windows build tree runs its tests in a
    // Wine prefix of its own, and only this test uses that session there.
    return {};
}

uint64_t StylinkHost::createWindow()
{
    return createTestWindow();
}

unsigned StylinkHost::info(unsigned category, unsigned index, void *out)
{
    return impl->info(category, index, out);
}

uint32_t StylinkHost::open(uint64_t window, WintabLogContextA *context, bool enable)
{
    // The cast goes through uintptr_t because a 32-bit build has pointers narrower than the 64-bit
    // window value.
    HWND handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(impl->open(handle, context, enable)));
}

int StylinkHost::packetsGet(uint32_t handle, int max, void *packets)
{
    return impl->packetsGet(reinterpret_cast<void *>(static_cast<uintptr_t>(handle)), max, packets);
}

int StylinkHost::packetsPeek(uint32_t handle, int max, void *packets)
{
    return impl->packetsPeek(reinterpret_cast<void *>(static_cast<uintptr_t>(handle)), max, packets);
}

bool StylinkHost::close(uint32_t handle)
{
    return impl->close(reinterpret_cast<void *>(static_cast<uintptr_t>(handle))) != FALSE;
}

// Empties the queue without waiting. PeekMessageW sees just the calling thread's windows, so this
// has to run on the thread that created the window.
std::vector<HostMessage> StylinkHost::takeMessages(uint64_t window)
{
    std::vector<HostMessage> messages;
    HWND handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
    MSG message;
    while (PeekMessageW(&message, handle, 0, 0, PM_REMOVE)) {
        // Wintab messages are recorded, everything else goes to the window procedure. A WM_PAINT,
        // for one, stays pending until it is handled, and dropping it here would keep the loop
        // running.
        if (message.message >= WT_PACKET && message.message <= WT_CSRCHANGE)
            messages.push_back(HostMessage{message.message, static_cast<uint64_t>(message.wParam),
                                           static_cast<uint64_t>(message.lParam)});
        else
            DispatchMessageW(&message);
    }
    return messages;
}

std::string StylinkHost::versionText(const std::string &name) const
{
    // The version is read from the file on disk, so it does not depend on whether the library is
    // loaded.
    const std::string path = libraryPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0)
        return std::string();
    std::vector<char> data(size);
    char *text = nullptr;
    UINT length = 0;
    // 040904B0 selects the string table for US English in Unicode. A name that is not in that
    // table gives an empty string.
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
        !VerQueryValueA(data.data(), ("\\StringFileInfo\\040904B0\\" + name).c_str(), reinterpret_cast<void **>(&text),
                        &length) ||
        !text)
        return std::string();
    // The text points into data, so it is copied before that buffer goes away.
    return std::string(text);
}

bool StylinkHost::unload()
{
    if (!impl->module)
        return true;
    FreeLibrary(impl->module);
    // Cleared so that loaded() turns false and the destructor leaves the module alone.
    impl->module = nullptr;
    // The library's pipe threads hold it until they have ended; then it goes.
    return waitFor([] { return GetModuleHandleA("Stylink.dll") == nullptr; });
}
