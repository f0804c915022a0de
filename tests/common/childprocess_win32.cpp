#include "tests/common/childprocess.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <windows.h>

struct ChildProcess::Impl
{
    PROCESS_INFORMATION process = {};
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    bool ended = false;
    int status = -1;
};

ChildProcess::ChildProcess() : impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess()
{
    kill();
    closeInput();
    if (impl->reader.joinable())
        impl->reader.join();
    if (impl->output)
        CloseHandle(impl->output);
}

namespace {

std::string quoted(const std::string &argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string result = "\"";
    for (char c : argument) {
        if (c == '"')
            result += '\\';
        result += c;
    }
    return result + "\"";
}

} // namespace

bool ChildProcess::start(const std::string &program, const std::vector<std::string> &arguments)
{
    SECURITY_ATTRIBUTES inherit = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE inRead = nullptr;
    HANDLE inWrite = nullptr;
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0))
        return false;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) {
        CloseHandle(inRead);
        CloseHandle(inWrite);
        return false;
    }
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    std::string commandLine = quoted(program);
    for (const std::string &argument : arguments)
        commandLine += " " + quoted(argument);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    const BOOL created = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &impl->process);
    CloseHandle(inRead);
    CloseHandle(outWrite);
    if (!created) {
        CloseHandle(inWrite);
        CloseHandle(outRead);
        impl->process = {};
        return false;
    }
    CloseHandle(impl->process.hThread);
    impl->process.hThread = nullptr;
    impl->input = inWrite;
    impl->output = outRead;
    Impl *state = impl.get();
    impl->reader = std::thread([state] {
        std::string pending;
        char buffer[512];
        DWORD n = 0;
        while (ReadFile(state->output, buffer, sizeof(buffer), &n, nullptr) && n > 0) {
            pending.append(buffer, n);
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, end);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                std::lock_guard<std::mutex> lock(state->mutex);
                state->lines.push_back(line);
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
    if (!impl->input)
        return false;
    const std::string text = line + "\n";
    DWORD written = 0;
    return WriteFile(impl->input, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

void ChildProcess::closeInput()
{
    if (impl->input)
        CloseHandle(impl->input);
    impl->input = nullptr;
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
    if (!impl->process.hProcess)
        return impl->status;
    if (WaitForSingleObject(impl->process.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(impl->process.hProcess, &code);
    CloseHandle(impl->process.hProcess);
    impl->process.hProcess = nullptr;
    impl->status = static_cast<int>(code);
    return impl->status;
}

void ChildProcess::kill()
{
    if (!impl->process.hProcess)
        return;
    TerminateProcess(impl->process.hProcess, 137);
    wait(10000);
}

unsigned long ChildProcess::pid() const
{
    return impl->process.dwProcessId;
}

std::string siblingProgram(const std::string &name)
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, n);
    return self.substr(0, self.find_last_of("\\/") + 1) + name + ".exe";
}
