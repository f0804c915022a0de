/*
 * Runs a child through posix_spawn with one pipe to its standard input and one from its standard
 * output. A reader thread moves the output into the shared OutputLines, where waitForLine() looks
 * for it, so the child does not block on a full pipe while the test is busy. A pid of -1 means
 * that there is no child to wait for or kill.
 */
#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/common/outputlines.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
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
    std::shared_ptr<OutputLines> lines = std::make_shared<OutputLines>();
    int status = -1;
    bool reaped = false;
};

ChildProcess::ChildProcess() : impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess()
{
    // The order matters: the child's end closes its side of the output pipe, which ends the
    // reader's read(); only after the join may the descriptor it reads from be closed.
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
    // Close-on-exec keeps the parent's pipe ends out of the children; a child holding the write
    // end of its own input would never see that input end. The copies dup2 makes at 0 and 1 stay
    // open.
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
    // The parent gives up the child's ends in either case. With out[1] still open here, the reader
    // would never reach the end of the output.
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
    // The thread captures copies of the descriptor and the shared pointer, so it does not touch
    // Impl.
    impl->reader = std::thread([fd = impl->output, lines = impl->lines] {
        char buffer[512];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof(buffer))) > 0)
            lines->append(buffer, static_cast<size_t>(n));
        lines->finish();
    });
    return true;
}

bool ChildProcess::waitForLine(const std::string &prefix, std::string *line)
{
    return impl->lines->waitFor(prefix, kHangGuardMs, line);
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

int ChildProcess::wait()
{
    if (impl->pid < 0)
        return impl->status;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(impl->pid, &status, WNOHANG);
        if (done == impl->pid) {
            // Once reaped, the id may be given to another process, so it is forgotten; later calls
            // return the stored status.
            impl->pid = -1;
            // Death by a signal gives 128 plus its number: 137 for SIGKILL, which is 9.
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
    wait();
}

unsigned long ChildProcess::pid() const
{
    return static_cast<unsigned long>(impl->pid);
}

std::string siblingFile(const std::string &name)
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return name;
    std::string self(path, static_cast<size_t>(n));
    // "/a/b/test" and "data" give "/a/b/data".
    return self.substr(0, self.find_last_of('/') + 1) + name;
}

std::string siblingProgram(const std::string &name)
{
    return siblingFile(name);
}
