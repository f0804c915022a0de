// The pipe on Linux: a Unix-domain stream socket in a folder that only the user can enter. Each server
// instance binds the socket's path, accepts one client and gives the path up again, so that, as with a
// Windows pipe instance, a client finds an instance only while one waits. The first instance of a
// process holds an exclusive flock on "<path>.lock", which makes it the name's first instance. Both
// ends check the peer's user and session.

#include "ipc/pipeplatform.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int fdOf(intptr_t handle)
{
    return static_cast<int>(handle);
}

std::string leafName(const std::string &fullName)
{
    const size_t slash = fullName.find_last_of('\\');
    return slash == std::string::npos ? fullName : fullName.substr(slash + 1);
}

std::string runtimeFolder(const IpcOptions &options)
{
    if (!options.runtimeDir.empty())
        return options.runtimeDir;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/oxtablet";
    return "/tmp/oxtablet-" + std::to_string(geteuid());
}

// The folder exists (it is made when missing), is a real folder, belongs to this user and nobody else
// may enter it.
bool ensurePrivateFolder(const std::string &folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

bool socketAddress(const std::string &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

std::string sessionOf(long pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/sessionid");
    std::string session;
    file >> session;
    return session;
}

// The peer of a connected socket runs under this user in this session.
bool isPeerOfSameUserAndSession(int fd)
{
    ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof(credentials))
        return false;
    return credentials.uid == geteuid() && sessionOf(credentials.pid) == sessionOf(getpid());
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// The server instances this process holds per socket path, and the flock that makes the path ours.
struct ServerName
{
    int count = 0;
    int lockFd = -1;
};

// Never destroyed: a connection's reader thread, detached once its client has gone, may still release
// its name while the process exits.
std::mutex &serverNamesMutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::map<std::string, ServerName> &serverNames()
{
    static auto *names = new std::map<std::string, ServerName>;
    return *names;
}

bool acquireServerName(const std::string &path)
{
    std::lock_guard<std::mutex> lock(serverNamesMutex());
    ServerName &name = serverNames()[path];
    if (name.count == 0) {
        const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) { // another server holds the name
            ::close(fd);
            serverNames().erase(path);
            return false;
        }
        name.lockFd = fd;
    }
    ++name.count;
    return true;
}

void releaseServerName(const std::string &path)
{
    std::lock_guard<std::mutex> lock(serverNamesMutex());
    auto found = serverNames().find(path);
    if (found == serverNames().end())
        return;
    if (--found->second.count <= 0) {
        ::close(found->second.lockFd);
        serverNames().erase(found);
    }
}

struct PathStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    long long changed = 0;
    bool operator==(const PathStamp &other) const
    {
        return device == other.device && inode == other.inode && changed == other.changed;
    }
};

bool stampOf(const std::string &path, PathStamp &stamp)
{
    struct stat info = {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.changed = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    return true;
}

} // namespace

namespace pipeplatform {

bool createStopEvent(PipeHandles &handles)
{
    closeStopEvent(handles);
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0)
        return false;
    handles.stopEvent = fd;
    return true;
}

void signalStop(PipeHandles &handles)
{
    if (handles.stopEvent == PipeHandles::invalid)
        return;
    const uint64_t one = 1; // never read back: the event stays signalled (manual reset)
    [[maybe_unused]] ssize_t written = ::write(fdOf(handles.stopEvent), &one, sizeof(one));
}

void closeStopEvent(PipeHandles &handles)
{
    if (handles.stopEvent != PipeHandles::invalid)
        ::close(fdOf(handles.stopEvent));
    handles.stopEvent = PipeHandles::invalid;
}

bool openClient(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested)
{
    const std::string path = runtimeFolder(options) + "/" + leafName(fullName);
    sockaddr_un address;
    PathStamp waiting;
    if (!socketAddress(path, address) || !stampOf(path, waiting))
        return false; // no server instance waits
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        !isPeerOfSameUserAndSession(fd)) {
        ::close(fd);
        return false;
    }
    handles.pipe = fd;

    // Return once the server has its next instance waiting (its path is a new socket), as a client
    // end of a Windows pipe waits for the next instance.
    const auto deadline = Clock::now() + std::chrono::milliseconds(options.clientWaitMs);
    for (;;) {
        PathStamp now;
        if (stampOf(path, now) && !(now == waiting))
            return true;
        if (stopRequested() || remainingMs(deadline) == 0)
            break;
        pollfd wake = {fdOf(handles.stopEvent), POLLIN, 0};
        poll(&wake, 1, std::min(5, remainingMs(deadline)));
    }
    closePipe(handles);
    return false;
}

bool openServer(PipeHandles &handles, const std::string &fullName, const IpcOptions &options,
                const StopQuery &stopRequested)
{
    const std::string folder = runtimeFolder(options);
    const std::string path = folder + "/" + leafName(fullName);
    sockaddr_un address;
    if (stopRequested() || !ensurePrivateFolder(folder) || !socketAddress(path, address) || !acquireServerName(path))
        return false;
    handles.serverName = path;

    int client = -1;
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    PathStamp bound;
    ::unlink(path.c_str()); // a socket left by an instance of an ended server, or by our previous one
    if (listener >= 0 && bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 &&
        stampOf(path, bound) && listen(listener, 4) == 0) {
        if (options.onServerWaiting)
            options.onServerWaiting();
        const auto deadline = Clock::now() + std::chrono::milliseconds(options.serverConnectTimeoutMs);
        while (client < 0 && !stopRequested() && remainingMs(deadline) > 0) {
            pollfd waits[2] = {{listener, POLLIN, 0}, {fdOf(handles.stopEvent), POLLIN, 0}};
            if (poll(waits, 2, remainingMs(deadline)) <= 0 || (waits[1].revents & POLLIN))
                continue;
            const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (accepted < 0)
                continue;
            if (!isPeerOfSameUserAndSession(accepted)) { // refused: keep waiting for our own client
                ::close(accepted);
                continue;
            }
            client = accepted;
        }
    }
    PathStamp now;
    if (stampOf(path, now) && now == bound)
        ::unlink(path.c_str());
    if (listener >= 0)
        ::close(listener);
    if (client >= 0 && stopRequested()) {
        ::close(client);
        client = -1;
    }
    if (client < 0) {
        releaseServerName(path);
        handles.serverName.clear();
        return false;
    }
    const int buffer = 0x7FFF; // the Windows pipe's out buffer
    setsockopt(client, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
    handles.pipe = client;
    return true;
}

int readSome(PipeHandles &handles, uint8_t *buffer, int max)
{
    const int fd = fdOf(handles.pipe);
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {fdOf(handles.stopEvent), POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        if (waits[1].revents & POLLIN)
            return 0;
        const ssize_t n = recv(fd, buffer, static_cast<size_t>(max), 0);
        if (n > 0)
            return static_cast<int>(n);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        return 0;
    }
}

bool writeAll(PipeHandles &handles, const void *data, int n, int timeoutMs)
{
    const int fd = fdOf(handles.pipe);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto *bytes = static_cast<const uint8_t *>(data);
    int sent = 0;
    while (sent < n) {
        const ssize_t r = send(fd, bytes + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r > 0) {
            sent += static_cast<int>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN)
            return false;
        const int left = remainingMs(deadline);
        if (left == 0)
            return false;
        pollfd wait = {fd, POLLOUT, 0};
        poll(&wait, 1, left);
    }
    return true;
}

void cancelIo(PipeHandles &)
{
    // The reader waits on the stop event too; signalling it is the cancellation.
}

void closePipe(PipeHandles &handles)
{
    if (handles.pipe != PipeHandles::invalid)
        ::close(fdOf(handles.pipe));
    handles.pipe = PipeHandles::invalid;
    if (!handles.serverName.empty())
        releaseServerName(handles.serverName);
    handles.serverName.clear();
}

} // namespace pipeplatform
