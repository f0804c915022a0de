/*
 * Converts in two passes, one to measure and one to write.
 */
#include "service/hid/hidstrings.h"

#include <windows.h>

std::string wideToLocal8Bit(const std::u16string &text)
{
    // WideCharToMultiByte treats a length of 0 as an error.
    if (text.empty())
        return std::string();
    const wchar_t *wide = reinterpret_cast<const wchar_t *>(text.data());
    const int units = int(text.size());
    // With an explicit length, no terminator is counted or written.
    const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_THREAD_ACP, 0, wide, units, &result[0], size, nullptr, nullptr);
    return result;
}
