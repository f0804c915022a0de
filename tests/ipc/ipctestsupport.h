#pragma once
// Shared pieces of the pipe and shared-memory tests: a private session (and, on Linux, a private
// socket folder) per test, and waiting for a condition.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ipc/ipcoptions.h"

// Polls the condition until it holds or the time is up.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Bytes as lower-case hexadecimal text, and back.
std::string hexText(const std::vector<uint8_t> &bytes);
std::vector<uint8_t> hexBytes(const std::string &text);

// A folder for the sockets of one test (Linux), removed with its contents at the end.
class TestRuntimeFolder
{
public:
    TestRuntimeFolder();
    ~TestRuntimeFolder();
    const std::string &path() const { return folder; }

private:
    std::string folder;
};

// Options of a test: its own session suffix and folder, short time-outs.
IpcOptions testIpcOptions(const TestRuntimeFolder &folder);
