/*
 * Keeps a process-wide registry of window ids and answers the system interface from that registry
 * and from values set beforehand. A posted message goes into its window's queue and stays there
 * until takeStandInMessages moves it out or the window is destroyed. The registry is guarded by
 * one global mutex, while the settings and the failure count belong to each object and are guarded
 * by its own mutex. No method holds both mutexes at once. The text conversions use no shared
 * state, so they take no lock.
 */
#include "wintab/stylinkstandin.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

struct StandInWindow
{
    uint64_t processId = 0;
    std::vector<PostedMessage> queue;
};

// Built on the first call, as is the registry below, so static constructors in other files can
// already use them.
std::mutex &windowsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<uint64_t, StandInWindow> &windows()
{
    static std::map<uint64_t, StandInWindow> registry;
    return registry;
}

// Read and advanced only under windowsMutex(). Ids run 0x20010, 0x20020 and so on, so 0 is not
// handed out.
uint64_t nextWindowId = 0x20010;

// Lead byte first, then six bits per following byte: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Codes from 0x10000 up become a surrogate pair: 0x1F600 leaves 0xF600, which gives D83D DE00. The
// caller keeps the code at or below 0x10FFFF, so that the remainder fits the pair's 20 bits.
void appendUtf16(std::u16string &out, uint32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (code >> 10));
        out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
}

} // namespace

uint64_t createStandInWindow(uint64_t processId)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    const uint64_t window = nextWindowId;
    nextWindowId += 0x10;
    windows()[window].processId = processId;
    return window;
}

void destroyStandInWindow(uint64_t window)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    windows().erase(window);
}

std::vector<PostedMessage> takeStandInMessages(uint64_t window)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    std::vector<PostedMessage> taken;
    auto found = windows().find(window);
    // Looked up with find, since indexing would register an unknown id as a window. The swap
    // empties the queue but leaves the window registered.
    if (found != windows().end())
        taken.swap(found->second.queue);
    return taken;
}

StylinkStandIn::StylinkStandIn(uint64_t processId, std::string hostPath)
    : process(processId), modulePath(std::move(hostPath))
{
}

bool StylinkStandIn::windowBelongsTo(uint64_t window, uint64_t processId)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    auto found = windows().find(window);
    return found != windows().end() && found->second.processId == processId;
}

bool StylinkStandIn::postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam)
{
    std::lock_guard<std::mutex> lock(windowsMutex());
    auto found = windows().find(window);
    // An unknown or destroyed window refuses the message, so nothing is queued for an id that has
    // no owner.
    if (found == windows().end())
        return false;
    found->second.queue.push_back(PostedMessage{window, message, wParam, lParam});
    return true;
}

std::string StylinkStandIn::hostModulePath()
{
    std::lock_guard<std::mutex> lock(mutex);
    return modulePath;
}

std::string StylinkStandIn::productVersion(const std::string &path)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = versions.find(path);
    return found == versions.end() ? std::string() : found->second;
}

uint32_t StylinkStandIn::tickCount()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A tick count that was set wins over the clock from then on; no method here clears it
        // again.
        if (fixedTicks)
            return *fixedTicks;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

VirtualScreen StylinkStandIn::virtualScreen()
{
    std::lock_guard<std::mutex> lock(mutex);
    return screen;
}

void StylinkStandIn::showLockFailure()
{
    std::lock_guard<std::mutex> lock(mutex);
    ++lockFailures;
}

void StylinkStandIn::debuggerOutput(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string StylinkStandIn::toAnsi(const char16_t *text, size_t length)
{
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        const uint32_t unit = text[i];
        // The length test comes before the look at the next unit, so a high surrogate at the very
        // end is not read past. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form and becomes one question mark.
            out += '?';
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string StylinkStandIn::fromAnsi(const char *text, size_t length)
{
    std::u16string out;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    size_t i = 0;
    while (i < length) {
        const unsigned char lead = bytes[i];
        // The number of bytes that follow the lead byte; -1 marks a byte that cannot start a
        // sequence, such as 0x80 or 0xFF.
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // The last byte of the sequence must lie inside the text, so a sequence cut off at the end
        // is invalid and its missing bytes are not read.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < length;
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = bytes[i + static_cast<size_t>(k)];
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only one byte is skipped after an error, so the next one is tried as a new start: E2 41
        // gives U+FFFD and then 'A'. F4 90 80 80 decodes to 0x110000, above the limit, and gives
        // four U+FFFD.
        if (!valid || code > 0x10FFFF) {
            appendUtf16(out, 0xFFFD);
            ++i;
            continue;
        }
        appendUtf16(out, code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void StylinkStandIn::setHostModulePath(std::string path)
{
    std::lock_guard<std::mutex> lock(mutex);
    modulePath = std::move(path);
}

void StylinkStandIn::setProductVersion(const std::string &path, std::string version)
{
    std::lock_guard<std::mutex> lock(mutex);
    versions[path] = std::move(version);
}

void StylinkStandIn::setTickCount(uint32_t ticks)
{
    std::lock_guard<std::mutex> lock(mutex);
    fixedTicks = ticks;
}

void StylinkStandIn::setVirtualScreen(VirtualScreen value)
{
    std::lock_guard<std::mutex> lock(mutex);
    screen = value;
}

int StylinkStandIn::lockFailureBoxes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return lockFailures;
}
