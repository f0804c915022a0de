// wintabtestserver: the Wintab server of OXTablet without the tablet. It serves the session's shared
// block and pipe exactly as OXTablet does and takes its pen records from a script.
//
//   wintabtestserver [--session ID] [--runtime-dir DIR] [--script FILE] [--pen-lock-ms N] [--verbose]
//
// The script (the file, else standard input, read line by line as it arrives) holds one command a line:
//   pen X Y PRESSURE TILTX TILTY SIDE STATUS [ERASER INK X0 Y0]
//                         one pen record (STATUS 0xA1 tip, 0xA0 hover, 0xC0 out of range; numbers in
//                         decimal or 0x hex); prints "pen OK POINTER KIND": OK 1 when Wintab was served,
//                         POINTER 1 when the pointer may move, KIND the foreground kind
//   repeat N X Y PRESSURE TILTX TILTY SIDE STATUS [ERASER INK X0 Y0]
//                         the pen record N times in a row: prints "repeat SERVED", the number of them
//                         that Wintab was served
//   foreground PID|auto   the foreground process the server sees (auto: the system's)
//   window ID PID         (Linux) a window that exists and belongs to PID; "forget ID" ends it
//   wait-clients N [MS]   waits until N Stylink clients are connected: "clients N", or "timeout"
//   clients               prints "clients N"
//   sleep MS              waits
//   echo TEXT             prints TEXT
//   quit                  ends (so does the end of the script)
// "ready" is printed once the server accepts clients. Lines starting with # are comments.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ipc/ipclog.h"
#include "service/wintabserver/wintabdriverinterface_win32.h"
#include "service/wintabserver/wintabplatform.h"

namespace {

void say(const std::string &line)
{
    std::cout << line << std::endl;
}

bool parseNumber(const std::string &text, long long &value)
{
    try {
        size_t used = 0;
        value = std::stoll(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

std::vector<long long> numbers(std::istringstream &words, bool &ok)
{
    std::vector<long long> values;
    std::string word;
    ok = true;
    while (words >> word) {
        long long value = 0;
        if (!parseNumber(word, value))
            ok = false;
        values.push_back(value);
    }
    return values;
}

// X Y PRESSURE TILTX TILTY SIDE STATUS [ERASER INK X0 Y0]
WintabPenRecord penRecordOf(const std::vector<long long> &v)
{
    WintabPenRecord record;
    record.x = static_cast<int32_t>(v[0]);
    record.y = static_cast<int32_t>(v[1]);
    record.pressure = static_cast<int32_t>(v[2]);
    record.tiltX = static_cast<int32_t>(v[3]);
    record.tiltY = static_cast<int32_t>(v[4]);
    record.side = static_cast<int16_t>(v[5]);
    record.status = static_cast<int16_t>(v[6]);
    record.x0 = record.x;
    record.y0 = record.y;
    if (v.size() == 11) {
        record.eraser = static_cast<uint8_t>(v[7]);
        record.ink = static_cast<uint8_t>(v[8]);
        record.x0 = static_cast<int32_t>(v[9]);
        record.y0 = static_cast<int32_t>(v[10]);
    }
    return record;
}

int usage()
{
    std::fprintf(stderr, "usage: wintabtestserver [--session ID] [--runtime-dir DIR] [--script FILE] "
                         "[--pen-lock-ms N] [--verbose]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    WintabServerOptions options;
    std::string scriptPath;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--session" && hasValue) {
            options.ipc.session = argv[++i];
        } else if (argument == "--runtime-dir" && hasValue) {
            options.ipc.runtimeDir = argv[++i];
        } else if (argument == "--script" && hasValue) {
            scriptPath = argv[++i];
        } else if (argument == "--pen-lock-ms" && hasValue) {
            long long value = 0;
            if (!parseNumber(argv[++i], value))
                return usage();
            options.penLockTimeoutMs = static_cast<int>(value);
        } else if (argument == "--verbose") {
            verbose = true;
        } else {
            return usage();
        }
    }
    if (verbose)
        setIpcLogSink([](IpcLogChannel, const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); });

    std::ifstream scriptFile;
    if (!scriptPath.empty()) {
        scriptFile.open(scriptPath);
        if (!scriptFile) {
            std::fprintf(stderr, "wintabtestserver: cannot read %s\n", scriptPath.c_str());
            return 1;
        }
    }
    std::istream &script = scriptPath.empty() ? std::cin : scriptFile;

    bool autoForeground = true;
    uint64_t foreground = 0;
    WintabServerHooks hooks;
    hooks.foregroundProcess = [&] { return autoForeground ? wintabForegroundProcessId() : foreground; };
    WintabDriverInterface_Win32 server(options, hooks);
    if (!server.hasSharedBlock())
        std::fprintf(stderr, "wintabtestserver: the shared block could not be mapped\n");
    server.start();
    say("ready");

    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#')
            continue;
        bool ok = true;
        if (command == "quit") {
            break;
        } else if (command == "pen" || command == "repeat") {
            std::vector<long long> v = numbers(words, ok);
            long long times = 1;
            if (command == "repeat" && !v.empty()) {
                times = v.front();
                v.erase(v.begin());
            }
            if (!ok || times < 0 || (v.size() != 7 && v.size() != 11)) {
                say("error " + line);
                continue;
            }
            const WintabPenRecord record = penRecordOf(v);
            long long served = 0;
            for (long long i = 0; i < times; ++i)
                served += server.onPenPacket(record) ? 1 : 0;
            if (command == "repeat")
                say("repeat " + std::to_string(served));
            else
                say(std::string("pen ") + (served ? "1 " : "0 ") + (server.pointerAllowed() ? "1 " : "0 ") +
                    std::to_string(server.foregroundKind()));
        } else if (command == "foreground") {
            std::string value;
            words >> value;
            long long pid = 0;
            autoForeground = value == "auto";
            if (!autoForeground) {
                ok = parseNumber(value, pid);
                foreground = static_cast<uint64_t>(pid);
            }
        } else if (command == "window" || command == "forget") {
            const std::vector<long long> v = numbers(words, ok);
            ok = ok && v.size() == (command == "window" ? 2u : 1u);
#ifndef _WIN32
            if (ok && command == "window")
                registerStandInWindow(static_cast<uint64_t>(v[0]), static_cast<uint64_t>(v[1]));
            else if (ok)
                unregisterStandInWindow(static_cast<uint64_t>(v[0]));
#endif
        } else if (command == "wait-clients") {
            const std::vector<long long> v = numbers(words, ok);
            if (ok && !v.empty()) {
                const auto deadline =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(v.size() > 1 ? v[1] : 30000);
                while (server.connectionCount() < v[0] && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                say(server.connectionCount() >= v[0] ? "clients " + std::to_string(server.connectionCount())
                                                     : "timeout");
            }
        } else if (command == "clients") {
            say("clients " + std::to_string(server.connectionCount()));
        } else if (command == "sleep") {
            const std::vector<long long> v = numbers(words, ok);
            if (ok && !v.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(v[0]));
        } else if (command == "echo") {
            std::string rest;
            std::getline(words, rest);
            say(rest.empty() ? std::string() : rest.substr(1));
        } else {
            ok = false;
        }
        if (!ok)
            say("error " + line);
    }
    return 0;
}
