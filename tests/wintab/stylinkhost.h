#pragma once
// The application's side of the end-to-end test. On Windows it loads Stylink.dll by its path and
// calls its exports, with a real window and message queue; on Linux it drives the same library logic
// in-process, with the stand-in's windows and a private session.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ipc/wintabformats.h"

struct HostMessage
{
    uint32_t message = 0;
    uint64_t wParam = 0;
    uint64_t lParam = 0;
};

class StylinkHost
{
public:
    StylinkHost();
    ~StylinkHost();
    StylinkHost(const StylinkHost &) = delete;
    StylinkHost &operator=(const StylinkHost &) = delete;

    bool loaded() const;
    uint64_t processId() const;
    // Arguments that make the test server meet this host (its session on Linux).
    std::vector<std::string> serverArguments() const;
    uint64_t createWindow();

    unsigned info(unsigned category, unsigned index, void *out);
    uint32_t open(uint64_t window, WintabLogContextA *context, bool enable);
    int packetsGet(uint32_t handle, int max, void *packets);
    int packetsPeek(uint32_t handle, int max, void *packets);
    bool close(uint32_t handle);
    // The Wintab messages that reached the window since the last call.
    std::vector<HostMessage> takeMessages(uint64_t window);
    // A string of the library file's version resource (Windows), else empty.
    std::string versionText(const std::string &name) const;
    // Lets the library go; true once it is no longer loaded (on Linux at once; else false when the hang
    // guard ended the wait).
    bool unload();

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
