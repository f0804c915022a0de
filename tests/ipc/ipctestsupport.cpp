#include "tests/ipc/ipctestsupport.h"

#include "tests/common/childprocess.h"

#ifdef _WIN32

TestRuntimeFolder::TestRuntimeFolder() {}
TestRuntimeFolder::~TestRuntimeFolder() {}

#else

#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

TestRuntimeFolder::TestRuntimeFolder()
{
    char pattern[] = "/tmp/oxipc-test-XXXXXX";
    if (mkdtemp(pattern))
        folder = pattern;
}

TestRuntimeFolder::~TestRuntimeFolder()
{
    if (folder.empty())
        return;
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(folder.c_str());
}

#endif

std::string hexText(const std::vector<uint8_t> &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::vector<uint8_t> hexBytes(const std::string &text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

IpcOptions testIpcOptions(const TestRuntimeFolder &folder)
{
    IpcOptions options;
    options.session = uniqueTestName("ipc");
    options.runtimeDir = folder.path();
    options.serverConnectTimeoutMs = 300;
    options.clientWaitMs = 5000;
    options.writeTimeoutMs = 100;
    return options;
}
