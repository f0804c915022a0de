/*
 * Answers the system interface with direct Win32 calls. The class has no data members, so calls
 * share no state through it and need no lock of its own. Lookups that take several steps, such as
 * the version text and the code page conversions, ask for a size first, then fetch the data, and
 * return an empty string when the size or a lookup fails. Other code reaches the class only
 * through createStylinkSystem, as the base type.
 */
#include "wintab/stylinksystem.h"

#include <cstdio>
#include <vector>

#include <windows.h>

namespace {

HWND windowHandle(uint64_t window)
{
    // Window handles are 32-bit significant; the value stored zero-extended names the same window.
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
}

class StylinkSystem_Win32 : public StylinkSystem
{
public:
    uint64_t processId() const override { return GetCurrentProcessId(); }

    bool windowBelongsTo(uint64_t window, uint64_t processId) override
    {
        HWND handle = windowHandle(window);
        if (!handle || !IsWindow(handle))
            return false;
        DWORD owner = 0;
        // A zero thread id means the window ended after the IsWindow test; owner is then not
        // trusted.
        return GetWindowThreadProcessId(handle, &owner) != 0 && owner == processId;
    }

    bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) override
    {
        return PostMessageW(windowHandle(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) !=
               FALSE;
    }

    std::string hostModulePath() override
    {
        std::vector<char> buffer(MAX_PATH);
        for (;;) {
            const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
            if (length == 0)
                return std::string();
            // A path that does not fit is cut and the buffer's full size is returned, so only a
            // smaller length means a complete path.
            if (length < buffer.size())
                return std::string(buffer.data(), length);
            // The buffer doubles from 260 (520, 1040 and so on) and the last try is made with
            // 33280 bytes.
            if (buffer.size() >= 32768)
                return std::string();
            buffer.resize(buffer.size() * 2);
        }
    }

    std::string productVersion(const std::string &path) override
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        if (size == 0)
            return std::string();
        std::vector<char> data(size);
        if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()))
            return std::string();
        // One entry of the resource's translation table; the length test below makes sure that at
        // least the first is complete.
        struct Translation
        {
            WORD language;
            WORD codePage;
        };
        Translation *translations = nullptr;
        UINT length = 0;
        // The pointers that VerQueryValueA returns point into data, so they are valid only while
        // that buffer lives and are not freed separately.
        if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations),
                            &length) ||
            !translations || length < sizeof(Translation))
            return std::string();
        char query[64];
        // Language 0x0409 with code page 0x04B0 gives the block name 040904b0.
        std::snprintf(query, sizeof(query), "\\StringFileInfo\\%08lx\\%s",
                      static_cast<unsigned long>(translations[0].language) << 16 | translations[0].codePage,
                      "ProductVersion");
        char *text = nullptr;
        if (!VerQueryValueA(data.data(), query, reinterpret_cast<void **>(&text), &length) || !text || length == 0)
            return std::string();
        // Stops at the terminator but never reads beyond the reported length, and copies the text
        // before data is released.
        return std::string(text, strnlen(text, length));
    }

    uint32_t tickCount() override { return GetTickCount(); }

    VirtualScreen virtualScreen() override
    {
        VirtualScreen screen;
        // The origin is negative when a monitor lies to the left of or above the primary one.
        screen.x = GetSystemMetrics(SM_XVIRTUALSCREEN);
        screen.y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        screen.width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        screen.height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        return screen;
    }

    void showLockFailure() override { MessageBoxA(nullptr, "Wintab lock fail", "", MB_OK); }

    void debuggerOutput(const std::string &line) override { OutputDebugStringA((line + "\n").c_str()); }

    std::string toAnsi(const char16_t *text, size_t length) override
    {
        // The conversion call treats a zero length as an error, so empty text is answered here.
        if (length == 0)
            return std::string();
        const auto *wide = reinterpret_cast<const wchar_t *>(text);
        const int count = static_cast<int>(length);
        // The first call only measures. With an explicit count no terminator is added, so size is
        // exactly the length of the result.
        const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
        if (size <= 0)
            return std::string();
        std::string out(static_cast<size_t>(size), '\0');
        WideCharToMultiByte(CP_THREAD_ACP, 0, wide, count, &out[0], size, nullptr, nullptr);
        return out;
    }

    std::u16string fromAnsi(const char *text, size_t length) override
    {
        if (length == 0)
            return std::u16string();
        const int count = static_cast<int>(length);
        const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text, count, nullptr, 0);
        if (size <= 0)
            return std::u16string();
        std::wstring out(static_cast<size_t>(size), L'\0');
        MultiByteToWideChar(CP_THREAD_ACP, 0, text, count, &out[0], size);
        // wchar_t is 16 bits wide on Windows, so each unit is copied unchanged and surrogate pairs
        // stay intact.
        return std::u16string(out.begin(), out.end());
    }
};

} // namespace

std::shared_ptr<StylinkSystem> createStylinkSystem()
{
    return std::make_shared<StylinkSystem_Win32>();
}
