#include "ipc/shareplatform.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <pthread.h>
#include <sys/mman.h>
#include <thread>

#include "ipc/posixshm_linux.h"

namespace {

// The session mutex: a process-shared, robust, recursive mutex in its own shared object. A process
// that ends while it holds the mutex leaves it acquirable, like an abandoned Windows mutex.
struct MutexSegment
{
    std::atomic<uint32_t> state; // 0 new, 1 being set up, 2 ready
    pthread_mutex_t mutex;
};

struct LinuxMutex
{
    int fd = -1;
    std::string name;
    MutexSegment *segment = nullptr;
};

struct LinuxMapping
{
    int fd = -1;
    std::string name;
};

bool initialiseMutex(MutexSegment *segment)
{
    uint32_t expected = 0;
    if (segment->state.compare_exchange_strong(expected, 1)) {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
        pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        const int result = pthread_mutex_init(&segment->mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
        segment->state = result == 0 ? 2 : 0;
        return result == 0;
    }
    // Another process sets it up: give it a moment.
    for (int wait = 0; wait < 1000 && segment->state.load() != 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return segment->state.load() == 2;
}

} // namespace

namespace shareplatform {

void *openMutex(const std::string &fullName)
{
    auto mutex = new LinuxMutex;
    mutex->name = posixObjectName(fullName);
    mutex->fd = openPosixObject(mutex->name, sizeof(MutexSegment));
    if (mutex->fd >= 0) {
        void *address = mmap(nullptr, sizeof(MutexSegment), PROT_READ | PROT_WRITE, MAP_SHARED, mutex->fd, 0);
        if (address != MAP_FAILED) {
            mutex->segment = static_cast<MutexSegment *>(address);
            if (initialiseMutex(mutex->segment))
                return mutex;
        }
    }
    closeMutex(mutex);
    return nullptr;
}

void closeMutex(void *handle)
{
    auto mutex = static_cast<LinuxMutex *>(handle);
    if (!mutex)
        return;
    if (mutex->segment)
        munmap(mutex->segment, sizeof(MutexSegment));
    closePosixObject(mutex->fd, mutex->name);
    delete mutex;
}

long waitMutex(void *handle, int timeoutMs, bool *abandoned)
{
    *abandoned = false;
    auto mutex = static_cast<LinuxMutex *>(handle);
    timespec deadline = {};
    clock_gettime(CLOCK_REALTIME, &deadline);
    const long long nanoseconds = deadline.tv_nsec + static_cast<long long>(timeoutMs < 0 ? 0 : timeoutMs) * 1000000;
    deadline.tv_sec += static_cast<time_t>(nanoseconds / 1000000000);
    deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
    // A free mutex, or one whose owner ended, is taken without a wait; only a held one is waited for.
    int result = pthread_mutex_trylock(&mutex->segment->mutex);
    if (result == EBUSY)
        result = pthread_mutex_timedlock(&mutex->segment->mutex, &deadline);
    if (result == EOWNERDEAD) { // its owner ended while holding it: the block is used as it is
        *abandoned = true;
        result = pthread_mutex_consistent(&mutex->segment->mutex);
    }
    return result;
}

long releaseMutex(void *handle)
{
    auto mutex = static_cast<LinuxMutex *>(handle);
    return pthread_mutex_unlock(&mutex->segment->mutex);
}

bool openMapping(const std::string &fullName, size_t size, void *&mapping, void *&view)
{
    auto object = new LinuxMapping;
    object->name = posixObjectName(fullName);
    object->fd = openPosixObject(object->name, size);
    if (object->fd >= 0) {
        void *address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, object->fd, 0);
        if (address != MAP_FAILED) {
            mapping = object;
            view = address;
            return true;
        }
        closePosixObject(object->fd, object->name);
    }
    delete object;
    return false;
}

void closeMapping(void *&mapping, void *&view, size_t size)
{
    if (view)
        munmap(view, size);
    auto object = static_cast<LinuxMapping *>(mapping);
    if (object) {
        closePosixObject(object->fd, object->name);
        delete object;
    }
    view = nullptr;
    mapping = nullptr;
}

} // namespace shareplatform
