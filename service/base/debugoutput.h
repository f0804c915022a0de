#pragma once
// One line to the debugger's output (OutputDebugString on Windows, standard error on Linux).

#include <string>

void writeDebuggerOutput(const std::string &line);
