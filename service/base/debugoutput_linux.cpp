/*
 * Printing through "%s" keeps percent signs in the line literal.
 */
#include "service/base/debugoutput.h"

#include <cstdio>

void writeDebuggerOutput(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}
