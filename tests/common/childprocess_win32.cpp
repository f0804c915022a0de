/*
 * Runs a child through CreateProcessA with its standard input and output on pipes and its error
 * output shared with the test. As the reader thread drains the output into OutputLines,
 * waitForLine() searches there and never reads the pipe itself. The process handle stays open
 * until wait() has seen the end of the child; a null handle afterwards makes wait() return the
 * stored status and kill() do nothing.
 */
#include "tests/common/childprocess.h"
#include "tests/common/hangguard.h"
#include "tests/common/outputlines.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <windows.h>

struct ChildProcess::Impl
{
    PROCESS_INFORMATION process = {};
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    std::thread reader;
    std::shared_ptr<OutputLines> lines = std::make_shared<OutputLines>();
    int status = -1;
};

ChildProcess::ChildProcess() : impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess()
{
    // Ending the child first closes its end of the output pipe, so the reader finishes and can be
    // joined; its handle is closed last because the thread reads from it until then.
    kill();
    closeInput();
    if (impl->reader.joinable())
        impl->reader.join();
    if (impl->output)
        CloseHandle(impl->output);
}

namespace {

// Windows passes a single command line, which the child splits again. Quotes keep an argument with
// blanks whole and an empty one present: a b becomes "a b", and the empty string becomes a pair of
// quotes.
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
    // Both ends of each pipe were created inheritable, but the child may only get its own. If it
    // inherited inWrite, closeInput() would not end its input, since a write end would remain open
    // in the child itself.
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
    // Wine, busy with a fresh prefix, now and then fails a start that succeeds when asked again.
    BOOL created = FALSE;
    // Up to three attempts are made, and the first success ends the loop. The pipes are kept for
    // all of them, which is why the child's ends are closed only afterwards.
    for (int attempt = 1; attempt <= 3 && !created; ++attempt) {
        created = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &impl->process);
        if (!created)
            std::fprintf(stderr, "starting %s failed (attempt %d, error %lu)\n", program.c_str(), attempt,
                         static_cast<unsigned long>(GetLastError()));
    }
    // The parent's copy of outWrite has to go, or ReadFile in the reader would go on waiting after
    // the child has ended.
    CloseHandle(inRead);
    CloseHandle(outWrite);
    if (!created) {
        CloseHandle(inWrite);
        CloseHandle(outRead);
        // Leaves no process handle behind, so wait() and kill() treat a failed start as having no
        // child.
        impl->process = {};
        return false;
    }
    CloseHandle(impl->process.hThread);
    impl->process.hThread = nullptr;
    impl->input = inWrite;
    impl->output = outRead;
    impl->reader = std::thread([handle = impl->output, lines = impl->lines] {
        char buffer[512];
        DWORD n = 0;
        // ReadFile fails once the last write end is closed; finish() then marks the output as
        // ended.
        while (ReadFile(handle, buffer, sizeof(buffer), &n, nullptr) && n > 0)
            lines->append(buffer, n);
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

int ChildProcess::wait()
{
    if (!impl->process.hProcess)
        return impl->status;
    // On a timeout the handle is kept, so the child can still be waited for again or killed.
    if (WaitForSingleObject(impl->process.hProcess, static_cast<DWORD>(kHangGuardMs)) != WAIT_OBJECT_0)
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
    // The exit code matches what the Linux side reports for a killed child, 128 + 9.
    TerminateProcess(impl->process.hProcess, 137);
    wait();
}

unsigned long ChildProcess::pid() const
{
    return impl->process.dwProcessId;
}

std::string siblingFile(const std::string &name)
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, n);
    // Either kind of slash ends the folder part. Without one, npos + 1 wraps to 0 and the bare
    // name is returned.
    return self.substr(0, self.find_last_of("\\/") + 1) + name;
}

std::string siblingProgram(const std::string &name)
{
    return siblingFile(name + ".exe");
}
