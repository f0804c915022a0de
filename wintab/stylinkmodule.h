#pragma once
// The library's one instance behind the exported functions, and what happens when the library is
// unloaded. The platform's module file (stylinkmodule_win32.cpp, stylinkmodule_linux.cpp) calls
// stylinkUnload.

#include "wintab/stylinklibrary.h"

#ifdef _WIN32
#define STYLINK_CALL __stdcall
#define STYLINK_EXPORT
#else
#define STYLINK_CALL
#define STYLINK_EXPORT __attribute__((visibility("default")))
#endif

// The instance, made by the first call into the library: it opens the session mutex and maps the block
// outside the loader lock.
StylinkLibrary &stylinkInstance();

// The library is unloaded. While the process goes on, the process's slots are freed (with a short wait
// for the session mutex) and the pipe client is stopped without waiting under the loader lock; when the
// process ends, nothing is done: its threads are gone and its slots are reclaimed once its windows are.
void stylinkUnload(bool processExit);

extern "C" {
// The shared bodies of the exports that do nothing.
int STYLINK_CALL stylinkReturnOne();
int STYLINK_CALL stylinkReturnZero();
}
