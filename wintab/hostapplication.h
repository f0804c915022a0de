#pragma once
// Which drawing application has loaded Stylink, in the code space of service/apps/thirdappcode.h: an
// application code with a "listed" flag from a table of executable-name fragments, and a process kind
// from the full executable path. The pure rules are free functions; HostIdentity asks the system for
// the host's path and version resource and keeps what it found for the life of the process.

#include <map>
#include <mutex>
#include <string>

#include "service/apps/thirdappcode.h"
#include "wintab/stylinksystem.h"

// Name fragments of the listed drawing applications and their codes, walked in byte order of the keys.
const std::map<std::string, ThirdAppCode> &applicationTable();

// The string with every byte passed through toupper.
std::string upperCopy(std::string text);
// The upper-cased file name of a Windows path: the part after the last backslash (empty when there is
// none or nothing follows it).
std::string executableNameOf(const std::string &path);
// The process kind of an executable path (NoThirdApp when no rule names it).
ThirdAppCode processKindForPath(const std::string &path);
// A "ProductVersion" text A.B.C.D as A << 8 | B (B is 0 with only one dot); 0 without a dot.
int productVersionCodeOf(const std::string &text);

// The code of the CLIP Studio row, listed only from version 1.11 on.
constexpr ThirdAppCode kClipStudioCode = 11;
constexpr int kClipStudioFirstListedVersion = 0x10B;

class HostIdentity
{
public:
    explicit HostIdentity(StylinkSystem &system) : system(system) {}

    // The host executable's upper-cased file name and its full path; found once, then kept. An empty
    // name (no path, or no file name after the last backslash) is not kept.
    std::string hostExecutable(std::string &path);
    // The process kind of the path given on the first call; every later call returns that answer.
    ThirdAppCode processKindFromPath(const std::string &path);
    // The product version of a file as A << 8 | B, 0 when it has none.
    int productVersionCode(const std::string &path);
    // The listed flag. Sets the app code when a table row matches (else leaves it) and, when given, the
    // process kind.
    bool lookupHostApplication(ThirdAppCode *appCode, ThirdAppCode *processKind);

private:
    StylinkSystem &system;
    std::mutex mutex; // guards the caches
    std::string cachedName;
    std::string cachedPath;
    bool kindKnown = false;
    ThirdAppCode cachedKind = NoThirdApp;
};
