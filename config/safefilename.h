#pragma once
#include <QString>

// True when `name` can be used as one file-name component on Windows and elsewhere: not empty,
// not "." or "..", no path separator, ':' or control character, none of < > " | ? *, no unpaired
// surrogate (which no file system stores as given), no trailing dot or space, and not a reserved
// device name ("CON", "NUL", "COM1", also with an extension such
// as "nul.xml"). Inner spaces are fine. Names that come from outside (a tablet's model string,
// a profile name) pass this check before they become part of a path.
bool isSafeFileName(const QString &name);

// A safe file-name component made from `name`: the name itself when isSafeFileName accepts it;
// otherwise every forbidden character replaced by "_", trailing dots and spaces removed and a
// reserved device name prefixed with "_". `fallback` (itself safe) when nothing usable is left.
QString makeSafeFileName(const QString &name, const QString &fallback);

// The limits of the file systems the program writes to, in the units of fileNameLength: a file
// name (255 on NTFS and on the usual Linux file systems) and a whole path (Windows: MAX_PATH
// without its terminating NUL; elsewhere: PATH_MAX without it).
constexpr int MaxFileNameLength = 255;
#ifdef Q_OS_WIN
constexpr int MaxPathLength = 259;
#else
constexpr int MaxPathLength = 4095;
#endif

// The length of a name or path as the file system counts it: UTF-16 code units on Windows, UTF-8
// bytes elsewhere.
int fileNameLength(const QString &name);

// The longest start of `name` whose fileNameLength is at most `limit`, cut between characters
// (never inside a surrogate pair), without trailing dots or spaces.
QString truncatedFileName(const QString &name, int limit);

// The same with the length counted in UTF-8 bytes on every platform (names that must fit a
// byte field, such as a settings package's entry name).
QString truncatedUtf8FileName(const QString &name, int bytes);
