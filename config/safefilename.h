#pragma once
#include <QString>

// True when `name` can be used as one file-name component on Windows and elsewhere: not empty,
// not "." or "..", no path separator, ':' or control character, none of < > " | ? *, no trailing
// dot or space, and not a reserved device name ("CON", "NUL", "COM1", also with an extension such
// as "nul.xml"). Inner spaces are fine. Names that come from outside (a tablet's model string,
// a profile name) pass this check before they become part of a path.
bool isSafeFileName(const QString &name);

// A safe file-name component made from `name`: the name itself when isSafeFileName accepts it;
// otherwise every forbidden character replaced by "_", trailing dots and spaces removed and a
// reserved device name prefixed with "_". `fallback` (itself safe) when nothing usable is left.
QString makeSafeFileName(const QString &name, const QString &fallback);
