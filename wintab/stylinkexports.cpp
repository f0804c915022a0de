// The exported Wintab 1.4 functions. On Windows the names and ordinals come from stylink.def.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "wintab/stylinkmodule.h"

namespace {

// Null until the first call that needs the library, and again after stylinkUnload has taken the
// instance out.
std::atomic<StylinkLibrary *> instance{nullptr};
std::mutex instanceMutex;

// Goes through uintptr_t so that a 32-bit pointer is extended with zeros, not with its sign bit.
uint64_t windowOf(void *window)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(window));
}

// The result is a slot number dressed as a pointer and must not be dereferenced: handle 3 becomes
// address 3. Handle 0 becomes null, which is how a failed WTOpen reaches the application.
void *handleValue(uint32_t handle)
{
    return reinterpret_cast<void *>(static_cast<uintptr_t>(handle));
}

} // namespace

// Builds the library on first use. The acquire load pairs with the release store below, so a
// thread that sees the pointer also sees the finished object, and later calls avoid the mutex.
StylinkLibrary &stylinkInstance()
{
    if (StylinkLibrary *current = instance.load(std::memory_order_acquire))
        return *current;
    std::lock_guard<std::mutex> lock(instanceMutex);
    // Tested again under the mutex: two threads making the first call together may both have seen
    // null, and the second must use the first one's object.
    if (!instance.load())
        instance.store(new StylinkLibrary(createStylinkSystem()), std::memory_order_release);
    return *instance.load();
}

void stylinkUnload(bool processExit)
{
    // Taken out before it is deleted, so a later call does not find the old pointer but builds a
    // new instance.
    StylinkLibrary *current = instance.exchange(nullptr);
    if (!current || processExit)
        return; // at process exit the instance is left as it is
    // Needed before the delete because the destructor leaves the shared slots alone; unload is
    // what frees them.
    current->unload();
    delete current;
}

extern "C" {

int STYLINK_CALL stylinkReturnOne()
{
    return 1;
}

int STYLINK_CALL stylinkReturnZero()
{
    return 0;
}

// The A and W forms share one implementation; the last argument selects the text form.
STYLINK_EXPORT unsigned STYLINK_CALL WTInfoA(unsigned category, unsigned index, void *out)
{
    return stylinkInstance().wtInfo(category, index, out, false);
}

STYLINK_EXPORT unsigned STYLINK_CALL WTInfoW(unsigned category, unsigned index, void *out)
{
    return stylinkInstance().wtInfo(category, index, out, true);
}

STYLINK_EXPORT void *STYLINK_CALL WTOpenA(void *window, WintabLogContextA *context, int enable)
{
    return handleValue(stylinkInstance().wtOpenA(windowOf(window), context, enable != 0));
}

STYLINK_EXPORT void *STYLINK_CALL WTOpenW(void *window, WintabLogContextW *context, int enable)
{
    return handleValue(stylinkInstance().wtOpenW(windowOf(window), context, enable != 0));
}

STYLINK_EXPORT int STYLINK_CALL WTClose(void *context)
{
    // contextHandleOf turns null and out-of-range values into 0. The map of own contexts holds
    // handles from 1 up, so 0 fails there like an unknown handle.
    return stylinkInstance().wtClose(contextHandleOf(context));
}

// Get and Peek differ only in the last argument: true removes the packets that were read, false
// leaves them queued.
STYLINK_EXPORT int STYLINK_CALL WTPacketsGet(void *context, int max, void *packets)
{
    return stylinkInstance().wtPacketsGet(contextHandleOf(context), max, packets, true);
}

STYLINK_EXPORT int STYLINK_CALL WTPacketsPeek(void *context, int max, void *packets)
{
    return stylinkInstance().wtPacketsGet(contextHandleOf(context), max, packets, false);
}

STYLINK_EXPORT int STYLINK_CALL WTPacket(void *context, unsigned serial, void *packet)
{
    return stylinkInstance().wtPacket(contextHandleOf(context), serial, packet);
}

STYLINK_EXPORT int STYLINK_CALL WTEnable(void *context, int enable)
{
    return stylinkInstance().wtEnable(contextHandleOf(context), enable != 0);
}

STYLINK_EXPORT int STYLINK_CALL WTOverlap(void *context, int toTop)
{
    return stylinkInstance().wtOverlap(contextHandleOf(context), toTop != 0);
}

STYLINK_EXPORT int STYLINK_CALL WTConfig(void *context, void *window)
{
    return stylinkInstance().wtConfig(contextHandleOf(context), windowOf(window));
}

STYLINK_EXPORT int STYLINK_CALL WTGetA(void *context, WintabLogContextA *logContext)
{
    return stylinkInstance().wtGetA(contextHandleOf(context), logContext);
}

STYLINK_EXPORT int STYLINK_CALL WTGetW(void *context, WintabLogContextW *logContext)
{
    return stylinkInstance().wtGetW(contextHandleOf(context), logContext);
}

STYLINK_EXPORT int STYLINK_CALL WTSetA(void *context, WintabLogContextA *logContext)
{
    return stylinkInstance().wtSetA(contextHandleOf(context), logContext);
}

STYLINK_EXPORT int STYLINK_CALL WTSetW(void *context, WintabLogContextW *logContext)
{
    return stylinkInstance().wtSetW(contextHandleOf(context), logContext);
}

STYLINK_EXPORT int STYLINK_CALL WTDataGet(void *context, unsigned begin, unsigned end, int max, void *packets,
                                          int *count)
{
    return stylinkInstance().wtDataGet(contextHandleOf(context), begin, end, max, packets, count, true);
}

STYLINK_EXPORT int STYLINK_CALL WTDataPeek(void *context, unsigned begin, unsigned end, int max, void *packets,
                                           int *count)
{
    return stylinkInstance().wtDataGet(contextHandleOf(context), begin, end, max, packets, count, false);
}

// The context is ignored: the queue size is one number for the whole library instance, not one for
// each context.
STYLINK_EXPORT int STYLINK_CALL WTQueueSizeGet(void *)
{
    return stylinkInstance().wtQueueSizeGet();
}

STYLINK_EXPORT int STYLINK_CALL WTQueueSizeSet(void *, int size)
{
    return stylinkInstance().wtQueueSizeSet(size);
}

STYLINK_EXPORT int STYLINK_CALL WTQueuePacketsEx(void *context, unsigned *oldest, unsigned *newest)
{
    return stylinkInstance().wtQueuePacketsEx(contextHandleOf(context), oldest, newest);
}

} // extern "C"
