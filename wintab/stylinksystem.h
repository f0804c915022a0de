#pragma once
// What Stylink asks of the system: its process, windows and posted messages, the host program's path
// and version resource, the tick count, the virtual screen, the lock-failure box and the thread's ANSI
// code page. Windows answers in stylinksystem_win32.cpp; on Linux (and in the tests) the stand-in of
// stylinkstandin.h answers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct VirtualScreen
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class StylinkSystem
{
public:
    virtual ~StylinkSystem() = default;

    virtual uint64_t processId() const = 0;
    // True when window is a window and belongs to the process.
    virtual bool windowBelongsTo(uint64_t window, uint64_t processId) = 0;
    // Posts a message to a window's queue; false when it could not be posted.
    virtual bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) = 0;
    // The full path of the host program (its main module) in the ANSI code page; empty on failure.
    virtual std::string hostModulePath() = 0;
    // The "ProductVersion" text of a file's version resource (first language and code page), or empty.
    virtual std::string productVersion(const std::string &path) = 0;
    // Milliseconds since the system started (wraps).
    virtual uint32_t tickCount() = 0;
    virtual VirtualScreen virtualScreen() = 0;
    // Shows the "Wintab lock fail" box (no owner window, empty caption, OK button); returns when closed.
    virtual void showLockFailure() = 0;
    // One line for a debugger watching the process (nothing the user sees).
    virtual void debuggerOutput(const std::string &line) = 0;
    // Conversions with the thread's ANSI code page.
    virtual std::string toAnsi(const char16_t *text, size_t length) = 0;
    virtual std::u16string fromAnsi(const char *text, size_t length) = 0;
};

// The system of this platform (the Linux stand-in for this process on Linux).
std::shared_ptr<StylinkSystem> createStylinkSystem();
