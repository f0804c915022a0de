#pragma once
// The output of a child program, split into lines as it arrives, for tests to wait on.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

class OutputLines
{
public:
    // Adds output; each completed line ("\n", a "\r" before it dropped) becomes waitable.
    void append(const char *data, size_t n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending.append(data, n);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, end);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(std::move(line));
            pending.erase(0, end + 1);
        }
        changed.notify_all();
    }

    // The output has ended.
    void finish()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        changed.notify_all();
    }

    // Waits for a line that starts with prefix; the lines before it are consumed.
    bool waitFor(const std::string &prefix, int timeoutMs, std::string *line)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (!lines.empty()) {
                std::string next = std::move(lines.front());
                lines.pop_front();
                if (next.compare(0, prefix.size(), prefix) == 0) {
                    if (line)
                        *line = next;
                    return true;
                }
            }
            if (ended || changed.wait_until(lock, deadline) == std::cv_status::timeout)
                return false;
        }
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    std::string pending;
    bool ended = false;
};
