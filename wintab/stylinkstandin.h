#pragma once
// The stand-in of the system for Stylink where there is no Windows: the system of the Linux library
// and the controllable system of the tests on both platforms. Windows are ids in a process-wide
// registry, each owned by a process id and keeping the messages posted to it until a test takes them;
// the host path, version resources, tick count and virtual screen are what the stand-in was given; the
// ANSI code page is UTF-8; the lock-failure box is counted; the debugger's lines go to standard error.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "wintab/stylinksystem.h"

struct PostedMessage
{
    uint64_t window = 0;
    uint32_t message = 0;
    uint64_t wParam = 0;
    uint64_t lParam = 0;
};

// A new stand-in window of the process (ids are never reused).
uint64_t createStandInWindow(uint64_t processId);
// Ends a window: it no longer counts as a window and its queued messages are dropped.
void destroyStandInWindow(uint64_t window);
// The messages posted to a window since the last call, oldest first.
std::vector<PostedMessage> takeStandInMessages(uint64_t window);

class StylinkStandIn : public StylinkSystem
{
public:
    explicit StylinkStandIn(uint64_t processId, std::string hostPath = std::string());

    uint64_t processId() const override { return process; }
    bool windowBelongsTo(uint64_t window, uint64_t processId) override;
    bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) override;
    std::string hostModulePath() override;
    std::string productVersion(const std::string &path) override;
    uint32_t tickCount() override;
    VirtualScreen virtualScreen() override;
    void showLockFailure() override;
    void debuggerOutput(const std::string &line) override;
    std::string toAnsi(const char16_t *text, size_t length) override;
    std::u16string fromAnsi(const char *text, size_t length) override;

    void setHostModulePath(std::string path);
    void setProductVersion(const std::string &path, std::string version);
    void setTickCount(uint32_t ticks);
    void setVirtualScreen(VirtualScreen screen);
    int lockFailureBoxes() const;

private:
    const uint64_t process;
    mutable std::mutex mutex;
    std::string modulePath;
    std::map<std::string, std::string> versions;
    std::optional<uint32_t> fixedTicks;
    VirtualScreen screen{0, 0, 1920, 1080};
    int lockFailures = 0;
};
