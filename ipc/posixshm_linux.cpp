/*
 * Creates, opens and removes shared-memory objects, using the flock on each descriptor to tell
 * whether others still hold the object. Opening takes the lock first and then proves that the name
 * still leads to the locked object, starting over up to 20 times. Closing needs the same name that
 * was opened, since it may unlink it.
 */
#include "ipc/posixshm_linux.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::string posixObjectName(const std::string &windowsName)
{
    const size_t slash = windowsName.find_last_of('\\');
    const std::string leaf = slash == std::string::npos ? windowsName : windowsName.substr(slash + 1);
    return "/ox" + std::to_string(geteuid()) + "-" + leaf;
}

int openPosixObject(const std::string &name, size_t size)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        if (flock(fd, LOCK_SH) != 0) {
            ::close(fd);
            return -1;
        }
        // The last holder may have removed the name between our open and our flock: start again.
        const int check = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
        struct stat own = {};
        struct stat named = {};
        const bool same = check >= 0 && fstat(fd, &own) == 0 && fstat(check, &named) == 0 &&
                          own.st_dev == named.st_dev && own.st_ino == named.st_ino;
        if (check >= 0)
            ::close(check);
        if (!same) {
            ::close(fd);
            continue;
        }
        // Only an object of this user that nobody else may open is ours.
        if (own.st_uid != geteuid() || (own.st_mode & 077) != 0) {
            ::close(fd);
            return -1;
        }
        // A new object has size 0 and is grown here; one already sized otherwise, say 4096 when
        // 8192 is asked, is refused, not resized under its holders.
        if (static_cast<size_t>(own.st_size) != size) {
            if (own.st_size != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
                ::close(fd);
                return -1;
            }
        }
        return fd;
    }
    return -1;
}

void closePosixObject(int fd, const std::string &name)
{
    if (fd < 0)
        return;
    // Fails at once while others hold it. Unlinking before the close keeps an opener blocked in
    // its flock until the name is gone, so it retries.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        shm_unlink(name.c_str());
    ::close(fd);
}
