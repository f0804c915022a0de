// The other process of the multi-process pipe and shared-memory tests. It reads commands from its
// standard input and reports on its standard output, one line each.
//
//   ipcpeer server <session> [runtime folder]   accepts clients: "connected N"; "send HEX" writes
//                                               the bytes to every client: "sent OK FAILED"
//   ipcpeer client <session> [runtime folder]   keeps a client connected: "state 0|1", "data HEX"
//   ipcpeer lock <session>                      takes the session mutex and writes a mark into the
//                                               block: "locked"; "exit" ends without releasing it
//   ipcpeer block <session>                     "put V" writes V into slot 1's appCode, "get" reports
//                                               slot 2's appCode: "value V"
// Every mode ends on "quit" or at the end of its input.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ipc/ipcclient.h"
#include "ipc/ipcserver.h"
#include "ipc/wintabsharememory.h"
#include "tests/ipc/ipctestsupport.h"

namespace {

std::mutex outputMutex;

void say(const std::string &line)
{
    std::lock_guard<std::mutex> lock(outputMutex);
    std::cout << line << std::endl;
}

IpcOptions optionsFor(int argc, char **argv)
{
    IpcOptions options;
    options.session = argv[2];
    if (argc > 3)
        options.runtimeDir = argv[3];
    return options;
}

int runServer(const IpcOptions &options)
{
    std::mutex mutex;
    std::map<int, std::shared_ptr<InterprocessCommunication>> connections;
    IPCServer server(options);
    server.start(nullptr, [&](std::shared_ptr<InterprocessCommunication> connection, int number, bool connected) {
        if (!connected)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            connections[number] = connection;
        }
        say("connected " + std::to_string(number));
    });
    say("ready");
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (line.compare(0, 5, "send ") != 0)
            continue;
        const std::vector<uint8_t> bytes = hexBytes(line.substr(5));
        int ok = 0;
        int failed = 0;
        std::lock_guard<std::mutex> lock(mutex);
        for (auto &entry : connections)
            (entry.second->write(bytes.data(), static_cast<int>(bytes.size())) ? ok : failed)++;
        say("sent " + std::to_string(ok) + " " + std::to_string(failed));
    }
    server.stop();
    return 0;
}

int runClient(const IpcOptions &options)
{
    IPCClient client(options);
    client.start([](int, std::shared_ptr<std::vector<uint8_t>> bytes) { say("data " + hexText(*bytes)); }, 500);
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        bool last = false;
        say("state 0");
        while (!done) {
            const bool now = client.isConnected();
            if (now != last)
                say(std::string("state ") + (now ? "1" : "0"));
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
    }
    done = true;
    watcher.join();
    client.stop();
    return 0;
}

int runLock(const std::string &session)
{
    WintabShareMemory memory(session);
    if (!memory.open() || !memory.lock())
        return 2;
    memory.view()->slots[0].reserved = 0xABCD;
    say("locked");
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "exit")
            std::_Exit(0); // ends while holding the mutex
        if (line == "quit")
            break;
    }
    memory.unlock();
    return 0;
}

int runBlock(const std::string &session)
{
    WintabShareMemory memory(session);
    if (!memory.open())
        return 2;
    say("ready");
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (!memory.lock())
            return 3;
        if (line.compare(0, 4, "put ") == 0) {
            memory.view()->slots[1].appCode = static_cast<uint32_t>(std::stoul(line.substr(4)));
            memory.unlock();
            say("done");
        } else {
            const uint32_t value = memory.view()->slots[2].appCode;
            memory.unlock();
            say("value " + std::to_string(value));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ipcpeer server|client|lock|block <session> [runtime folder]\n");
        return 1;
    }
    const std::string mode = argv[1];
    if (mode == "server")
        return runServer(optionsFor(argc, argv));
    if (mode == "client")
        return runClient(optionsFor(argc, argv));
    if (mode == "lock")
        return runLock(argv[2]);
    if (mode == "block")
        return runBlock(argv[2]);
    return 1;
}
