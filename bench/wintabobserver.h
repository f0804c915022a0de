#pragma once
// A drawing application's side of the Wintab pipe, for the benchmarks: a pipe client that hears
// each WT_PACKET of a context and reads the ring entry it names, as an application's WTPacketsGet
// does. Its header shows nothing of the Wintab formats, so Qt code can use it.

#include <cstdint>
#include <functional>
#include <memory>

#include "service/wintabserver/wintabserveroptions.h"

class DriverInterfaceSet;
class TestWintabContext;

class WintabPacketObserver
{
public:
    // Called on the pipe's reader thread with the x of each packet entry.
    using PacketCallback = std::function<void(int32_t x)>;

    WintabPacketObserver(const WintabServerOptions &options, const TestWintabContext &context, PacketCallback packet);
    ~WintabPacketObserver();
    WintabPacketObserver(const WintabPacketObserver &) = delete;
    WintabPacketObserver &operator=(const WintabPacketObserver &) = delete;

    // Waits until the server of the drivers counts the connection (at most the time given).
    bool waitConnected(const DriverInterfaceSet &drivers, int milliseconds) const;

private:
    struct Client;
    std::unique_ptr<Client> m_client;
};
