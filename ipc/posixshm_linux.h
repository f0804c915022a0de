#pragma once
// POSIX shared-memory objects that behave like the Windows named objects they stand in for: private
// to the user (mode 0600, owner checked), and removed when the last process that holds one closes it.
// Every holder keeps a shared flock on the object; the one that can take it exclusively is the last.
// Linux only.

#include <cstddef>
#include <string>

// "Local\OXWintabShareMemory_3" -> "/ox<uid>-OXWintabShareMemory_3": one namespace per user, as
// Windows has one per session.
std::string posixObjectName(const std::string &windowsName);

// Opens the object, creating it when missing, with exactly size bytes. Returns the descriptor (which
// holds the shared flock), or -1. A new object is zero-filled.
int openPosixObject(const std::string &name, size_t size);

// Drops the flock and the descriptor; the last holder removes the name.
void closePosixObject(int fd, const std::string &name);
