#pragma once
// Shared pieces of the pipe and shared-memory tests: a private session (and, on Linux, a private
// socket folder) per test, and waiting for a condition (tests/common/hangguard.h).

#include <cstdint>
#include <string>
#include <vector>

#include "ipc/ipcoptions.h"
#include "tests/common/hangguard.h"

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

// Options of a test: its own session suffix and folder, the product's time-outs.
IpcOptions testIpcOptions(const TestRuntimeFolder &folder);

// True while a server instance of the Wintab pipe waits for a client in these options' session (on
// Linux: while the options' runtime folder holds a socket).
bool serverInstanceWaits(const IpcOptions &options);

// True when the Windows build runs under Wine.
bool runningUnderWine();
