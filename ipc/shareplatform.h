#pragma once
// The platform half of WintabShareMemory: the session mutex and the file mapping.

#include <string>

namespace shareplatform {

// Opens the named mutex, else creates it (not owned, not inheritable, this user and the system only).
void *openMutex(const std::string &fullName);
void closeMutex(void *mutex);
// 0 when acquired, also when its owner had ended while holding it (then abandoned is set); otherwise
// the wait's result code.
long waitMutex(void *mutex, int timeoutMs, bool *abandoned);
// 0 when released; otherwise the error code.
long releaseMutex(void *mutex);

// Opens the named mapping, else creates it, and maps size bytes. False with nothing left open.
bool openMapping(const std::string &fullName, size_t size, void *&mapping, void *&view);
void closeMapping(void *&mapping, void *&view, size_t size);

} // namespace shareplatform
