#include "tests/common/childprocess.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

struct ChildProcess::Impl
{
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    bool ended = false;
    int status = -1;
    bool reaped = false;
};

ChildProcess::ChildProcess() : impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess()
{
    kill();
    closeInput();
    if (impl->reader.joinable())
        impl->reader.join();
    if (impl->output >= 0)
        ::close(impl->output);
}

bool ChildProcess::start(const std::string &program, const std::vector<std::string> &arguments)
{
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int result = posix_spawn(&impl->pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (result != 0) {
        ::close(in[1]);
        ::close(out[0]);
        impl->pid = -1;
        return false;
    }
    impl->input = in[1];
    impl->output = out[0];
    Impl *state = impl.get();
    impl->reader = std::thread([state] {
        std::string pending;
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(state->output, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            pending.append(buffer, static_cast<size_t>(n));
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::lock_guard<std::mutex> lock(state->mutex);
                state->lines.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
                state->changed.notify_all();
            }
        }
        std::lock_guard<std::mutex> lock(state->mutex);
        state->ended = true;
        state->changed.notify_all();
    });
    return true;
}

bool ChildProcess::writeLine(const std::string &line)
{
    if (impl->input < 0)
        return false;
    const std::string text = line + "\n";
    return ::write(impl->input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void ChildProcess::closeInput()
{
    if (impl->input >= 0)
        ::close(impl->input);
    impl->input = -1;
}

bool ChildProcess::waitForLine(const std::string &prefix, int timeoutMs, std::string *line)
{
    std::unique_lock<std::mutex> lock(impl->mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (!impl->lines.empty()) {
            std::string next = std::move(impl->lines.front());
            impl->lines.pop_front();
            if (next.compare(0, prefix.size(), prefix) == 0) {
                if (line)
                    *line = next;
                return true;
            }
        }
        if (impl->ended || impl->changed.wait_until(lock, deadline) == std::cv_status::timeout)
            return false;
    }
}

int ChildProcess::wait(int timeoutMs)
{
    if (impl->pid < 0)
        return impl->status;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(impl->pid, &status, WNOHANG);
        if (done == impl->pid) {
            impl->pid = -1;
            impl->status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return impl->status;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::kill()
{
    if (impl->pid < 0)
        return;
    ::kill(impl->pid, SIGKILL);
    wait(10000);
}

unsigned long ChildProcess::pid() const
{
    return static_cast<unsigned long>(impl->pid);
}

std::string siblingProgram(const std::string &name)
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return name;
    std::string self(path, static_cast<size_t>(n));
    return self.substr(0, self.find_last_of('/') + 1) + name;
}
