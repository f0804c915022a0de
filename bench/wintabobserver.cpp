/*
 * Runs a pipe client whose handler checks each incoming message, picks out WT_PACKET and passes on
 * the x of the ring entry it names, from construction until the destructor stops the client.
 */
#include "bench/wintabobserver.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/wintabformats.h"
#include "service/driverinterfaceset.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"
#include "tests/service/wintabserver/wintabcontext.h"

struct WintabPacketObserver::Client
{
    explicit Client(const IpcOptions &options) : client(options) {}
    IPCClient client;
};

WintabPacketObserver::WintabPacketObserver(const WintabServerOptions &options, const TestWintabContext &context,
                                           PacketCallback packet)
    : m_client(std::make_unique<Client>(options.ipc))
{
    m_client->client.start(
        [&context, packet](int, std::shared_ptr<std::vector<uint8_t>> bytes) {
            // The memcpy below reads exactly one record, so a message of another size is dropped.
            if (!bytes || bytes->size() != sizeof(WintabMessageRecord))
                return;
            WintabMessageRecord record;
            std::memcpy(&record, bytes->data(), sizeof record);
            if (record.message == WT_PACKET)
                packet(context.entry(uint32_t(record.wParam)).x);
        },
        500);
}

WintabPacketObserver::~WintabPacketObserver()
{
    m_client->client.stop();
}

bool WintabPacketObserver::waitConnected(const DriverInterfaceSet &drivers, int milliseconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (drivers.wintabDriver()->connectionCount() == 0) {
        // The deadline is checked only after a count of zero, so even 0 milliseconds gets one look
        // at the count.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
