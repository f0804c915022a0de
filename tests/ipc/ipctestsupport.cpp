/*
 * Gives the pipe and shared-memory tests their isolation. testIpcOptions joins a unique session
 * name with the path of a TestRuntimeFolder, whose destructor deletes that folder, so the object
 * has to outlive the clients and servers using the options. Windows finds pipes by name and leaves
 * the path empty; elsewhere the sockets live in the folder.
 */
#include "tests/ipc/ipctestsupport.h"

#include "tests/common/childprocess.h"

#ifdef _WIN32

#include <windows.h>

#include "ipc/sessionid.h"
#include "ipc/wintabformats.h"

TestRuntimeFolder::TestRuntimeFolder() {}
TestRuntimeFolder::~TestRuntimeFolder() {}

bool serverInstanceWaits(const IpcOptions &options)
{
    // WaitNamedPipe takes a time-out of 0 as the pipe's default, so 1 millisecond is the shortest
    // explicit wait.
    return WaitNamedPipeA(sessionObjectName(kWintabPipeName, options.session).c_str(), 1) != FALSE;
}

bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

#else

#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

TestRuntimeFolder::TestRuntimeFolder()
{
    // mkdtemp replaces the X characters in place, so this must be a writable array. If it fails,
    // folder stays empty and the destructor does nothing.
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
    // rmdir removes only an empty folder, hence the unlink loop before it.
    rmdir(folder.c_str());
}

bool serverInstanceWaits(const IpcOptions &options)
{
    bool found = false;
    if (DIR *dir = opendir(options.runtimeDir.c_str())) {
        while (dirent *entry = readdir(dir)) {
            struct stat status;
            const std::string path = options.runtimeDir + "/" + entry->d_name;
            found = found || (stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode));
        }
        closedir(dir);
    }
    return found;
}

bool runningUnderWine()
{
    return false;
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
    // An odd last digit is dropped: 5a4 gives only the byte 0x5A.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

IpcOptions testIpcOptions(const TestRuntimeFolder &folder)
{
    IpcOptions options;
    options.session = uniqueTestName("ipc");
    options.runtimeDir = folder.path();
    return options;
}
