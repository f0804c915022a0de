#pragma once
// A child program of a test, with a pipe to its standard input and its standard output collected in
// lines. Used by the multi-process tests on Linux and under Wine.

#include <memory>
#include <string>
#include <vector>

class ChildProcess
{
public:
    ChildProcess();
    ~ChildProcess(); // kills a child that still runs
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool start(const std::string &program, const std::vector<std::string> &arguments);
    bool writeLine(const std::string &line);
    void closeInput();
    // Waits until the child printed a line that starts with prefix (lines before it are consumed); false
    // when its output ended first, or when the hang guard (tests/common/hangguard.h) ended the wait.
    bool waitForLine(const std::string &prefix, std::string *line = nullptr);
    // Waits for the child to end: its exit code, or -1 when the hang guard ended the wait.
    int wait();
    void kill();
    unsigned long pid() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

// A program that lies beside the running test executable ("name.exe" on Windows).
std::string siblingProgram(const std::string &name);
// A file named relative to the folder of the running test executable.
std::string siblingFile(const std::string &name);

// A name part that no other test, run or process uses at the same time.
std::string uniqueTestName(const std::string &prefix);
