#pragma once
// The answers of WTInfo: fixed values that describe one generic tablet with a pen and an eraser, the
// default context and the number of contexts the calling process has open. Pure: the caller hands in
// what varies.

#include <cstdint>

#include "ipc/wintabformats.h"

struct WintabInfoState
{
    int contextCount = 0;               // contexts that the calling process has open
    WintabLogContextA defaultContext{}; // see StylinkLibrary::buildDefaultContext
};

// The size of the answer in bytes (written when out is given, needed when it is null); 0 means "not
// supported". wide selects UTF-16 strings and the wide context structure.
unsigned wintabInfo(unsigned category, unsigned index, void *out, bool wide, const WintabInfoState &state);

// True for the categories whose answers depend on the default context.
bool wintabInfoUsesDefaultContext(unsigned category);

// The answer of category 0 ("all categories"): the size callers reserve, nothing is written.
constexpr unsigned kWintabInfoAllSize = 2048;
