#include "tests/wintab/stylinkhost.h"

#include <unistd.h>

#include "tests/wintab/stylinktestsupport.h"

// The order matters: the process is built from the session's options and, being declared last, is
// destroyed before the session.
struct StylinkHost::Impl
{
    TestSession session;
    std::unique_ptr<TestProcess> process;
};

StylinkHost::StylinkHost() : impl(std::make_unique<Impl>())
{
    impl->process = std::make_unique<TestProcess>(impl->session.options, static_cast<uint64_t>(getpid()));
}

StylinkHost::~StylinkHost() = default;

bool StylinkHost::loaded() const
{
    // The pointer is empty after unloading, so it is tested first; the forwarding calls below have
    // no such test and need a host that is still loaded.
    return impl->process && (*impl->process)->hasSharedBlock();
}

uint64_t StylinkHost::processId() const
{
    return static_cast<uint64_t>(getpid());
}

std::vector<std::string> StylinkHost::serverArguments() const
{
    return {"--session", impl->session.options.ipc.session, "--runtime-dir", impl->session.options.ipc.runtimeDir};
}

uint64_t StylinkHost::createWindow()
{
    return impl->process->newWindow();
}

unsigned StylinkHost::info(unsigned category, unsigned index, void *out)
{
    return (*impl->process)->wtInfo(category, index, out, false);
}

uint32_t StylinkHost::open(uint64_t window, WintabLogContextA *context, bool enable)
{
    return (*impl->process)->wtOpenA(window, context, enable);
}

int StylinkHost::packetsGet(uint32_t handle, int max, void *packets)
{
    // The last argument is all that sets this apart from peeking: true takes the packets out of
    // the queue, false leaves them there.
    return (*impl->process)->wtPacketsGet(handle, max, packets, true);
}

int StylinkHost::packetsPeek(uint32_t handle, int max, void *packets)
{
    return (*impl->process)->wtPacketsGet(handle, max, packets, false);
}

bool StylinkHost::close(uint32_t handle)
{
    return (*impl->process)->wtClose(handle);
}

std::vector<HostMessage> StylinkHost::takeMessages(uint64_t window)
{
    std::vector<HostMessage> messages;
    for (const PostedMessage &posted : takeStandInMessages(window))
        messages.push_back(HostMessage{posted.message, posted.wParam, posted.lParam});
    return messages;
}

std::string StylinkHost::versionText(const std::string &) const
{
    return std::string();
}

bool StylinkHost::unload()
{
    // The library's own unloading runs before its object is destroyed. A second call finds the
    // pointer empty and still returns true.
    if (impl->process)
        (*impl->process)->unload();
    impl->process.reset();
    return true;
}
