#pragma once
// The few lines that the pipe and shared-memory layer and the Wintab server report. Nothing is written
// until the program installs a sink: OXTablet sends them to its console and debugger, Stylink installs
// none and stays silent.

#include <functional>
#include <string>

enum class IpcLogChannel {
    Console,  // standard output
    Debugger, // the debugger's output
    Debug,    // the program's debug messages
};

using IpcLogSink = std::function<void(IpcLogChannel channel, const std::string &line)>;

// Installs the sink (an empty function removes it). Thread-safe.
void setIpcLogSink(IpcLogSink sink);
// Hands one line to the installed sink, if any.
void ipcLog(IpcLogChannel channel, const std::string &line);
