/*
 * Identifies the host program from its executable path in two independent ways. The file name is
 * searched for table fragments, giving an application code and the listed flag; the whole path is
 * searched for ordered rules and then for a Photoshop year, giving the process kind. HostIdentity
 * fetches the path once and shares it with both searches through lookupHostApplication. All
 * comparisons are made in upper case.
 */
#include "wintab/hostapplication.h"

#include <cctype>
#include <utility>

namespace {

struct KindRule
{
    const char *text;
    ThirdAppCode kind;
};

// Searched for in the upper-cased path in this order; the first one found wins.
constexpr KindRule kindRules[] = {
    {"SAI.EXE", 1},         {"SAI2.EXE", 0x102},         {"AZPAINTER2.EXE", 0x1202},   {"AZPAINTER3.EXE", 0x1203},
    {"BLACKINK.EXE", 0x13}, {"SPEEDYPAINTER.EXE", 0x15}, {"HarmonyPremium.exe", 0x17}, {"iStylePDF.exe", 0xD0},
    {"IEXPLORE.exe", 0xD1}, {"PHOTOSHOP CS6", 0x606},
};

constexpr ThirdAppCode kPhotoshopYearBase = 0x612;
constexpr int kFirstPhotoshopYear = 2018;
constexpr int kLastPhotoshopYear = 2029;

// The latest year 2018..2029 that follows "PHOTOSHOP " in the upper-cased path, or 0.
int latestPhotoshopYear(const std::string &upperPath)
{
    static const std::string prefix = "PHOTOSHOP ";
    int latest = 0;
    for (size_t at = upperPath.find(prefix); at != std::string::npos; at = upperPath.find(prefix, at + 1)) {
        const size_t digits = at + prefix.size();
        // Later matches lie further right, so they could not have four characters after them
        // either.
        if (digits + 4 > upperPath.size())
            break;
        int year = 0;
        bool allDigits = true;
        for (size_t i = digits; i < digits + 4; ++i) {
            const unsigned char c = static_cast<unsigned char>(upperPath[i]);
            allDigits = allDigits && std::isdigit(c);
            year = year * 10 + (c - '0');
        }
        // A character that is no digit spoils the computed year, but allDigits then discards it.
        // Keeping the largest year makes the order of folders and file name in the path
        // irrelevant.
        if (allDigits && year >= kFirstPhotoshopYear && year <= kLastPhotoshopYear && year > latest)
            latest = year;
    }
    return latest;
}

// The leading decimal digits of text as a number (at most 0xFFFF).
int leadingNumber(const std::string &text)
{
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        // Checked after every digit, so value never exceeds 655359 before the cap and cannot
        // overflow an int.
        if (value > 0xFFFF)
            return 0xFFFF;
    }
    return value;
}

} // namespace

const std::map<std::string, ThirdAppCode> &applicationTable()
{
    static const std::map<std::string, ThirdAppCode> table = {
        {"AzPainter", 0x12},      {"BlackInk", 0x13}, {"CLIPStudioPaint", kClipStudioCode},
        {"HarmonyPremium", 0x17}, {"IEXPLORE", 0xD1}, {"Krita", 2},
        {"Paintstorm", 0x0D},     {"Photoshop", 6},   {"SpeedyPainter", 0x15},
        {"iStylePDF", 0xD0},      {"sai.exe", 1},     {"sai2.exe", 0x102},
    };
    return table;
}

std::string upperCopy(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string executableNameOf(const std::string &path)
{
    const size_t slash = path.find_last_of('\\');
    // Only a backslash separates here: "C:\Apps\sai.exe" gives "SAI.EXE", while a bare "sai.exe"
    // gives an empty name.
    if (slash == std::string::npos || slash + 1 >= path.size())
        return std::string();
    return upperCopy(path.substr(slash + 1));
}

ThirdAppCode processKindForPath(const std::string &path)
{
    const std::string upper = upperCopy(path);
    for (const KindRule &rule : kindRules) {
        // The rule texts are of mixed case, so they need the same upper-casing as the path to
        // match at all.
        if (upper.find(upperCopy(rule.text)) != std::string::npos)
            return rule.kind;
    }
    const int year = latestPhotoshopYear(upper);
    // Reached only when no fixed rule matched. The years map to consecutive codes: 2018 gives
    // 0x612, 2020 gives 0x614 and 2029 gives 0x61D.
    return year ? kPhotoshopYearBase + (year - kFirstPhotoshopYear) : NoThirdApp;
}

int productVersionCodeOf(const std::string &text)
{
    const size_t first = text.find('.');
    if (first == std::string::npos)
        return 0;
    const int major = leadingNumber(text.substr(0, first));
    const size_t second = text.find('.', first + 1);
    const int minor = second == std::string::npos ? 0 : leadingNumber(text.substr(first + 1, second - first - 1));
    // "1.11.4" gives 1 << 8 | 11 = 0x10B and "1.9.0" gives 0x109, so codes compare in version
    // order as long as the minor number stays below 256.
    return major << 8 | minor;
}

std::string HostIdentity::hostExecutable(std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!cachedName.empty()) {
            path = cachedPath;
            return cachedName;
        }
    }
    // The system is asked with the lock released, so two threads may both get this far on first
    // use.
    std::string found = system.hostModulePath();
    const std::string name = executableNameOf(found);
    path = found;
    // The caller's path is already set here, even though nothing is cached; the next call asks the
    // system again.
    if (name.empty())
        return name;
    std::lock_guard<std::mutex> lock(mutex);
    // Another thread may have filled the cache meanwhile. Its answer is kept, and path is read
    // back from the cache so that name and path belong together.
    if (cachedName.empty()) {
        cachedName = name;
        cachedPath = std::move(found);
    }
    path = cachedPath;
    return cachedName;
}

ThirdAppCode HostIdentity::processKindFromPath(const std::string &path)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A flag of its own is needed because NoThirdApp is also a valid answer to remember.
    if (!kindKnown) {
        cachedKind = processKindForPath(path);
        kindKnown = true;
    }
    return cachedKind;
}

int HostIdentity::productVersionCode(const std::string &path)
{
    return productVersionCodeOf(system.productVersion(path));
}

bool HostIdentity::lookupHostApplication(ThirdAppCode *appCode, ThirdAppCode *processKind)
{
    std::string path;
    // The mutex is not recursive and both this call and processKindFromPath take it, so it must
    // not be held here.
    const std::string name = hostExecutable(path);
    if (processKind)
        *processKind = processKindFromPath(path);
    for (const auto &row : applicationTable()) {
        // Rows are tried in key order and the first fragment contained in the name decides. An
        // empty name contains none of them.
        if (name.find(upperCopy(row.first)) == std::string::npos)
            continue;
        if (appCode)
            *appCode = row.second;
        // The code is already stored at this point, so a version below 1.11 returns false with the
        // app code set. The version is read anew on each such call.
        if (row.second == kClipStudioCode)
            return productVersionCode(path) >= kClipStudioFirstListedVersion;
        return true;
    }
    return false;
}
