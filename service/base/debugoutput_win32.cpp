/*
 * Adds the line end itself, so line and newline go out in one call.
 */
#include "service/base/debugoutput.h"

#include <windows.h>

void writeDebuggerOutput(const std::string &line)
{
    const std::string text = line + "\n";
    OutputDebugStringA(text.c_str());
}
